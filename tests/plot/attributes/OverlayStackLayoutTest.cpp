// The layout attributes: overlay rectangles and their saved form, dock-mode layouts kept equally
// wide, the overlay placement in the plot, the legend's synced heights and the stack modes of
// stacked and digital plots.
#include <memory>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/ReadError.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/DigitalTraceType.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace {

// The fixture for the layout tests. Save is a template because it is used with attributes of
// unrelated layouts and stack modes; it needs nothing from A beyond DoDataExchange and
// GetItemName.
class LayoutAttributeTest : public AttributeTest {
 protected:
  // The attribute's own block as a saved project holds it.
  template <class A>
  static io::CBlock Save(A& attribute) {
    // An attribute adds a block of its own name under the block it is given, so the helper
    // supplies an empty parent and then picks that block out by GetItemName.
    io::CBlock parent(L"Parent");
    // The second argument gives the direction, false to write and true to read. A result of 0
    // means the exchange went through in full; a read that lacks items answers 2, as later tests
    // show.
    EXPECT_EQ(0, attribute.DoDataExchange(parent, false));
    return Sub(ThroughText(parent), attribute.GetItemName().c_str());
  }
};

// The condition text of the dock-mode check, as the assert sink is asked for it. It has to match
// the expression in the checked code, so rewording that condition means changing this string too.
const char kSyncCheck[] = "srcMode == DM_LEFT || srcMode == DM_RIGHT || srcMode == DM_NONE";

int Int(const io::CBlock& block, const wchar_t* key) {
  // A start value that no test expects. If the read leaves the variable alone, the caller's
  // comparison fails as well, instead of accepting a plausible edge or height.
  int value = -12345;
  // The same exchange function serves reading and writing and so takes a non-const block; the cast
  // lets the helpers accept const blocks, and true selects reading.
  EXPECT_EQ(0, io::DoDataExchange(const_cast<io::CBlock&>(block), true, key, value))
      << AString(key).ToUtf8();
  return value;
}

// Unlike Int, this has no impossible start value: an absent item would look like a stored false.
// The check on the exchange result is what tells the two apart.
bool Bool(const io::CBlock& block, const wchar_t* key) {
  bool value = false;
  EXPECT_EQ(0, io::DoDataExchange(const_cast<io::CBlock&>(block), true, key, value));
  return value;
}

// The expected edges come in RECT's own order, left, top, right, bottom. That is not the order of
// the saved keys, so a saved block can't be compared through this helper.
void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(left, r.left);
  EXPECT_EQ(top, r.top);
  EXPECT_EQ(right, r.right);
  EXPECT_EQ(bottom, r.bottom);
}

RECT Place(long left, long top, long right, long bottom) {
  return RECT{.left = left, .top = top, .right = right, .bottom = bottom};
}

// --- OverlayLayoutAttribute

TEST_F(LayoutAttributeTest, OverlayRectangleIsSavedCrosswiseAndReadsBackUnchanged) {
  // The defaults 0, 0, 10000, 10000 show the item names and their order but can't show which edge
  // sits under which key, because left equals top and right equals bottom.
  OverlayLayoutAttribute overlay;
  io::CBlock saved = Save(overlay);
  EXPECT_EQ((std::vector<std::wstring>{L"BoundingRect", L"ModifySize", L"ModifyPosition"}),
            ItemNames(saved));
  io::CBlock rect = Sub(saved, L"BoundingRect");
  EXPECT_EQ((std::vector<std::wstring>{L"Top", L"Left", L"Bottom", L"Right"}), ItemNames(rect));
  EXPECT_EQ(0, Int(rect, L"Top"));
  EXPECT_EQ(0, Int(rect, L"Left"));
  EXPECT_EQ(10000, Int(rect, L"Bottom"));
  EXPECT_EQ(10000, Int(rect, L"Right"));

  // Four different edges reveal the crossing: left 10 is saved as Top, top 20 as Left, right 30 as
  // Bottom and bottom 40 as Right.
  overlay.SetLayout(RECT{10, 20, 30, 40}, true, false);
  saved = Save(overlay);
  rect = Sub(saved, L"BoundingRect");
  EXPECT_EQ(10, Int(rect, L"Top"));
  EXPECT_EQ(20, Int(rect, L"Left"));
  EXPECT_EQ(30, Int(rect, L"Bottom"));
  EXPECT_EQ(40, Int(rect, L"Right"));

  // Reading has to apply the same crossing as writing. If just one side were changed, 10, 20, 30,
  // 40 would come back as 20, 10, 40, 30, and rectangles in projects already saved would be
  // turned.
  io::CBlock parent(L"Parent");
  parent << saved;
  OverlayLayoutAttribute back;
  EXPECT_EQ(0, back.DoDataExchange(parent, true));
  ExpectRect(back.m_boundingRect, 10, 20, 30, 40);
  EXPECT_TRUE(back.m_modifySize);
  EXPECT_FALSE(back.m_modifyPosition);
}

