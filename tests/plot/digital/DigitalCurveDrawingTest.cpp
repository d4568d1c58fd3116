// A digital signal row's drawing in a Cartesian group: the value texts of its samples in each
// representation, their cache, and what it refuses to draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CartesianGroupFixture.h"
#include "cartesian/CartesianDataTransform.h"
#include "digital/DigitalCurveDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/IntColumn.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveDigitalAttribute.h"

namespace {

using namespace cartesian_test;
using RowTexts = IDigitalCurveDrawing::LiteralStrings;

// Checks the texts that a digital row writes for its samples, and the cases where it draws
// nothing. Row builds the whole chain, from the group through a source and a drawing to one
// segment, and keeps the source and the drawing in members, so a test can go on using m_drawing
// after the call. Attribute edits the settings stored in the document under the source's id, so
// m_source must be set before it is called. The texts come as one list per segment with one entry
// per sample.
class DigitalCurveDrawingTest : public CartesianGroupFixture {
 protected:
  // A row of the column type over the values, its segment holding them normalised as the
  // group's Y axis shows them.
  template <class ColumnT, class T>
  DigitalCurveDrawing& Row(std::vector<T> values) {
    MakeGroup();
    std::vector<double> x;
    for (std::size_t i = 0; i < values.size(); ++i) x.push_back(static_cast<double>(i));
    m_source = CurveBuildTestSource::WithRecords<ColumnT>(x, values);
    m_drawing = std::make_unique<DigitalCurveDrawing>(600, m_source.get(), nullptr, m_group.get(),
                                                      30.0f, &DocI());
    // The transform reads the group's axes, so MakeGroup has to come first.
    const CartesianDataTransform transform(*m_group);
    std::vector<double> y;
    for (T v : values) {
      int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
      y.push_back(transform.SIToNormalized(static_cast<double>(v), AXIS_Y1, err));
    }
    // The sample range is inclusive: two values give 0 to 1. The values must not be empty, since
    // size() - 1 would wrap round.
    m_drawing->AddSegment(nullptr, 0, 0, static_cast<unsigned>(x.size() - 1), x, y);
    return *m_drawing;
  }
  CurveDigitalAttribute& Attribute() {
    bool created = false;
    CurveDigitalAttribute* cda = nullptr;
    EXPECT_TRUE(DocI().GetDocAttribServer().GetAttribForEdit(created, &cda, m_source->GetID()));
    return *cda;
  }
  void TearDown() override {
    // The drawing holds plain pointers to the source and the group, so it goes first, then the
    // source, and the base class cleans up last.
    m_drawing.reset();
    m_source.reset();
    CartesianGroupFixture::TearDown();
  }

