// What a Cartesian curve group's parts answer: the data transforms and the visual scaling
// context, the tick spacing a view draws and the builder set-up of an axis, the axis source's
// unit, title, format and range, the axis and grid blocks, and the range mask's bands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CartesianGroupFixture.h"
#include "cartesian/CartesianBestVerticalFitCtxt.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianDataTransform.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianRangeMaskDataSource.h"
#include "cartesian/CartesianRangeMaskDrawing.h"
#include "engine/CurveBuilder.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/LineAxisRenderAttribute.h"
#include "support/SavedKeys.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

using namespace cartesian_test;
using Transform = CartesianDataTransform;

// The group is made on the first call of Group(), Details() or Attribute(), so a test that needs
// none of them pays nothing. Details() and Attribute() hand out references into the live group: a
// test writes a limit, unit or mode there and then asks a transform, an axis source or the tick
// utility, which answers from the edited values.
class CartesianSourcesTest : public CartesianGroupFixture {
 protected:
  // A valid group with curves on Y1 and Y3 (x 0 .. 9, y 1 .. 3).
  CartesianCurveGroup& Group() {
    // Later calls must return the same group; a rebuilt one would lose the edits a test has
    // already made through Details() or Attribute().
    if (!m_group) {
      MakeGroup();
      // Curves sit on Y1 and Y3 only, so Y2 and Y4 stay without axis details. The tests of missing
      // details and of the axes in use depend on that.
      AddCurve(10, rep::kY1Axis);
      AddCurve(10, rep::kY3Axis);
      m_group->EnsureValid(0);
    }
    return *m_group;
  }
  // Dereferences without a check, so ask only for an axis that has details: X, Y1 or Y3 in this
  // group.
  CartesianAxisDetails& Details(CartesianAxisType axis) {
    return *Group().GetGroupDataForEdit().GetAxisDetailsForEdit(axis);
  }
  LineAxisRenderAttribute& Attribute(CartesianAxisType axis) {
    return *Group().GetAxisAttributeForEdit(axis);
  }
};

// --- Transforms

TEST_F(CartesianSourcesTest, LogAxesNormaliseByDecadesAndGiveNaNForNonPositiveValues) {
  Attribute(AXIS_Y1).SetAxisScale(AXIS_LOGARTHMIC);
  CartesianAxisDetails& y1 = Details(AXIS_Y1);
  // Without a unit the SI value equals the data value, so the expected numbers below come from the
  // logarithm alone.
  y1.m_dataFut = Units::knone;
  y1.m_logMin = 1.0;
  y1.m_logMax = 100.0;
  const Transform t(Group());
  // Starts as an error on purpose: SIToNormalized resets the code itself, while NormalizedToSI
  // gives up when it is entered with one (see the next test).
  int err = Transform::NO_AXIS_ERROR;
  // The decades run from log10(1) = 0 to log10(100) = 2 and log10(10) = 1, so the result is 1 / 2
  // = 0.5.
  EXPECT_DOUBLE_EQ(t.SIToNormalized(10.0, AXIS_Y1, err), 0.5);
  EXPECT_EQ(err, Transform::NO_TRANSFORM_ERROR);
  // A value without a logarithm gives NaN but no error code, so a caller has to test the result as
  // well as the code.
  for (double v : {0.0, -5.0}) {
    EXPECT_TRUE(std::isnan(t.SIToNormalized(v, AXIS_Y1, err))) << v;
    EXPECT_EQ(err, Transform::NO_TRANSFORM_ERROR) << v;
  }
  EXPECT_DOUBLE_EQ(t.NormalizedToSI(0.5, AXIS_Y1, err), 10.0);
  // The transform made earlier sees the new limits: (2 - 1) / (3 - 1) = 0.5 for 100. Limits kept
  // from its construction would give 1.
  y1.m_logMin = 10.0;
  y1.m_logMax = 1000.0;
  EXPECT_DOUBLE_EQ(t.SIToNormalized(100.0, AXIS_Y1, err), 0.5);
}

