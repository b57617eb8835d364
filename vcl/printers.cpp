/*
 * Wraps a QPrinter in a document lifecycle: BeginDoc opens a QPainter on it and attaches the
 * shared canvas at page size, NewPage advances, and EndDoc or Abort detach the canvas and end the
 * painter. Printing() is true exactly while painter_ is held.
 */
#include "vcl/printers.h"

#include <QPainter>
#include <QPrinter>

namespace vcl {

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
TPrinter::~TPrinter() {
  if (painter_) painter_->end();
}

bool TPrinter::BeginDoc() {
  if (painter_) return false;
  printer_->setDocName(QString::fromStdString(Title));
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get())) return false;
  painter->setRenderHint(QPainter::Antialiasing, false);
  // painter_ is set only after begin succeeds, so a printer that cannot be opened leaves
  // Printing() false.
  painter_ = std::move(painter);
  canvas_.AttachPainter(painter_.get(), PageWidth(), PageHeight());
  return true;
}

bool TPrinter::EndDoc() {
  if (!painter_) return false;
  // Detached before end and reset so the canvas keeps no pointer to the destroyed painter.
  canvas_.DetachPainter();
  bool ok = painter_->end();
  painter_.reset();
  return ok;
}

void TPrinter::Abort() {
  if (!painter_) return;
  canvas_.DetachPainter();
  printer_->abort();
  painter_->end();
  painter_.reset();
}

bool TPrinter::NewPage() { return painter_ && printer_->newPage(); }

int TPrinter::PageWidth() const { return printer_->width(); }
int TPrinter::PageHeight() const { return printer_->height(); }
int TPrinter::PixelsPerInch() const { return printer_->resolution(); }

void TPrinter::SetOutputFileName(const std::string& path) {
  // An empty path returns to the native printer; any other path writes PDF.
  printer_->setOutputFormat(path.empty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromStdString(path));
}

std::string TPrinter::OutputFileName() const { return printer_->outputFileName().toStdString(); }

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}

}  // namespace vcl
