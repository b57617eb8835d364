// The developer's state dumps of the click engine: the click states with the
// command bytes before and after the steps, to files named once per run.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/core/click_states.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"

void TForm_Nembrix::writeClickStateDump(const click::Snapshot& snap, const std::string& fileName) {
  for (int i = 0; i < ClickStateCount; ++i) ExecuterObject.ClickStates[i] = snap.states[i];
  ExecuterObject.DumpFileName = fileName;
  ExecuterObject.Assign();
}

// Asks for the four dump files in turn; a cancelled name stays as it was. The
// Escape dumps start out with every state 0.
void TForm_Nembrix::nameStateDumpFiles() {
  static TSaveDialog dialog;
  struct NameRow {
    const char* proposed;
    std::string* name;
    bool writeEmpty;
  };
  const NameRow rows[] = {
      {"ESCbegin.txt", &EscBeginFileName, true},
      {"ESCend.txt", &EscEndFileName, true},
      {"trackbegin.txt", &TrackBeginFileName, false},
      {"trackend.txt", &TrackEndFileName, false},
  };
  for (const NameRow& row : rows) {
    dialog.FileName = row.proposed;
    if (dialog.Execute()) {
      *row.name = dialog.FileName;
      AskFocusBack();
    }
    if (row.writeEmpty) DumpKeyState(*row.name);
  }
  dialog.FileName.clear();
  StateDumpNamed = 1;
}
