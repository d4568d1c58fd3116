// The eye histogram: the sampler line, the profile of the grid row at the sampler level over
// the cell edges (a line or one bar per cell), its normalisation, the pass its transparency
// picks, and the composite grid of a statistical plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EyeGroupFixture.h"
#include "eye/EyeDiagramHistogramDrawing.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"

namespace {

using namespace eye_test;

class EyeHistogramDrawingTest : public EyeGroupFixture {
 protected:
  void MakeWith(int plotType) {
    Make(plotType);
    EyeHistogramAttribute& histogram = Histogram();
    histogram.SetShowHistogram(true);
    histogram.SetFillHistogram(false);
    histogram.SetLineNormalization(false);
    histogram.SetTransparency(1.0);
    m_drawing = std::make_unique<EyeDiagramHistogramDrawing>(
        810, m_group.get(), m_group->GetHistogramSource(), 40.0, &DocI());
  }
  void TearDown() override {
    m_drawing.reset();
    EyeGroupFixture::TearDown();
  }
  EyeHistogramAttribute& Histogram() { return EyeSettings().GetHistogramAttributeForEdit(); }
  void Draw(bool opaquePass, IDraw3DDevice* device = nullptr) {
    m_df.ClearCalls();
    SampleViewContext view(kViewID);
    EXPECT_TRUE(m_drawing->Draw(device ? device : &m_screen, &view, opaquePass));
  }
  std::vector<std::vector<float>> Lines() const { return PolylinesOf(m_df); }

  std::unique_ptr<EyeDiagramHistogramDrawing> m_drawing;
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_screen{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
  CDrawFun3DDevice m_vector{&m_df, IDraw3DDevice::kVectorDevice, 800, 600};
};

TEST_F(EyeHistogramDrawingTest, TheProfileRunsOverTheCellEdgesOfTheSamplerRow) {
  MakeWith(kTransientEye);
  AddTransient(1);
  EyeSettings().SetFrontPanelEye(false);
  m_group->Synchronize(nullptr);
  const EyeDiagramBinData& grid = Data().GetEyeData(500)->GetBinData();
  const int numX = grid.GetNumXBins();
  ASSERT_EQ(500, numX);
  Histogram().SetSamplerYValue(0.5);

  // Opaque pass: the sampler line, then the profile of numX + 1 points.
  Draw(true);
  auto lines = Lines();
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(4u, lines[0].size());
  EXPECT_EQ(lines[0][1], lines[0][3]);  // horizontal
  const std::vector<float>& profile = lines[1];
  ASSERT_EQ(static_cast<std::size_t>(2 * (numX + 1)), profile.size());
  EXPECT_NEAR(1.0f, profile[2 * numX], 1e-6);               // the right edge of the last cell
  EXPECT_EQ(profile[2 * numX + 1], profile[2 * numX - 1]);  // with the last cell's value
  const float highest = *std::max_element(profile.begin(), profile.end());
  EXPECT_LE(highest, 1.0f);
  Draw(false);
  EXPECT_TRUE(Lines().empty());

  // Normalised by its row, the row's largest cell reaches 1.
  Histogram().SetLineNormalization(true);
  Draw(true);
  lines = Lines();
  ASSERT_EQ(2u, lines.size());
  float top = 0;
  for (std::size_t i = 1; i < lines[1].size(); i += 2) top = std::max(top, lines[1][i]);
  EXPECT_FLOAT_EQ(1.0f, top);

  // Filled: one bar per cell from height 0, in the transparent pass at a transparency below 1.
  Histogram().SetFillHistogram(true);
  Histogram().SetTransparency(0.5);
  Draw(true);
  EXPECT_EQ(1u, Lines().size());
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Polygon).empty());
  Draw(false);
  const auto bars = m_df.CallsOf(vgl_Op::Polygon);
  ASSERT_EQ(static_cast<std::size_t>(numX), bars.size());
  EXPECT_EQ(0.0f, bars[0]->f[1]);
  ASSERT_FALSE(m_df.CallsOf(vgl_Op::Trans).empty());
  EXPECT_FLOAT_EQ(0.5f, m_df.CallsOf(vgl_Op::Trans).front()->f[0]);
  // A vector device takes the profiles in both passes.
  Draw(true, &m_vector);
  EXPECT_EQ(static_cast<std::size_t>(numX), m_df.CallsOf(vgl_Op::Polygon).size());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeHistogramDrawingTest, ASamplerLevelOutsideTheGridDrawsTheSamplerLineOnly) {
  MakeWith(kTransientEye);
  AddTransient(1);
  EyeSettings().SetFrontPanelEye(false);
  m_group->Synchronize(nullptr);
  const EyeMeasurementData& data = *Data().GetEyeData(500);
  Histogram().SetSamplerYValue(data.GetYMax());  // the top of the bin range: row numY - 1
  Draw(true);
  EXPECT_EQ(2u, Lines().size());
  Histogram().SetSamplerYValue(data.GetYMax() + 0.1 * (data.GetYMax() - data.GetYMin()));
  Draw(true);
  EXPECT_EQ(1u, Lines().size());
  Histogram().SetShowHistogram(false);
  Draw(true);
  EXPECT_TRUE(m_df.Calls().empty() || Lines().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeHistogramDrawingTest, AStatisticalPlotDrawsTheCompositeWhenTheFilteredGridIsEmpty) {
  MakeWith(kStatisticalEye);
  EXPECT_TRUE(m_drawing->IsStatistical());
  AddPMF(1, MakeEyePMF(0.6));
  AddPMF(2, MakeEyePMF(0.8));
  m_group->SynchronizeCurves(nullptr);
  Histogram().SetSamplerYValue(0.6);
  Histogram().SetHistogramColor(RGB(0, 0, 255));
  // Without a filter the composite's row is drawn; the filtered curve's own row differs.
  Draw(true);
  const auto composite = Lines();
  ASSERT_EQ(2u, composite.size());
  bool blue = false;
  for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::Color))
    blue = blue || call->f == std::vector<float>{0, 0, 1};
  EXPECT_TRUE(blue);
  EyeSettings().SetFilter(1, eye::EYE_MEAS_LEVEL_ONE);
  Draw(true);
  ASSERT_EQ(2u, Lines().size());
  EXPECT_NE(composite[1], Lines()[1]);
  // A filtered curve whose grid is empty gives way to the composite.
  std::vector<EyeMeasurementData*> measurements;
  Data().GetMeasurementsForEdit(measurements);
  for (EyeMeasurementData* m : measurements)
    if (m == Data().GetEyeData(501)) m->Reset(1);
  Draw(true);
  ASSERT_EQ(2u, Lines().size());
  EXPECT_EQ(composite[1], Lines()[1]);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
