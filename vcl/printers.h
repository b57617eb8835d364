// The printer: a document of pages drawn through the same canvas class.
#pragma once
#include <memory>
#include <string>

#include "vcl/graphics.h"

class QPrinter;
class QPainter;

namespace vcl {

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  // Starts a document; false when the printer cannot be opened (nothing started).
  bool BeginDoc();
  // Ends the document; false when it could not be written.
  bool EndDoc();
  void Abort();
  bool NewPage();
  bool Printing() const { return painter_ != nullptr; }
  int PageWidth() const;
  int PageHeight() const;
  int PixelsPerInch() const;
  TCanvas* Canvas() { return &canvas_; }
  std::string Title;
  // Sends the document to a PDF file instead of a printer (tests, "print to file").
  void SetOutputFileName(const std::string& path);
  std::string OutputFileName() const;
  QPrinter* Device() { return printer_.get(); }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  TCanvas canvas_;
};

TPrinter* Printer();

}  // namespace vcl
