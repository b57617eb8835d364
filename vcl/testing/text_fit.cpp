#include "vcl/testing/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "vcl/forms.h"

namespace vcl::testing {

namespace {

QString withoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// The widest line of a text, in the widget's font.
int textWidth(const QWidget* w, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, w->fontMetrics().horizontalAdvance(withoutTrailingBlanks(line)));
  return widest;
}

// The pixels a label gives its text: its contents less its margins and the
// indent a framed label keeps on the side its text starts.
int labelRoom(const QLabel* l) {
  int indent = l->indent();
  if (indent < 0)
    indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin() : 0;
  return l->contentsRect().width() - 2 * l->margin() - indent;
}

// The pixels an edit box gives its text: inside its frame and text margins,
// less the two pixels Qt keeps on each side.
int editRoom(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  return r.marginsRemoved(e->textMargins()).width() - 2 * 2;
}

// The pixels an edited combo box gives its text: its edit field as the style
// lays it out (the field's own widget is placed only once the box is shown).
int comboRoom(const QComboBox* c) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.rect = c->rect();
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  return r.width() - 2 * 2;
}

// The pixels a push button's caption needs: the text, the icon, and the
// style's margins and frame.
int buttonNeed(const QPushButton* b) {
  QStyle* s = b->style();
  int need = textWidth(b, QString(b->text()).remove('&')) + 2 * s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
             2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  if (!b->icon().isNull()) need += b->iconSize().width() + 4;
  return need;
}

const char* kindOf(const TControl* c) {
  if (dynamic_cast<const TStaticText*>(c)) return "TStaticText";
  if (dynamic_cast<const TLabel*>(c)) return "TLabel";
  if (dynamic_cast<const TEdit*>(c)) return "TEdit";
  if (dynamic_cast<const TBitBtn*>(c)) return "TBitBtn";
  if (dynamic_cast<const TButton*>(c)) return "TButton";
  if (dynamic_cast<const TCheckBox*>(c)) return "TCheckBox";
  if (dynamic_cast<const TRadioButton*>(c)) return "TRadioButton";
  if (dynamic_cast<const TGroupBox*>(c)) return "TGroupBox";
  if (dynamic_cast<const TComboBox*>(c)) return "TComboBox";
  if (dynamic_cast<const TPanel*>(c)) return "TPanel";
  return "control";
}

// The window, then the control that owns the widget (the nearest one up the
// parents: a combo box for its edit field): its kind, name and place.
std::string describe(const TForm& form, const QWidget* w) {
  const QWidget* owner = w;
  while (owner && !TControl::OfWidget(owner)) owner = owner->parentWidget();
  std::string out = form.Caption() + ": ";
  const TControl* c = owner ? TControl::OfWidget(owner) : nullptr;
  if (!c) return out + w->metaObject()->className();
  out += kindOf(c);
  if (!c->Name.empty()) out += " " + c->Name;
  out += " at " + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " (" + std::to_string(c->Width()) +
         " x " + std::to_string(c->Height()) + ")";
  return out;
}

void check(const TForm& form, const QWidget* w, const QString& text, int needed, int room, std::vector<CutText>& out) {
  if (withoutTrailingBlanks(text).isEmpty() || needed <= room) return;
  out.push_back({describe(form, w), text.toStdString(), needed, room});
}

}  // namespace

std::vector<CutText> CutTexts(const TForm& form) {
  std::vector<CutText> out;
  for (const QWidget* w : form.Widget()->findChildren<QWidget*>()) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      check(form, w, l->text(), textWidth(l, l->text()), labelRoom(l), out);
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
      check(form, w, c->currentText(), textWidth(c, c->currentText()), comboRoom(c), out);
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
      // A combo box's edit field is measured with its box.
      if (!qobject_cast<const QComboBox*>(e->parentWidget()))
        check(form, w, e->text(), textWidth(e, e->text()), editRoom(e), out);
    } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
      check(form, w, b->text(), buttonNeed(b), b->width(), out);
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      // The indicator, the gap and the caption, as the style lays them out.
      auto* box = static_cast<const QAbstractButton*>(w);
      check(form, w, box->text(), box->sizeHint().width(), box->width(), out);
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
      check(form, w, g->title(), g->minimumSizeHint().width(), g->width(), out);
    }
  }
  return out;
}