TEST_F(LayoutAttributeTest, OverlayMissingEdgeKeepsItsValue) {
  // A block with one edge and no flags. The saved Top of 5 lands in the left edge; the other three
  // keep the defaults 0, 10000 and 10000, and the result 2 tells the caller that items were
  // absent.
  io::CBlock rect(L"BoundingRect");
  rect.AddValue(L"Top", io::CBlock_value(5));
  io::CBlock block(L"OverlayLayoutAttribute");
  block << rect;
  io::CBlock parent(L"Parent");
  parent << block;
  OverlayLayoutAttribute overlay;
  EXPECT_EQ(2, overlay.DoDataExchange(parent, true));
  ExpectRect(overlay.m_boundingRect, 5, 0, 10000, 10000);
}

// A place the user moved or sized is drawn as saved: one with no width (or height) takes the
// whole plot's edges that way, each edge it changes said with 45181 under its saved key. A place
// the user left alone is kept as read (the layout places the item anew), and so is a place
// partly off the plot.
TEST_F(LayoutAttributeTest, OverlayUserPlaceWithoutAreaIsRepaired) {
  // One saved place with its two user flags, the place expected after reading, and the arguments
  // of each expected message: the saved key, the value read and the value put in its place.
  struct Case {
    RECT saved;
    bool size;
    bool position;
    RECT read;
    std::vector<std::vector<AString>> messages;
  };
  // In the first row the width is 0 - 3750, so left becomes 0 and right 10000 while the height
  // stays 3020 to 4166. In the second, left is 0 already, so just the right edge is reported,
  // under Bottom. The third has height 20 - 20 = 0 and gets top 0 and bottom 10000. A place one
  // unit wide and high counts as having an area, and the last row repeats the first with both
  // flags off and is left as it is.
  const Case cases[] = {
      {Place(3750, 3020, 0, 4166),
       true,
       true,
       Place(0, 3020, 10000, 4166),
       {{L"Top", L"3750", L"0"}, {L"Bottom", L"0", L"10000"}}},
      {Place(0, 3020, 0, 4166),
       true,
       false,
       Place(0, 3020, 10000, 4166),
       {{L"Bottom", L"0", L"10000"}}},
      {Place(10, 20, 30, 20),
       false,
       true,
       Place(10, 0, 30, 10000),
       {{L"Left", L"20", L"0"}, {L"Right", L"20", L"10000"}}},
      {Place(10, 40, 30, 20),
       false,
       true,
       Place(10, 0, 30, 10000),
       {{L"Left", L"40", L"0"}, {L"Right", L"20", L"10000"}}},
      {Place(10, 20, 11, 21), true, false, Place(10, 20, 11, 21), {}},
      {Place(-1, -1, 5, 5), true, true, Place(-1, -1, 5, 5), {}},
      {Place(3750, 3020, 0, 4166), false, false, Place(3750, 3020, 0, 4166), {}},
  };
  for (const Case& c : cases) {
    OverlayLayoutAttribute saved;
    // SetLayout and saving pass a place without area through unchanged; the repair belongs to
    // reading. That is why the messages can quote the original edges.
    saved.SetLayout(c.saved, c.size, c.position);
    io::CBlock parent(L"Parent");
    parent << Save(saved);
    // Messages gather in a shared recorder, so it is emptied just before the read. Otherwise those
    // of earlier rows would be counted with this one's.
    GetRecordingMessageManager().Clear();
    OverlayLayoutAttribute read;
    // A repaired read answers kReadNotTaken even though the attribute ends up with usable edges.
    // The caller learns that the saved values were not the ones used.
    EXPECT_EQ(c.messages.empty() ? io::kReadOK : io::kReadNotTaken,
              read.DoDataExchange(parent, true));
    ExpectRect(read.m_boundingRect, c.read.left, c.read.top, c.read.right, c.read.bottom);
    EXPECT_EQ(c.messages, PostedArgs());
    // One message for each changed edge: two when both edges move, one when an edge already had
    // the value it would get, and an empty list for a place kept as read.
    EXPECT_EQ(std::vector<int>(c.messages.size(), 45181), PostedIDs());
    EXPECT_EQ(c.size, read.m_modifySize);
    EXPECT_EQ(c.position, read.m_modifyPosition);
  }
}

