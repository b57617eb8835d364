// The Help menu: the manual, one tutorial page a topic, and the About notice.
// Each document is handed to the desktop as a local file of the installation
// folder; one that is missing is reported instead.
#include <filesystem>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

// An empty path gives false before any filesystem query, and the error_code overload makes a query
// that fails return false instead of throwing.
bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void ReportHelpProblem(const std::string& text) {
  Tell(text, FileWarningCaption);
}
}  // namespace

// A missing file is reported by its bare name, while a file the desktop fails to open is reported
// by its full path; either way the user sees a warning rather than nothing happening.
void TForm_Nembrix::openHelpFile(const std::string& name) {
  TRACE("TForm_Nembrix::openHelpFile");
  const std::string path = InstallFilePath(name);
  if (!IsRegularFile(path)) {
    ReportHelpProblem(HelpFileMissingText(name));
    return;
  }
  // ShellOpen is reached only once the file is known to exist, so this message covers a failure to
  // launch, not a missing document.
  if (!ShellOpen(path)) ReportHelpProblem(HelpFileNotOpenedText(path));
}

// A topic's video when one is installed, else its page.
void TForm_Nembrix::openHelpTopic(const std::string& stem) {
  TRACE("TForm_Nembrix::openHelpTopic");
  // For the stem "using_zoom", using_zoom.wmv is looked for in the installation folder; without it
  // using_zoom.html is passed on, and openHelpFile reports it if that page is missing too.
  openHelpFile(IsRegularFile(InstallFilePath(stem + ".wmv")) ? stem + ".wmv" : stem + ".html");
}

// The manual is opened by its full name, not through openHelpTopic, so it has no video
// alternative.
void TForm_Nembrix::HelpTopics1Click(TObject*) { openHelpFile("usermanual_english.pdf"); }

void TForm_Nembrix::About1Click(TObject*) {
  TRACE("TForm_Nembrix::About1Click");
  // About reads no file and only shows the notice text.
  Tell(AboutText, AboutCaption);
}

void TForm_Nembrix::UsingMouseClkEvent(TObject*) { openHelpTopic("using_mouse"); }
void TForm_Nembrix::UsingShortcutClkEvent(TObject*) { openHelpTopic("using_shortcut"); }
void TForm_Nembrix::UsingZoomClkEvent(TObject*) { openHelpTopic("using_zoom"); }
void TForm_Nembrix::UsingSnapClkEvent(TObject*) { openHelpTopic("using_snap"); }
void TForm_Nembrix::DrawObjectsClkEvent(TObject*) { openHelpTopic("draw_object"); }
void TForm_Nembrix::ObjectInfoClkEvent(TObject*) { openHelpTopic("object_info"); }
void TForm_Nembrix::ImportDXFClkEvent(TObject*) { openHelpTopic("import_dxf"); }
void TForm_Nembrix::ExportDXFClkEvent(TObject*) { openHelpTopic("export_dxf"); }
void TForm_Nembrix::ChangeAttributesClkEvent(TObject*) { openHelpTopic("change_attribute"); }
void TForm_Nembrix::CreatePocketClkEvent(TObject*) { openHelpTopic("pocket"); }
void TForm_Nembrix::UsingLettersClkEvent(TObject*) { openHelpTopic("letters"); }
void TForm_Nembrix::RoutLetterClkEvent(TObject*) { openHelpTopic("rout_letter"); }
void TForm_Nembrix::AutoOffsetClkEvent(TObject*) { openHelpTopic("auto_offset"); }
void TForm_Nembrix::ExportGCodeClkEvent(TObject*) { openHelpTopic("export_gcode"); }
void TForm_Nembrix::MergePartClkEvent(TObject*) { openHelpTopic("merge_part"); }
void TForm_Nembrix::G00andG011Click(TObject*) { openHelpTopic("g00_g01"); }
void TForm_Nembrix::G90andG911Click(TObject*) { openHelpTopic("g90_g91"); }
void TForm_Nembrix::G02andG031Click(TObject*) { openHelpTopic("g02_g03"); }
void TForm_Nembrix::G20andG211Click(TObject*) { openHelpTopic("g20_g21"); }
void TForm_Nembrix::G64andG611Click(TObject*) { openHelpTopic("g64_g61"); }
void TForm_Nembrix::Miscellaneous1Click(TObject*) { openHelpTopic("g_misc"); }
