// The saved attribute types: names to classes and back, reading saved attributes.
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/SavedAttributeRegistry.h"

namespace {

using AttributeRegistryTest = AttributeTest;

// The rows whose classes this build has.
const std::set<int> kBuiltRows = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                  30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                                  45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

// The one row whose object reports another class as its saved type, so the way back from type to
// row cannot be checked for it.
constexpr int kContourCurveRenderRow = 43;

// Row numbers are pinned because other code depends on them: the store saves its classes in row
// order. "END" stands at index kNumSavedAttributeNames, so the array has one element more than the
// count and loops over the count never reach it.
TEST_F(AttributeRegistryTest, TableHasTheStockRowsThenTheMarkerRowsThenEnd) {
  EXPECT_STREQ(L"CartesianGridDescAttribute", kSavedAttributeNames[0]);
  EXPECT_STREQ(L"CurveRenderAttribute", kSavedAttributeNames[6]);
  EXPECT_STREQ(L"TableRenderAttribute", kSavedAttributeNames[23]);
  EXPECT_STREQ(L"DigitalLayoutModeAttribute", kSavedAttributeNames[48]);
  EXPECT_STREQ(L"TableColumnAttribute", kSavedAttributeNames[52]);
  EXPECT_STREQ(L"BodeMarkerRenderAttribute", kSavedAttributeNames[53]);
  EXPECT_STREQ(L"NyquistDeltaMarkerRenderAttribute", kSavedAttributeNames[56]);
  EXPECT_STREQ(L"END", kSavedAttributeNames[kNumSavedAttributeNames]);
}

// Goes from row to name to object, then back from the object to its name, its saved type and its
// row.
TEST_F(AttributeRegistryTest, EveryBuiltRowRoundTripsByNameAndOthersAreUnrecognised) {
  std::set<std::string> types;
  for (int row = 0; row < kNumSavedAttributeNames; ++row) {
    AString name(kSavedAttributeNames[row]);
    std::unique_ptr<IPlotAttribute> made(CreateSavedAttribute(name));
    if (kBuiltRows.count(row) == 0) {
      EXPECT_EQ(nullptr, made) << name.ToUtf8();
      continue;
    }
    ASSERT_NE(nullptr, made) << name.ToUtf8();
    EXPECT_EQ(name, made->GetItemName());
    VelmarTypeInfo type = GetSavedAttribType(*made);
    // A contour curve's line attribute is kept in the place of the curve render attribute.
    if (row == kContourCurveRenderRow) {
      EXPECT_TRUE(type == VelmarTypeInfo(typeid(CurveRenderAttribute)));
      continue;
    }
    // typeid(*made) gives the class of the object itself, not of the interface pointer, so this
    // compares the stored key with what was really created.
    EXPECT_TRUE(type == VelmarTypeInfo(typeid(*made))) << name.ToUtf8();
    EXPECT_EQ(row, GetSavedAttribRow(type));
    types.insert(type.Name());
  }
  // The 57 built rows less the contour row leave 56 distinct types. Two rows sharing a class would
  // collapse in the set and lower the number.
  EXPECT_EQ(kBuiltRows.size() - 1, types.size());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// Matching is exact, including case, and the closing "END" entry does not count as a name.
TEST_F(AttributeRegistryTest, EndUnknownAndCaseVariantNamesReadAsUnrecognised) {
  GetRecordingMessageManager().Clear();
  for (const wchar_t* name : {L"END", L"NoSuchAttribute", L"curveRenderAttribute",
                              L"CURVERENDERATTRIBUTE", L"bodeMarkerRenderAttribute"}) {
    EXPECT_EQ(nullptr, CreateSavedAttribute(AString(name)));
    io::CBlock item(L"SubMapItem");
    // The attribute's class is told by the name of the block nested in the item, so an empty block
    // with that name is enough to test the lookup.
    item << io::CBlock(AString(name));
    // A new record for each name, so that a -2 from an earlier pass cannot satisfy the check.
    io::CReadError record;
    EXPECT_EQ(nullptr, ReadSavedAttribute(item, record));
    EXPECT_EQ(-2, record.GetValue()) << AString(name).ToUtf8();
  }
  // A damaged or newer file is no fault of the module: each entry left out is said, not checked.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  // Each name goes through both CreateSavedAttribute and ReadSavedAttribute, yet only one message
  // per name is expected: five names, five messages.
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>(5, 45181));
}

// The item holds just its DataSourceID value, which must not be taken for an attribute. The result
// is the same null and -2 as for an unknown name.
TEST_F(AttributeRegistryTest, ItemBlockWithoutSubBlockIsUnrecognised) {
  io::CBlock item(L"SubMapItem");
  long id = 3;
  io::DoDataExchange(item, false, L"DataSourceID", id);
  io::CReadError record;
  EXPECT_EQ(nullptr, ReadSavedAttribute(item, record));
  EXPECT_EQ(-2, record.GetValue());
}

TEST_F(AttributeRegistryTest, ReadSavedAttributeMakesTheClassAndReadsItsFields) {
  CurveRenderAttribute saved;
  saved.SetCurveSymbolFrequency(7);
  io::CBlock item(L"SubMapItem");
  saved.DoDataExchange(item, false);
  io::CReadError record;
  std::unique_ptr<IPlotAttribute> read(ReadSavedAttribute(ThroughText(item), record));
  // The cast proves that the right class was made; read keeps ownership, so curve must not be
  // deleted.
  auto* curve = dynamic_cast<CurveRenderAttribute*>(read.get());
  ASSERT_NE(nullptr, curve);
  EXPECT_EQ(7, curve->GetCurveSymbolFrequency());
  EXPECT_EQ(0, record.GetValue());
}

// Here the attribute is written straight into the block, with no item or id around it; the id 42
// is passed in by the caller instead.
TEST_F(AttributeRegistryTest, TranslatedStockAxisBlockFillsTheStockSourcesExplicitAxis) {
  LineAxisRenderAttribute old;
  old.SetColor(0x00112233);
  // Older projects kept the axis font height in points.
  LOGFONTA lf = old.GetFontAttribute().GetLogFont();
  lf.lfHeight = 12;
  old.GetFontAttributeForEdit().Set(lf);
  io::CBlock translated(L"Translated");
  old.DoDataExchange(translated, false);

  PlotAttributeManager manager;
  const LineAxisRenderAttribute* explicitAxis = nullptr;
  // Shows that id 42 has no explicit axis beforehand, so the one found after the read can only
  // come from it.
  ASSERT_FALSE(manager.GetExplicitDocAttrib(&explicitAxis, 42));
  EXPECT_EQ(0, ReadTranslatedStockAttribute(translated, 42, manager));
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&explicitAxis, 42));
  EXPECT_EQ(0x00112233u, explicitAxis->GetColor());
  // The colour comes through unchanged, but the height does not: the saved 12 is taken as points
  // and the stored font holds its pixel value.
  EXPECT_EQ(FontAttribute::PtsToPixels(12), explicitAxis->GetFontAttribute().GetLogFont().lfHeight);
}

}  // namespace
