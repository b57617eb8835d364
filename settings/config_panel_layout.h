// Small builders for the configuration window's controls: each places one
// control with a width that fits its caption in the interface font.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "vcl/vcl.h"

namespace configlayout {

// A generous width per character, so that every caption fits its control.
constexpr int kCharWidth = 7;
constexpr int kRowHeight = 20;
constexpr int kEditHeight = 22;

inline int TextWidth(const std::string& text) { return int(text.size()) * kCharWidth + 8; }

inline TGroupBox* Group(TWinControl* parent, int x, int y, int w, int h) {
  auto* g = new TGroupBox(parent);
  g->SetBounds(x, y, w, h);
  return g;
}

inline TLabel* Label(TWinControl* parent, const std::string& caption, int x, int y, int w = 0) {
  auto* l = new TLabel(parent);
  l->SetCaption(caption);
  l->SetBounds(x, y, std::max(w, TextWidth(caption)), kRowHeight);
  return l;
}

inline TEdit* Edit(TWinControl* parent, int x, int y, int w = 90) {
  auto* e = new TEdit(parent);
  e->SetBounds(x, y, w, kEditHeight);
  e->SetColor(clWindow);
  return e;
}

inline TCheckBox* Check(TWinControl* parent, const std::string& caption, int x, int y) {
  auto* c = new TCheckBox(parent);
  c->SetCaption(caption);
  c->SetBounds(x, y, TextWidth(caption) + 24, kRowHeight);
  return c;
}

inline TRadioButton* Radio(TWinControl* parent, const std::string& caption, int x, int y, int w = 0) {
  auto* r = new TRadioButton(parent);
  r->SetCaption(caption);
  r->SetBounds(x, y, std::max(w, TextWidth(caption) + 24), kRowHeight);
  return r;
}

// A picture frame; its picture is stretched to the frame.
inline TImage* Picture(TWinControl* parent, int x, int y, int w, int h) {
  auto* i = new TImage(parent);
  i->Stretch = true;
  i->SetBounds(x, y, w, h);
  return i;
}

inline TMemo* Note(TWinControl* parent, const std::vector<std::string>& lines, int x, int y, int w, int h) {
  auto* m = new TMemo(parent);
  m->SetLines(lines);
  m->SetBounds(x, y, w, h);
  m->SetColor(clBtnFace);
  return m;
}

}  // namespace configlayout
