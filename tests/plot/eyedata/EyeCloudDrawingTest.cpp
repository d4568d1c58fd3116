// The eye cloud: one point per occupied cell coloured by its density, recorded once and painted
// as one image of its pixels in the pass its transparency picks (as points where the projection
// mixes the axes), one pick rectangle per run of occupied cells, and colour indices kept inside
// the table whatever the settings or the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
    // 800 x 600 pixels over the drawing's unit square, as a view sets them.
    const float projection[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    const int viewport[4] = {0, 0, 800, 600};
    m_df.SetFloat(vgl_DrawFun::kFloatProjection, projection);
    m_df.SetInteger(vgl_DrawFun::kIntViewport, viewport);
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
  // The pixel of the last image at window pixel (x, y); 0 outside it or without one.
  std::uint32_t ImagePixel(long x, long y) const {
    const auto images = m_df.CallsOf(vgl_Op::Image);
    if (images.empty()) return 0;
    const std::vector<int>& i = images.back()->i;
    const long column = x - i[0], row = i[1] + i[3] - 1 - y;
    if (column < 0 || column >= i[2] || row < 0 || row >= i[3]) return 0;
    return static_cast<std::uint32_t>(i[4 + row * i[2] + column]);
  }
  // The window pixel whose centre is nearest the place of cell (column, row)'s point.
  std::pair<long, long> CellPixel(const EyeDiagramBinData& grid, int column, int row) const {
    const EyeCurveTransform transform(*m_group, grid.GetNumXBins(), grid.GetNumYBins(), AXIS_Y1,
                                      EyeCurveTransform::CSRT_ORIGINAL);
    auto centre = [&](int cell, CartesianAxisType axis) {
      return (static_cast<float>(transform.NormalizedCellEdge(cell, axis)) +
              static_cast<float>(transform.NormalizedCellEdge(cell + 1, axis))) /
             2;
    };
    const float x[3] = {centre(column, AXIS_X), centre(row, AXIS_Y1), 27.5f};
    double w[2] = {0, 0};
    EXPECT_TRUE(m_df.Project(x, w));
    return {std::lround(w[0]), std::lround(w[1])};
  }
  // A colour as an opaque pixel.
  static std::uint32_t Opaque(const float rgb[3]) {
    return 0xff000000u | static_cast<std::uint32_t>(vgl_DrawFun::PixelByte(rgb[0])) << 16 |
           static_cast<std::uint32_t>(vgl_DrawFun::PixelByte(rgb[1])) << 8 |
           vgl_DrawFun::PixelByte(rgb[2]);
  }
  // The pixel at each occupied cell of the sample grid, in drawing order.
  std::vector<std::uint32_t> CellColors(const EyeDiagramBinData& grid) const {
    std::vector<std::uint32_t> out;
    for (auto [column, row] : {std::pair{0, 0}, {0, 1}, {0, 3}, {1, 2}}) {
      const auto [x, y] = CellPixel(grid, column, row);
      out.push_back(ImagePixel(x, y));
    }
    return out;
  }

  std::unique_ptr<EyeDiagramCloudDrawingPart> m_part;
  EyeCloudRenderAttribute m_cloud;
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

TEST_F(EyeCloudDrawingTest, OccupiedCellsArePointsColouredByDensityWithOneRectanglePerRun) {
  const EyeDiagramBinData grid = SampleGrid();
  BuildAndReplay(grid, false);
  // One image of the cloud, not a call a point.
  EXPECT_EQ(1u, m_df.CallsOf(vgl_Op::Image).size());
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::PolyPoint).empty());
  const auto colors = CellColors(grid);
  ASSERT_EQ(4u, colors.size());
  EXPECT_EQ(colors[0], colors[2]);  // density 1: the last colour
  EXPECT_NE(colors[0], colors[1]);  // density 0.5: the middle one
  EXPECT_EQ(colors[1], colors[3]);
  vis_ColorMap map;
  m_cloud.GetColorMapSettings().FillColorMap(map, 4);
  float last[1][3];
  map.GetRGB(1, 4, last);
  EXPECT_EQ(colors[0], Opaque(last[0]));
  // Points of 3 pixels, without the front panel; nothing at the empty cell between two points.
  auto painted = [&](long fromX, long toX, long y) {
    int n = 0;
    for (long x = fromX; x <= toX; ++x) n += ImagePixel(x, y) != 0 ? 1 : 0;
    return n;
  };
  const auto [x, y] = CellPixel(grid, 1, 2);
  EXPECT_EQ(3, painted(x - 3, x + 3, y));
  EXPECT_EQ(3, painted(x - 3, x + 3, y + 1) + painted(x - 3, x + 3, y + 2));
  const auto [ex, ey] = CellPixel(grid, 0, 2);
  EXPECT_EQ(0u, ImagePixel(ex, ey));
  // The occupied cells are registered for picking under the part's id.
  EXPECT_TRUE(m_group->GetCurveProbe()->HasPart(kCloudPart));

  // Recorded once: a second build changes nothing; a relevant change drops the list.
  const std::size_t recorded = m_part->RecordedPoints();
  EXPECT_EQ(4u, recorded);
  BuildAndReplay(grid, true);
  EXPECT_EQ(recorded, m_part->RecordedPoints());
  EXPECT_EQ(3, painted(x - 3, x + 3, y));
  m_part->EndDList();
  EXPECT_FALSE(m_part->HasDList());
  EXPECT_FALSE(m_group->GetCurveProbe()->HasPart(kCloudPart));
  diag::VelDebugLog::Reset();
  SampleViewContext view(kViewID);
  EXPECT_FALSE(m_part->Refresh3DVKI(&m_device, &view, m_cloud, true));
  EXPECT_TRUE(diag::VelDebugLog::Has(L"No DList in EyeDiagramCloudDrawingPart::Refresh3DVKI"));
  // Rebuilt for the front panel: points of 2 pixels, around a pixel's centre: the pixel whole
  // and half of each neighbour.
  BuildAndReplay(grid, true);
  EXPECT_EQ(3, painted(x - 3, x + 3, y));
  EXPECT_EQ(0xffu, ImagePixel(x, y) >> 24);
  EXPECT_EQ(0x80u, ImagePixel(x - 1, y) >> 24);
  EXPECT_EQ(0x80u, ImagePixel(x + 1, y) >> 24);
}

