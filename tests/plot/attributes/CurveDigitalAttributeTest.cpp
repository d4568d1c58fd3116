// The digital curve attribute and the digital utilities it relies on.
#include <cstdint>
#include <set>
#include <vector>

#include "AttributeTestFixture.h"
#include "digitaldata/DigitalUtil.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "kxcore/io/CBlock_func.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/PlotDisplayDataManager.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

using CurveDigitalAttributeTest = AttributeTest;

// Builds one map entry in the shape the reader expects: the parameter type code first, then the
// value stored for it. Pair(L"DTTItem", 13, kDTT_EVENT) therefore gives type 13 the event trace
// type.
io::CBlock_func Pair(const wchar_t* name, int type, int value) {
  io::CBlock_func item{AString(name)};
  item << io::CBlock_value(type) << io::CBlock_value(value);
  return item;
}

// A fresh attribute answers for int, char, enum and record parameters from its default entries.
// Looking up a type that has no entry must be harmless: it falls back to the literal trace type
// and the default representation, without an assertion and without making the attribute invalid.
TEST_F(CurveDigitalAttributeTest, DefaultsPerParameterType) {
  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, digital.GetDigitalTraceType(val::kEnumParam));
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(val::kRecordParam));
  EXPECT_EQ(kDRT_DEFAULT, digital.GetDataRepresentation(val::kEnumParam));
  // A type without an entry.
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(static_cast<val::ParameterType>(11)));
  EXPECT_EQ(kDRT_DEFAULT, digital.GetDataRepresentation(static_cast<val::ParameterType>(11)));
  EXPECT_TRUE(digital.IsValid());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// Each row changes one type on a fresh attribute, so the other entries keep their valid defaults
