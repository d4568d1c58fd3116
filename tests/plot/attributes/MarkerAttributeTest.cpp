// Marker and delta-marker table looks of the polar, Smith and Nyquist plots: the column maps
// (absent means shown), their saved form, assignment across families, and the primary-sweep
// switch, which survives a reload.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "attributes/CFloatingMarkerAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/ColumnShownMap.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "plot/SavedAttributeRegistry.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

using MarkerAttributeTest = ProcessStateTest;

// Attributes write themselves as a block under their own name, so callers get a parent and pick
// the inner block with SubBlock. Write is const here, which lets temporaries be saved directly.
io::CBlock Saved(const IPlotAttribute& attribute) {
  io::CBlock parent(L"Parent");
  EXPECT_TRUE(attribute.Write(parent));
  return parent;
}

// Two attributes with equal text have the same saved state, which makes this a short comparison of
// whole objects. A member that is not saved does not show up in it.
std::string Text(const IPlotAttribute& attribute) {
  return io::CBlockText::Write(Saved(attribute));
}

// A block through the text format and back, as a saved project carries it.
io::CBlock ThroughText(const io::CBlock& block) {
  io::CBlock back;
  EXPECT_EQ(0, io::CBlockText::Read(io::CBlockText::Write(block), back));
  return back;
}

// The arguments of a saved column map: name and value, in order.
std::vector<std::pair<std::wstring, bool>> MapItem(const io::CBlock& block, const wchar_t* key) {
  io::CBlockFuncPtr func(key);
  block >> func;
  EXPECT_TRUE(block.Found()) << AString(key).ToUtf8();
  std::vector<std::pair<std::wstring, bool>> out;
  for (const auto& argument : *func) {
    // Preset, so an argument that is not a bool fails the expectation and then appears as false
    // instead of as an uninitialized value.
    bool value = false;
    EXPECT_TRUE(argument->GetValue(value));
    out.emplace_back(argument->GetName().str(), value);
  }
  return out;
}

// The marker block `name` of `parent`, its "ShowCoords" replaced by `coords` (none when null).
io::CBlock WithCoords(const io::CBlock& parent, const wchar_t* name,
                      const io::CBlock_func* coords) {
  // The braces matter: with parentheses around name this line would declare a function called
  // inner and not create a block.
  io::CBlock inner(AString{name});
  for (const auto& item : SubBlock(parent, name)) {
    // Items are cloned because the source block keeps its own. The replacement is added after the
    // loop, so ShowCoords ends up last; the attribute finds it by name and not by position.
    if (item->GetName() != AString(L"ShowCoords")) inner.Add(item->Clone());
  }
  // Null leaves the item out, while a function without arguments is present but empty. Reading
  // treats these differently, so the two must not be merged.
  if (coords != nullptr) inner << *coords;
  io::CBlock out(L"Parent");
  out << inner;
  return out;
}

TEST_F(MarkerAttributeTest, FamilyDefaultsHideTheirOwnColumnsAndShowUnnamedOnes) {
  CPolarMarkerRenderAttribute polar;
  CNyquistMarkerRenderAttribute nyquist;
  CSmithMarkerRenderAttribute smith;
  EXPECT_TRUE(polar.IsColumnShown(MarkerColumn::kMag));
  EXPECT_FALSE(nyquist.IsColumnShown(MarkerColumn::kMag));
  EXPECT_FALSE(nyquist.IsColumnShown(MarkerColumn::kAng));
  // X is shown in both families because a column without an entry counts as shown; hiding one
  // always takes an entry with false.
  EXPECT_TRUE(polar.IsColumnShown(MarkerColumn::kX));
  EXPECT_TRUE(nyquist.IsColumnShown(MarkerColumn::kX));
  EXPECT_FALSE(smith.IsColumnShown(MarkerColumn::kQ));
  EXPECT_FALSE(smith.IsColumnShown(MarkerColumn::kVSWR));
  EXPECT_TRUE(smith.IsColumnShown(MarkerColumn::kMag));
  // The element type is spelled out because the three addresses have different pointer types, from
  // which a plain braced list could not deduce a common one.
  for (const CMarkerRenderAttribute* m :
       std::initializer_list<const CMarkerRenderAttribute*>{&polar, &nyquist, &smith}) {
    EXPECT_TRUE(m->GetShowPrimarySweep());
  }

  CPolarDeltaMarkerRenderAttribute polarDelta;
  EXPECT_TRUE(polarDelta.GetShowDeltaPrimarySweep());
  // The delta, slope and inverted slope columns have separate maps: the same Mag column is shown
  // as a delta and hidden as a slope.
  EXPECT_TRUE(polarDelta.IsDeltaColumnShown(MarkerColumn::kMag));
  EXPECT_FALSE(polarDelta.IsSlopeColumnShown(MarkerColumn::kMag));
  EXPECT_FALSE(polarDelta.IsInvertSlopeColumnShown(MarkerColumn::kAng));
  CNyquistDeltaMarkerRenderAttribute nyquistDelta;
  EXPECT_FALSE(nyquistDelta.IsDeltaColumnShown(MarkerColumn::kAng));
  EXPECT_TRUE(nyquistDelta.IsDeltaColumnShown(MarkerColumn::kRe));

  CFloatingMarkerAttribute floating;
  EXPECT_TRUE(floating.GetShowQ());
  EXPECT_TRUE(floating.GetShowVSWR());
  EXPECT_EQ(SavedKeys(Saved(floating), L"FloatingMarkerAttribute"),
            (std::vector<std::wstring>{L"ShowQ", L"ShowVSWR"}));
}