// Points are drawn column by column, each column upwards: where two squares meet, the pixels
// both cover take the colour of the later one.
TEST_F(EyeCloudDrawingTest, WhereSquaresMeetTheLaterPointIsOnTop) {
  // Cells two pixels apart each way, on pixel centres: every square covers whole pixels, and
  // reaches into its neighbours'.
  const int viewport[4] = {0, 0, 4, 8};
  m_df.SetInteger(vgl_DrawFun::kIntViewport, viewport);
  const EyeDiagramBinData grid = SampleGrid();
  BuildAndReplay(grid, false);
  const auto colors = CellColors(grid);
  ASSERT_NE(colors[0], colors[1]);
  ASSERT_NE(colors[2], colors[3]);
  // Cell (0, 1) (density 0.5) is drawn after (0, 0) below it (density 1): the row between
  // them is its. Column 1's (1, 2) (density 0.5) is drawn after (0, 3) (density 1), up and to
  // its left: their shared corner pixel is (1, 2)'s.
  const auto [x0, y0] = CellPixel(grid, 0, 0);
  EXPECT_EQ(colors[1], ImagePixel(x0, y0 + 1));
  EXPECT_EQ(colors[0], ImagePixel(x0, y0));
  const auto [x1, y1] = CellPixel(grid, 1, 2);
  EXPECT_EQ(colors[3], ImagePixel(x1 - 1, y1 + 1));
  EXPECT_EQ(colors[2], ImagePixel(x1 - 2, y1 + 1));
  // Nothing outside the pixels points reach: the viewport with the column and row beyond it.
  const std::vector<int>& image = m_df.CallsOf(vgl_Op::Image).back()->i;
  EXPECT_GE(image[0], 0);
  EXPECT_GE(image[1], 0);
  EXPECT_LE(image[0] + image[2], 5);
  EXPECT_LE(image[1] + image[3], 9);
}

// More points than pixels (squares overlapping several deep): each pixel takes the colour of the
// last point that covers its centre, whole, however little of it the others cover.
TEST_F(EyeCloudDrawingTest, ADenseCloudGivesEachPixelTheLastPointOverItsCentre) {
  // Points half a pixel off the centres: x at 0.5 and 1.5, y at 0.5 to 3.5.
  const int viewport[4] = {0, 0, 2, 4};
  m_df.SetInteger(vgl_DrawFun::kIntViewport, viewport);
  BuildAndReplay(SampleGrid(), false);
  vis_ColorMap map;
  m_cloud.GetColorMapSettings().FillColorMap(map, 4);
  float table[5][3];
  map.GetRGB(5, 0, table);
  const std::uint32_t full = Opaque(table[4]), half = Opaque(table[2]);
  // Column 0's squares reach the centres of pixel columns 0 and 1, column 1's those of 0 to 2;
  // in column 0, (0, 0) reaches rows 0 to 2, (0, 1) rows 1 to 3, (0, 3) rows 3 and 4, and
  // column 1's (1, 2) rows 2 to 4.
  EXPECT_EQ(full, ImagePixel(0, 0));
  EXPECT_EQ(half, ImagePixel(0, 1));
  EXPECT_EQ(half, ImagePixel(1, 3)) << "(1, 2) after (0, 3)";
  EXPECT_EQ(half, ImagePixel(2, 4));
  EXPECT_EQ(0u, ImagePixel(2, 0));
  for (const int word : std::vector<int>(m_df.CallsOf(vgl_Op::Image).back()->i.begin() + 4,
                                         m_df.CallsOf(vgl_Op::Image).back()->i.end()))
    EXPECT_TRUE(word == 0 || static_cast<std::uint32_t>(word) >> 24 == 0xffu) << "whole pixels";
}