std::vector<CutText> CutTextsOfAllForms() {
  std::vector<CutText> out;
  if (!Application) return out;
  for (const TForm* form : Application->Forms()) {
    std::vector<CutText> cuts = CutTexts(*form);
    out.insert(out.end(), cuts.begin(), cuts.end());
  }
  return out;
}

namespace {

// Where a control draws its text, in its own coordinates; empty when it shows none.
QRect textRect(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (withoutTrailingBlanks(l->text()).isEmpty()) return {};
    const QRect r = l->contentsRect();
    const int width = std::min(textWidth(l, l->text()), r.width());
    int x = r.left();
    if (l->alignment() & Qt::AlignRight) x = r.right() + 1 - width;
    else if (l->alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - width) / 2;
    return QRect(x, r.top(), width, r.height());
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    auto* box = static_cast<const QAbstractButton*>(w);
    if (withoutTrailingBlanks(box->text()).isEmpty()) return {};
    return QRect(0, 0, std::min(box->sizeHint().width(), w->width()), w->height());
  }
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    if (qobject_cast<const QComboBox*>(e->parentWidget()) || e->text().isEmpty()) return {};
    return w->rect();
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text().isEmpty() ? QRect() : w->rect();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().isEmpty() ? QRect() : w->rect();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    return QRect(0, 0, std::min(g->minimumSizeHint().width(), w->width()), g->fontMetrics().height());
  }
  return {};
}

// A rectangle of `w` in the coordinates of `root`, cut to what its parents show.
QRect shownIn(const QWidget* root, const QWidget* w, QRect r) {
  for (const QWidget* at = w; at && at != root; at = at->parentWidget()) {
    r = r.intersected(at->rect());
    r.translate(at->pos());
  }
  return r;
}

// The chain from `root` down to `w`.
std::vector<const QWidget*> pathFrom(const QWidget* root, const QWidget* w) {
  std::vector<const QWidget*> path;
  for (const QWidget* at = w; at && at != root; at = at->parentWidget()) path.insert(path.begin(), at);
  return path;
}

// Whether `upper` is painted over `lower`: at the parent both stand in, the
// child that holds `upper` comes later in the stacking order. Neither may be
// the other's parent.
bool stackedAbove(const QWidget* root, const QWidget* upper, const QWidget* lower) {
  const auto a = pathFrom(root, upper), b = pathFrom(root, lower);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() || i == b.size()) return false;
  const QObject* parent = a[i]->parent();
  const QObjectList& order = parent->children();
  return order.indexOf(a[i]) > order.indexOf(b[i]);
}

}  // namespace

std::vector<CoveredText> CoveredTexts(const TForm& form) {
  std::vector<CoveredText> out;
  const QWidget* root = form.Widget();
  const QList<QWidget*> all = root->findChildren<QWidget*>();
  for (const QWidget* w : all) {
    if (!w->isVisibleTo(root)) continue;
    const QRect text = shownIn(root, w, textRect(w));
    if (text.isEmpty()) continue;
    for (const QWidget* other : all) {
      if (other == w || !other->isVisibleTo(root) || !stackedAbove(root, other, w)) continue;
      if (!shownIn(root, other, other->rect()).intersects(text)) continue;
      const QString shown = qobject_cast<const QLabel*>(w)           ? static_cast<const QLabel*>(w)->text()
                            : qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                            : qobject_cast<const QLineEdit*>(w)       ? static_cast<const QLineEdit*>(w)->text()
                                                                      : QString();
      out.push_back({describe(form, w), shown.toStdString(), describe(form, other)});
    }
  }
  return out;
}

std::string Describe(const std::vector<CoveredText>& covered) {
  std::string out;
  for (const CoveredText& c : covered) out += c.control + " shows \"" + c.text + "\" under " + c.cover + "\n";
  return out;
}

std::string Describe(const std::vector<CutText>& cuts) {
  std::string out;
  for (const CutText& c : cuts)
    out += c.control + " shows \"" + c.text + "\": needs " + std::to_string(c.needed) + " px, has " +
           std::to_string(c.room) + "\n";
  return out;
}

}  // namespace vcl::testing