TEST_F(LayoutAttributeTest, LayoutAttributesAreViewAttributesWithoutClassDefault) {
  EXPECT_TRUE(OverlayLayoutAttribute().IsViewAttribute());
  EXPECT_TRUE(DockableOverlayLayoutAttribute().IsViewAttribute());
  EXPECT_TRUE(DockableLegendSyncLayoutAttribute().IsViewAttribute());
  // These three classes answer null here, so code that asks for a class default generically has to
  // expect it.
  EXPECT_EQ(nullptr, OverlayLayoutAttribute::GetDefault());
  EXPECT_EQ(nullptr, DockableOverlayLayoutAttribute::GetDefault());
  EXPECT_EQ(nullptr, DockableLegendSyncLayoutAttribute::GetDefault());
  EXPECT_FALSE(StackedLayoutModeAttribute().IsViewAttribute());
  EXPECT_FALSE(CDigitalLayoutModeAttribute().IsViewAttribute());
  ASSERT_NE(nullptr, CDigitalLayoutModeAttribute::GetDefault());
  // The digital class derives from the stacked one. Had it merely inherited GetDefault, it would
  // answer the stacked object, so the two pointers are compared as the same base type.
  EXPECT_NE(
      static_cast<const StackedLayoutModeAttribute*>(CDigitalLayoutModeAttribute::GetDefault()),
      StackedLayoutModeAttribute::GetDefault());
}

// --- DockableOverlayLayoutAttribute

TEST_F(LayoutAttributeTest, DockBlocksAreWrittenOnlyForModesWithALayout) {
  DockableOverlayLayoutAttribute dockable;
  EXPECT_TRUE(Save(dockable).IsEmpty());
  // Asking for a mode's layout creates it when there is none, so this getter changes what is
  // saved. The result is ignored on purpose: the call is made for that effect.
  dockable.GetLayoutForDockMode(DM_NONE);
  io::CBlock saved = Save(dockable);
  EXPECT_EQ((std::vector<std::wstring>{L"Dock_0"}), ItemNames(saved));
  EXPECT_EQ((std::vector<std::wstring>{L"OverlayLayoutAttribute"}),
            ItemNames(Sub(saved, L"Dock_0")));
  dockable.GetLayoutForDockMode(DM_LEFT);
  // The number in the block name is the mode's value: Dock_0 for DM_NONE, Dock_2 for DM_LEFT and,
  // in a later test, Dock_1 for DM_RIGHT. Renumbering the modes would make saved blocks load into
  // the wrong layout.
  EXPECT_EQ((std::vector<std::wstring>{L"Dock_0", L"Dock_2"}), ItemNames(Save(dockable)));
}

