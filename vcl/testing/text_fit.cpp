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

std::string Describe(const std::vector<CutText>& cuts) {
  std::string out;
  for (const CutText& c : cuts)
    out += c.control + " shows \"" + c.text + "\": needs " + std::to_string(c.needed) + " px, has " +
           std::to_string(c.room) + "\n";
  return out;
}

}  // namespace vcl::testing
