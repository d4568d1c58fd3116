// The eye cloud: one point per occupied cell coloured by its density, recorded once into a
// display list and replayed in the pass its transparency picks, one pick rectangle per run of
// occupied cells, and colour indices kept inside the table whatever the settings or the grid.
#include <gtest/gtest.h>

#include <vector>

#include "EyeGroupFixture.h"
#include "eye/EyeCurveTransform.h"
#include "eye/EyeDiagramCloudDrawingPart.h"
#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramBinData.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "plot/CColorMapSettings.h"
#include "plot/EyeCloudRenderAttribute.h"

namespace {

using namespace eye_test;

constexpr long kCloudPart = 700;

class EyeCloudDrawingTest : public EyeGroupFixture {
 protected:
  void SetUp() override {
    EyeGroupFixture::SetUp();
    Make(kTransientEye);
    AddTransient(1);
    m_group->SynchronizeCurves(nullptr);
    m_part = std::make_unique<EyeDiagramCloudDrawingPart>(&DocI(), 27.5f, 1, kCloudPart, kCloudPart,
                                                          m_group->GetCurveProbeForEdit());
    m_cloud.SetNumColors(5);
  }
  void TearDown() override {
    m_part.reset();
    EyeGroupFixture::TearDown();
  }
  // Two columns of four cells: column 0 has 2, 1, 0 and 2 hits, column 1 one hit in row 2.
  static EyeDiagramBinData SampleGrid() {
    EyeDiagramBinAccumulator hits;
    hits.Initialize(2, 4);
    for (auto [x, y] : {std::pair{0, 0}, {0, 0}, {0, 1}, {0, 3}, {0, 3}, {1, 2}}) hits.AddHit(x, y);
    EyeDiagramBinData grid;
    grid.Initialize(hits);
    return grid;
  }
  // Builds, then replays the list onto the recorder in a pass.
  void BuildAndReplay(const EyeDiagramBinData& grid, bool frontPanel, bool opaquePass = true) {
    const EyeCurveTransform transform(*m_group, grid.GetNumXBins(), grid.GetNumYBins(), AXIS_Y1,
                                      EyeCurveTransform::CSRT_ORIGINAL);
    m_part->BuildCloud(transform, m_cloud, frontPanel, grid);
    m_df.ClearCalls();
    SampleViewContext view(kViewID);
    EXPECT_TRUE(m_part->Refresh3DVKI(&m_device, &view, m_cloud, opaquePass));
  }
  std::vector<std::vector<float>> Colors() const {
    std::vector<std::vector<float>> out;
    for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::Color)) out.push_back(call->f);
    return out;
  }
  // The colour each point is drawn in, in the order drawn: the colour last set before it.
  std::vector<std::vector<float>> PointColors() const {
    std::vector<std::vector<float>> out;
    std::vector<float> current;
    for (const vgl_DrawCall& call : m_df.Calls()) {
      if (call.op == vgl_Op::Color) current = call.f;
      if (call.op == vgl_Op::PolyPoint) out.push_back(current);
    }
    return out;
  }

  std::unique_ptr<EyeDiagramCloudDrawingPart> m_part;
  EyeCloudRenderAttribute m_cloud;
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