TEST_F(CartesianSourcesTest, ConversionsEnteredWithAnErrorAnswerNaN) {
  const Transform t(Group());
  int err = Transform::NO_AXIS_ERROR;
  // X has details and 0.5 is an ordinary position, so the NaN can only come from the error code
  // passed in.
  EXPECT_TRUE(std::isnan(t.NormalizedToSI(0.5, AXIS_X, err)));
  EXPECT_EQ(err, Transform::NO_AXIS_ERROR);
  // The code must be cleared first, or the next call would stop at the old error and not reach the
  // lookup of Y2.
  err = Transform::NO_TRANSFORM_ERROR;
  EXPECT_TRUE(std::isnan(t.NormalizedToSI(0.5, AXIS_Y2, err)));  // no details
  EXPECT_EQ(err, Transform::NO_AXIS_ERROR);
}

TEST_F(CartesianSourcesTest, AZeroAxisRangeNormalisesToNaNNotToInfinity) {
  CartesianAxisDetails& y1 = Details(AXIS_Y1);
  // The value converted below, 4, differs from the limit 3: a plain division would be 1 / 0, which
  // is infinity. Converting 3 itself would give 0 / 0, already NaN, and prove nothing.
  y1.m_dataMinUN = y1.m_dataMaxUN = 3.0;
  const Transform t(Group());
  int err = Transform::NO_TRANSFORM_ERROR;
  EXPECT_TRUE(std::isnan(t.AxisToNormalized(4.0, AXIS_Y1, err)));
  EXPECT_TRUE(std::isnan(t.SIToNormalized(4.0, AXIS_Y1, err)));
  EXPECT_TRUE(std::isnan(Group().SIToNormalized(AXIS_Y1, 4.0)));
}

