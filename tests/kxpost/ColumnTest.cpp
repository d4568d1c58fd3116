/*
 * Exercises the column classes through their public calls: creation by parameter kind, visitor
 * dispatch, reading as doubles, range and order queries, sharing of value buffers and index
 * checks. Tests that read or write stored values first open a Scope on the columns, because values
 * can be reached only while a column is loaded. Some refused calls are checked both by their
 * result and by the text they leave in diag::AssertSink. That sink is shared state, so it is reset
 * just before a call whose message is looked for when earlier messages could confuse the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxpost/column/ArcColumn.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/IntColumn.h"
#include "kxpost/column/RegionColumn.h"
#include "kxpost/column/TextMatrixColumn.h"
#include "support/ProcessStateTest.h"

namespace {

using Scope = FileColumnManager::LoadAndOptionallyUnloadCtxt;

// Names the visit a column chose.
class NamingVisitor : public Column::Visitor {
 public:
  std::string visited;
  bool VisitEnumColumn(const EnumColumn&) override { return Set("enum"); }
  bool VisitCharColumn(const CharColumn&) override { return Set("char"); }
  bool VisitIntColumn(const IntColumn&) override { return Set("int"); }
  bool VisitComplexMatrixColumn(const ComplexMatrixColumn&) override {
    return Set("complex matrix");
  }
  bool VisitDoubleMatrixColumn(const DoubleMatrixColumn&) override { return Set("double matrix"); }
  bool VisitTextMatrixColumn(const TextMatrixColumn&) override { return Set("text matrix"); }
  bool VisitTextColumn(const TextColumn&) override { return Set("text"); }
  bool VisitRegionColumn(const RegionColumn&) override { return Set("region"); }
  bool VisitArcColumn(const ArcColumn&) override { return Set("arc"); }
  bool VisitCircleColumn(const CircleColumn&) override { return Set("circle"); }
  bool VisitComplexColumn(const ComplexColumn&) override { return Set("complex"); }
  bool VisitDoubleColumn(const DoubleColumn&) override { return Set("double"); }
  // No row of the kinds table expects "other", so a kind that falls back to this visit fails with
  // that name in the output.
  bool VisitOtherColumn(const Column&) override { return Set("other"); }

 private:
  // Keeps only the latest name: a second visit would overwrite the first, so the string tells
  // which callback ran last, not how many ran.
  bool Set(const char* name) {
    visited = name;
    return true;
  }
};

using Columns = ProcessStateTest;

TEST_F(Columns, CreateColumn2MakesEachKindEmptyAndDispatchesItsVisit) {
  const struct {
    val::ParameterType kind;
    const char* visit;
  } kinds[] = {{val::kDoubleParam, "double"}, {val::kComplexParam, "complex"},
               {val::kCircleParam, "circle"}, {val::kArcParam, "arc"},
               {val::kRegionParam, "region"}, {val::kRecordParam, "text matrix"},
               {val::kIntParam, "int"},       {val::kCharParam, "char"},
               {val::kEnumParam, "enum"}};
  for (const auto& k : kinds) {
    auto col = Column::CreateColumn2(k.kind, Units::knone, nullptr, AString(L"n"), AString(L"d"),
                                     true, true);
    // An ASSERT, because the lines below dereference the column.
    ASSERT_TRUE(col) << k.visit;
    EXPECT_EQ(col->GetParameterType(), k.kind);
    EXPECT_EQ(col->GetUnits(), Units::knone);
    EXPECT_EQ(col->GetCount(), 0u);
    EXPECT_EQ(col->GetName(), AString(L"n"));
    // A new visitor for each kind, so a column that calls nothing leaves an empty name instead of
    // passing on the name of the row before.
    NamingVisitor v;
    EXPECT_TRUE(col->Accept(v));
    EXPECT_EQ(v.visited, k.visit);
  }
  diag::AssertSink::Reset();
  // The cast makes a value that the factory has no column for. It must answer with null and an
  // assertion message, not with a default column.
  EXPECT_EQ(Column::CreateColumn2(static_cast<val::ParameterType>(7), Units::knone, nullptr,
                                  AString(), AString(), true, true),
            nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Unsupported column kind\""));
  diag::AssertSink::Reset();
  auto real = Column::CreateColumn2(val::kDoubleParam, Units::kSecond, nullptr, AString(),
                                    AString(), true, true);
  // Checks the concrete class behind the base pointer, which the visit alone does not prove.
  EXPECT_NE(dynamic_cast<DoubleColumn*>(real.get()), nullptr);
  EXPECT_EQ(real->GetUnits(), Units::kSecond);
}

TEST_F(Columns, ValuesAsDoublesByKind) {
  IntColumn ints;
  CharColumn chars;
  EnumColumn enums;
  ComplexColumn complexes;
  // Declared after the columns, so it is destroyed before them and they are still alive when it
  // unloads them.
  Scope scope({&ints, &chars, &enums, &complexes});
  ints.Append(-7);
  // Where char is signed, 200 is stored as -56, so a plain conversion to double would give -56
  // instead of the 200 expected below.
  const char raw[] = {'A', static_cast<char>(200)};
  chars.Append(raw, 2);
  enums.Append(3);
  complexes.Append(AComplex<double>(1, 2));
  std::vector<double> out;
  EXPECT_TRUE(ints.GetDoubleValues(out));
  EXPECT_EQ(out, (std::vector<double>{-7}));
  EXPECT_TRUE(chars.GetDoubleValues(out));
  EXPECT_EQ(out, (std::vector<double>{65, 200}));  // characters read as unsigned
  EXPECT_TRUE(enums.GetDoubleValues(out));
  EXPECT_EQ(out, (std::vector<double>{3}));
  EXPECT_FALSE(complexes.GetDoubleValues(out));
  // The vector still held the 3 from the enum column, so a refused read has to empty it and not
  // just return false.
  EXPECT_TRUE(out.empty());
}

TEST_F(Columns, DoubleColumnRangeSkipsMissingValues) {
  DoubleColumn col;
  Scope scope(col);
  double lo = 0, hi = 0;
  EXPECT_FALSE(col.GetRange(lo, hi));
  // Only 3, -2 and 8.5 count here. The invalid marker, the NaN and the infinity are all passed
  // over, which leaves the range -2 to 8.5.
  col.SetValues({DoubleColumn::kInvalidValue, 3.0, std::nan(""), -2.0, HUGE_VAL, 8.5});
  ASSERT_TRUE(col.GetRange(lo, hi));
  EXPECT_EQ(lo, -2.0);
  EXPECT_EQ(hi, 8.5);
  // The marker is a finite number, so a test for finiteness alone would let it into the range; it
  // needs a comparison of its own.
  EXPECT_TRUE(std::isfinite(DoubleColumn::kInvalidValue));
  EXPECT_EQ(col.GetValues()[0], DoubleColumn::kInvalidValue);
}

// A long column is read many values at a time: one falling step or NaN anywhere, also at the
// ends and where those reads meet, makes it not ascending; equal neighbours do not.
TEST_F(Columns, DoubleColumnAscendsOnlyIfNoStepFalls) {
  DoubleColumn col;
  Scope scope(col);
  constexpr std::size_t kCount = 3000;
  std::vector<double> rising(kCount);
  // Integer division gives 0, 0, 1, 1, up to 1499, 1499, so every second step is between equal
  // values and the column must still count as ascending.
  for (std::size_t i = 0; i < kCount; ++i) rising[i] = static_cast<double>(i / 2);
  col.SetValues(rising);
  EXPECT_TRUE(col.IsAscending());
  struct Case {
    std::size_t at;
    double value;
  };
  // Each case breaks one place. At 0, 5 stands before 0; at 1, 1e9 stands before 1; at 512, -1
  // follows 255; at 513, 0 follows 256; at the end, 0 follows 1499.
  for (const Case c :
       {Case{0, 5.0}, Case{1, 1e9}, Case{512, -1.0}, Case{513, 0.0}, Case{1024, std::nan("")},
        Case{kCount - 1, 0.0}, Case{kCount - 1, std::nan("")}, Case{0, std::nan("")}}) {
    std::vector<double> v = rising;
    v[c.at] = c.value;
    col.SetValues(v);
    EXPECT_FALSE(col.IsAscending()) << c.at << " " << c.value;
  }
  // A single value has no step to compare, so the NaN must be caught by looking at the value
  // itself.
  col.SetValues({std::nan("")});
  EXPECT_FALSE(col.IsAscending());
  col.SetValues({1.0, 1.0});
  EXPECT_TRUE(col.IsAscending());
}

// A column holding shared values reads them where they lie; a change copies them first, so the
// other holders never see it, and each change is a new revision.
TEST_F(Columns, SharedValuesAreReadInPlaceAndCopiedBeforeAChange) {
  DoubleColumn col;
  Scope scope(col);
  const auto host = std::make_shared<const std::vector<double>>(std::vector<double>{1, 2, 3});
  const auto revision = col.GetRevision();
  col.ShareValues(host);
  EXPECT_NE(col.GetRevision(), revision);
  // Equal data pointers prove that the column reads the host's buffer and made no copy.
  EXPECT_EQ(col.GetValues().data(), host->data());
  EXPECT_EQ(col.GetCount(), 3u);
  EXPECT_EQ(col.SharedValues(), host);
  col.Append(4.0);
  EXPECT_EQ(col.GetValues(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(*host, (std::vector<double>{1, 2, 3}));
  // Values of its own become shared when asked for, without a copy.
  const double* own = col.GetValues().data();
  const auto shared = col.SharedValues();
  EXPECT_EQ(shared->data(), own);
  EXPECT_EQ(col.GetValues().data(), own);
  // The buffer is still held by shared at this point, so taking the values must leave that holder
  // its four values, as the next line checks.
  EXPECT_EQ(col.TakeValues(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(shared->size(), 4u);
  col.ShareValues(host);
  // Clearing has to let go of the shared buffer, not empty it, since the host still reads its
  // three values.
  col.Clear();
  EXPECT_EQ(col.GetCount(), 0u);
  EXPECT_EQ(host->size(), 3u);
}

TEST_F(Columns, RecordAndTextKinds) {
  CircleColumn circles;
  ArcColumn arcs;
  RegionColumn regions;
  TextMatrixColumn texts;
  EnumColumn enums;
  // The enum column is left out because only its name is set and read, and that needs no loading.
  Scope scope({&circles, &arcs, &regions, &texts});
  circles.Append(CircleParam(AComplex<double>(1, 2), 3));
  arcs.Append(ArcParam(AComplex<double>(0, 0), 1, 0.5, 1.5));
  regions.Append(RegionParam(AComplex<double>(0, 1), 2, false));
  texts.Append(std::vector<AString>{AString(L"a"), AString(L"b")});
  EXPECT_EQ(circles.GetValues()[0].GetRadius(), 3.0);
  EXPECT_EQ(arcs.GetValues()[0].GetStopAngle(), 1.5);
  EXPECT_FALSE(regions.GetValues()[0].IsInside());
  // One appended row is one value, so the size of 2 counts the texts within the row.
  EXPECT_EQ(texts.GetValues()[0].size(), 2u);
  enums.InitializeEnumName(AString(L"State"));
  EXPECT_EQ(enums.GetEnumName(), AString(L"State"));
}

TEST_F(Columns, SingleValueAccessChecksTheIndex) {
  DoubleColumn col;
  Scope scope(col);
  const double v[] = {1.5, 2.5};
  col.Append(v, 2);
  col.Append(nullptr, 3);  // refused: no values behind the count
  double out = -1;
  EXPECT_TRUE(col.GetValue(1, out));
  EXPECT_EQ(out, 2.5);
  // Index 2 is one past the last of two values. The call returns false and leaves the output at
  // the 2.5 read before.
  EXPECT_FALSE(col.GetValue(2, out));
  EXPECT_EQ(out, 2.5);
  EXPECT_EQ(col.GetCount(), 2u);
  EXPECT_TRUE(diag::AssertSink::Has("!\"No values to append\""));
  EXPECT_TRUE(diag::AssertSink::Has("!\"Column index out of range\""));
}

}  // namespace