TEST_F(EyeCloudDrawingTest, TheTransparencyPicksThePassAndAUniformCloudTakesTheColourSet) {
  const EyeDiagramBinData grid = SampleGrid();
  m_cloud.GetColorMapSettingsForEdit().SetColorMapType(CColorMapSettings::kUniform);
  const float green[3] = {0.0f, 0.5f, 0.25f};
  m_df.Color(green);
  BuildAndReplay(grid, true, true);
  EXPECT_TRUE(Colors().empty());
  for (const std::uint32_t pixel : CellColors(grid)) EXPECT_EQ(Opaque(green), pixel);
  m_df.ClearCalls();
  SampleViewContext view(kViewID);
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, false);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Image).empty());

  // Transparent: painted in the second pass, each pixel letting 30 % through.
  m_cloud.SetCloudTransparency(0.3f);
  m_df.ClearCalls();
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, true);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Image).empty());
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, false);
  ASSERT_EQ(1u, m_df.CallsOf(vgl_Op::Image).size());
  for (const std::uint32_t pixel : CellColors(grid)) {
    EXPECT_NEAR(static_cast<double>(pixel >> 24), 0.7 * 255, 1);
    EXPECT_NEAR(static_cast<double>(pixel >> 8 & 0xff), 0.7 * 0.5 * 255, 1);
  }
  EXPECT_EQ(0.0f, m_df.CurrentTrans());
  // The colour set is the cloud's colour: another one paints it anew.
  const float red[3] = {1, 0, 0};
  m_df.Color(red);
  m_cloud.SetCloudTransparency(0.0f);
  m_df.ClearCalls();
  m_part->Refresh3DVKI(&m_device, &view, m_cloud, true);
  for (const std::uint32_t pixel : CellColors(grid)) EXPECT_EQ(Opaque(red), pixel);
}

// A projection where a point's window x takes in its world y (a turned view) cannot paint the
// cloud as rows and columns of pixels: it gets the points, a call each.
TEST_F(EyeCloudDrawingTest, AProjectionMixingTheAxesGetsThePointsACallEach) {
  const float turned[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  m_df.SetFloat(vgl_DrawFun::kFloatModelView, turned);
  BuildAndReplay(SampleGrid(), false);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Image).empty());
  EXPECT_EQ(4u, m_df.CallsOf(vgl_Op::PolyPoint).size());
  const auto colors = PointColors();
  ASSERT_EQ(4u, colors.size());
  EXPECT_EQ(colors[0], colors[2]);
  EXPECT_NE(colors[0], colors[1]);
  EXPECT_EQ(colors[1], colors[3]);
  bool sized = false;
  for (const vgl_DrawCall& call : m_df.Calls())
    if (call.op == vgl_Op::PointSize) sized = call.i.at(0) == 3;
  EXPECT_TRUE(sized);

  // One colour: set once, where it changes.
  m_part->EndDList();
  m_cloud.SetNumColors(1);
  BuildAndReplay(SampleGrid(), false);
  EXPECT_EQ(4u, PointColors().size());
  EXPECT_EQ(1u, Colors().size());

  // Transparent: the points with the transparency and its mode set.
  m_cloud.SetCloudTransparency(0.3f);
  m_df.ClearCalls();
  SampleViewContext view(kViewID);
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
    const auto colors = CellColors(doubled);
    ASSERT_EQ(4u, colors.size()) << numColors;
    for (const std::uint32_t c : colors) EXPECT_EQ(0xffu, c >> 24) << numColors;
  }
  m_part->EndDList();
  m_cloud.SetNumColors(1);
  BuildAndReplay(SampleGrid(), false);
  const auto colors = CellColors(SampleGrid());
  ASSERT_EQ(4u, colors.size());
  for (const std::uint32_t c : colors) EXPECT_EQ(colors[0], c);  // one colour for every cell
  EXPECT_NE(0u, colors[0]);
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