TEST_F(EyeCloudDrawingTest, OccupiedCellsArePointsColouredByDensityWithOneRectanglePerRun) {
  BuildAndReplay(SampleGrid(), false);
  EXPECT_EQ(4u, m_df.CallsOf(vgl_Op::PolyPoint).size());
  const auto colors = PointColors();
  ASSERT_EQ(4u, colors.size());
  EXPECT_EQ(colors[0], colors[2]);  // density 1: the last colour
  EXPECT_NE(colors[0], colors[1]);  // density 0.5: the middle one
  EXPECT_EQ(colors[1], colors[3]);
  vis_ColorMap map;
  m_cloud.GetColorMapSettings().FillColorMap(map, 4);
  float last[1][3];
  map.GetRGB(1, 4, last);
  EXPECT_EQ(colors[0], (std::vector<float>{last[0][0], last[0][1], last[0][2]}));
  // Points of 3 pixels, without the front panel.
  bool sized = false;
  for (const vgl_DrawCall& call : m_df.Calls())
    if (call.op == vgl_Op::PointSize) sized = call.i.at(0) == 3;
  EXPECT_TRUE(sized);
  // The occupied cells are registered for picking under the part's id.
  EXPECT_TRUE(m_group->GetCurveProbe()->HasPart(kCloudPart));

  // Recorded once: a second build changes nothing; a relevant change drops the list.
  const std::size_t recorded = m_part->RecordedPoints();
  BuildAndReplay(SampleGrid(), true);
  EXPECT_EQ(recorded, m_part->RecordedPoints());
  m_part->EndDList();
  EXPECT_FALSE(m_part->HasDList());
  EXPECT_FALSE(m_group->GetCurveProbe()->HasPart(kCloudPart));
  diag::VelDebugLog::Reset();
  SampleViewContext view(kViewID);
  EXPECT_FALSE(m_part->Refresh3DVKI(&m_device, &view, m_cloud, true));
  EXPECT_TRUE(diag::VelDebugLog::Has(L"No DList in EyeDiagramCloudDrawingPart::Refresh3DVKI"));
}

TEST_F(EyeCloudDrawingTest, TheTransparencyPicksThePassAndAUniformCloudTakesTheReplayColour) {
  m_cloud.GetColorMapSettingsForEdit().SetColorMapType(CColorMapSettings::kUniform);
  BuildAndReplay(SampleGrid(), true, true);
  EXPECT_TRUE(Colors().empty());
  EXPECT_EQ(4u, m_df.CallsOf(vgl_Op::PolyPoint).size());
  m_df.ClearCalls();
  SampleViewContext view(kViewID);
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, false);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::PolyPoint).empty());

  m_cloud.SetCloudTransparency(0.3f);
  m_df.ClearCalls();
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, true);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::PolyPoint).empty());
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, false);
  EXPECT_EQ(4u, m_df.CallsOf(vgl_Op::PolyPoint).size());
  ASSERT_FALSE(m_df.CallsOf(vgl_Op::Trans).empty());
  EXPECT_FLOAT_EQ(0.3f, m_df.CallsOf(vgl_Op::Trans).front()->f[0]);
}

TEST_F(EyeCloudDrawingTest, ColourIndicesStayInsideTheTable) {
  // A grid not normalised (cells up to 2) and colour counts the table cannot hold.
  EyeDiagramBinData doubled = SampleGrid();
  doubled.Accumulate(SampleGrid());
  for (int numColors : {-5, 0, 1, 300}) {
    m_part->EndDList();
    m_cloud.SetNumColors(numColors);
    BuildAndReplay(doubled, false);
    const auto colors = PointColors();
    ASSERT_EQ(4u, colors.size()) << numColors;
    for (const auto& c : colors) EXPECT_EQ(3u, c.size()) << numColors;
  }
  m_part->EndDList();
  m_cloud.SetNumColors(1);
  BuildAndReplay(SampleGrid(), false);
  const auto colors = PointColors();
  ASSERT_EQ(4u, colors.size());
  for (const auto& c : colors) EXPECT_EQ(colors[0], c);  // one colour for every cell
  EXPECT_EQ(1u, Colors().size());                        // recorded once, where it changes
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCloudDrawingTest, ChangeFlagsOfThePartDropTheList) {
  BuildAndReplay(SampleGrid(), false);
  struct Case {
    long id;
    std::size_t bit;
    bool drops;
  };
  for (const Case& c :
       {Case{kCloudPart, 0, false}, Case{kCloudPart + 1, 1, false}, Case{kCloudPart, 5, false},
        Case{kCloudPart, 1, true}, Case{kCloudPart, 4, true}}) {
    BuildAndReplay(SampleGrid(), false);
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    record->RecordEditedDataSourceWithFlag(c.bit, c.id, m_owner.GetID());
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    m_part->SynchronizeWithCommand(&command);
    EXPECT_EQ(!c.drops, m_part->HasDList()) << c.id << " bit " << c.bit;
  }
}

}  // namespace
