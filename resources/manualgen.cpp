// Writes the user manual as a PDF with Qt's own PDF writer: a title page with
// the contents, then every chapter (an HTML page of resources/help) from a new
// page, numbered in the order given, with the pictures of the program its
// pages show, taken from the folder the manual is written to.
// Usage: nembrix_manualgen <manual.pdf> <version> <chapter.html>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "resources/shot_scenes.h"

namespace {
struct Chapter {
  QString title;
  QString body;
};

// The page's body without its first heading, and the heading's text.
bool readChapter(const QString& path, Chapter& out) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QString html = QString::fromUtf8(file.readAll());
  static const QRegularExpression body("<body>(.*)</body>", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression heading("<h1>(.*?)</h1>", QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch b = body.match(html);
  if (!b.hasMatch()) return false;
  out.body = b.captured(1);
  const QRegularExpressionMatch h = heading.match(out.body);
  if (!h.hasMatch()) return false;
  out.title = h.captured(1);
  out.body.remove(h.capturedStart(0), h.capturedLength(0));
  // The PDF writer's tables take their rules and spacing from attributes.
  out.body.replace("<table>", "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">");
  out.body.replace("<th>", "<th align=\"left\">");
  return true;
}
// The widest a picture is laid out, in the document's pixels (1/96 inch):
// the text's width on an A4 page, 170 mm inside the 2 cm the printed
// document keeps from the paper's edges. A picture no wider is printed at its
// own size, one pixel of the window a pixel of the page, so that its text
// reads as on the screen.
constexpr int kTextWidth = shots::kPrintedWidth;

// Gives the document every picture the HTML names, read from the folder, and
// lays each out no wider than the text; false (naming it) for one that cannot
// be read, so a manual is never written with a picture missing.
bool addPictures(QTextDocument& doc, QString& html, const QDir& folder) {
  static const QRegularExpression img("<img src=\"([^\"]+)\"");
  QStringList done;
  for (const QRegularExpressionMatch& m : img.globalMatch(html)) {
    const QString name = m.captured(1);
    if (done.contains(name)) continue;
    done.append(name);
    const QImage picture(folder.filePath(name));
    if (picture.isNull()) {
      std::fprintf(stderr, "nembrix_manualgen: cannot read the picture %s\n", qPrintable(folder.filePath(name)));
      return false;
    }
    doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    const int width = std::min(picture.width(), kTextWidth);
    html.replace("<img src=\"" + name + "\"", QString("<img src=\"%1\" width=\"%2\"").arg(name).arg(width));
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: nembrix_manualgen <manual.pdf> <version> <chapter.html>...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QList<Chapter> chapters;
  for (int i = 3; i < argc; ++i) {
    Chapter c;
    if (!readChapter(QString::fromLocal8Bit(argv[i]), c)) {
      std::fprintf(stderr, "nembrix_manualgen: cannot read the chapter %s\n", argv[i]);
      return 1;
    }
    chapters.append(c);
  }

  QString html =
      "<html><head><style>"
      "h1 { font-size: 18pt; } h2 { font-size: 13pt; } p, li, td, th { font-size: 10pt; }"
      "table { border-collapse: collapse; } th { background-color: #e8e8e8; }"
      "pre { font-size: 9pt; } .caption { font-size: 9pt; font-style: italic; }"
      "</style></head><body>";
  html += "<p align=\"center\" style=\"font-size: 30pt; font-weight: bold; margin-top: 120px;\">Nembrix</p>";
  html += "<p align=\"center\" style=\"font-size: 16pt;\">User Manual</p>";
  html += "<p align=\"center\">Version " + QString::fromLocal8Bit(argv[2]).toHtmlEscaped() + "</p>";
  html += "<h2 style=\"margin-top: 60px;\">Contents</h2><p>";
  for (int i = 0; i < chapters.size(); ++i) html += QString("%1. %2<br>").arg(i + 1).arg(chapters[i].title);
  html += "</p>";
  for (int i = 0; i < chapters.size(); ++i) {
    html += QString("<h1 style=\"page-break-before: always;\">%1. %2</h1>").arg(i + 1).arg(chapters[i].title);
    html += chapters[i].body;
  }
  html += "</body></html>";

  QTextDocument doc;
  QFont font("Sans Serif");
  font.setPointSize(10);
  doc.setDefaultFont(font);
  if (!addPictures(doc, html, QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteDir())) return 1;
  doc.setHtml(html);

  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setTitle("Nembrix User Manual");
  writer.setCreator("Nembrix");
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
  writer.setResolution(300);
  doc.print(&writer);
  return 0;
}
