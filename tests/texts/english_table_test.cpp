// The English message table: the wording of slots across every range, the
// composed slots, the count of filled slots and the slots that stay empty.
#include <gtest/gtest.h>

#include <string>

#include "model/core/Records.h"
#include "texts/MessageTexts.h"

namespace {

// Each test builds its own table, so a change to ToolWidthName made before construction shows in
// the filled slots, and no test sees another's table.
struct Table {
  // Default-constructed strings start empty, so a slot the fill never writes reads as "".
  std::string slots[MessageSlotCount];
  Table() { FillEnglishMessageTable(slots); }
};

// One expectation: the slot index and the exact text it must hold, compared whole, so blanks and
// line breaks count.
struct SlotCase {
  int slot;
  const char* text;
};

// Quoted as the program shows them: blanks, typos and line breaks included.
const SlotCase kEnglish[] = {
    {0, "TIP : 'click to locate FIRST point of LINE'"},
    {26, "TIP : 'click on OBJECT to define tangent of PARABOLA's FIRST endpoint'"},
    {52, "TIP : 'Enter rotation angle in degrees in Input Parameter Box [Clockwise +] [Counter Clockwise -]'"},
    {72, "TIP : 'click to place FIRST point of  ERASE WINDOW'"},
    {78, "TIP : 'select a MENU Command'"},
    {93, "TIP : 'move mouse to redraw contour!'"},
    {155, "TIP : 'Enter Scale Factor (%) in Input Parameter Box (example : Enter 200.0 to double the size)'"},
    {158, "TIP : 'click point that's tangent to PARABOLA'S FIRST endpoint'"},
    {160, "TIP : 'click to define  FIRST point of SCALE WINDOW'"},
    {180, "TIP : 'click to place FIRST point  of  ROTATE WINDOW'"},
    {92, "File Corrupted !"},
    {176, "      Warning !"},
    {208, "Would you like to Save the Current Workspace? Yes to Save, No to Discard, Cancel to Return."},
    {252, "Menu | View -> Show Rout 'to view the machining rout'"},
    {260, "It is highly recommended to select the Menu item : |Machine|->|Smooth Rough Edges and Clean| to receive "
          "thoroughly cleaned part(s) with all undesired rough edges removed !"},
    {266, "Snap (F3) : OFF"},
    {267, "METRIC [cm]: "},
    {268, "IMPERIAL [inchs] : "},
    {271, "Drill : 0.3175cm"},
    {326, "Material"},
    {355, "Input Custom Paper Size.                          Units"},
    {372, "Plastic material: Rigid PVC foam board"},
    {403, "File already exist. Yes to Overwrite, No to Exit without save."},
    {414, "Project exceeded 95% memory capacity. Please save your work urgently ! "},
    {424, "Grid = 0.02\""},
    {434, "Drill Size        : "},
    {437, " routed"},
    {455, "Letter 8.5\"X 11\""},
    {465, "Depth of &Cut : Custom"},
    {493, "Automatic routing can take a long time if you have a large number of objects.\nPlease wait until the "
          "command is completed.\n\nRout Automatically will overwrite all existing routs. Yes to proceed, No to "
          "Exit."},
    {496, "      Option !"},
    {499, "Direction of routing matters when machining objects. Generally, for a clockwise turning spindle, it is "
          "preferable to rout :  {outer features}->{counter clockwise}  ,  {inner features}->{clockwise}."},
    {501, "File config.txt not found."},
    {502, "2PTS+TANGENT"},
    {503, "3 POINTS"},
    {504, "Depth of Single Cut : "},
    {515, "A parabola can't be automatically offseted because; the curve produced by offseting all the points of "
          "the original parabola do not yield a parabola object.\n\nThere are 2 solutions :\n1) Create the "
          "offseted parabola manually.\n2) Export to .DXF your project, then Import back the .DXF (in .DXF a "
          "parabola \n    is transformed into a serie of small connected lines).\n    Finally, try offseting "
          "again."},
    {534, "Warning !"},
    {555, "TIP : 'click location to define initial rotation angle'"},
    {562, "      Warning !"},
};

// Slots built from the drill and depth names.
const SlotCase kComposed[] = {
    {152, "TIP : 'Input Drill Diameter size'"},
    {238, "Drill Diameter outside limits or Entry Invalid."},
    {464, "Drill Diameter : Custom"},
    {492, "The Drill Diameter selected is too large for this thread size !"},
    {513, "You may have to zoom out several times to put drawing in focus. All dxf entities have been assigned the "
          "current Nembrix Depth of Cut and Drill Diameter."},
};

TEST(EnglishTableTest, SlotsHoldTheirEnglishWording) {
  Table t;
  // The slot number is streamed into the failure message, so a mismatch names its index and not
  // only the two texts.
  for (const SlotCase& c : kEnglish) EXPECT_EQ(t.slots[c.slot], c.text) << "slot " << c.slot;
}

TEST(EnglishTableTest, ComposedSlotsJoinTheDrillAndDepthNames) {
  Table t;
  for (const SlotCase& c : kComposed) EXPECT_EQ(t.slots[c.slot], c.text) << "slot " << c.slot;
  // Slot 512 is checked only by its start and its end, since its middle is not pinned here.
  const std::string dxf = t.slots[512];
  // rfind with a start position of 0 can only match at index 0, so this is a starts-with test.
  EXPECT_EQ(dxf.rfind("There is no $MEASUREMENT header variable in your dxf file. ", 0), 0u);
  EXPECT_TRUE(dxf.ends_with("assigned the current Nembrix Depth of Cut and Drill Diameter.")) << dxf;
}

// A language that renames the drill gets the new name in every composed slot.
TEST(EnglishTableTest, ComposedSlotsFollowTheCurrentDrillName) {
  // ToolWidthName is a global read while the table is filled; it is saved here and restored below
  // so later tests see the original name.
  const std::string saved = ToolWidthName;
  ToolWidthName = "Bit Size";
  Table t;
  // Restored right after filling: the expectations below still see "Bit Size", which shows the
  // name is copied into the slots when the table is filled.
  ToolWidthName = saved;
  // The template puts " size" after the drill name, so a name that ends in "Size" reads doubled,
  // and that is the expected text.
  EXPECT_EQ(t.slots[152], "TIP : 'Input Bit Size size'");
  EXPECT_EQ(t.slots[464], "Bit Size : Custom");
}

TEST(EnglishTableTest, CountsOfFilledAndEmptySlots) {
  Table t;
  int filled = 0;
  // Adds 1 for each non-empty slot, over all MessageSlotCount slots.
  for (const std::string& s : t.slots) filled += !s.empty();
  EXPECT_EQ(filled, 429);
  // 272 to 299 inclusive: 28 consecutive slots that must stay empty.
  for (int slot = 272; slot <= 299; ++slot) EXPECT_EQ(t.slots[slot], "") << "slot " << slot;
  EXPECT_EQ(t.slots[377], "");
  // Every slot from 563 up to the last index, MessageSlotCount - 1, must be empty.
  for (int slot = 563; slot < MessageSlotCount; ++slot) EXPECT_EQ(t.slots[slot], "") << "slot " << slot;
  // Single empty slots that lie among filled ones, so the count above alone would not catch one of
  // them being filled.
  for (int unlisted : {63, 227, 234, 242, 354, 457, 541, 558}) EXPECT_EQ(t.slots[unlisted], "") << unlisted;
}

// Refilling over another language empties the slots English leaves empty.
TEST(EnglishTableTest, RefillReplacesEveryLanguageSlot) {
  // Every slot starts as "x", so a slot the fill does not write would still read "x" afterwards.
  std::string slots[MessageSlotCount];
  // assign, not = "x": GCC 12 warns falsely on the literal's copy at -O3.
  for (std::string& s : slots) s.assign(1, 'x');
  FillEnglishMessageTable(slots);
  // Slot 63 is empty in English, so reading "" here shows the fill clears slots it has no text
  // for, not only the ones it writes.
  EXPECT_EQ(slots[63], "");
  EXPECT_EQ(slots[0], "TIP : 'click to locate FIRST point of LINE'");
}

// The tip search of a language switch picks the last slot holding a text.
TEST(EnglishTableTest, LastSlotsOfRepeatedTips) {
  Table t;
  // Scans slots 0 to 560 and keeps overwriting on each match, so the highest matching index wins;
  // it returns -1 when no slot matches. For example, "select a MENU Command" in slots 78 and 163
  // gives 163.
  auto lastHolding = [&](const std::string& text) {
    int last = -1;
    for (int slot = 0; slot <= 560; ++slot)
      if (t.slots[slot] == text) last = slot;
    return last;
  };
  EXPECT_EQ(lastHolding("TIP : 'select a MENU Command'"), 163);
  EXPECT_EQ(lastHolding("TIP : 'click to place FIRST point of COPY WINDOW'"), 168);
}

TEST(EnglishTableTest, AboutBoxNamesTheProductAndVersion) {
  Table t;
  // Slot 479 holds the About caption with the product name and version; slot 226 must carry the
  // same version string somewhere in its text.
  EXPECT_EQ(t.slots[479], "Nembrix Desktop 1.1.12.16");
  EXPECT_NE(t.slots[226].find("1.1.12.16"), std::string::npos);
}

}  // namespace