// and the row alone decides the result. Trace type and representation must both suit the type: an
// enum with kDTT_DIGITAL fails although kDRT_DEFAULT is fine, and an enum with kDTT_EVENT fails
// because of kDRT_ASCII.
TEST_F(CurveDigitalAttributeTest, ValidityFollowsWhatEachTypeAllows) {
  struct Case {
    val::ParameterType type;
    DigitalTraceType traceType;
    DataRepresentationType representation;
    bool valid;
  };
  const Case cases[] = {
      {val::kEnumParam, kDTT_DIGITAL, kDRT_DEFAULT, false},
      {val::kEnumParam, kDTT_EVENT, kDRT_ASCII, false},
      {val::kEnumParam, kDTT_ENUM, kDRT_SYMBOLIC, true},
      {val::kIntParam, kDTT_DIGITAL, kDRT_SYMBOLIC, false},
      {val::kIntParam, kDTT_ENUM, kDRT_DEFAULT, false},
      {val::kCharParam, kDTT_LITERAL, kDRT_ASCII, true},
      {val::kRecordParam, kDTT_DIGITAL, kDRT_DEFAULT, false},
      {val::kRecordParam, kDTT_EVENT, kDRT_HEXADECIMAL, true},
  };
  for (const Case& c : cases) {
    CurveDigitalAttribute digital;
    digital.SetDigitalTraceType(c.traceType, c.type);
    digital.SetDataRepresentation(c.representation, c.type);
    EXPECT_EQ(c.valid, digital.IsValid())
        << c.type << " " << c.traceType << " " << c.representation;
  }
  // An invalid combination shows up in the return value alone; the check posts no message to the
  // user.
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(CurveDigitalAttributeTest, WritesRepresentationsFirstAndReadsBack) {
  CurveDigitalAttribute saved;
  saved.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  saved.SetDataRepresentation(kDRT_HEXADECIMAL, val::kCharParam);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  io::CBlock digital = Sub(block, L"CurveDigitalAttribute");
  // The order of the two blocks is part of the saved format, so swapping the writes breaks this
  // expectation.
  EXPECT_EQ((std::vector<std::wstring>{L"DRTBlock", L"DTTBlock"}), ItemNames(digital));
  // One item is written for each of the four default types, although a single trace type was
  // changed. Entries that still hold their default are saved too.
  EXPECT_EQ((std::vector<std::wstring>{L"DTTItem", L"DTTItem", L"DTTItem", L"DTTItem"}),
            ItemNames(Sub(digital, L"DTTBlock")));

  io::CBlock text = ThroughText(block);
  CurveDigitalAttribute read;
  // A value that differs from the saved one, so the kDTT_DIGITAL expected below for char shows
  // that reading replaces what the attribute held before.
  read.SetDigitalTraceType(kDTT_LITERAL, val::kCharParam);
  EXPECT_EQ(0, read.DoDataExchange(text, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDRT_HEXADECIMAL, read.GetDataRepresentation(val::kCharParam));
}

// A map block that is present first puts its own map back to the defaults and then applies its
// pairs. Here int ends as kDTT_EVENT from the pair, while enum goes from kDTT_EVENT back to
// kDTT_ENUM. The two maps are handled separately, so the absent representation block leaves that
// map as it was.
TEST_F(CurveDigitalAttributeTest, AMapBlockHoldingOnePairKeepsTheOtherDefaults) {
  io::CBlock dtt(L"DTTBlock");
  dtt << Pair(L"DTTItem", 13, kDTT_EVENT);
  io::CBlock digital(L"CurveDigitalAttribute");
  digital << dtt;
  io::CBlock parent(L"Parent");
  parent << digital;

  CurveDigitalAttribute read;
  read.SetDigitalTraceType(kDTT_EVENT, val::kEnumParam);    // reset by the block's defaults
  read.SetDataRepresentation(kDRT_BINARY, val::kIntParam);  // no DRTBlock: kept
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, read.GetDigitalTraceType(val::kEnumParam));
  EXPECT_EQ(kDTT_LITERAL, read.GetDigitalTraceType(val::kRecordParam));
  EXPECT_EQ(kDRT_BINARY, read.GetDataRepresentation(val::kIntParam));
}

// A bad pair costs only itself: it raises an assertion, the read still returns 0, and the pairs
// after it are applied.
TEST_F(CurveDigitalAttributeTest, OutOfRangePairsAreReportedAndSkipped) {
  io::CBlock dtt(L"DTTBlock");
  // In turn: a type code past the last type, a trace type of 4 for char where kDTT_ENUM is the
  // highest, a negative type code, and a good pair for char. The good one comes last, so finding
  // it applied proves that the reader did not stop at an earlier one.
  dtt << Pair(L"DTTItem", 18, kDTT_EVENT) << Pair(L"DTTItem", 14, 4)
      << Pair(L"DTTItem", -3, kDTT_EVENT) << Pair(L"DTTItem", 14, kDTT_EVENT);
  // An item that is a plain block rather than a function item must not upset the reading of the
  // map.
  dtt << io::CBlock(AString(L"NotAFunction"));
  io::CBlock drt(L"DRTBlock");
  // 8 lies above kDRT_DEFAULT, so int must keep its default representation.
  drt << Pair(L"DRTItem", 13, 8);
  io::CBlock digital(L"CurveDigitalAttribute");
  digital << dtt << drt;
  io::CBlock parent(L"Parent");
  parent << digital;

  CurveDigitalAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDRT_DEFAULT, read.GetDataRepresentation(val::kIntParam));
  EXPECT_TRUE(diag::AssertSink::Has("nParamType < val::kNumParamTypes"));
  EXPECT_TRUE(diag::AssertSink::Has("nDtt <= kDTT_ENUM"));
  EXPECT_TRUE(diag::AssertSink::Has("nDrt <= kDRT_DEFAULT"));
}

// The reset to defaults is tied to a map block, not to the attribute's own block. With the outer
// block present but empty, the read succeeds and the earlier setting survives.
TEST_F(CurveDigitalAttributeTest, ReadingWithoutMapBlocksKeepsEverything) {
  io::CBlock parent(L"Parent");
  parent << io::CBlock(AString(L"CurveDigitalAttribute"));
  CurveDigitalAttribute read;
  read.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
}

// Three signal sources of the kinds a digital plot holds, filled as the host fills them.
class CurveDigitalSourceTest : public AttributeTest {
 protected:
  // The columns get their types, X before Y, ahead of the data, because the SetCurveData calls
  // hand over raw arrays whose element type has to match the Y column: 32-bit integers for m_int,
  // single characters for m_char.
  void SetUp() override {
    AttributeTest::SetUp();
    ColumnTypeModifier::EnsureColumn(m_int, val::kDoubleParam, val::kIntParam);
    ColumnTypeModifier::EnsureColumn(m_char, val::kDoubleParam, val::kCharParam);
    ColumnTypeModifier::EnsureColumn(m_enum, val::kDoubleParam, val::kEnumParam);
    const std::vector<std::int32_t> ints{0, 1, 5};
    const std::vector<char> chars{'a', 'b', 'c'};
    m_int.SetCurveData(3, m_x.data(), L"t", Units::knone, ints.data(), L"bus", Units::knone, L"", 0,
                       L"", nullptr);
    m_char.SetCurveData(3, m_x.data(), L"t", Units::knone, chars.data(), L"ch", Units::knone, L"",
                        0, L"", nullptr);
    // The enum source receives the same integers as m_int, so the tests can tell the two apart by
    // Y column type and not by their points.
    m_enum.SetEnumCurveData(3, m_x.data(), L"t", Units::knone, ints.data(), L"st", Units::knone,
                            L"", L"State", 0, L"", nullptr);
  }

