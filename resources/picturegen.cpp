// Draws the option-panel and dialog pictures and the program icon.
// Usage: nembrix_picturegen <data folder> <Hershey font folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "resources/hershey.h"

namespace {
// Draws the program's small pictures: option-panel and dialog bitmaps, colour swatches and the
// icon, each saved into the given folder. Each BMP comes from a table entry that gives its file
// name, a drawing function and a size. main paints it on a canvas filled with the background
// colour and saves it. The two Hershey fonts are read first because the font sample pictures draw
// their glyphs, and the program stops if either has fewer than 95. Every save is attempted even
// after an earlier one fails; any failure gives exit code 1.
const QColor kInk(0, 0, 128), kRed(220, 0, 0), kBack(240, 240, 240), kGreen(0, 128, 0);

// No alpha channel, so the fill with kBack is the picture's background. The default size matches a
// table entry that gives none.
QImage canvas(int w = 48, int h = 32) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kBack);
  return img;
}

// Sets the size in pixels, so it does not depend on the screen's resolution. It leaves a plain
// kInk pen on the painter, which is why callers set their pen again after it.
void label(QPainter& p, const QRect& r, const QString& text, int size = 7) {
  QFont f("Sans Serif");
  f.setPixelSize(size);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(r, Qt::AlignCenter, text);
}

// Round caps and joins; 2 px wide unless a width is given.
QPen pen(const QColor& c, int w = 2) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// An entry that lists only a name and a drawing function is 48 x 32.
struct Picture {
  const char* name;
  std::function<void(QPainter&)> draw;
  int w = 48, h = 32;
};