  std::unique_ptr<CurveBuildTestSource> m_source;
  std::unique_ptr<DigitalCurveDrawing> m_drawing;
};

TEST_F(DigitalCurveDrawingTest, IntegersAreWrittenInTheirRepresentation) {
  DigitalCurveDrawing& row = Row<IntColumn>(std::vector<int>{-3, 7});
  RowTexts texts;
  ASSERT_TRUE(row.GetLiteralStrings(texts, kDRT_SIGNED_DECIMAL));
  // The segment holds normalised numbers, yet the texts must show the original -3 and 7.
  EXPECT_EQ(texts, (RowTexts{{L"-3", L"7"}}));
  ASSERT_TRUE(row.GetLiteralStrings(texts, kDRT_DEFAULT));  // SignedDecimal for integers
  EXPECT_EQ(texts, (RowTexts{{L"-3", L"7"}}));
  ASSERT_TRUE(row.GetLiteralStrings(texts, kDRT_SYMBOLIC));  // not for integers
  // An unsuitable representation still succeeds and gives one question mark per sample, so the
  // texts keep matching the samples in number.
  EXPECT_EQ(texts, (RowTexts{{L"?", L"?"}}));
}

TEST_F(DigitalCurveDrawingTest, RepresentationsARowCannotTakeGiveQuestionMarks) {
  RowTexts texts;
  ASSERT_TRUE(Row<CharColumn>(std::vector<char>{'A', 'B'}).GetLiteralStrings(texts, kDRT_SYMBOLIC));
  EXPECT_EQ(texts, (RowTexts{{L"?", L"?"}}));
  ASSERT_TRUE(m_drawing->GetLiteralStrings(texts, kDRT_DEFAULT));  // ASCII for characters
  EXPECT_EQ(texts, (RowTexts{{L"A", L"B"}}));
}

TEST_F(DigitalCurveDrawingTest, TheCacheHoldsTheRowsOwnRepresentation) {
  DigitalCurveDrawing& row = Row<IntColumn>(std::vector<int>{10, 11});
  // The attribute has to be set before the cache is updated, because the cache is built for the
  // representation in force at that moment.
  Attribute().SetDataRepresentation(kDRT_HEXADECIMAL, row);
  row.UpdateLiteralCache();
  // This is a copy and not a reference; otherwise the later comparison would hold the cache
  // against itself.
  const RowTexts cached = row.GetLiteralCache();
  ASSERT_EQ(cached.size(), 1u);
  RowTexts texts;
  ASSERT_TRUE(row.GetLiteralStrings(texts, kDRT_HEXADECIMAL));
  EXPECT_EQ(texts, cached);
  ASSERT_TRUE(row.GetLiteralStrings(texts, kDRT_SIGNED_DECIMAL));
  EXPECT_EQ(texts, (RowTexts{{L"10", L"11"}}));
  EXPECT_EQ(row.GetLiteralCache(), cached);  // another representation leaves the cache
  // The values 10 and 11 are written with letters in hexadecimal, so the two representations
  // cannot agree by chance, as they might for single digits.
  EXPECT_NE(texts, cached);
  row.ClearRenderData();
  EXPECT_TRUE(row.GetLiteralCache().empty());
}

TEST_F(DigitalCurveDrawingTest, ARowWithoutSegmentsHasNoTextsAndSucceeds) {
  MakeGroup();
  m_source = CurveBuildTestSource::WithRecords<IntColumn>({0, 1}, std::vector<int>{1, 2});
  // The drawing is local, so it is gone before TearDown releases the source it points to.
  DigitalCurveDrawing row(600, m_source.get(), nullptr, m_group.get(), 30.0f, &DocI());
  RowTexts texts;
  EXPECT_TRUE(row.GetLiteralStrings(texts, kDRT_DEFAULT));
  EXPECT_TRUE(texts.empty());
}

TEST_F(DigitalCurveDrawingTest, AnEnumRowWithoutSchemeAndTheDisplayListDrawNothing) {
  auto enums = CurveBuildTestSource::WithRecords<EnumColumn>({0, 1}, std::vector<int>{0, 1});
  // The column gets a type name, but this test registers no such type and sets no display scheme.
  static_cast<EnumColumn&>(*enums->m_y).InitializeEnumName(L"Mode");
  m_source = std::move(enums);
  MakeGroup();
  m_drawing = std::make_unique<DigitalCurveDrawing>(600, m_source.get(), nullptr, m_group.get(),
                                                    30.0f, &DocI());
  m_drawing->AddSegment(nullptr, 0, 0, 1, {0, 1}, {0, 1});
  Attribute().SetDigitalTraceType(kDTT_ENUM, *m_drawing);
  // This draw function records the calls made to it, so an empty list shows that nothing was
  // drawn.
  vgl_RecordDrawFun df;
  m_drawing->RenderCurve2(nullptr, &df, nullptr, false, false, false, 0.0f);
  EXPECT_TRUE(df.Calls().empty());
  EXPECT_TRUE(diag::AssertSink::Has("No display scheme found for enum!!"));
  m_drawing->RenderCurve(nullptr, nullptr);
  EXPECT_TRUE(diag::AssertSink::Has(
      "DList variant of RenderCurve is not supported in DigitalCurveDrawing!!"));
  // The row also declines display lists when asked, in line with the refusal just reported.
  EXPECT_FALSE(m_drawing->UseDLIstForCurve());
}

}  // namespace