TEST_F(MarkerAttributeTest, SmithDeltaMarkerWritesEachMapWithQBeforeVSWR) {
  io::CBlock parent = Saved(CSmithDeltaMarkerRenderAttribute());
  EXPECT_EQ(SavedKeys(parent, L"SmithDeltaMarkerRenderAttribute"),
            (std::vector<std::wstring>{L"TableAttrib", L"ShowDeltaPrimarySweep", L"ShowDeltaCoords",
                                       L"ShowSlope", L"ShowInvertSlope"}));
  io::CBlock block = SubBlock(parent, L"SmithDeltaMarkerRenderAttribute");
  // The vectors must match in full, so this also rules out extra entries: a Smith delta marker
  // starts with Q and VSWR hidden in all three maps and names no other column.
  const std::vector<std::pair<std::wstring, bool>> hidden = {{L"Q", false}, {L"VSWR", false}};
  for (const wchar_t* key : {L"ShowDeltaCoords", L"ShowSlope", L"ShowInvertSlope"}) {
    EXPECT_EQ(hidden, MapItem(block, key)) << AString(key).ToUtf8();
  }
}

TEST_F(MarkerAttributeTest, ColumnMapsOrderNamesByPlainCaseSensitiveComparison) {
  CPolarMarkerRenderAttribute polar;
  polar.SetColumnShown(false, MarkerColumn::kRe);
  // Setting a column to shown stores an entry too, although a missing one would mean the same; RX
  // therefore appears in the saved list below.
  polar.SetColumnShown(true, MarkerColumn::kRX);
  io::CBlock block = SubBlock(Saved(polar), L"PolarMarkerRenderAttribute");
  // RX sorts before Re because the capital X has a lower character code than the small e. A
  // comparison without case would put Re first and change the order of saved files.
  EXPECT_EQ(MapItem(block, L"ShowCoords"),
            (std::vector<std::pair<std::wstring, bool>>{
                {L"Ang", true}, {L"Mag", true}, {L"RX", true}, {L"Re", false}}));
  EXPECT_TRUE(polar.IsColumnShown(MarkerColumn::kMag));
  EXPECT_FALSE(polar.IsColumnShown(MarkerColumn::kRe));
}

TEST_F(MarkerAttributeTest, PolarMarkerRoundTripsUnderItsSavedName) {
  CPolarMarkerRenderAttribute polar;
  // A hidden angle and a border width of 3 are set so that the reloaded object can be told from a
  // newly constructed one.
  polar.SetColumnShown(false, MarkerColumn::kAng);
  polar.GetTableAttributeForEdit().SetBorderLineWidth(3);
  io::CBlock parent = Saved(polar);
  EXPECT_EQ(BlockKeys(parent), (std::vector<std::wstring>{L"PolarMarkerRenderAttribute"}));
  EXPECT_EQ(SavedKeys(parent, L"PolarMarkerRenderAttribute"),
            (std::vector<std::wstring>{L"TableAttrib", L"ShowCoords", L"ShowPrimarySweep"}));
  EXPECT_EQ(BlockKeys(SubBlock(SubBlock(parent, L"PolarMarkerRenderAttribute"), L"TableAttrib")),
            (std::vector<std::wstring>{L"TableRenderAttribute"}));

  // ReadSavedAttribute expects an item wrapped around the attribute's block and picks the class by
  // the name of that block, so the block is moved from its parent into such an item.
  io::CBlock item(L"SubMapItem");
  item << SubBlock(parent, L"PolarMarkerRenderAttribute");
  io::CReadError record;
  // The reader returns an object that the caller owns, hence the unique_ptr.
  std::unique_ptr<IPlotAttribute> back(ReadSavedAttribute(item, record));
  ASSERT_NE(nullptr, back);
  EXPECT_EQ(0, record.GetValue());
  // The cast proves that the right class was created, not just some attribute with the same items.
  auto* typed = dynamic_cast<CPolarMarkerRenderAttribute*>(back.get());
  ASSERT_NE(nullptr, typed);
  EXPECT_FALSE(typed->IsColumnShown(MarkerColumn::kAng));
  EXPECT_EQ(3, typed->GetTableAttribute().GetBorderLineWidth());
  // The two columns above are samples; equal text covers the rest of the saved state.
  EXPECT_EQ(Text(polar), Text(*typed));
}