// 31 samples, t from -1 to 1 in steps of 1/15. The horizontal one has its vertex at (12, 16) and
// ends at (36, 3) and (36, 29). The vertical one has its vertex at (24, 6) and ends at (6, 28) and
// (42, 28).
void parabola(QPainter& p, bool horizontal) {
  QPainterPath path;
  for (int i = 0; i <= 30; ++i) {
    double t = (i - 15) / 15.0;
    QPointF pt = horizontal ? QPointF(12 + 24 * t * t, 16 + 13 * t) : QPointF(24 + 18 * t, 28 - 22 * (1 - t * t));
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  p.setPen(pen(kRed));
  p.drawPath(path);
}
// A sheet of stock in its colour, seen at a slant, with its name.
void stock(QPainter& p, const QColor& colour, const QString& name) {
  // The top face runs back from the front edge at y = 12 to y = 6, shifted 8 px to the right. The
  // front face is a 28 x 8 rectangle below it.
  const QPointF top[] = {{6, 12}, {34, 12}, {42, 6}, {14, 6}};
  p.setPen(pen(kInk, 1));
  p.setBrush(colour.lighter(120));
  p.drawPolygon(top, 4);
  p.setBrush(colour);
  p.drawRect(6, 12, 28, 8);
  // The name goes in the bottom 12 rows, under the sheet.
  label(p, QRect(0, 20, 48, 12), name);
}

// Three motors in a row; the first `steppers` are steppers (square), the rest
// servos (round).
void motors(QPainter& p, int steppers) {
  p.setPen(pen(kInk, 1));
  for (int i = 0; i < 3; ++i) {
    // Motors before index `steppers` are grey squares, the rest blue circles.
    p.setBrush(i < steppers ? QColor(180, 180, 180) : QColor(90, 140, 200));
    if (i < steppers) p.drawRect(4 + 14 * i, 10, 12, 12);
    else p.drawEllipse(4 + 14 * i, 10, 12, 12);
  }
  // Only three labels: 3 gives STEP, 0 gives SERVO, and 1 or 2 give MIXED.
  label(p, QRect(0, 22, 48, 10), steppers == 3 ? "STEP" : steppers == 0 ? "SERVO" : "MIXED");
}

// A controller screen with the controller's name.
void controller(QPainter& p, const QString& name) {
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(4, 4, 40, 24);
  label(p, QRect(4, 4, 40, 24), name);
}

// The pocket window's pictures (128 x 96): a part in ink, the tool's passes in
// red, the click in green.
void clickMark(QPainter& p, QPointF at) {
  // A green cross 10 px wide, centred on the point.
  p.setPen(pen(kGreen, 2));
  p.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
  p.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
}

void rings(QPainter& p, QPointF centre, double outer, double inner, double step) {
  p.setPen(pen(kRed, 1));
  p.setBrush(Qt::NoBrush);
  // Steps down from outer and stops once the radius falls below inner. (30, 2, 5) draws 30, 25,
  // 20, 15, 10 and 5; (30, 16, 4) draws 30, 26, 22 and 18; (42, 30, 4) draws 42, 38, 34 and 30.
  for (double r = outer; r >= inner; r -= step) p.drawEllipse(centre, r, r);
}

QPolygonF contour(double grow) {
  // Moves each corner of the part by `grow` px along its own ray from (64, 50); a negative value
  // pulls the corners inwards.
  const QPointF corners[] = {{30, 20}, {98, 20}, {98, 60}, {70, 78}, {30, 78}};
  const QPointF centre(64, 50);
  QPolygonF poly;
  for (QPointF c : corners) {
    QPointF d = c - centre;
    double len = std::hypot(d.x(), d.y());
    poly << c + d / len * grow;
  }
  return poly;
}

void zone(QPainter& p, bool second) {
  // The first zone picture shows only the two edges from the first click at (20, 18). The second
  // shows the whole rectangle up to the second click at (108, 78).
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  if (second) p.drawRect(20, 18, 88, 60);
  else { p.drawLine(20, 18, 60, 18); p.drawLine(20, 18, 20, 50); }
  clickMark(p, {20, 18});
  if (second) clickMark(p, {108, 78});
}

void zigZag(QPainter& p, bool arrows) {
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawRect(20, 18, 88, 60);
  p.setPen(pen(kRed, 1));
  // Eight passes 7 px apart, from y = 24 to y = 73. Each of the first seven is joined to the next
  // at its right end (x = 102) after an even pass and at its left end (x = 26) after an odd one.
  for (int i = 0; i < 8; ++i) {
    const double y = 24 + 7 * i;
    const bool right = i % 2 == 0;
    p.drawLine(QPointF(26, y), QPointF(102, y));
    if (i < 7) p.drawLine(QPointF(right ? 102 : 26, y), QPointF(right ? 102 : 26, y + 7));
    if (arrows) {
      // Even passes get barbs behind a tip at x = 70 pointing right, odd passes behind a tip at x
      // = 58 pointing left, matching the direction of travel.
      const double tip = right ? 70 : 58, back = right ? -4 : 4;
      p.drawLine(QPointF(tip, y), QPointF(tip + back, y - 3));
      p.drawLine(QPointF(tip, y), QPointF(tip + back, y + 3));
    }
  }
}

// A side view along a rout through the stock: the cut goes down to the bottom
// except over the tab, where it goes only as deep as the tab's depth, so a
// bridge of material is left standing. The depth is marked from the surface of
// the work down to the top of the tab, as the tab piece's depth is cut.
void tabCutAway(QPainter& p) {
  const QColor wood(205, 170, 110);
  p.setPen(pen(kInk, 1));
  p.setBrush(wood);
  // The stock spans y = 60 to 120. The cleared rectangle is 1 px taller on each side, so the
  // stock's outline is also removed over the cut. The tab, 40 px wide and 24 px high, is then
  // painted back in.
  p.drawRect(16, 60, 224, 60);
  p.setPen(Qt::NoPen);
  p.setBrush(kBack);
  p.drawRect(60, 59, 140, 62);
  p.setBrush(wood);
  p.setPen(pen(kInk, 1));
  p.drawRect(110, 96, 40, 24);
  p.setPen(pen(kRed, 2));
  // The tool's path: down at x = 60, along the bottom, up over the tab between x = 110 and 150,
  // and back up at x = 200.
  p.drawPolyline(QPolygonF({{60, 60}, {60, 120}, {110, 120}, {110, 96}, {150, 96}, {150, 120}, {200, 120}, {200, 60}}));
  // The surface the depth is measured from, across the cut.
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  // Dashed across the gap at y = 60, where the stock's top edge was cleared.
  p.drawLine(62, 60, 198, 60);
  label(p, QRect(16, 44, 44, 14), "surface", 10);
  p.setPen(pen(kInk, 1));
  // The width mark spans x = 110 to 150, exactly the tab, with end ticks 8 px tall.
  p.drawLine(110, 130, 150, 130);
  p.drawLine(110, 126, 110, 134);
  p.drawLine(150, 126, 150, 134);
  label(p, QRect(100, 134, 60, 14), "width", 10);
  // The depth mark runs from just below the surface (61) to just above the tab's top (95).
  p.drawLine(130, 61, 130, 95);
  p.drawLine(126, 61, 134, 61);
  p.drawLine(126, 95, 134, 95);
  label(p, QRect(136, 71, 56, 14), "depth", 10);
  label(p, QRect(16, 8, 224, 20), "side view along the rout", 10);
}
// A sample line of a stroke font as the text tool engraves it: each glyph's
// strokes in red, set one after the other on a base line.
void fontSample(QPainter& p, const std::vector<hershey::Glyph>& font, const char* text, double scale) {
  // 95 glyphs cover the codes 32 to 126, since glyph index = character - 32.
  if (font.size() < 95) return;
  p.setPen(pen(kRed, 1));
  double x = 6;
  const double base = 34;
  for (const char* c = text; *c; ++c) {
    const hershey::Glyph& g = font[size_t(*c - 32)];
    for (const auto& stroke : g.Strokes) {
      QPolygonF line;
      // A glyph point with y = 9 lands on the base line at y = 34; smaller y rises above it. x is
      // counted from the glyph's Left edge.
      for (const hershey::Point& pt : stroke) line << QPointF(x + (pt.x - g.Left) * scale, base + (pt.y - 9) * scale);
      p.drawPolyline(line);
    }
    // Advances by the glyph's own width, Right - Left, scaled.
    x += (g.Right - g.Left) * scale;
  }
}

// A closed arrow head with its tip at `tip`, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy) {
  // The head's base lies 10 px behind the tip along the unit direction, and its two corners lie 4
  // px to either side.
  const double len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
  const QPointF back(tip.x() - 10 * ux, tip.y() - 10 * uy);
  const QPointF side(-uy * 4, ux * 4);
  const QPointF head[] = {tip, back + side, back - side};
  // The head is drawn open, and the brush is left unset for the drawing that follows.
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(head, 3);
}

