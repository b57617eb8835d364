// Program entry: keeps the command line, creates the windows in their order
// and runs the message loop.
#include <malloc.h>

#include <QApplication>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"

int main(int argc, char** argv) {
  // The canvas and its cached layers are pictures of several MB, made again
  // at every size the window takes while it starts. Kept in the heap once
  // freed instead of handed back to the system, their memory is reused
  // without the cost of mapping fresh pages for every one of them.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  QApplication qt(argc, argv);
  CommandLine = argc > 1 ? argv[1] : "";
  TApplication app;
  try {
    Application->Initialize();
    Application->Title = "Nembrix";
    CreateAllForms();
    Application->Run();
  } catch (const vcl::Exception& e) {
    Application->ShowException(e);
    return 0;
  }
  return 0;
}