  // Declared ahead of the sources because they are given its address: members are built in order
  // of declaration and destroyed in reverse, so the manager outlives them.
  PlotDisplayDataManager m_mgr{nullptr, nullptr};
  const std::vector<double> m_x{0, 1, 2};
  CurveDataSource m_int{1, &m_mgr};
  CurveDataSource m_char{2, &m_mgr};
  CurveDataSource m_enum{3, &m_mgr};
};

TEST_F(CurveDigitalSourceTest, SourceFormsUseTheYColumnsParameterType) {
  // The scope object lives to the end of the test and so covers every later use of the three Y
  // columns.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(
      {m_int.GetYColumn(), m_char.GetYColumn(), m_enum.GetYColumn()});
  // These are ASSERTs because the expectations below mean nothing if a column has the wrong type.
  ASSERT_EQ(val::kIntParam, m_int.GetYColumn()->GetParameterType());
  ASSERT_EQ(val::kCharParam, m_char.GetYColumn()->GetParameterType());
  ASSERT_EQ(val::kEnumParam, m_enum.GetYColumn()->GetParameterType());

  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(m_int));
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(m_char));
  EXPECT_EQ(kDTT_ENUM, digital.GetDigitalTraceType(m_enum));

  // Each set lands on its own type's entry only, and overwrites it.
  digital.SetDigitalTraceType(kDTT_EVENT, m_char);
  digital.SetDigitalTraceType(kDTT_LITERAL, m_enum);
  // The enum entry exists from the start, so storing by an insert that skips existing keys would
  // leave kDTT_ENUM here instead of kDTT_EVENT.
  digital.SetDigitalTraceType(kDTT_EVENT, m_enum);
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_EVENT, digital.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_EVENT, digital.GetDigitalTraceType(val::kEnumParam));
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(val::kRecordParam));
  EXPECT_EQ(kDTT_EVENT, digital.GetDigitalTraceType(m_enum));

  // A set by source is checked like any other entry: Digital is no enum signal's trace type.
  digital.SetDigitalTraceType(kDTT_DIGITAL, m_enum);
  EXPECT_FALSE(digital.IsValid());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The source stores a new entry when its Y column's type had none, and that entry is saved.
TEST_F(CurveDigitalSourceTest, SetBySourceOfAnUnmappedTypeAddsASavedEntry) {
  CurveDataSource real(4, &m_mgr);  // real Y column: type 1, not in the map
  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(real));
  digital.SetDigitalTraceType(kDTT_EVENT, real);
  // Asking by type finds the value set through the source, which shows that the source serves only
  // to supply the key.
  EXPECT_EQ(kDTT_EVENT, digital.GetDigitalTraceType(val::kDoubleParam));

  io::CBlock block(L"Parent");
  digital.DoDataExchange(block, false);
  CurveDigitalAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(block, true));
  // A fresh attribute has no entry for this type and would answer kDTT_LITERAL, so kDTT_EVENT can
  // only have come from the block.
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(real));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// A curve source of another implementation that hands out no Y column.
class NoYColumnSource : public ICurveDataSource {
 public:
  AString GetTraceName() const override { return L""; }
  Units::FullUnitType GetYUnits() const override { return Units::knone; }
  AString GetXName() const override { return L""; }
  Units::FullUnitType GetXUnits() const override { return Units::knone; }
  // Returned by reference, so the text has to be a member; a temporary would be gone before the
  // caller could read it.
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return 0; }
  const AString& GetSecondTraceText() const override { return m_text; }
  unsigned GetPointCount() const override { return 0; }
  const DoubleColumn* GetXColumn() const override { return nullptr; }
  // The one answer the test depends on. The other overrides return neutral values so that the
  // class can be instantiated.
  const Column* GetYColumn() const override { return nullptr; }
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }
  AString GetItemName() const override { return L"NoY"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return 1; }
  void SetID(long) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return 0; }

 private:
  AString m_text;
};

