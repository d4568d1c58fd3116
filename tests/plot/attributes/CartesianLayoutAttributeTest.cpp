// Layout attributes of the Cartesian family: the rectangles, number layouts and x-marker
// placement a view keeps.
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "AttributeTestFixture.h"
#include "attributes/BlockValueExchange.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "kxcore/io/CBlock_value.h"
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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A saved number of either kind: a whole one as i64, a real one as f64.
struct Saved {
  bool real;
  long whole;
  double value;
  io::CBlock_value Value() const {
    return real ? io::CBlock_value(value) : io::CBlock_value(whole);
  }
};
constexpr Saved Whole(long v) { return {.real = false, .whole = v, .value = 0}; }
constexpr Saved Real(double v) { return {.real = true, .whole = 0, .value = v}; }

// A block holding `keys` with the values saved, and `damaged` with `value` in place of its own.
io::CBlock BlockWith(const wchar_t* name, const std::vector<std::pair<const wchar_t*, long>>& keys,
                     const wchar_t* damaged, const Saved& value) {
  io::CBlock block(name);
  for (const auto& [key, saved] : keys)
    block.AddValue(key, AString(key) == AString(damaged) ? value.Value() : io::CBlock_value(saved));
  return block;
}

// Each message is 45181 naming the key, the value read (whole values only) and the value taken.
void ExpectRepaired(const std::vector<std::vector<AString>>& posted, const std::vector<int>& ids,
                    const wchar_t* key, const Saved& saved, const AString& taken,
                    const std::string& label) {
  ASSERT_EQ(std::vector<int>{45181}, ids) << label;
  ASSERT_EQ(3u, posted[0].size()) << label;
  EXPECT_EQ(AString(key), posted[0][0]) << label;
  if (!saved.real) {
    EXPECT_EQ(AString::Format(L"%ld", saved.whole), posted[0][1]) << label;
  }
  EXPECT_EQ(taken, posted[0][2]) << label;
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

// A saved Y1 spacing makes Y1's entry; its format defaults to 4 and 2. An axis the block does
// not name has none.
TEST_F(CartesianLayoutAttributeTest, ReadingReplacesEveryEntryWithTheSavedAxes) {
  io::CBlock parent(L"Parent");
  io::CBlockPtr sub(L"CartesianCurveGroupLayoutAttribute");
  double spacing = 0.5;
  io::DoDataExchange(*sub, false, L"Y1_spc", spacing);
  parent << sub;
  CartesianCurveGroupLayoutAttribute layout;
  layout.InsertAxisLayout(0, AxisNumberLayout(1.0, 3, 3));  // not in the block
  layout.InsertAxisLayout(1, AxisNumberLayout(1.0, 3, 3));
  EXPECT_EQ(0, layout.DoDataExchange(parent, true));
  AxisNumberLayout found;
  EXPECT_FALSE(layout.GetAxisLayout(0, found));
  ASSERT_TRUE(layout.GetAxisLayout(1, found));
  EXPECT_EQ(0.5, found.m_tickSpacing);
  EXPECT_EQ(4, found.m_fieldWidth);
  EXPECT_EQ(2, found.m_precision);
  EXPECT_TRUE(PostedIDs().empty());
}

// A damaged number of an axis's format is repaired with 45181 and the axis keeps its entry, so
// the plot saves back as many lines as it read; a number of the range is kept as saved.
TEST_F(CartesianLayoutAttributeTest, ReadingRepairsADamagedFormatAndKeepsTheEntry) {
  struct Case {
    const wchar_t* key;
    Saved saved;
    double spacing;  // the entry read
    int width;
    int precision;
    const wchar_t* taken;  // the value the message says was taken; null: no message
  };
  const Case cases[] = {
      {L"Y1_spc", Real(0.0), 1.0, 6, 3, L"1"},
      {L"Y1_spc", Real(-1.0), 1.0, 6, 3, L"1"},
      {L"Y1_spc", Real(kNaN), 1.0, 6, 3, L"1"},
      {L"Y1_spc", Real(1e308), 1e308, 6, 3, nullptr},
      {L"Y1_spc", Whole(2147483648), 1.0, 6, 3, L"1"},  // no real
      {L"Y1_fwd", Whole(100), 0.5, 100, 3, nullptr},
      {L"Y1_fwd", Whole(101), 0.5, 4, 3, L"4"},
      // A laid-out label width is at least one character: none would fire the formatter's check.
      {L"Y1_fwd", Whole(1), 0.5, 1, 3, nullptr},
      {L"Y1_fwd", Whole(0), 0.5, 4, 3, L"4"},
      {L"Y1_fwd", Whole(-1), 0.5, 4, 3, L"4"},
      {L"Y1_fwd", Whole(2147483648), 0.5, 4, 3, L"4"},
      {L"Y1_fpr", Whole(101), 0.5, 6, 2, L"2"},
      {L"Y1_fpr", Whole(-1), 0.5, 6, 2, L"2"},
      {L"Y1_fpr", Real(kNaN), 0.5, 6, 2, L"2"},
  };
  for (const Case& c : cases) {
    const std::string label = AString(c.key).ToUtf8() + " " + std::to_string(c.saved.whole) + " " +
                              std::to_string(c.saved.value);
    io::CBlock block(L"CartesianCurveGroupLayoutAttribute");
    const Saved good[] = {Real(0.5), Whole(6), Whole(3)};
    const wchar_t* keys[] = {L"Y1_spc", L"Y1_fwd", L"Y1_fpr"};
    for (int i = 0; i < 3; ++i)
      block.AddValue(keys[i], (AString(keys[i]) == AString(c.key) ? c.saved : good[i]).Value());
    io::CBlock parent(L"Parent");
    parent << block;
    GetRecordingMessageManager().Clear();
    CartesianCurveGroupLayoutAttribute layout;
    EXPECT_EQ(0, layout.DoDataExchange(parent, true)) << label;
    AxisNumberLayout found;
    ASSERT_TRUE(layout.GetAxisLayout(1, found)) << label;
    EXPECT_EQ(c.spacing, found.m_tickSpacing) << label;
    EXPECT_EQ(c.width, found.m_fieldWidth) << label;
    EXPECT_EQ(c.precision, found.m_precision) << label;
    if (c.taken == nullptr) {
      EXPECT_TRUE(PostedIDs().empty()) << label;
    } else {
      ExpectRepaired(PostedArgs(), PostedIDs(), c.key, c.saved, AString(c.taken), label);
    }
    io::CBlock again(L"Parent");
    layout.DoDataExchange(again, false);
    EXPECT_EQ((std::vector<std::wstring>{L"Y1_spc", L"Y1_fwd", L"Y1_fpr"}),
              ItemNames(Sub(again, L"CartesianCurveGroupLayoutAttribute")))
        << label;
  }
}

// Every edge of a saved rectangle is a place in logical units: the plot's 0 to 10000 and, for a
// window smaller than its margins, well beyond; a value past ten thousand spans, or no whole
// number, is repaired to the edge's value before the read.
TEST_F(CartesianLayoutAttributeTest, RectangleEdgesAreReadInTheRangeOfLogicalPlaces) {
  struct Case {
    const wchar_t* key;
    Saved saved;
    bool kept;
  };
  const long limit = kMaxLogicalPlace;
  const Case cases[] = {
      {L"Top", Whole(limit), true},       {L"Top", Whole(limit + 1), false},
      {L"Left", Whole(-limit), true},     {L"Left", Whole(-limit - 1), false},
      {L"Bottom", Whole(0), true},        {L"Bottom", Whole(-1), true},
      {L"Right", Whole(75000), true},     {L"Right", Whole(2147483647), false},
      {L"Top", Whole(2147483648), false}, {L"Left", Real(kNaN), false},
      {L"Bottom", Real(1e308), false},    {L"Right", Real(12.0), false},
  };
  const std::vector<std::pair<const wchar_t*, long>> keys{
      {L"Top", 10}, {L"Left", 20}, {L"Bottom", 30}, {L"Right", 40}};
  for (const Case& c : cases) {
    const std::string label = AString(c.key).ToUtf8() + " " + std::to_string(c.saved.whole) + " " +
                              std::to_string(c.saved.value);
    io::CBlock parent(L"Parent");
    parent << BlockWith(L"GridRect", keys, c.key, c.saved);
    GetRecordingMessageManager().Clear();
    RECT rect{1, 2, 3, 4};
    EXPECT_EQ(c.kept ? io::kReadOK : io::kReadNotTaken,
              DoDataExchangeRect(parent, true, L"GridRect", rect))
        << label;
    // "Top" holds left, "Left" top, "Bottom" right, "Right" bottom.
    std::map<std::wstring, std::pair<long, long>> edges{{L"Top", {rect.left, 1}},
                                                        {L"Left", {rect.top, 2}},
                                                        {L"Bottom", {rect.right, 3}},
                                                        {L"Right", {rect.bottom, 4}}};
    for (const auto& [key, saved] : keys) {
      const long read = edges[key].first;
      if (AString(key) != AString(c.key)) {
        EXPECT_EQ(saved, read) << label;
      } else if (c.kept) {
        EXPECT_EQ(c.saved.whole, read) << label;
      } else {
        EXPECT_EQ(edges[key].second, read) << label;
      }
    }
    if (c.kept) {
      EXPECT_TRUE(PostedIDs().empty()) << label;
    } else {
      ExpectRepaired(PostedArgs(), PostedIDs(), c.key, c.saved,
                     AString::Format(L"%ld", edges[c.key].second), label);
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

// The x-marker places are logical y values as the rectangles' edges are; a text box is at least
// one unit high. A value outside is repaired to the attribute's own.
TEST_F(CartesianLayoutAttributeTest, XMarkerLayoutRepairsPlacesOutsideTheirRange) {
  struct Case {
    const wchar_t* key;
    Saved saved;
    int (CartesianXMarkerLayoutAttribute::*field)() const;
    int expected;
    bool repaired;
  };
  using X = CartesianXMarkerLayoutAttribute;
  const int limit = kMaxLogicalPlace;
  const Case cases[] = {
      {L"TextBoxHeight", Whole(1), &X::GetTextBoxHeight, 1, false},
      {L"TextBoxHeight", Whole(0), &X::GetTextBoxHeight, 100, true},
      {L"TextBoxHeight", Whole(-1), &X::GetTextBoxHeight, 100, true},
      {L"TextBoxHeight", Whole(limit), &X::GetTextBoxHeight, limit, false},
      {L"TextBoxHeight", Whole(limit + 1L), &X::GetTextBoxHeight, 100, true},
      {L"TextBoxMaxY", Whole(-limit), &X::GetTextBoxMaxY, -limit, false},
      {L"TextBoxMaxY", Whole(-limit - 1L), &X::GetTextBoxMaxY, 9900, true},
      {L"TextBoxMaxY", Real(kNaN), &X::GetTextBoxMaxY, 9900, true},
      {L"LineMaxYXInGrid", Whole(2147483648), &X::GetLineMaxYXInGrid, 10000, true},
      {L"LineMaxYXInGrid", Whole(-1), &X::GetLineMaxYXInGrid, -1, false},
      {L"LineMaxYXOutOfGrid", Real(1e308), &X::GetLineMaxYXOutOfGrid, 10000, true},
      {L"LineMaxYXOutOfGrid", Whole(0), &X::GetLineMaxYXOutOfGrid, 0, false},
  };
  for (const Case& c : cases) {
    const std::string label = AString(c.key).ToUtf8() + " " + std::to_string(c.saved.whole) + " " +
                              std::to_string(c.saved.value);
    io::CBlock parent(L"Parent");
    parent << BlockWith(L"CartesianXMarkerLayoutAttribute",
                        {{L"TextBoxMaxY", 8000},
                         {L"TextBoxHeight", 300},
                         {L"LineMaxYXInGrid", 700},
                         {L"LineMaxYXOutOfGrid", 800}},
                        c.key, c.saved);
    GetRecordingMessageManager().Clear();
    CartesianXMarkerLayoutAttribute layout;
    EXPECT_EQ(c.repaired ? io::kReadNotTaken : io::kReadOK, layout.DoDataExchange(parent, true))
        << label;
    EXPECT_EQ(c.expected, (layout.*c.field)()) << label;
    if (c.repaired) {
      ExpectRepaired(PostedArgs(), PostedIDs(), c.key, c.saved, AString::Format(L"%d", c.expected),
                     label);
    } else {
      EXPECT_TRUE(PostedIDs().empty()) << label;
    }
  }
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