TEST_F(CartesianSourcesTest, AllAxesConversionMarksTheYAxesInUse) {
  const Transform t(Group());
  // Zeros and false to begin with, so the NaN expected for Y2 and the true flags must have been
  // written by the call. Index 0 stands for Y1 and index 3 for Y4.
  double x = 0, y[4] = {};
  bool valid[4] = {};
  int err = Transform::NO_TRANSFORM_ERROR;
  t.NormalizedToSIAllAxes(x, y, valid, 0.5, 0.5, err);
  EXPECT_EQ(err, Transform::NO_TRANSFORM_ERROR);
  EXPECT_EQ(std::vector<bool>(valid, valid + 4), (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(std::isnan(y[0]));
  EXPECT_TRUE(std::isnan(y[1]));
}

TEST_F(CartesianSourcesTest, AFactorOfOneIsNeverStored) {
  CartesianBestVerticalFitCtxt ctx(nullptr);
  EXPECT_EQ(ctx.GetScale(12), 1.0);
  ctx.SetScale(12, 2.5);
  EXPECT_TRUE(ctx.HasScaling());
  EXPECT_EQ(ctx.GetScale(12), 2.5);
  // 1 + 1e-15 is a different double from 1, so the comparison with 1 has a tolerance. Setting such
  // a factor also drops the 2.5 stored before, and HasScaling turns false again.
  ctx.SetScale(12, 1.0 + 1e-15);
  EXPECT_FALSE(ctx.HasScaling());
  EXPECT_EQ(ctx.GetScale(12), 1.0);
}

// --- Tick spacing of a view and builder set-up

TEST_F(CartesianSourcesTest, TheViewsSpacingKeepsBetweenOneAndTwentyTicksInTheWindow) {
  PlotSubViewController& camera = m_subViews.Add(kViewID);
  CartesianCurveGroup& g = Group();
  const CartesianAxisDetails& x = *g.GetAxisDetails(AXIS_X);
  const double span = x.m_dataMaxUN - x.m_dataMinUN;
  const double own = x.m_tickSpacing;
  SampleViewContext view(kViewID);
  double tick = 0;
  int minor = 0;
  // Tick and minor are output parameters shared by the calls; minor therefore holds the result of
  // the latest call when it is checked at the end.
  auto spacing = [&] {
    CartesianCurveGroupUtil::GetTickSpacingForView(tick, minor, DocI(), AXIS_X, g, view);
    return tick;
  };
  // The whole range in view: the axis's own spacing.
  EXPECT_DOUBLE_EQ(spacing(), own);
  // A window narrower than the spacing: 10 or 100 times finer.
  camera.SetCurrentCameraSettings(0.4f, 0.4f + static_cast<float>(own / span / 4), 0, 1, 0, 1,
                                  false);
  // The window is a quarter of the own spacing wide. At a tenth of that spacing 2.5 ticks fit, so
  // one refinement is enough.
  EXPECT_NEAR(spacing(), own / 10, 1e-9 * own);
  camera.SetCurrentCameraSettings(0.4f, 0.4f + static_cast<float>(own / span / 40), 0, 1, 0, 1,
                                  false);
  // Here the window is 1/40 of the own spacing: a tenth would still give only 0.25 ticks, a
  // hundredth gives 2.5.
  EXPECT_NEAR(spacing(), own / 100, 1e-9 * own);
  // A manual spacing of at most 1000 divisions is used as it is while the window shows it.
  camera.SetCurrentCameraSettings(0, 1, 0, 1, 0, 1, false);
  Attribute(AXIS_X).SetAutoTickSpacingMode(false);
  Attribute(AXIS_X).SetManualTickSpacing(span / 20);
  // Twenty divisions over the full window are exactly the upper limit, so the manual spacing
  // stays.
  EXPECT_DOUBLE_EQ(spacing(), span / 20);
  // More than 20 ticks in the window: 10 times coarser.
  Attribute(AXIS_X).SetManualTickSpacing(span / 100);
  // A hundred divisions are too many; one step of ten leaves 10 in the window.
  EXPECT_NEAR(spacing(), span / 10, 1e-9 * span);
  EXPECT_GE(minor, 1);
}

TEST_F(CartesianSourcesTest, ABuilderRangeOfZeroSpanIsOpenedToOne) {
  CartesianAxisDetails det;
  det.m_axisType = AXIS_Y1;
  det.m_dataMinUN = det.m_dataMaxUN = 2.0;
  LineAxisRenderAttribute attr;
  CurveBuilder builder;
  // Clears earlier reports, so the assertion found below was raised by this call.
  diag::AssertSink::Reset();
  CartesianCurveGroupUtil::PrepareCurveBuilderForRange(AXIS_Y1, builder, det, attr);
  EXPECT_TRUE(diag::AssertSink::Has("A zero axis range is built over a span of 1"));
  EXPECT_EQ(builder.GetNormalizationConfig().m_yMin, 2.0);
  // The upper end becomes 2 + 1 = 3 while the lower end stays, which keeps the normalisation from
  // dividing by zero.
  EXPECT_EQ(builder.GetNormalizationConfig().m_yMax, 3.0);
  EXPECT_TRUE(builder.GetConvertUnits());
}

// --- Axis source

TEST_F(CartesianSourcesTest, TheAxisTitleCarriesTheNiceUnit) {
  CartesianAxisDetails& y1 = Details(AXIS_Y1);
  y1.m_name = L"Frequency";
  // One source serves the whole table: it reads the details and the attribute at the time of the
  // call, so edits made in the loop show up in the title.
  const CartesianLineAxisDataSource& source = *Group().GetAxisSource(AXIS_Y1);
  struct Case {
    Units::FullUnitType unit;
    const wchar_t* manual;
    const wchar_t* title;
  };
  const Case cases[] = {
      {Units::kGigahertz, L"", L"Frequency [GHz]"},
      {Units::knone, L"", L"Frequency"},
      {Units::kGigahertz, L"Band", L"Band [GHz]"},
  };
  for (const Case& c : cases) {
    // Unit and manual title are both set for each case, so nothing carries over from the case
    // before. A manual title replaces the name only; the unit is still appended to it.
    y1.m_niceFut = c.unit;
    Attribute(AXIS_Y1).SetManualTitle(c.manual);
    AString title;
    source.GetAxisTitle(title, true);
    EXPECT_EQ(title, AString(c.title));
  }
}

TEST_F(CartesianSourcesTest, AManualNumberFormatGivesItsFieldsAndTheDetailsFormat) {
  Details(AXIS_Y1).m_niceFormat = FORMAT_DECIMAL;
  Attribute(AXIS_Y1).SetManualNumberFormat(FORMAT_SCIENTIFIC);
  Attribute(AXIS_Y1).SetManualNumberFormatFields(8, 3);
  ENumberFormat format = FORMAT_AUTO;
  int width = 0, precision = 0;
  ASSERT_TRUE(Group().GetAxisSource(AXIS_Y1)->GetNumberFormat(format, width, precision, nullptr));
  // The manual format is scientific, yet the answer is the decimal format of the details; only
  // width and precision come from the attribute.
  EXPECT_EQ(format, FORMAT_DECIMAL);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(precision, 3);
}

TEST_F(CartesianSourcesTest, TheDisplayRangeTakesManualEndsAndTheNiceRangeForTheOthers) {
  CartesianAxisDetails& y1 = Details(AXIS_Y1);
  // The nice range is held in the data unit and the manual end in SI. The automatic lower end is
  // converted, 2 mm to 0.002, while the manual 0.005 is returned as it is and the nice maximum of
  // 10 mm is not used.
  y1.m_dataFut = Units::kMillimeter;
  y1.m_niceMin = 2.0;
  y1.m_niceMax = 10.0;
  Attribute(AXIS_Y1).SetAutoRangeMaxMode(false);
  Attribute(AXIS_Y1).SetManualRangeMax(0.005);
  double min = -1, max = -1;
  Group().GetAxisSource(AXIS_Y1)->GetDisplayRange(min, max);
  EXPECT_DOUBLE_EQ(min, 0.002);
  EXPECT_DOUBLE_EQ(max, 0.005);
}

TEST_F(CartesianSourcesTest, AnAxisWithoutDetailsHasNoUnit) {
  diag::AssertSink::Reset();
  // The source of Y4 exists although the axis has no details; it asserts and falls back to no
  // unit.
  EXPECT_EQ(Group().GetAxisSource(AXIS_Y4)->GetAxisUnits(), Units::knone);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Axis details don't exist\""));
}

// --- Blocks

TEST_F(CartesianSourcesTest, AxisAndGridSourcesAreNamedBlocksOfIdAndName) {
  struct Case {
    const wchar_t* block;
    // A plain function pointer is enough because the lambdas capture nothing. The table runs both
    // source types through the same checks.
    std::unique_ptr<BasePlotDataSource> (*make)(long id);
  };
  const Case cases[] = {
      {L"CartesianLineAxisDataSource",
       [](long id) -> std::unique_ptr<BasePlotDataSource> {
         return std::make_unique<CartesianLineAxisDataSource>(id, AXIS_Y2, nullptr, nullptr);
       }},
      {L"CartesianGridDataSource",
       [](long id) -> std::unique_ptr<BasePlotDataSource> {
         return std::make_unique<CartesianGridDataSource>(id, nullptr);
       }},
  };
  for (const Case& c : cases) {
    auto source = c.make(42);
    source->SetName(L"Saved");
    io::CBlock parent(L"Parent");
    ASSERT_EQ(source->DoDataExchange(parent, false), 0);
    EXPECT_EQ(SavedKeys(parent, c.block), (std::vector<std::wstring>{L"SourceID", L"SourceName"}));
    // Made with another id, so that 42 and the name can only have come from the block.
    auto back = c.make(7);
    EXPECT_EQ(back->DoDataExchange(parent, true), 0);
    EXPECT_EQ(back->GetID(), 42);
    EXPECT_EQ(back->GetName(), AString(L"Saved"));

    io::CBlock scripted(L"Parent");
    // A scripted source writes its name but leaves out its id.
    source->SetIsInScripting(true);
    source->DoDataExchange(scripted, false);
    EXPECT_EQ(SavedKeys(scripted, c.block), (std::vector<std::wstring>{L"SourceName"}));

    io::CBlock empty(L"Parent");
    auto kept = c.make(9);
    // The default name is taken from the object itself, so the check holds for either type.
    const AString name = kept->GetName();
    // A missing block is answered with 2, and neither id nor name is touched.
    EXPECT_EQ(kept->DoDataExchange(empty, true), 2);
    EXPECT_EQ(kept->GetID(), 9);
    EXPECT_EQ(kept->GetName(), name);
  }
}

TEST_F(CartesianSourcesTest, GridVisibilityWithoutItsAttributeLeavesTheFlags) {
  CartesianGridDataSource grid(3, nullptr);
  // Alternating values, so that clearing or setting the flags as a whole would be noticed.
  bool flags[5] = {true, false, true, false, true};
  diag::AssertSink::Reset();
  grid.GetGridVisibility(flags[0], flags[1], flags[2], flags[3], flags[4]);
  EXPECT_TRUE(diag::AssertSink::Has("pCGDA"));
  EXPECT_EQ(std::vector<bool>(flags, flags + 5),
            (std::vector<bool>{true, false, true, false, true}));
  // The group's grid reads the document's attribute.
  Group().GetGridSource()->GetGridVisibility(flags[0], flags[1], flags[2], flags[3], flags[4]);
  // The sink was not reset in between: a count still at 1 shows that the second call found its
  // attribute.
  EXPECT_EQ(diag::AssertSink::Count("pCGDA"), 1u);
}

// --- Range mask

TEST_F(CartesianSourcesTest, TheRangeMaskDarkensTheWindowBeyondTheAxisRanges) {
  PlotSubViewController& camera = m_subViews.Add(kViewID);
  CartesianRangeMaskDataSource& mask = *Group().GetRangeMaskSource();
  std::unique_ptr<IPlotDrawing> made = mask.CreateStageDrawing(DocI());
  auto* drawing = dynamic_cast<CartesianRangeMaskDrawing*>(made.get());
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->GetProbeHitProvider(), nullptr);
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 800, 600);
  SampleViewContext view(kViewID);
  using Band = std::vector<float>;  // x0, y0, x1, y1
  auto bands = [&](float x0, float x1, float y0, float y1, bool opaque) {
    camera.SetCurrentCameraSettings(x0, x1, y0, y1, 0, 1, false);
    // The recorder keeps calls until it is cleared; without this the bands of the previous window
    // would be counted again.
    df.ClearCalls();
    drawing->Draw(&device, &view, opaque);
    std::vector<Band> out;
    for (const vgl_DrawCall* call : df.CallsOf(vgl_Op::Polygon)) {
      EXPECT_EQ(call->f[2], CartesianRangeMaskDrawing::kDepth);
      // The vertices are recorded as x, y, z triples. Entries 0 and 1 are the first corner, 6 and
      // 7 the third, which is the one diagonally opposite.
      out.push_back({call->f[0], call->f[1], call->f[6], call->f[7]});
    }
    return out;
  };
  EXPECT_TRUE(bands(0, 1, 0, 1, false).empty());
  EXPECT_EQ(bands(-0.5f, 1, 0, 1, false), (std::vector<Band>{{-0.5f, 0, 0, 1}}));
  // The bands above and below span the whole window and the side bands only 0 to 1 in height, so
  // the corners are covered once. Overlapping translucent bands would look darker there. The
  // comparison also fixes the drawing order.
  EXPECT_EQ(bands(-1, 2, -1, 2, false), (std::vector<Band>{{-1, 1, 2, 2},    // above
                                                           {-1, -1, 2, 0},   // below
                                                           {-1, 0, 0, 1},    // left
                                                           {1, 0, 2, 1}}));  // right
  // Black, nearly transparent, alpha-blended.
  const auto trans = df.CallsOf(vgl_Op::Trans);
  // These checks read the calls of the last window drawn, so they must come before the next use of
  // bands, which clears the recorder.
  ASSERT_FALSE(trans.empty());
  EXPECT_FLOAT_EQ(trans.front()->f[0], 0.95f);
  const auto colors = df.CallsOf(vgl_Op::Color);
  ASSERT_FALSE(colors.empty());
  EXPECT_EQ(colors.front()->f, (std::vector<float>{0, 0, 0}));
  bool blended = false;
  for (const vgl_DrawCall* call : df.CallsOf(vgl_Op::SetMode))
    if (call->i[0] == vgl_DrawFun::kModeAlphaBlend && call->i[1] == 1) blended = true;
  EXPECT_TRUE(blended);
  // The same window as above with its four bands: the mask belongs to the transparent pass, and
  // the opaque one draws none of it.
  EXPECT_TRUE(bands(-1, 2, -1, 2, true).empty());
}

}  // namespace
