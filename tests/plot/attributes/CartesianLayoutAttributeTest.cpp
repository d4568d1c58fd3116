// Layout attributes of the Cartesian family: the rectangles, number layouts and x-marker
// placement a view keeps.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "AttributeTestFixture.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "kxcore/io/DataExchange.h"
#include "plot/BasicLayoutAttribute.h"

namespace {

using CartesianLayoutAttributeTest = AttributeTest;
using AxisNumberLayout = CartesianCurveGroupLayoutAttribute::AxisNumberLayout;

// The four saved values of a rectangle sub-block, in saved order ("Top", "Left", "Bottom",
// "Right").
std::vector<long> SavedRect(const io::CBlock& block, const wchar_t* key) {
  io::CBlockPtr sub(key);
  block >> sub;
  EXPECT_TRUE(block.Found()) << AString(key).ToUtf8();
  std::vector<long> values;
  for (const wchar_t* k : {L"Top", L"Left", L"Bottom", L"Right"}) {
    long v = -999;
    EXPECT_EQ(0, io::DoDataExchange(*sub, true, k, v));
    values.push_back(v);
  }
  return values;
}

TEST_F(CartesianLayoutAttributeTest, BasicLayoutStartsAsAUnitRectangleAndRefusesAnEmptyOne) {
  BasicLayoutAttribute layout;
  const RECT& r = layout.GetLayoutRect();
  EXPECT_EQ((std::vector<long>{0, 0, 1, 1}), (std::vector<long>{r.left, r.top, r.right, r.bottom}));
  EXPECT_TRUE(layout.IsValid());
  EXPECT_EQ(nullptr, BasicLayoutAttribute::GetDefault());
  layout.SetLayoutRect(RECT{5, 0, 5, 10});  // right equal to left
  EXPECT_FALSE(layout.IsValid());
  layout.SetLayoutRect(RECT{5, 0, 6, 10});
  EXPECT_TRUE(layout.IsValid());
}

// A new attribute made (default-initialised, as a member or on the heap is) where memory held
// garbage, and saved: a rectangle its construction leaves unset shows the garbage, whatever the
// stack of the test happens to hold. The zeros come from the constructors' initialisers and the
// platform RECT's own.
template <class T>
void SaveFreshOverGarbage(io::CBlock& parent) {
  alignas(T) unsigned char storage[sizeof(T)];
  std::memset(storage, 0xAB, sizeof storage);
  T* attribute = new (storage) T;
  attribute->DoDataExchange(parent, false);
  attribute->~T();
}

TEST_F(CartesianLayoutAttributeTest, FreshAxisAndScrollerLayoutsSaveEmptyRectangles) {
  io::CBlock parent(L"Parent");
  SaveFreshOverGarbage<CartesianAxisLayoutAttribute>(parent);
  SaveFreshOverGarbage<CartesianHorizScrollerLayoutAttribute>(parent);
  const std::vector<long> empty{0, 0, 0, 0};
  io::CBlock axis = Sub(parent, L"CartesianAxisLayoutAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"AxisRect", L"GridRect"}), ItemNames(axis));
  EXPECT_EQ(empty, SavedRect(axis, L"AxisRect"));
  EXPECT_EQ(empty, SavedRect(axis, L"GridRect"));
  io::CBlock scroller = Sub(parent, L"CartesianHorizScrollerLayoutAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"GridRect", L"ScrollAxisRect", L"ScrollThumbAreaRect"}),
            ItemNames(scroller));
  for (const wchar_t* key : {L"GridRect", L"ScrollAxisRect", L"ScrollThumbAreaRect"})
    EXPECT_EQ(empty, SavedRect(scroller, key)) << AString(key).ToUtf8();
}

TEST_F(CartesianLayoutAttributeTest, RectanglesAreSavedWithTheCrosswiseKeys) {
  CartesianAxisLayoutAttribute layout;
  layout.SetAxisRect(RECT{1, 2, 3, 4});
  layout.SetGridRect(RECT{10, 20, 30, 40});
  io::CBlock parent(L"Parent");
  layout.DoDataExchange(parent, false);
  io::CBlock saved = Sub(parent, L"CartesianAxisLayoutAttribute");
  // "Top" holds left, "Left" top, "Bottom" right, "Right" bottom.
  EXPECT_EQ((std::vector<long>{1, 2, 3, 4}), SavedRect(saved, L"AxisRect"));
  EXPECT_EQ((std::vector<long>{10, 20, 30, 40}), SavedRect(saved, L"GridRect"));
  CartesianAxisLayoutAttribute back;
  EXPECT_EQ(0, back.DoDataExchange(parent, true));
  EXPECT_EQ(3, back.GetAxisRect().right);
  EXPECT_EQ(40, back.GetGridRect().bottom);
}

TEST_F(CartesianLayoutAttributeTest, CurveGroupWritesOnlyTheAxesThatHaveAnEntry) {
  CartesianCurveGroupLayoutAttribute layout;
  layout.InsertAxisLayout(3, AxisNumberLayout(0.25, 6, 3));
  layout.InsertAxisLayout(0, AxisNumberLayout(2.0, 5, 1));
  layout.InsertAxisLayout(7, AxisNumberLayout(1.0, 5, 1));  // no saved axis
  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, layout.DoDataExchange(parent, false));
  io::CBlock saved = Sub(parent, L"CartesianCurveGroupLayoutAttribute");
  EXPECT_EQ(
      (std::vector<std::wstring>{L"X_spc", L"X_fwd", L"X_fpr", L"Y3_spc", L"Y3_fwd", L"Y3_fpr"}),
      ItemNames(saved));
  double spacing = 0;
  int width = 0;
  io::DoDataExchange(saved, true, L"Y3_spc", spacing);
  io::DoDataExchange(saved, true, L"Y3_fwd", width);
  EXPECT_EQ(0.25, spacing);
  EXPECT_EQ(6, width);
}

TEST_F(CartesianLayoutAttributeTest, InsertKeepsAnExistingEntry) {
  CartesianCurveGroupLayoutAttribute layout;
  AxisNumberLayout found;
  EXPECT_FALSE(layout.GetAxisLayout(1, found));
  layout.InsertAxisLayout(1, AxisNumberLayout(0.5, 7, 4));
  layout.InsertAxisLayout(1, AxisNumberLayout(9.0, 1, 1));
  ASSERT_TRUE(layout.GetAxisLayout(1, found));
  EXPECT_EQ(0.5, found.m_tickSpacing);
  EXPECT_EQ(7, found.m_fieldWidth);
  EXPECT_EQ(4, found.m_precision);
}

// A saved Y1 spacing decides whether Y1 gets an entry; its format defaults to 4 and 2.
TEST_F(CartesianLayoutAttributeTest, ReadingReplacesEveryEntryAndTakesOnlyPositiveSpacings) {
  struct Case {
    double spacing;
    bool entry;
  };
  const Case cases[] = {
      {0.5, true}, {0.0, false}, {-1.0, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const Case& c : cases) {
    io::CBlock parent(L"Parent");
    io::CBlockPtr sub(L"CartesianCurveGroupLayoutAttribute");
    double spacing = c.spacing;
    io::DoDataExchange(*sub, false, L"Y1_spc", spacing);
    parent << sub;
    CartesianCurveGroupLayoutAttribute layout;
    layout.InsertAxisLayout(0, AxisNumberLayout(1.0, 3, 3));  // not in the block
    layout.InsertAxisLayout(1, AxisNumberLayout(1.0, 3, 3));
    EXPECT_EQ(0, layout.DoDataExchange(parent, true)) << c.spacing;
    AxisNumberLayout found;
    EXPECT_FALSE(layout.GetAxisLayout(0, found)) << c.spacing;
    ASSERT_EQ(c.entry, layout.GetAxisLayout(1, found)) << c.spacing;
    if (c.entry) {
      EXPECT_EQ(0.5, found.m_tickSpacing);
      EXPECT_EQ(4, found.m_fieldWidth);
      EXPECT_EQ(2, found.m_precision);
    }
  }
}

// Entries beyond the saved axes live only in memory; copies carry the whole map.
TEST_F(CartesianLayoutAttributeTest, CopiesCarryTheWholeMap) {
  CartesianCurveGroupLayoutAttribute layout;
  layout.InsertAxisLayout(9, AxisNumberLayout(7.0, 1, 1));
  CartesianCurveGroupLayoutAttribute copy(layout);
  CartesianCurveGroupLayoutAttribute assigned;
  assigned = layout;
  std::unique_ptr<CartesianCurveGroupLayoutAttribute> clone(layout.CloneAttribute());
  for (const CartesianCurveGroupLayoutAttribute* c : {&copy, &assigned, clone.get()}) {
    AxisNumberLayout found;
    ASSERT_TRUE(c->GetAxisLayout(9, found));
    EXPECT_EQ(7.0, found.m_tickSpacing);
  }
}

TEST_F(CartesianLayoutAttributeTest, XMarkerLayoutDefaultsAndHeightCheck) {
  CartesianXMarkerLayoutAttribute layout;
  io::CBlock parent(L"Parent");
  layout.DoDataExchange(parent, false);
  io::CBlock saved = Sub(parent, L"CartesianXMarkerLayoutAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"TextBoxMaxY", L"TextBoxHeight", L"LineMaxYXInGrid",
                                       L"LineMaxYXOutOfGrid"}),
            ItemNames(saved));
  std::vector<int> values;
  for (const wchar_t* key :
       {L"TextBoxMaxY", L"TextBoxHeight", L"LineMaxYXInGrid", L"LineMaxYXOutOfGrid"}) {
    int v = 0;
    io::DoDataExchange(saved, true, key, v);
    values.push_back(v);
  }
  EXPECT_EQ((std::vector<int>{9900, 100, 10000, 10000}), values);

  layout.SetTextBoxHeight(0);
  EXPECT_TRUE(diag::AssertSink::Has("ht > 0"));
  EXPECT_EQ(0, layout.GetTextBoxHeight());
  layout.SetLineMaxY(8000, 9000);
  EXPECT_EQ(8000, layout.GetLineMaxYXInGrid());
  EXPECT_EQ(9000, layout.GetLineMaxYXOutOfGrid());
}

TEST_F(CartesianLayoutAttributeTest, LayoutsAreViewAttributes) {
  std::unique_ptr<IPlotAttribute> all[] = {
      std::make_unique<BasicLayoutAttribute>(), std::make_unique<CartesianAxisLayoutAttribute>(),
      std::make_unique<CartesianCurveGroupLayoutAttribute>(),
      std::make_unique<CartesianHorizScrollerLayoutAttribute>(),
      std::make_unique<CartesianXMarkerLayoutAttribute>()};
  for (const auto& a : all) {
    EXPECT_TRUE(a->IsViewAttribute()) << a->GetItemName().ToUtf8();
    EXPECT_TRUE(a->IsValid()) << a->GetItemName().ToUtf8();
  }
}

}  // namespace