// The user's "Show Primary Sweep" choice used to be dropped on every save.
TEST_F(MarkerAttributeTest, PrimarySweepSwitchSurvivesAReload) {
  CPolarMarkerRenderAttribute polar;
  // False is the telling choice, as a new polar marker has the switch on and a lost item would
  // read back as true.
  polar.SetShowPrimarySweep(false);
  io::CBlock item(L"SubMapItem");
  item << SubBlock(ThroughText(Saved(polar)), L"PolarMarkerRenderAttribute");
  io::CReadError record;
  std::unique_ptr<IPlotAttribute> back(ReadSavedAttribute(item, record));
  // A null pointer casts to null, so the check below covers a failed read as well as a wrong
  // class.
  auto* typed = dynamic_cast<CPolarMarkerRenderAttribute*>(back.get());
  ASSERT_NE(nullptr, typed);
  EXPECT_FALSE(typed->GetShowPrimarySweep());
  EXPECT_EQ(0, record.GetValue());
}

// Older plots have no "ShowPrimarySweep": they read as whole, with the switch as constructed.
TEST_F(MarkerAttributeTest, BlockWithoutPrimarySweepKeepsTheConstructorsValue) {
  CSmithMarkerRenderAttribute saved;
  // The switch is saved as off and its item then left out, so the true expected below can come
  // from nowhere but the constructor. Q is set against the Smith default to show that the
  // remaining items are still read.
  saved.SetShowPrimarySweep(false);
  saved.SetColumnShown(true, MarkerColumn::kQ);
  io::CBlock older(L"SubMapItem");
  io::CBlock inner(L"SmithMarkerRenderAttribute");
  for (const auto& i : SubBlock(Saved(saved), L"SmithMarkerRenderAttribute")) {
    if (i->GetName() != AString(L"ShowPrimarySweep")) inner.Add(i->Clone());
  }
  older << inner;
  io::CReadError record;
  std::unique_ptr<IPlotAttribute> back(ReadSavedAttribute(older, record));
  auto* typed = dynamic_cast<CSmithMarkerRenderAttribute*>(back.get());
  ASSERT_NE(nullptr, typed);
  EXPECT_TRUE(typed->GetShowPrimarySweep());
  EXPECT_TRUE(typed->IsColumnShown(MarkerColumn::kQ));
  // A missing switch is not an error, so the record stays 0. A missing ShowCoords, by contrast,
  // gives kReadNotFound.
  EXPECT_EQ(0, record.GetValue());
}