// Without a Y column there is no parameter type to use as a key. The getter falls back to
// kDTT_LITERAL, and the setter must drop the value rather than file it under some substitute type.
TEST_F(CurveDigitalSourceTest, SourceWithoutYColumnIsReportedAndChangesNothing) {
  NoYColumnSource source;
  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(source));
  digital.SetDigitalTraceType(kDTT_EVENT, source);
  EXPECT_TRUE(diag::AssertSink::Has("yCol != nullptr"));

  io::CBlock block(L"Parent");
  digital.DoDataExchange(block, false);
  // Four items are the default entries alone; a fifth would mean that the rejected set had been
  // stored.
  EXPECT_EQ(4u, ItemNames(Sub(Sub(block, L"CurveDigitalAttribute"), L"DTTBlock")).size());
  // If the set had used the unknown type as its key, this would return kDTT_EVENT.
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(val::kUnknownParam));
}

// The drawing forms go through the drawing's curve data source.
TEST_F(CurveDigitalSourceTest, DrawingFormsUseTheDrawingsSource) {
  SampleCurveDrawing enumCurve(1, &m_enum), noSource(2);
  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_ENUM, digital.GetDigitalTraceType(enumCurve));
  digital.SetDigitalTraceType(kDTT_EVENT, enumCurve);
  EXPECT_EQ(kDTT_EVENT, digital.GetDigitalTraceType(val::kEnumParam));
  digital.SetDataRepresentation(kDRT_HEXADECIMAL, enumCurve);
  EXPECT_EQ(kDRT_HEXADECIMAL, digital.GetDataRepresentation(val::kEnumParam));
  EXPECT_EQ(kDRT_HEXADECIMAL, digital.GetDataRepresentation(enumCurve));
  // Checked before noSource is used, since the calls on a drawing without a source are expected to
  // raise an assertion.
  EXPECT_EQ(0u, diag::AssertSink::Count());

  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(noSource));
  EXPECT_EQ(kDRT_DEFAULT, digital.GetDataRepresentation(noSource));
  digital.SetDataRepresentation(kDRT_OCTAL, noSource);
  EXPECT_TRUE(
      diag::AssertSink::Has("source != nullptr && \"the curve drawing has a data source\""));
  // The kDRT_OCTAL set through noSource was dropped, so the enum entry still holds the value set
  // through enumCurve.
  EXPECT_EQ(kDRT_HEXADECIMAL, digital.GetDataRepresentation(val::kEnumParam));
}

using AttributeDigitalUtilTest = AttributeTest;

TEST_F(AttributeDigitalUtilTest, DefaultAndAllowedTraceTypes) {
  EXPECT_EQ(kDTT_DIGITAL, DigitalUtil::GetDefaultDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, DigitalUtil::GetDefaultDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, DigitalUtil::GetDefaultDigitalTraceType(val::kEnumParam));
  // The count is taken before the record query, which does assert but still returns a usable
  // kDTT_LITERAL.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  EXPECT_EQ(kDTT_LITERAL, DigitalUtil::GetDefaultDigitalTraceType(val::kRecordParam));
  EXPECT_TRUE(
      diag::AssertSink::Has("Only int, char and enum parameters have a digital trace type"));

  // Starts with a type that enums do not allow. Its absence afterwards shows that the call
  // replaces the set's contents instead of adding to them; the return value is the number of types
  // now in the set.
  std::set<DigitalTraceType> types = {kDTT_DIGITAL};
  EXPECT_EQ(3, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kEnumParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_EVENT, kDTT_LITERAL, kDTT_ENUM}), types);
  EXPECT_EQ(2, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kRecordParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_EVENT, kDTT_LITERAL}), types);
  EXPECT_EQ(3, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kIntParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_DIGITAL, kDTT_EVENT, kDTT_LITERAL}), types);
}

// ASCII is refused for enums, and symbolic is refused for int and record. The loop steps through
// the enumerators by value, so it relies on kDRT_BINARY being the lowest and kDRT_DEFAULT the
// highest.
TEST_F(AttributeDigitalUtilTest, RepresentationSupport) {
  for (int r = kDRT_BINARY; r <= kDRT_DEFAULT; ++r) {
    auto rep = static_cast<DataRepresentationType>(r);
    EXPECT_EQ(r != kDRT_ASCII, IsDataRepresentationSupported(rep, val::kEnumParam));
    EXPECT_EQ(r != kDRT_SYMBOLIC, IsDataRepresentationSupported(rep, val::kIntParam));
    EXPECT_EQ(r != kDRT_SYMBOLIC, IsDataRepresentationSupported(rep, val::kRecordParam));
  }
}

}  // namespace
