// The main menu as one table: item, parent, caption as stored in the layout.
#include "app/Nembrix1.h"

namespace {
using Item = TMenuItem* TForm_Nembrix::*;

struct MenuRow {
  Item item;
  Item parent;  // nullptr: a top-level menu
  const char* caption;
};

// clang-format off
const MenuRow kMenu[] = {
  {&TForm_Nembrix::File1, nullptr, "&File"},
  {&TForm_Nembrix::Open1, &TForm_Nembrix::File1, "&Open"},
  {&TForm_Nembrix::New1, &TForm_Nembrix::File1, "&New"},
  {&TForm_Nembrix::Import1, &TForm_Nembrix::File1, "&Import .DXF"},
  {&TForm_Nembrix::ExportDXF1, &TForm_Nembrix::File1, "Export .DXF"},
  {&TForm_Nembrix::ImportGCode1, &TForm_Nembrix::File1, "Import G-Code"},
  {&TForm_Nembrix::Save2, &TForm_Nembrix::File1, "&Save"},
  {&TForm_Nembrix::Save1, &TForm_Nembrix::File1, "Save &As"},
  {&TForm_Nembrix::Merge1, &TForm_Nembrix::File1, "&Merge"},
  {&TForm_Nembrix::PrintSetup1, &TForm_Nembrix::File1, "Print &Setup"},
  {&TForm_Nembrix::Print1, &TForm_Nembrix::File1, "&Print"},
  {&TForm_Nembrix::Exit1, &TForm_Nembrix::File1, "&Exit"},

  {&TForm_Nembrix::Options1, nullptr, "Option"},
  {&TForm_Nembrix::Grid1, &TForm_Nembrix::Options1, "Grid"},
  {&TForm_Nembrix::GridIncrease, &TForm_Nembrix::Options1, "Grid Increase"},
  {&TForm_Nembrix::GrigSmaller, &TForm_Nembrix::Options1, "Grid Decrease"},
  {&TForm_Nembrix::Snap1, &TForm_Nembrix::Options1, "Snap"},
  {&TForm_Nembrix::Nearest1, &TForm_Nembrix::Snap1, "Nearest*"},
  {&TForm_Nembrix::Center1, &TForm_Nembrix::Snap1, "Center"},
  {&TForm_Nembrix::Grid2, &TForm_Nembrix::Snap1, "Grid*"},
  {&TForm_Nembrix::MidPoint1, &TForm_Nembrix::Snap1, "MidPoint"},
  {&TForm_Nembrix::EndPoint1, &TForm_Nembrix::Snap1, "EndPoint"},
  {&TForm_Nembrix::Vertex1, &TForm_Nembrix::Snap1, "Vertex"},
  {&TForm_Nembrix::Tangent1, &TForm_Nembrix::Snap1, "Tangent"},
  {&TForm_Nembrix::Point2, &TForm_Nembrix::Snap1, "Point"},
  {&TForm_Nembrix::Intersection1, &TForm_Nembrix::Snap1, "Intersection*"},
  {&TForm_Nembrix::Duplicate1, &TForm_Nembrix::Options1, "&Duplicate"},
  {&TForm_Nembrix::InputRotation1, &TForm_Nembrix::Options1, "&Input Rotation"},
  {&TForm_Nembrix::InputTranslation1, &TForm_Nembrix::Options1, "&Input Translation"},
  {&TForm_Nembrix::Tangent2pts1, &TForm_Nembrix::Options1, "2 Points +&Tangent"},
  {&TForm_Nembrix::KeepOut1, &TForm_Nembrix::Options1, "Keep Out"},

  {&TForm_Nembrix::Draw1, nullptr, "&Draw"},
  {&TForm_Nembrix::Line1, &TForm_Nembrix::Draw1, "&Line"},
  {&TForm_Nembrix::Arc1, &TForm_Nembrix::Draw1, "&Circle, Arc"},
  {&TForm_Nembrix::Spine1, &TForm_Nembrix::Draw1, "P&arabola"},
  {&TForm_Nembrix::Point1, &TForm_Nembrix::Draw1, "&Point"},

  {&TForm_Nembrix::Edit11, nullptr, "&Edit"},
  {&TForm_Nembrix::Copy1, &TForm_Nembrix::Edit11, "&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)"},
  {&TForm_Nembrix::Rotate1, &TForm_Nembrix::Edit11, "&Rotate"},
  {&TForm_Nembrix::Mirror1, &TForm_Nembrix::Edit11, "&Mirror"},
  {&TForm_Nembrix::Break1, &TForm_Nembrix::Edit11, "&Break"},
  {&TForm_Nembrix::Scale1, &TForm_Nembrix::Edit11, "&Scale"},
  {&TForm_Nembrix::Protrusion1, &TForm_Nembrix::Edit11, "&Protrusion"},
  {&TForm_Nembrix::Attributes1, &TForm_Nembrix::Edit11, "&Attributes"},
  {&TForm_Nembrix::Undo2, &TForm_Nembrix::Edit11, "&Undo"},
  {&TForm_Nembrix::Redo1, &TForm_Nembrix::Edit11, "R&edo : F9  [Rotation, Copy->Paste | Move, Protrusion]"},
  {&TForm_Nembrix::AutomaticContourOffseting1, &TForm_Nembrix::Edit11, "Automatic Contour &Offseting"},

  {&TForm_Nembrix::Wizard1, nullptr, "&Wizard"},

  {&TForm_Nembrix::Select1, nullptr, "&Select"},
  {&TForm_Nembrix::Segment1, &TForm_Nembrix::Select1, "&Segment"},
  {&TForm_Nembrix::Window1, &TForm_Nembrix::Select1, "&Window"},

  {&TForm_Nembrix::Zoom1, nullptr, "&Zoom"},
  {&TForm_Nembrix::x151, &TForm_Nembrix::Zoom1, "&x 2.0"},
  {&TForm_Nembrix::Window2, &TForm_Nembrix::Zoom1, "&Window"},
  {&TForm_Nembrix::Unzoom1, &TForm_Nembrix::Zoom1, "Zoom &Out"},
  {&TForm_Nembrix::Extent1, &TForm_Nembrix::Zoom1, "E&xtent"},
  {&TForm_Nembrix::Reset1, &TForm_Nembrix::Zoom1, "&Reset"},

  {&TForm_Nembrix::Erase1, nullptr, "&Erase"},
  {&TForm_Nembrix::Segment2, &TForm_Nembrix::Erase1, "&Object(s)"},
  {&TForm_Nembrix::Routs1, &TForm_Nembrix::Erase1, "&Rout(s)"},

  {&TForm_Nembrix::Units1, nullptr, "&Units"},
  {&TForm_Nembrix::Metric1, &TForm_Nembrix::Units1, "&Metric"},
  {&TForm_Nembrix::Imperial1, &TForm_Nembrix::Units1, "&Imperial"},

  {&TForm_Nembrix::View1, nullptr, "&View"},
  {&TForm_Nembrix::InfoF11, &TForm_Nembrix::View1, "&Info         : F1"},
  {&TForm_Nembrix::Tip1, &TForm_Nembrix::View1, "&Tip          : F5"},
  {&TForm_Nembrix::PropertiesF71, &TForm_Nembrix::View1, "&Options  : F7"},
  {&TForm_Nembrix::RoutElements1, &TForm_Nembrix::View1, "&Show Rout"},
  {&TForm_Nembrix::ShowRoutArrow1, &TForm_Nembrix::View1, "Show Rout &Arrow"},
  {&TForm_Nembrix::Refresh2, &TForm_Nembrix::View1, "&Refresh"},

  {&TForm_Nembrix::Machine1, nullptr, "&Machine"},
  {&TForm_Nembrix::MaterialSelection1, &TForm_Nembrix::Machine1, "Material Selection"},
  {&TForm_Nembrix::Work12x16, &TForm_Nembrix::Machine1, "Work : 40.0cmx24.1cm"},
  {&TForm_Nembrix::Work24x32, &TForm_Nembrix::Machine1, "Work : 60.6cmx40.3cm"},
  {&TForm_Nembrix::WorkCustom2, &TForm_Nembrix::Machine1, "Work : Custom"},
  {&TForm_Nembrix::BiteDremel181, &TForm_Nembrix::Machine1, "Drill Diameter : 0.3175cm"},
  {&TForm_Nembrix::DrillDiameter04763cm1, &TForm_Nembrix::Machine1, "Drill Diameter : 0.4763cm"},
  {&TForm_Nembrix::DrillCustom1, &TForm_Nembrix::Machine1, "Drill Diameter : Custom"},
  {&TForm_Nembrix::DepthofCut500cm1, &TForm_Nembrix::Machine1, "&Depth of Cut : 0.40cm"},
  {&TForm_Nembrix::DepthofCut1, &TForm_Nembrix::Machine1, "Depth of &Cut : Custom "},
  {&TForm_Nembrix::DepthofSingleCutcm, &TForm_Nembrix::Machine1, "Depth of Single Cut : 0.40cm"},
  {&TForm_Nembrix::ThreadHole1, &TForm_Nembrix::Machine1, "Thread &Hole"},
  {&TForm_Nembrix::none1, &TForm_Nembrix::ThreadHole1, "none"},
  {&TForm_Nembrix::SmoothEdges1, &TForm_Nembrix::Machine1, "&Smooth Rough Edges and Clean"},
  {&TForm_Nembrix::Rout1, &TForm_Nembrix::Machine1, "Rout &Automatically"},
  {&TForm_Nembrix::RoutSemiAutomatic1, &TForm_Nembrix::Machine1, "Rout Semi-Automa&tically"},
  {&TForm_Nembrix::Export1, &TForm_Nembrix::Machine1, ""},
  {&TForm_Nembrix::Export2, &TForm_Nembrix::Machine1, ""},

  {&TForm_Nembrix::Configuration1, nullptr, "Confi&guration"},
  {&TForm_Nembrix::Configuration2, &TForm_Nembrix::Configuration1, "Confi&guration"},

  {&TForm_Nembrix::Transmit1, nullptr, "&Communicate"},
  {&TForm_Nembrix::ComputeCost1, &TForm_Nembrix::Transmit1, "&Compute Cost"},

  {&TForm_Nembrix::Language1, nullptr, "&Language"},
  {&TForm_Nembrix::English1, &TForm_Nembrix::Language1, "&English"},
  {&TForm_Nembrix::French1, &TForm_Nembrix::Language1, "&Fran\xC3\xA7" "ais"},
  {&TForm_Nembrix::Spanish1, &TForm_Nembrix::Language1, "&Espa\xC3\xB1ol"},

  {&TForm_Nembrix::Help1, nullptr, "&Help"},
  {&TForm_Nembrix::HelpTopics1, &TForm_Nembrix::Help1, "&Help Topics"},
  {&TForm_Nembrix::About1, &TForm_Nembrix::Help1, "&About Nembrix"},
};
// clang-format on
}  // namespace

void TForm_Nembrix::createMainMenu() {
  MainMenu1 = new TMainMenu();
  for (const MenuRow& row : kMenu) {
    TMenuItem* item = row.parent ? (this->*row.parent)->Add(row.caption) : MainMenu1->Add(row.caption);
    this->*row.item = item;
  }
  // The eighteen taps follow "none" in the Thread Hole menu.
  for (int i = 0; i < 18; ++i) TapItems[i] = ThreadHole1->Add("Tap #" + std::to_string(i + 1));
  SetMenu(MainMenu1);
}
