// Program entry: keeps the command line, creates the windows in their order
// and runs the message loop.
#include <QApplication>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"

int main(int argc, char** argv) {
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