TEST_F(LayoutAttributeTest, ReadFloatingLayoutGivesANewRightLayoutItsWidthAtTheRightEdge) {
  DockableOverlayLayoutAttribute written;
  written.SetLayoutForDockMode(RECT{1000, 100, 4000, 900}, true, true, DM_NONE);
  io::CBlock parent(L"Parent");
  parent << Save(written);

  DockableOverlayLayoutAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  // Checked before the right layout is asked for, since asking would add Dock_1. Reading itself
  // creates no layouts beyond the saved ones.
  EXPECT_EQ((std::vector<std::wstring>{L"Dock_0"}), ItemNames(Save(read)));
  ExpectRect(read.GetLayoutForDockMode(DM_NONE).m_boundingRect, 1000, 100, 4000, 900);

  const OverlayLayoutAttribute& right = read.GetLayoutForDockMode(DM_RIGHT);
  // The floating width is 4000 - 1000 = 3000, so the new right layout starts at 10000 - 3000 =
  // 7000. Its height is the full 0 to 10000, not the floating 100 to 900.
  ExpectRect(right.m_boundingRect, 7000, 0, 10000, 10000);
  EXPECT_TRUE(right.m_modifySize);  // the flags come with the width
  EXPECT_TRUE(right.m_modifyPosition);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(LayoutAttributeTest, SettingOneModeKeepsTheOtherModesEdges) {
  DockableOverlayLayoutAttribute dockable;
  // The three layouts are created first because a width is passed on to layouts that exist.
  // Different tops and bottoms are then written through the returned references, so that a change
  // to them would show.
  dockable.GetLayoutForDockMode(DM_NONE);
  dockable.GetLayoutForDockMode(DM_RIGHT).m_boundingRect = RECT{6000, 10, 10000, 20};
  dockable.GetLayoutForDockMode(DM_LEFT).m_boundingRect = RECT{0, 30, 4000, 40};

  // The new width is 5000 - 3000 = 2000. The right layout holds its right edge and moves its left
  // to 10000 - 2000 = 8000; the left layout holds its left edge 0 and ends at 2000. Tops and
  // bottoms stay, as width is what the modes share.
  dockable.SetLayoutForDockMode(RECT{3000, 100, 5000, 900}, DM_NONE);
  ExpectRect(dockable.GetLayoutForDockMode(DM_NONE).m_boundingRect, 3000, 100, 5000, 900);
  ExpectRect(dockable.GetLayoutForDockMode(DM_RIGHT).m_boundingRect, 8000, 10, 10000, 20);
  ExpectRect(dockable.GetLayoutForDockMode(DM_LEFT).m_boundingRect, 0, 30, 2000, 40);

  // The four-argument form sets the flags of every mode.
  dockable.SetLayoutForDockMode(RECT{3000, 100, 5000, 900}, false, true, DM_LEFT);
  // The right layout is asked although the call named the left one, which shows that the flags
  // were spread.
  EXPECT_TRUE(dockable.GetLayoutForDockMode(DM_RIGHT).m_modifyPosition);
  EXPECT_FALSE(dockable.GetLayoutForDockMode(DM_RIGHT).m_modifySize);
  // The two-argument form keeps the mode's flags.
  dockable.SetLayoutForDockMode(RECT{0, 0, 100, 100}, DM_NONE);
  EXPECT_TRUE(dockable.GetLayoutForDockMode(DM_NONE).m_modifyPosition);
}

TEST_F(LayoutAttributeTest, FloatingLayoutSyncedToAnotherWidthKeepsItsCentre) {
  // Odd and even widths, wider and narrower, there and back: after each sync the floating
  // layout is exactly as wide as the docked one, and it sits where a layout synced once from
  // the start would sit, whatever widths it went through before.
  const RECT start{4500, 0, 5501, 100};  // 1001 wide, its centre at 5000
  // The floating left edge must come out as 5000 - width / 2 in whole numbers: 2001 gives 4000 to
  // 6001, 1000 gives 4500 to 5500 and 3 gives 4999 to 5002. Mixing odd and even widths brings out
  // a rounding loss that would move the layout a little on each sync.
  const LONG widths[] = {2001, 1000, 3, 2000, 1001, 7777, 1001, 4, 2001};
  DockableOverlayLayoutAttribute travelled;
  travelled.GetLayoutForDockMode(DM_NONE).m_boundingRect = start;
  for (LONG width : widths) {
    SCOPED_TRACE(width);
    // A right-docked place of the wanted width is set, and the floating layout is observed; its
    // own edges are not set again inside the loop.
    travelled.SetLayoutForDockMode(RECT{10000 - width, 0, 10000, 100}, DM_RIGHT);
    // A fresh attribute makes a single step from the start place. Comparing with it proves that
    // the result depends on the width and not on the path taken.
    DockableOverlayLayoutAttribute once;
    once.GetLayoutForDockMode(DM_NONE).m_boundingRect = start;
    once.SetLayoutForDockMode(RECT{10000 - width, 0, 10000, 100}, DM_RIGHT);
    const RECT& r = travelled.GetLayoutForDockMode(DM_NONE).m_boundingRect;
    EXPECT_EQ(width, r.right - r.left);
    // The centre uses the same truncating division as the start place: 4500 + 1001 / 2 = 5000.
    EXPECT_EQ(5000, r.left + (r.right - r.left) / 2);
    const RECT& expected = once.GetLayoutForDockMode(DM_NONE).m_boundingRect;
    ExpectRect(r, expected.left, 0, expected.right, 100);
  }
  // Back at its own width, the layout is the one it started as.
  travelled.SetLayoutForDockMode(RECT{8999, 0, 10000, 100}, DM_RIGHT);
  ExpectRect(travelled.GetLayoutForDockMode(DM_NONE).m_boundingRect, 4500, 0, 5501, 100);
}

TEST_F(LayoutAttributeTest, DockModeOutsideTheThreeIsReportedAndNothingElseIsTouched) {
  DockableOverlayLayoutAttribute dockable;
  dockable.GetLayoutForDockMode(DM_RIGHT).m_boundingRect = RECT{6000, 0, 10000, 100};
  // Two checks speak up for mode 3: one for a value outside the three modes and one for a source
  // without a layout to take the width from.
  dockable.SyncDockModeWidths(3, false);  // no layout for 3: reported, nothing synced
  EXPECT_TRUE(diag::AssertSink::Has(kSyncCheck));
  EXPECT_TRUE(diag::AssertSink::Has(
      "source != m_dockOlaMap.end() && \"the source dock mode has a layout\""));
  // Without the reset, the check recorded for mode 3 would satisfy the next expectation even if
  // the call with -7 reported nothing.
  diag::AssertSink::Reset();
  dockable.SetLayoutForDockMode(RECT{0, 0, 500, 100}, -7);
  EXPECT_TRUE(diag::AssertSink::Has(kSyncCheck));
  // The call with -7 is reported, yet its width still reaches the right layout: 10000 - 500 =
  // 9500, with the right edge, top and bottom kept.
  ExpectRect(dockable.GetLayoutForDockMode(DM_RIGHT).m_boundingRect, 9500, 0, 10000, 100);
  // Neither 3 nor -7 leaves a layout behind, so no block is saved that a later read could not
  // assign to a mode.
  EXPECT_EQ((std::vector<std::wstring>{L"Dock_1"}), ItemNames(Save(dockable)));
}

TEST_F(LayoutAttributeTest, CopiesKeepEveryModesLayout) {
  DockableOverlayLayoutAttribute dockable;
  dockable.SetLayoutForDockMode(RECT{10, 20, 30, 40}, true, false, DM_LEFT);
  // CloneAttribute hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<DockableOverlayLayoutAttribute> clone(dockable.CloneAttribute());
  DockableOverlayLayoutAttribute assigned;
  // The target gets a layout the source lacks. Assigning has to replace the whole set, so Dock_1
  // must be gone afterwards; merging would leave both blocks.
  assigned.GetLayoutForDockMode(DM_RIGHT);
  assigned.Assign(&dockable);
  for (DockableOverlayLayoutAttribute* copy : {clone.get(), &assigned}) {
    EXPECT_EQ((std::vector<std::wstring>{L"Dock_2"}), ItemNames(Save(*copy)));
    ExpectRect(copy->GetLayoutForDockMode(DM_LEFT).m_boundingRect, 10, 20, 30, 40);
  }
}

// --- GetOverlayRectInPlot

struct PlacementCase {
  // One call of GetOverlayRectInPlot: the two user flags, the dock mode and the reference-width
  // switch go in; the return value and the rectangle are what is expected back.
  const char* name;
  bool keepSize;
  bool keepPosition;
  int mode;
  bool useReferenceWidth;
  bool placed;
  RECT out;
};

TEST_F(LayoutAttributeTest, OverlayPlacementFollowsItsFlagsAndDockMode) {
  // The two sizes differ in both directions, so each expected edge shows which rectangle it came
  // from.
  const RECT stored{100, 200, 1100, 700};  // 1000 x 500
  const RECT ref{2000, 3000, 6000, 9000};  // 4000 x 6000
  // With the size kept, the item starts at the reference corner: 2000 + 1000 = 3000 and 3000 + 500
  // = 3500. The reference width gives 2000 + 4000 = 6000 instead, and docking takes the reference
  // top and bottom. With the position kept, floating retains the width 1000 and takes the height
  // 6000, ending at 200 + 6000 = 6200. Docked left runs from 100 to 100 + 4000 = 4100; docked
  // right holds the right edge 1100 and starts at 1100 - 4000 = -2900.
  const PlacementCase cases[] = {
      {"both kept, floating", true, true, DM_NONE, false, false, stored},
      {"neither kept", false, false, DM_NONE, false, true, ref},
      {"neither kept, docked", false, false, DM_RIGHT, false, true, ref},
      {"size kept", true, false, DM_NONE, false, true, RECT{2000, 3000, 3000, 3500}},
      {"size kept, reference width", true, true, DM_NONE, true, true, RECT{2000, 3000, 6000, 3500}},
      {"size kept, docked left", true, false, DM_LEFT, false, true, RECT{2000, 3000, 3000, 9000}},
      {"position kept, floating", false, true, DM_NONE, false, true, RECT{100, 200, 1100, 6200}},
      {"position kept, docked left", false, true, DM_LEFT, false, true,
       RECT{100, 3000, 4100, 9000}},
      {"position kept, docked right", false, true, DM_RIGHT, false, true,
       RECT{-2900, 3000, 1100, 9000}},
      {"both kept, docked right", true, true, DM_RIGHT, false, true, RECT{2000, 3000, 3000, 9000}},
  };
  for (const PlacementCase& c : cases) {
    OverlayLayoutAttribute layout;
    layout.SetLayout(stored, c.keepSize, c.keepPosition);
    // Filled with -1 so that an edge the function leaves unwritten shows up. This matters for the
    // first row, where the answer is false and the stored rectangle must still have been copied
    // out.
    RECT out{-1, -1, -1, -1};
    EXPECT_EQ(c.placed, GetOverlayRectInPlot(out, ref, c.mode, layout, c.useReferenceWidth))
        << c.name;
    SCOPED_TRACE(c.name);
    ExpectRect(out, c.out.left, c.out.top, c.out.right, c.out.bottom);
  }
}

// --- DockableLegendSyncLayoutAttribute

TEST_F(LayoutAttributeTest, LegendSyncHeightsAreKeptAsSet) {
  DockableLegendSyncLayoutAttribute sync;
  int height = -1;
  EXPECT_FALSE(sync.GetSyncedHeight(height));
  EXPECT_EQ(-1, height);  // not written while unset
  sync.SetSyncedHeight(24);
  EXPECT_TRUE(sync.GetSyncedHeight(height));
  EXPECT_EQ(24, height);
  sync.SetCurveCellHeight(7, 30);
  sync.SetCurveCellHeight(7, 50);  // the first height stays
  sync.SetCurveCellHeight(8, 12);
  EXPECT_TRUE(sync.GetCurveCellHeight(7, height));
  EXPECT_EQ(30, height);
  EXPECT_FALSE(sync.GetCurveCellHeight(9, height));
  // Curves are counted by their key: three calls for 7, 7 and 8 make two entries, and asking for
  // the unknown 9 adds none.
  EXPECT_EQ(2, sync.GetNumCurves());
  sync.SetBottomReserve(5);
  // Reset clears the synced height, the curve heights and the bottom reserve together. The next
  // layout pass could otherwise mix old heights with new ones, since the first height set for a
  // curve wins.
  sync.Reset();
  EXPECT_FALSE(sync.GetSyncedHeight(height));
  EXPECT_EQ(0, sync.GetNumCurves());
  EXPECT_EQ(0, sync.GetBottomReserve());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(LayoutAttributeTest, NegativeLegendSyncHeightsAreReportedAndStored) {
  DockableLegendSyncLayoutAttribute sync;
  // The checks report and do not refuse: each negative value is stored and comes back from its
  // getter, so code using these heights can't assume they are zero or more.
  sync.SetSyncedHeight(-1);
  sync.SetBottomReserve(-2);
  sync.SetCurveCellHeight(1, -3);
  EXPECT_TRUE(diag::AssertSink::Has("height >= 0"));
  EXPECT_TRUE(diag::AssertSink::Has("ht >= 0"));
  EXPECT_TRUE(diag::AssertSink::Has("curveCellHeight >= 0"));
  int height = 0;
  EXPECT_TRUE(sync.GetSyncedHeight(height));
  EXPECT_EQ(-1, height);
  EXPECT_EQ(-2, sync.GetBottomReserve());
  EXPECT_TRUE(sync.GetCurveCellHeight(1, height));
  EXPECT_EQ(-3, height);
}

TEST_F(LayoutAttributeTest, LegendSyncSavesAnEmptyBlockAndReadsNothingBack) {
  DockableLegendSyncLayoutAttribute sync;
  sync.SetSyncedHeight(10);
  sync.SetCurveCellHeight(1, 20);
  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, sync.DoDataExchange(parent, false));
  // The heights are left out, but the empty block itself is written. It matters on reading: with
  // the block the result is 0, and without it, as at the end of this test, it is 2.
  EXPECT_TRUE(Sub(parent, L"DockableLegendSyncLayoutAttribute").IsEmpty());

  DockableLegendSyncLayoutAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  int height = 0;
  EXPECT_FALSE(read.GetSyncedHeight(height));
  EXPECT_EQ(0, read.GetNumCurves());
  io::CBlock empty(L"Parent");
  EXPECT_EQ(2, read.DoDataExchange(empty, true));
}

// --- StackedLayoutModeAttribute and CDigitalLayoutModeAttribute

TEST_F(LayoutAttributeTest, AFixedStackHeightOutsideItsRangeIsNeverStored) {
  StackedLayoutModeAttribute stacked;
  EXPECT_TRUE(stacked.GetAutoFitMode());
  EXPECT_EQ(100, stacked.GetStackHeightInPixels());
  // The range is 10 to 10000 with both ends allowed. A value outside answers false and leaves the
  // earlier height, here the default 100, rather than being moved to the nearest limit.
  EXPECT_FALSE(stacked.SetStackHeightInPixels(9));
  EXPECT_FALSE(stacked.SetStackHeightInPixels(10001));
  EXPECT_EQ(100, stacked.GetStackHeightInPixels());
  stacked.SetAutoFitMode(false);
  EXPECT_TRUE(stacked.IsValid());
  EXPECT_TRUE(stacked.SetStackHeightInPixels(10));
  EXPECT_TRUE(stacked.IsValid());
  // The doors post the range's message; the setter posts nothing.
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(LayoutAttributeTest, StackedModeSavesItsTwoItems) {
  StackedLayoutModeAttribute stacked;
  // Both values differ from the defaults, true and 100, so a read that took nothing would be
  // noticed.
  stacked.SetAutoFitMode(false);
  stacked.SetStackHeightInPixels(55);
  io::CBlock saved = Save(stacked);
  EXPECT_EQ((std::vector<std::wstring>{L"AutoFitStackMode", L"StackHeightInPix"}),
            ItemNames(saved));
  io::CBlock parent(L"Parent");
  parent << saved;
  StackedLayoutModeAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_FALSE(read.GetAutoFitMode());
  EXPECT_EQ(55, read.GetStackHeightInPixels());
}

TEST_F(LayoutAttributeTest, DigitalDefaultSavesEveryKindAndNoSingleStackHeight) {
  CDigitalLayoutModeAttribute digital;
  io::CBlock saved = Save(digital);
  // The height items are one for analog traces and one for each digital kind, in this order. The
  // base class's StackHeightInPix is absent, so the inherited height can't be restored from a
  // saved project.
  EXPECT_EQ((std::vector<std::wstring>{
                L"AutoFitStackMode", L"AnalogStackHeightInPix", L"DigitalStackHeightInPix_Digital",
                L"DigitalStackHeightInPix_Event", L"DigitalStackHeightInPix_Literal",
                L"DigitalStackHeightInPix_Enum"}),
            ItemNames(saved));
  EXPECT_FALSE(Bool(saved, L"AutoFitStackMode"));
  EXPECT_EQ(40, Int(saved, L"AnalogStackHeightInPix"));
  EXPECT_EQ(30, Int(saved, L"DigitalStackHeightInPix_Digital"));
  EXPECT_EQ(20, Int(saved, L"DigitalStackHeightInPix_Event"));
  EXPECT_EQ(25, Int(saved, L"DigitalStackHeightInPix_Literal"));
  EXPECT_EQ(30, Int(saved, L"DigitalStackHeightInPix_Enum"));
  EXPECT_EQ(100, digital.GetStackHeightInPixels());  // kept, never saved
}

TEST_F(LayoutAttributeTest, DigitalHeightsOfZeroOrBelowReadAsTheKindsOwn) {
  for (int saved : {0, -5}) {
    // The saved name has no leading C, unlike the class name. The block must carry exactly this
    // name to be found under the parent.
    io::CBlock block(L"DigitalLayoutModeAttribute");
    block.AddValue(L"AutoFitStackMode", io::CBlock_value(true));
    // For events, 0 and -5 both give way to that kind's own height of 20, while the 44 for enums
    // is taken. One unusable height does not spoil its neighbours.
    block.AddValue(L"DigitalStackHeightInPix_Event", io::CBlock_value(saved));
    block.AddValue(L"DigitalStackHeightInPix_Enum", io::CBlock_value(44));
    io::CBlock parent(L"Parent");
    parent << block;
    CDigitalLayoutModeAttribute digital;
    EXPECT_EQ(2, digital.DoDataExchange(parent, true));  // items are missing
    EXPECT_TRUE(digital.GetAutoFitMode());
    EXPECT_EQ(20, digital.GetStackHeight(kDTT_EVENT)) << saved;
    EXPECT_EQ(44, digital.GetStackHeight(kDTT_ENUM));
    EXPECT_EQ(40, digital.GetAnalogStackHeight());
  }
}

TEST_F(LayoutAttributeTest, DigitalHeightsOutsideTheRangeOrOfNoKindAreNeverStored) {
  CDigitalLayoutModeAttribute digital;
  EXPECT_FALSE(digital.GetAutoFitMode());
  EXPECT_FALSE(digital.SetStackHeight(kDTT_LITERAL, 9));
  EXPECT_FALSE(digital.SetAnalogStackHeight(10001));
  // 17 is not a trace kind. Setting a height for it is refused although 50 is within the range,
  // and asking for it answers 0, which no real kind can hold.
  EXPECT_FALSE(digital.SetStackHeight(17, 50));
  EXPECT_TRUE(digital.IsValid());
  EXPECT_EQ(25, digital.GetStackHeight(kDTT_LITERAL));
  EXPECT_EQ(40, digital.GetAnalogStackHeight());
  EXPECT_EQ(0, digital.GetStackHeight(17));
  EXPECT_TRUE(digital.SetStackHeight(kDTT_LITERAL, 10));
  EXPECT_TRUE(digital.SetAnalogStackHeight(10000));
  EXPECT_TRUE(digital.IsValid());
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(LayoutAttributeTest, DigitalModeIsNotAssignedFromAStackedOne) {
  StackedLayoutModeAttribute stacked;
  stacked.SetStackHeightInPixels(33);
  CDigitalLayoutModeAttribute digital;
  // Assign accepts the base type, so the mismatch is found at run time. It is reported and nothing
  // is copied: neither the stacked class's true nor its 33 arrives.
  digital.Assign(&stacked);
  EXPECT_TRUE(diag::AssertSink::Has("Assigning an attribute of another class"));
  EXPECT_FALSE(digital.GetAutoFitMode());
  EXPECT_EQ(100, digital.GetStackHeightInPixels());

  CDigitalLayoutModeAttribute source;
  source.SetStackHeight(kDTT_ENUM, 77);
  source.SetAutoFitMode(true);
  // From the same class the values are taken over, the switch as well as the height of a single
  // kind.
  digital.Assign(&source);
  EXPECT_EQ(77, digital.GetStackHeight(kDTT_ENUM));
  EXPECT_TRUE(digital.GetAutoFitMode());
}

}  // namespace