// The reference leader: the identifier (a rectangle or a circle) with a
// number, its connector, the leader line and the arrow on a part's edge.
void referenceLeader(QPainter& p, bool rectangular) {
  // Red marks the part's edges, which meet at (150, 100).
  p.setPen(pen(kRed, 1));
  p.drawLine(60, 100, 150, 100);
  p.drawLine(150, 100, 150, 60);
  p.setPen(pen(kInk, 1));
  if (rectangular) p.drawRect(14, 14, 44, 26);
  else p.drawEllipse(QPointF(36, 27), 18, 18);
  // Both shapes share this box: the circle's centre (36, 27) and radius 18 fit the rectangle's
  // middle.
  label(p, QRect(14, 14, 44, 26), "1", 12);
  p.setPen(pen(kInk, 1));
  // The connector starts at the identifier's right side: x = 58 for the rectangle, 36 + 18 = 54
  // for the circle.
  const int right = rectangular ? 58 : 54;
  p.drawLine(right, 27, 84, 27);
  p.drawLine(84, 27, 110, 92);
  // The tip sits on the red edge at y = 100, pointing along roughly the same slope as the leader
  // line above it.
  arrowHead(p, QPointF(113, 100), 3, 8);
}

// The measurement leader: extension lines, arrows and the dimension line
// with the measured value in its gap, above a part's edge.
void measurementLeader(QPainter& p) {
  p.setPen(pen(kRed, 1));
  // The part's edge at y = 90. The extension lines stop 8 px above it.
  p.drawLine(20, 90, 140, 90);
  p.setPen(pen(kInk, 1));
  p.drawLine(20, 82, 20, 30);
  p.drawLine(140, 82, 140, 30);
  // Each arrow head's base lies 10 px inside its extension line, at x = 30 and x = 130. That is
  // where the dimension line starts, and the gap from 60 to 100 is left for the value.
  arrowHead(p, QPointF(20, 56), -1, 0);
  arrowHead(p, QPointF(140, 56), 1, 0);
  p.drawLine(30, 56, 60, 56);
  p.drawLine(100, 56, 130, 56);
  label(p, QRect(60, 48, 40, 16), "5.000", 10);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nembrix_picturegen <folder> <Hershey font folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QString dir = QString::fromLocal8Bit(argv[1]);
  // Static storage, so the table's capture-less lambdas can use the fonts.
  static const std::vector<hershey::Glyph> outline = hershey::ReadFont(std::string(argv[2]) + "/futural.jhf");
  static const std::vector<hershey::Glyph> verdana = hershey::ReadFont(std::string(argv[2]) + "/futuram.jhf");
  // fontSample needs all 95 glyphs, so both fonts are checked before anything is drawn.
  if (outline.size() < 95 || verdana.size() < 95) {
    std::fprintf(stderr, "nembrix_picturegen: cannot read the Hershey fonts in %s\n", argv[2]);
    return 1;
  }
  // Each name is the file written into the folder; an entry without a size is 48 x 32.
  const Picture pictures[] = {
      {"inp_num.bmp", [](QPainter& p) { label(p, QRect(0, 0, 48, 32), "1.25", 12); }},
      {"inp_rot_line.bmp", [](QPainter& p) {
         p.setPen(pen(kRed)); p.drawLine(8, 26, 40, 26); p.drawLine(8, 26, 34, 8);
         p.setPen(pen(kInk, 1)); p.drawArc(QRect(-6, 12, 28, 28), 0, 35 * 16); }},
      {"inp_trans.bmp", [](QPainter& p) {
         p.setPen(pen(kRed)); p.drawRect(6, 14, 12, 12);
         p.setPen(pen(kInk)); p.drawLine(20, 20, 40, 12); p.drawLine(40, 12, 34, 11); p.drawLine(40, 12, 37, 17); }},
      {"sel_win.bmp", [](QPainter& p) {
         p.setPen(QPen(kInk, 1, Qt::DashLine)); p.drawRect(6, 5, 36, 22);
         p.setPen(pen(kRed)); p.drawLine(12, 20, 30, 10); }},
      {"sel_seg.bmp", [](QPainter& p) {
         p.setPen(pen(kRed)); p.drawLine(8, 24, 40, 8);
         p.setPen(pen(kInk, 1)); p.drawLine(22, 10, 26, 18); p.drawLine(20, 14, 28, 14); }},
      {"dupli_on.bmp", [](QPainter& p) {
         p.setPen(pen(kRed)); p.drawRect(6, 6, 14, 14); p.drawRect(24, 12, 14, 14); }},
      {"dupli_off.bmp", [](QPainter& p) {
         p.setPen(QPen(kRed, 1, Qt::DotLine)); p.drawRect(6, 6, 14, 14);
         p.setPen(pen(kRed)); p.drawRect(24, 12, 14, 14); }},
      {"para_hori_3pts.bmp", [](QPainter& p) { parabola(p, true); }},
      {"para_verti_3pts.bmp", [](QPainter& p) { parabola(p, false); }},
      {"para_hori_2pts_tang.bmp", [](QPainter& p) {
         parabola(p, true); p.setPen(pen(kGreen, 1)); p.drawLine(12, 2, 12, 30); }},
      {"para_verti_2pts_tang.bmp", [](QPainter& p) {
         parabola(p, false); p.setPen(pen(kGreen, 1)); p.drawLine(2, 6, 46, 6); }},
      {"config_mat_hrdplast.bmp", [](QPainter& p) {
         p.fillRect(6, 10, 36, 14, QColor(90, 140, 200)); label(p, QRect(0, 0, 48, 32), "PLASTIC"); }, 48, 32},
      {"config_mat_sftplast.bmp", [](QPainter& p) { stock(p, QColor(150, 200, 240), "SOFT"); }},
      {"config_mat_partwood.bmp", [](QPainter& p) { stock(p, QColor(205, 170, 110), "BOARD"); }},
      {"config_mat_hardwood.bmp", [](QPainter& p) { stock(p, QColor(150, 90, 40), "WOOD"); }},
      {"config_mat_alumi.bmp", [](QPainter& p) { stock(p, QColor(200, 200, 210), "ALU"); }},
      {"config_mat_steel.bmp", [](QPainter& p) { stock(p, QColor(120, 125, 135), "STEEL"); }},
      {"config_mot_3stp0svr.bmp", [](QPainter& p) {
         // Three open circles with the background as fill and no label.
         for (int i = 0; i < 3; ++i) { p.setPen(pen(kInk, 1)); p.setBrush(kBack); p.drawEllipse(4 + 14 * i, 10, 12, 12); }
         }, 48, 32},
      {"config_mot_xystp_zsvr.bmp", [](QPainter& p) { motors(p, 2); }},
      {"config_mot_zstp_xysvr.bmp", [](QPainter& p) { motors(p, 1); }},
      {"config_mot_0stp3svr.bmp", [](QPainter& p) { motors(p, 0); }},
      {"config_cnc_mach3.bmp", [](QPainter& p) { label(p, QRect(0, 0, 48, 32), "G-CODE"); }},
      {"config_cnc_emc2.bmp", [](QPainter& p) { controller(p, "EMC2"); }},
      {"config_cnc_maxnc.bmp", [](QPainter& p) { controller(p, "MAXNC"); }},
      {"config_cnc_elu860.bmp", [](QPainter& p) { controller(p, "ELU"); }},
      {"config_cnc_mach4.bmp", [](QPainter& p) { controller(p, "MACH4"); }},
      {"config_cnc_fanuc.bmp", [](QPainter& p) { controller(p, "FANUC"); }},
      {"config_cnc_haas.bmp", [](QPainter& p) { controller(p, "HAAS"); }},
      {"config_cnc_mazak.bmp", [](QPainter& p) { controller(p, "MAZAK"); }},
      {"pocket_circ1.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawEllipse(QPointF(64, 48), 34, 34); clickMark(p, {98, 48}); }, 128, 96},
      {"pocket_circ2.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawEllipse(QPointF(64, 48), 34, 34); rings(p, {64, 48}, 30, 2, 5); }, 128, 96},
      {"pocket_circ3.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawEllipse(QPointF(64, 48), 34, 34); rings(p, {64, 48}, 30, 16, 4);
         clickMark(p, {64, 48}); }, 128, 96},
      {"pocket_circ4.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawEllipse(QPointF(64, 48), 26, 26); rings(p, {64, 48}, 42, 30, 4);
         clickMark(p, {112, 14}); }, 128, 96},
      {"pocket_cont1.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawPolygon(contour(0));
         p.setPen(pen(kGreen, 1)); for (QPointF c : contour(0)) p.drawEllipse(c, 3, 3); }, 128, 96},
      {"pocket_cont2.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawPolygon(contour(0));
         p.setPen(pen(kRed, 1)); for (int g = 4; g <= 16; g += 4) p.drawPolygon(contour(-g));
         clickMark(p, {64, 50}); }, 128, 96},
      {"pocket_cont3.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawPolygon(contour(0));
         p.setPen(pen(kRed, 1)); for (int g = 4; g <= 12; g += 4) p.drawPolygon(contour(g));
         clickMark(p, {116, 88}); }, 128, 96},
      {"pocket_cont4.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawPolygon(contour(0));
         p.setPen(pen(kRed, 1)); p.setBrush(QColor(255, 200, 200)); p.drawEllipse(QPointF(98, 40), 7, 7);
         label(p, QRect(0, 80, 128, 14), "same drill", 10); }, 128, 96},
      {"pocket_zone1.bmp", [](QPainter& p) { zone(p, false); }, 128, 96},
      {"pocket_zone2.bmp", [](QPainter& p) { zone(p, true); }, 128, 96},
      {"pocket_zone3.bmp", [](QPainter& p) { zigZag(p, false); }, 128, 96},
      {"pocket_zone4.bmp", [](QPainter& p) { zigZag(p, true); }, 128, 96},
      {"tab_cutaway.bmp", [](QPainter& p) { tabCutAway(p); }, 256, 160},
      {"outline_pic.bmp", [](QPainter& p) { fontSample(p, outline, "Outline Abc 123", 0.85); }, 256, 48},
      {"verdana_pic.bmp", [](QPainter& p) { fontSample(p, verdana, "Verdana Abc 123", 0.8); }, 256, 48},
      {"elecsymb_resistor.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawPolyline(QPolygonF({{4, 36}, {16, 36}, {20, 28}, {28, 44}, {36, 28}, {44, 44},
                                                        {52, 28}, {56, 36}, {68, 36}})); }, 72, 72},
      {"elecsymb_battery.bmp", [](QPainter& p) {
         p.setPen(pen(kInk)); p.drawLine(4, 36, 28, 36); p.drawLine(28, 20, 28, 52); p.drawLine(36, 28, 36, 44);
         p.drawLine(44, 20, 44, 52); p.drawLine(52, 28, 52, 44); p.drawLine(52, 36, 68, 36); }, 72, 72},
      {"hatch_solid1.bmp", [](QPainter& p) {
         p.setPen(pen(kInk, 1)); p.drawRect(6, 6, 68, 68);
         // Thirteen diagonals, k = 12 to 132. Each is clipped to the square 6..74 and keeps x + y
         // = k + 6: k = 12 runs from (6, 12) to (12, 6), k = 80 from (12, 74) to (74, 12).
         p.setPen(pen(kRed, 1)); for (int k = 12; k <= 132; k += 10) p.drawLine(std::max(6, k - 68), std::min(74, k),
                                                                                std::min(74, k), std::max(6, k - 68)); },
       80, 80},
      {"hatch_solid2.bmp", [](QPainter& p) {
         p.setPen(pen(kInk, 1)); p.drawRect(6, 6, 68, 68);
         // Eight horizontal lines, from y = 12 to y = 68.
         p.setPen(pen(kRed, 1)); for (int y = 12; y <= 68; y += 8) p.drawLine(6, y, 74, y); }, 80, 80},
      {"leadrefpic1.bmp", [](QPainter& p) { referenceLeader(p, true); }, 160, 110},
      {"leadrefpic2.bmp", [](QPainter& p) { referenceLeader(p, false); }, 160, 110},
      {"leadmeaspic.bmp", [](QPainter& p) { measurementLeader(p); }, 160, 110},
  };
  bool ok = true;
  for (const Picture& pic : pictures) {
    // The painter lives in an inner block, so it is destroyed and painting has ended before the
    // image is saved.
    QImage img = canvas(pic.w, pic.h);
    {
      QPainter p(&img);
      // The bitmaps are drawn without smoothing; the icon below turns it on.
      p.setRenderHint(QPainter::Antialiasing, false);
      pic.draw(p);
    }
    // Saving comes first in the expression, so every picture is still written after an earlier
    // failure.
    ok = img.save(dir + "/" + pic.name, "BMP") && ok;
  }
  // The icon: a red tool path around a blue part, on white.
  QImage icon(64, 64, QImage::Format_ARGB32);
  // ARGB with a transparent fill, so the corners outside the rounded square stay clear.
  icon.fill(Qt::transparent);
  {
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(kInk, 3));
    p.drawRoundedRect(4, 4, 56, 56, 8, 8);
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    // Three strokes in one N-shaped path: up the left side, down the diagonal, up the right side.
    p.drawLine(16, 48, 16, 16);
    p.drawLine(16, 16, 48, 48);
    p.drawLine(48, 48, 48, 16);
  }
  // The colour swatches of the material window: a plastic sheet of each
  // colour, its face lit from the top left, as baseline JPEG.
  const struct {
    const char* name;
    QColor colour;
  } swatches[] = {
      {"DarkBlue.JPG", QColor(20, 40, 120)},  {"LightBlue.JPG", QColor(60, 130, 220)},
      {"Red.JPG", QColor(200, 30, 30)},       {"Purple.JPG", QColor(120, 20, 50)},
      {"Yellow.JPG", QColor(245, 215, 40)},   {"Orange.JPG", QColor(240, 130, 20)},
      {"Green.JPG", QColor(30, 150, 60)},     {"Beige.JPG", QColor(225, 205, 165)},
      {"DarkGrey.JPG", QColor(80, 80, 85)},   {"LightGrey.JPG", QColor(175, 175, 180)},
      {"Black.JPG", QColor(20, 20, 20)},      {"White.JPG", QColor(250, 250, 250)},
  };
  for (const auto& swatch : swatches) {
    QImage img(96, 64, QImage::Format_RGB32);
    {
      QPainter p(&img);
      // A diagonal gradient from 115% lighter at the top left to 115% darker at the bottom right.
      QLinearGradient face(0, 0, 96, 64);
      face.setColorAt(0, swatch.colour.lighter(115));
      face.setColorAt(1, swatch.colour.darker(115));
      p.fillRect(img.rect(), face);
      p.setPen(QPen(swatch.colour.darker(160), 2));
      // A 2 px border in a much darker shade, set inside the 96 x 64 image.
      p.drawRect(1, 1, 93, 61);
    }
    // Saved as JPEG at quality 90.
    ok = img.save(dir + "/" + swatch.name, "JPG", 90) && ok;
  }
  ok = icon.save(dir + "/nxlogo.png", "PNG") && ok;
  // The ICO copy is smoothly scaled to 32 x 32. save returns false if no writer for the format is
  // available, and that counts as a failure.
  ok = icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(dir + "/nxlogo.ico", "ICO") && ok;
  // The message names only the folder, not which file could not be written.
  if (!ok) std::fprintf(stderr, "nembrix_picturegen: could not write every picture to %s\n", argv[1]);
  return ok ? 0 : 1;
}
