// The main window's controls and its lifetime.
#include "app/Nembrix1.h"

TForm_Nembrix* Form_Nembrix = nullptr;
std::string CommandLine;

TForm_Nembrix::TForm_Nembrix() {
  Form_Nembrix = this;
  SetCaption("Nembrix");
  createMainMenu();
  createControls();
  OnShow = [this](TObject* s) { Initialize(s); };
  OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { MseMoved(s, sh, x, y); };
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MseDwnClkEvent(s, b, sh, x, y); };
  OnKeyDown = [this](TObject* s, int& key, TShiftState sh) { EscKeyPress(s, key, sh); };
  KeyPreview = true;
}

TForm_Nembrix::~TForm_Nembrix() {
  delete Timer1;
  if (Form_Nembrix == this) Form_Nembrix = nullptr;
}

void TForm_Nembrix::createControls() {
  SetClientWidth(1024);
  SetClientHeight(700);

  ScrollBar1 = new TScrollBar(this, TScrollKind::sbHorizontal);
  ScrollBar2 = new TScrollBar(this, TScrollKind::sbVertical);
  ScrollBar1->SetHeight(16);
  ScrollBar2->SetWidth(16);

  Shape1 = new TShape(this);
  Shape2 = new TShape(this);
  Shape1->Brush.Color = clInfoBk;
  Shape2->Brush.Color = clInfoBk;
  Shape1->SetBounds(0, 0, 216, 34);
  Shape2->SetBounds(216, 0, 400, 34);
  StaticText2 = new TStaticText(this);
  StaticText3 = new TStaticText(this);
  StaticText4 = new TStaticText(this);
  StaticText5 = new TStaticText(this);
  StaticText2->SetBounds(0, 0, 216, 17);
  StaticText3->SetBounds(0, 17, 216, 17);
  StaticText4->SetBounds(216, 0, 400, 17);
  StaticText5->SetBounds(216, 17, 400, 17);
  StaticText5->SetCaption("F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL");

  Panel1 = new TPanel(this);
  Panel1->SetBounds(0, 0, 104, 520);
  Panel2 = new TPanel(this);
  Panel2->SetBounds(0, 0, 144, 520);
  TEdit** edits[18] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
                       &Edit10, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19};
  for (int i = 0; i < 18; ++i) {
    *edits[i] = new TEdit(this);
    (*edits[i])->SetReadOnly(true);
    (*edits[i])->SetBounds(0, 24 + 26 * i, 140, 21);
    PropertyEdits[i] = *edits[i];
  }

  Timer1 = new TTimer();
  Timer1->SetInterval(200);
  Timer1->OnTimer = [this](TObject* s) { TimerEvent(s); };
  LayoutStatusAndPanels();
}

void TForm_Nembrix::LayoutStatusAndPanels() {
  int cw = ClientWidth(), ch = ClientHeight();
  ScrollBar1->SetBounds(0, ch - ScrollBar1->Height(), cw - ScrollBar2->Width(), ScrollBar1->Height());
  ScrollBar2->SetBounds(cw - ScrollBar2->Width(), 0, ScrollBar2->Width(), ch - ScrollBar1->Height());
  int H = ch - ScrollBar1->Height();
  int W = cw - ScrollBar2->Width();
  if (StatusLinesVisible) {
    StaticText2->SetTop(H - 35);
    StaticText4->SetTop(StaticText2->Top());
    StaticText3->SetTop(StaticText2->Top() + 17);
    StaticText5->SetTop(StaticText2->Top() + 17);
    StaticText2->SetWidth(216);
    StaticText3->SetWidth(216);
    StaticText4->SetWidth(W - StaticText2->Width() - 1);
    StaticText5->SetWidth(StaticText4->Width());
    Shape1->SetTop(StaticText2->Top());
    Shape2->SetTop(StaticText4->Top());
    Shape2->SetWidth(StaticText4->Width() + 1);
  }
  Panel1->SetLeft(cw - ScrollBar2->Width() - 1 - Panel1->Width());
  Panel2->SetLeft(Panel1->Left() - 144);
  for (TEdit* e : PropertyEdits) e->SetLeft(Panel1->Left() - 142);
}