TEST_F(MarkerAttributeTest, ReadingShowCoordsReplacesTheMapOrKeepsItWhenMissing) {
  using Map = std::vector<std::pair<std::wstring, bool>>;
  const io::CBlock parent = Saved(CNyquistMarkerRenderAttribute());
  struct Case {
    const char* name;
    bool hasItem;
    std::vector<io::CBlock_named_value> arguments;
    int result;
    Map map;  // after reading
  };
  // An item that is present replaces the map even when part of it is unusable. In the row with a
  // number, Ang is skipped and its old false is not kept either, so the result holds Mag alone and
  // Ang counts as shown.
  const Case cases[] = {
      {"no arguments: every column shown", true, {}, 0, {}},
      {"no item: the map stays",
       false,
       {},
       io::kReadNotFound,
       {{L"Ang", false}, {L"Mag", false}, {L"Re", false}}},
      {"a number is skipped",
       true,
       {{L"Mag", io::CBlock_value(false)}, {L"Ang", io::CBlock_value(7)}},
       io::kReadNotTaken,
       {{L"Mag", false}}},
      {"first of equal names",
       true,
       {{L"Mag", io::CBlock_value(false)}, {L"Mag", io::CBlock_value(true)}},
       0,
       {{L"Mag", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    io::CBlock_func coords(L"ShowCoords");
    for (const auto& argument : c.arguments) coords << argument;
    CNyquistMarkerRenderAttribute target;
    // Re is hidden in the target but not in the saved block, so the kept map has three entries and
    // differs from both the saved one and a new attribute's.
    target.SetColumnShown(false, MarkerColumn::kRe);
    EXPECT_EQ(c.result, target.Read(WithCoords(parent, L"NyquistMarkerRenderAttribute",
                                               c.hasItem ? &coords : nullptr)));
    Map map;
    for (const auto& [name, shown] : target.GetCoordColumns()) map.emplace_back(name.str(), shown);
    EXPECT_EQ(c.map, map);
  }
}

TEST_F(MarkerAttributeTest, MissingMapThrowsOnlyWhenAskedTo) {
  io::CBlock empty(L"Block");
  ColumnShownMap map{{AString(L"Mag"), false}};
  // The last argument chooses how a missing item is reported: 0 returns the code, 1 throws the
  // same code. Either way the map keeps its one entry.
  EXPECT_EQ(io::kReadNotFound, DoDataExchangeBoolMap(empty, true, L"ShowCoords", map, 0));
  EXPECT_EQ(1u, map.size());
  try {
    DoDataExchangeBoolMap(empty, true, L"ShowCoords", map, 1);
    // Reached when nothing was thrown; without it the test would pass silently in that case.
    ADD_FAILURE() << "no throw";
  } catch (io::ReadError thrown) {
    EXPECT_EQ(io::kReadNotFound, thrown);
  }
  EXPECT_EQ(1u, map.size());
}

TEST_F(MarkerAttributeTest, SetColumnShownOverwritesTheOneEntry) {
  CPolarMarkerRenderAttribute polar;
  const std::size_t before = polar.GetCoordColumns().size();
  // Unlike the setters of MapAttribute, this one overwrites. Mag already has an entry by default,
  // so the size stays the same, and the call answers with the new value, false.
  EXPECT_FALSE(polar.SetColumnShown(false, MarkerColumn::kMag));
  bool& stored = polar.SetColumnShown(true, MarkerColumn::kMag);
  EXPECT_TRUE(stored);
  EXPECT_EQ(before, polar.GetCoordColumns().size());
  stored = false;  // the answer is the stored value itself
  EXPECT_FALSE(polar.IsColumnShown(MarkerColumn::kMag));

  CSmithDeltaMarkerRenderAttribute delta;
  delta.SetSlopeColumnShown(true, MarkerColumn::kQ);
  EXPECT_TRUE(delta.IsSlopeColumnShown(MarkerColumn::kQ));
  // Q is still hidden in the other two maps, so the slope setter touched just its own.
  EXPECT_FALSE(delta.IsDeltaColumnShown(MarkerColumn::kQ));
  EXPECT_FALSE(delta.IsInvertSlopeColumnShown(MarkerColumn::kQ));
}

TEST_F(MarkerAttributeTest, AssignmentKeepsMapsOnSelfAndCrossesFamilies) {
  CSmithMarkerRenderAttribute smith;
  const std::string before = Text(smith);
  // Going through a reference keeps this a self-assignment without the plain "smith = smith" that
  // compilers warn about. An assignment that emptied the map before copying would lose the entries
  // here.
  CSmithMarkerRenderAttribute& alias = smith;
  smith = alias;
  smith.Assign(&smith);
  EXPECT_EQ(before, Text(smith));

  CPolarMarkerRenderAttribute polar;
  polar.SetShowPrimarySweep(false);
  polar.SetColumnShown(false, MarkerColumn::kMag);
  // Polar and Smith markers share the marker base class, so the switch and the column map cross
  // over. The map is replaced and not merged, and the object keeps its own class and saved name.
  smith.Assign(&polar);
  EXPECT_FALSE(smith.GetShowPrimarySweep());
  EXPECT_FALSE(smith.IsColumnShown(MarkerColumn::kMag));
  EXPECT_TRUE(smith.IsColumnShown(MarkerColumn::kQ));  // the polar map does not name it
  EXPECT_EQ(L"SmithMarkerRenderAttribute", smith.GetItemName().str());

  CPolarDeltaMarkerRenderAttribute polarDelta;
  CNyquistDeltaMarkerRenderAttribute nyquistDelta;
  nyquistDelta.Assign(&polarDelta);
  EXPECT_TRUE(nyquistDelta.IsDeltaColumnShown(MarkerColumn::kMag));
  // Checked before the next assignment, which does assert; up to here the assignments between
  // families must have gone without a report.
  EXPECT_EQ(0u, diag::AssertSink::Count());

  // Taken anew, since the Smith marker now carries the polar map and no longer matches the first
  // text.
  const std::string smithBefore = Text(smith);
  smith.Assign(&polarDelta);  // not a marker attribute: reported, nothing taken
  EXPECT_TRUE(diag::AssertSink::Has("Assigning an attribute of another class"));
  EXPECT_EQ(smithBefore, Text(smith));
}

}  // namespace
