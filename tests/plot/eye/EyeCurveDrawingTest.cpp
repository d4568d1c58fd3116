// The eye curve drawings: a transient eye's cloud replayed from its list in the pass its
// transparency picks and its folded lines (per unit interval, front panel, zoom window, none on a
// vector device); a statistical eye's inner eye and own cloud under the eye filter; the
// composite cloud, de-emphasised behind several traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "EyeGroupFixture.h"
#include "buildpaths/BuildPaths.h"
#include "cartesian/IHorizontalScrollTarget.h"
#include "engine/CurveUtil.h"
#include "eye/EyeCurveDrawing.h"
#include "eye/EyeDataTransform.h"
#include "eye/EyeDiagramCompositePMFCurveDrawing.h"
#include "eye/EyeDiagramHistogramDrawing.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "eye/EyeDiagramPMFCurveDrawing.h"
#include "eyedata/EyeDiagramInnerEyeBinData.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "plot/EyeCurveAttribute.h"
#include "scenarios/GoldenImage.h"
#include "support/TempDir.h"
#include "support/samplekind/SampleCurveMediator.h"

namespace {

using namespace eye_test;

class EyeCurveDrawingTest : public EyeGroupFixture {
 protected:
  void SetUp() override {
    EyeGroupFixture::SetUp();
    // 800 x 600 pixels over the drawing's unit square, as a view sets them.
    const float projection[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    const int viewport[4] = {0, 0, 800, 600};
    m_df.SetFloat(vgl_DrawFun::kFloatProjection, projection);
    m_df.SetInteger(vgl_DrawFun::kIntViewport, viewport);
  }
  void TearDown() override {
    for (const auto& drawing : m_drawings)
      if (auto* curve = dynamic_cast<ICurveDrawing*>(drawing.get())) m_group->RemoveCurve(curve);
    m_drawings.clear();
    m_full.reset();
    // The group deletes the composite source without unlinking it: its drawing goes first.
    if (m_group && m_group->GetCompositeSource())
      m_manager->RemoveDrawingsForSource(*m_group->GetCompositeSource());
    EyeGroupFixture::TearDown();
  }
  EyeCurveDrawing& AddEye(long traceID, ICurveMediator* mediator = nullptr, double noise = 0.0) {
    auto* source = const_cast<ICurveDataSource*>(
        Doc(*m_plot).GetCurveForID(AddTransientSource(traceID, 1.0, noise)));
    auto drawing = std::make_unique<EyeCurveDrawing>(NextID(), mediator, m_group.get(), source,
                                                     25.0f, 30.0f, &DocI());
    return Keep(std::move(drawing));
  }
  EyeDiagramPMFCurveDrawing& AddPMFEye(long traceID, const PMFGrid& grid) {
    auto* source = dynamic_cast<EyeDiagramPMFDataSource*>(
        const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(AddPMFSource(traceID, grid))));
    auto drawing = std::make_unique<EyeDiagramPMFCurveDrawing>(NextID(), nullptr, m_group.get(),
                                                               source, 25.0f, 30.0f, &DocI());
    return Keep(std::move(drawing));
  }
  // The manager owns it, so the group finds it.
  EyeDiagramCompositePMFCurveDrawing& AddComposite() {
    auto drawing = std::make_unique<EyeDiagramCompositePMFCurveDrawing>(
        NextID(), nullptr, m_group.get(), m_group->GetCompositeSource(), 25.0f, &DocI());
    EyeDiagramCompositePMFCurveDrawing& out = *drawing;
    m_manager->AddDrawingForSource(std::move(drawing));
    return out;
  }
  template <class Drawing>
  Drawing& Keep(std::unique_ptr<Drawing> drawing) {
    Drawing& out = *drawing;
    m_group->AddCurve(&out);
    m_drawings.push_back(std::move(drawing));
    return out;
  }
  long NextID() { return 600 + m_nextID++; }
  EyeCurveAttribute& CurveSettings(const IPlotDrawing& drawing) {
    bool created = false;
    EyeCurveAttribute* attribute = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                 drawing.GetDataSource()->GetID());
    return *attribute;
  }
  void Draw(IPlotDrawing& drawing, bool opaquePass, bool vector = false) {
    m_df.ClearCalls();
    SampleViewContext view(kViewID);
    EXPECT_TRUE(drawing.Draw(vector ? &m_vector : &m_screen, &view, opaquePass));
  }
  std::size_t Count(vgl_Op op) const { return m_df.CallsOf(op).size(); }
  std::vector<std::vector<float>> Lines() const { return PolylinesOf(m_df); }
  // The cloud as painted: the pixels its image covers, and their colours.
  std::vector<std::uint32_t> CloudPixels() const {
    std::vector<std::uint32_t> pixels;
    for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::Image))
      for (std::size_t k = 4; k < call->i.size(); ++k)
        if (call->i[k] != 0) pixels.push_back(static_cast<std::uint32_t>(call->i[k]));
    return pixels;
  }
  // The colours of the last image's pixels inside its patches of one colour (a pixel and its four
  // neighbours alike): the table's colours, without the blends along the patches' edges.
  std::size_t DistinctColours() const {
    const auto images = m_df.CallsOf(vgl_Op::Image);
    if (images.empty()) return 0;
    const std::vector<int>& i = images.back()->i;
    const int width = i[2], height = i[3];
    auto at = [&](int x, int row) { return static_cast<std::uint32_t>(i[4 + row * width + x]); };
    std::set<std::uint32_t> colours;
    for (int row = 1; row + 1 < height; ++row)
      for (int x = 1; x + 1 < width; ++x) {
        const std::uint32_t c = at(x, row);
        if (c != 0 && c == at(x - 1, row) && c == at(x + 1, row) && c == at(x, row - 1) &&
            c == at(x, row + 1))
          colours.insert(c);
      }
    return colours.size();
  }
  // The alphas of the last image's pixels, and their mean over the pixels it covers.
  std::vector<int> ImageAlphas() const {
    std::vector<int> alphas;
    const auto images = m_df.CallsOf(vgl_Op::Image);
    if (images.empty()) return alphas;
    for (std::size_t k = 4; k < images.back()->i.size(); ++k)
      alphas.push_back(static_cast<int>(static_cast<std::uint32_t>(images.back()->i[k]) >> 24));
    return alphas;
  }
  double MeanAlpha() const {
    double sum = 0;
    int covered = 0;
    for (const int a : ImageAlphas())
      if (a > 0) {
        sum += a;
        ++covered;
      }
    return covered > 0 ? sum / covered : 0.0;
  }
  // A host command whose change record flags the id with the bit.
  void Command(IPlotDrawing& drawing, long id, std::size_t bit) {
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    record->RecordEditedDataSourceWithFlag(bit, id, m_owner.GetID());
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    EXPECT_TRUE(drawing.NeedsUpdateForCommand(&command));
  }
  EyeMeasurementData& MeasurementOf(const IPlotDrawing& drawing) {
    std::vector<EyeMeasurementData*> measurements;
    Data().GetMeasurementsForEdit(measurements);
    for (EyeMeasurementData* m : measurements)
      if (m == Data().GetEyeData(drawing.GetDrawingID())) return *m;
    ADD_FAILURE() << "no measurement";
    return *measurements.front();
  }

  // The mediator outlives the drawings that tell it when they go.
  ZoomMediator m_mediator;
  std::unique_ptr<FullSignalGroup> m_full;
  std::vector<std::unique_ptr<IPlotDrawing>> m_drawings;
  int m_nextID = 0;
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_screen{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
  CDrawFun3DDevice m_vector{&m_df, IDraw3DDevice::kVectorDevice, 800, 600};
};

// --- Transient eyes: the cloud

TEST_F(EyeCurveDrawingTest, TheCloudIsRecordedOnceAndReplayedInThePassItsTransparencyPicks) {
  Make(kTransientEye);
  EyeCurveDrawing& eye = AddEye(1);
  CurveSettings(eye).GetCloudRenderAttributeForEdit().SetNumColors(2);
  m_group->SynchronizeCurves(nullptr);
  ASSERT_TRUE(eye.GetCloudPart().HasDList());

  // "Cloud" in full range: the cloud alone, in the opaque pass at transparency 0.
  Draw(eye, true);
  const std::size_t points = CloudPixels().size();
  EXPECT_GT(points, 100u);
  EXPECT_EQ(0u, Count(vgl_Op::PolyLine));
  EXPECT_LE(DistinctColours(), 2u);
  EXPECT_GT(DistinctColours(), 0u);
  const std::vector<std::uint32_t> twoColours = CloudPixels();
  Draw(eye, false);
  EXPECT_EQ(0u, CloudPixels().size());

  // The list is not rebuilt by a settings change alone...
  CurveSettings(eye).GetCloudRenderAttributeForEdit().SetNumColors(50);
  Draw(eye, true);
  EXPECT_LE(DistinctColours(), 2u);
  // ...nor by a command that flags another id or another bit...
  Command(eye, eye.GetDrawingID() + 1, 1);
  Command(eye, eye.GetDrawingID(), 0);
  Draw(eye, true);
  EXPECT_LE(DistinctColours(), 2u);
  // ...but at once by one flagging this drawing with bit 1 (flag 2).
  Command(eye, eye.GetDrawingID(), 1);
  ASSERT_TRUE(eye.GetCloudPart().HasDList());
  Draw(eye, true);
  EXPECT_NE(twoColours, CloudPixels());  // in the 50 colours now
  EXPECT_EQ(points, CloudPixels().size());

  // Above 1e-6 the cloud moves to the transparent pass, its pixels letting the rest through:
  // none is denser than drawn opaque, and some are less dense.
  const std::vector<int> solid = ImageAlphas();
  EXPECT_EQ(255, *std::max_element(solid.begin(), solid.end()));
  CurveSettings(eye).GetCloudRenderAttributeForEdit().SetCloudTransparency(0.4f);
  Draw(eye, true);
  EXPECT_EQ(0u, CloudPixels().size());
  Draw(eye, false);
  EXPECT_EQ(points, CloudPixels().size());
  const std::vector<int> thin = ImageAlphas();
  ASSERT_EQ(solid.size(), thin.size());
  int thinner = 0;
  for (std::size_t k = 0; k < thin.size(); ++k) {
    EXPECT_LE(thin[k], solid[k]) << k;
    thinner += thin[k] < solid[k] ? 1 : 0;
  }
  EXPECT_GT(thinner, 0);

  // The reset slot drops the list with its pick rectangles; a refresh then says so.
  EXPECT_TRUE(m_group->GetCurveProbe()->HasPart(eye.GetDrawingID()));
  eye.ClearRenderData();
  EXPECT_FALSE(eye.GetCloudPart().HasDList());
  EXPECT_FALSE(m_group->GetCurveProbe()->HasPart(eye.GetDrawingID()));
  diag::VelDebugLog::Reset();
  Draw(eye, false);
  EXPECT_TRUE(diag::VelDebugLog::Has(L"No DList in EyeDiagramCloudDrawingPart::Refresh3DVKI"));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveDrawingTest, ItsNamesAndBoxAreThoseOfAnEyeCurveOfTheEyeSubView) {
  Make(kTransientEye);
  EyeCurveDrawing& eye = AddEye(1);
  const AString name = eye.GetName();
  EXPECT_EQ(CurveUtil::GetCurveLabel(&DocI(), *eye.GetCurveDataSource()) + L":Eye", name);
  EXPECT_GT(name.size(), 4u);
  EXPECT_EQ(AString(L"Eye Diagram Curve"), eye.GetTypeName());
  EXPECT_EQ(0, eye.GetDrawingCategory());
  EXPECT_TRUE(eye.HasLegendFlag());
  double lo[3], hi[3];
  ASSERT_TRUE(eye.GetBoundingBox(lo, hi));
  EXPECT_EQ((std::vector<double>{0, 0, 30, 1, 1, 30}),
            (std::vector<double>{lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]}));
  EXPECT_FALSE(eye.GetTraceStateFlag());
  eye.SetTraceStateFlag(true);
  EXPECT_TRUE(eye.GetTraceStateFlag());
  // The curve build pipeline's segment face is not the eye's.
  const CurveSegmentRenderData* segment = nullptr;
  EXPECT_FALSE(eye.GetSegmentRenderData(segment, 0));
  EXPECT_EQ(1u, diag::AssertSink::Count());
  diag::AssertSink::Reset();
}

// --- Transient eyes: the lines

TEST_F(EyeCurveDrawingTest, LinesFoldTheWaveformOnePolylinePerUnitIntervalOrTwoOnTheFrontPanel) {
  Make(kTransientEye);
  EyeCurveDrawing& eye = AddEye(1);
  CurveSettings(eye).SetViewType(EyeCurveAttribute::kLine);
  for (const bool frontPanel : {true, false}) {
    EyeSettings().SetFrontPanelEye(frontPanel);
    m_group->Synchronize(nullptr);
    const EyeMeasurementData& data = *Data().GetEyeData(eye.GetDrawingID());
    const std::vector<unsigned>& starts = data.GetLbIndices();
    const std::size_t u = frontPanel ? 2 : 1;
    ASSERT_GT(starts.size(), 10u);
    Draw(eye, true);
    EXPECT_EQ(0u, CloudPixels().size());  // "Line" shows no cloud
    const auto lines = Lines();
    ASSERT_EQ(starts.size() - u, lines.size()) << frontPanel;
    const EyeDataTransform transform(*m_group);
    for (std::size_t i : {std::size_t{0}, std::size_t{5}, lines.size() - 1}) {
      EXPECT_EQ(2 * (starts[i + u] - starts[i] + 2), lines[i].size()) << i;
      EXPECT_FLOAT_EQ(static_cast<float>(transform.Normalize(0.0, AXIS_X)), lines[i].front());
      EXPECT_FLOAT_EQ(static_cast<float>(transform.Normalize(u * kEyeUI, AXIS_X)),
                      lines[i][lines[i].size() - 2]);
      EXPECT_FLOAT_EQ(
          static_cast<float>(transform.Normalize(data.GetSegmentYValues()[i + u], AXIS_Y1)),
          lines[i].back());
    }
    Draw(eye, false);
    EXPECT_EQ(0u, Count(vgl_Op::PolyLine));  // lines only in the opaque pass
  }
  // Without an eye period there is nothing to fold by.
  m_owner.AddTrace(1, L"t").eyePeriods[1] = {0.0, 0.0};
  Draw(eye, true);
  EXPECT_EQ(0u, Count(vgl_Op::PolyLine));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveDrawingTest, AVectorDeviceShowsTheCloudEvenForLinesAndPostsWhy) {
  Make(kTransientEye);
  EyeCurveDrawing& eye = AddEye(1);
  CurveSettings(eye).SetViewType(EyeCurveAttribute::kLine);
  m_group->SynchronizeCurves(nullptr);
  GetRecordingMessageManager().Clear();
  Draw(eye, true, true);
  EXPECT_GT(CloudPixels().size(), 0u);
  EXPECT_EQ(0u, Count(vgl_Op::PolyLine));
  ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(),
            std::vector<int>{EyeCurveDrawing::kNoLinesOnVectorDeviceMessage});
  EXPECT_EQ(2, GetRecordingMessageManager().GetLastMessage()->GetSeverity());
  // The screen draws the lines alone.
  Draw(eye, true);
  EXPECT_EQ(0u, CloudPixels().size());
  EXPECT_GT(Count(vgl_Op::PolyLine), 0u);
  GetRecordingMessageManager().Clear();
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveDrawingTest, TheZoomRangeDrawsOnlyTheUnitIntervalsInTheFullSignalWindow) {
  Make(kTransientEye);
  m_full = std::make_unique<FullSignalGroup>(m_manager.get(), &m_subViews, &DocI(), kSubView + 1);
  FullSignalGroup& full = *m_full;
  ZoomMediator& mediator = m_mediator;
  mediator.m_full = &full;
  EyeCurveDrawing& eye = AddEye(1, &mediator);
  EyeSettings().SetFrontPanelEye(false);
  m_group->Synchronize(nullptr);
  const double t0 = Data().GetEyeData(eye.GetDrawingID())->GetXMin();
  full.m_offset = -t0;  // normalised 0 is t0
  const std::size_t folds = Data().GetEyeData(eye.GetDrawingID())->GetLbIndices().size();

  // "Cloud" in full range: no lines.
  Draw(eye, true);
  EXPECT_EQ(0u, Count(vgl_Op::PolyLine));
  // Switched to "Zoom range" with the full waveform: unit intervals 10 to 20.
  EyeSettings().SetShowFullWave(true);
  EyeSettings().SetEyeRangeMode(EyeDisplayTypeAttribute::kZoomRange);
  mediator.m_x0 = 10.5f / kFullSignalUIs;
  mediator.m_x1 = 20.5f / kFullSignalUIs;
  Draw(eye, true);
  EXPECT_EQ(11u, Lines().size());
  EXPECT_GT(CloudPixels().size(), 0u);
  // A window starting before t0 starts at unit interval 0.
  full.m_offset = -t0 + 5 * kEyeUI;
  mediator.m_x0 = 0.0f;
  mediator.m_x1 = 8.5f / kFullSignalUIs;
  Draw(eye, true);
  EXPECT_EQ(4u, Lines().size());  // 0 .. 3
  // A window far beyond the waveform draws nothing and converts no huge index.
  full.m_offset = -t0 - 1e6 * kEyeUI;
  Draw(eye, true);
  EXPECT_EQ(0u, Lines().size());
  // Without the full waveform the range is full again.
  EyeSettings().SetShowFullWave(false);
  Draw(eye, true);
  EXPECT_EQ(0u, Lines().size());
  CurveSettings(eye).SetViewType(EyeCurveAttribute::kLineAndCloud);
  Draw(eye, true);
  EXPECT_EQ(folds - 1, Lines().size());
  EXPECT_GT(CloudPixels().size(), 0u);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveDrawingTest, AnUnseenCurveIsNotPicked) {
  Make(kTransientEye, true);
  AddView(RECT{100, 100, 601, 401});
  ZoomMediator& mediator = m_mediator;
  EyeCurveDrawing& eye = AddEye(1, &mediator);
  m_group->SynchronizeCurves(nullptr);
  // The group's probe sees the curve along a line (the view maps drawing units to pixels).
  m_group->GetCurveProbeForEdit()->AddCurve(eye.GetDrawingID(), 0, 0, {100, 600}, {300, 300}, 0);
  const int hitX = 300, hitY = 300;
  const auto probe = [&] {
    return eye.ProbeForScreen(hitX, hitY, &m_context->m_device, *m_context) != nullptr;
  };
  EXPECT_TRUE(probe());
  // In full range a fully transparent cloud cannot be picked unless the curve shows as lines.
  CurveSettings(eye).GetCloudRenderAttributeForEdit().SetCloudTransparency(1.0f);
  EXPECT_FALSE(probe());
  CurveSettings(eye).SetViewType(EyeCurveAttribute::kLine);
  EXPECT_TRUE(probe());
  // In zoom range a window narrower than a tenth cannot be picked.
  EyeSettings().SetShowFullWave(true);
  EyeSettings().SetEyeRangeMode(EyeDisplayTypeAttribute::kZoomRange);
  mediator.m_x0 = 0.5f;
  mediator.m_x1 = 0.55f;
  EXPECT_FALSE(probe());
  mediator.m_x1 = 0.7f;
  EXPECT_TRUE(probe());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- Statistical eyes

class PMFCurveDrawingTest : public EyeCurveDrawingTest {
 protected:
  void SetUp() override {
    EyeCurveDrawingTest::SetUp();
    Make(kStatisticalEye);
    m_low = &AddPMFEye(1, MakeEyePMF(0.6));
    m_high = &AddPMFEye(2, MakeEyePMF(0.8));
    m_composite = &AddComposite();
    m_group->SynchronizeCurves(nullptr);
  }
  EyeDiagramPMFCurveDrawing* m_low = nullptr;
  EyeDiagramPMFCurveDrawing* m_high = nullptr;
  EyeDiagramCompositePMFCurveDrawing* m_composite = nullptr;
};

TEST_F(PMFCurveDrawingTest, TheFilterShowsOneTraceAloneWithItsCloudWhenTheCompositeIsOn) {
  ASSERT_TRUE(m_low->HasInnerEyeList());
  EXPECT_TRUE(m_composite->GetCloudPart().HasDList());
  // No filter: each trace shows its inner eye only.
  Draw(*m_low, true);
  EXPECT_GT(Count(vgl_Op::PolyLine), 0u);
  EXPECT_EQ(0u, CloudPixels().size());

  // A filter picking the other trace: nothing of this one, also highlighted.
  EyeSettings().SetFilter(1, eye::EYE_MEAS_LEVEL_ONE);  // the largest level one: "high"
  m_group->SynchronizeCurves(nullptr);
  Draw(*m_low, true);
  EXPECT_TRUE(m_df.Calls().empty());
  m_df.ClearCalls();
  SampleViewContext view(kViewID);
  m_low->DrawHighlighted(&m_screen, &view, 0);
  EXPECT_TRUE(m_df.Calls().empty());
  // Picking this trace: its inner eye, and its own cloud while the composite is shown.
  EyeSettings().SetShowComp(true);
  Draw(*m_high, true);
  EXPECT_GT(Count(vgl_Op::PolyLine), 0u);
  EXPECT_GT(CloudPixels().size(), 0u);
  EyeSettings().SetShowComp(false);
  Draw(*m_high, true);
  EXPECT_GT(Count(vgl_Op::PolyLine), 0u);
  EXPECT_EQ(0u, CloudPixels().size());
  // The composite is drawn only without a filter.
  EyeSettings().SetShowComp(true);
  Draw(*m_composite, true);
  Draw(*m_composite, false);
  EXPECT_EQ(0u, CloudPixels().size());

  EXPECT_EQ(
      CurveUtil::GetCurveLabel(&DocI(), *m_low->GetCurveDataSource()) + L":PMFCloudAndInnerEye",
      m_low->GetName());
  EXPECT_EQ(AString(L"EyeDiagramPMFComposite"), m_composite->GetName());
  EXPECT_FALSE(m_composite->HasLegendFlag());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(PMFCurveDrawingTest, TheCompositeRecedesBehindSeveralTraces) {
  EyeDisplayTypeAttribute& eye = EyeSettings();
  eye.SetShowComp(true);
  eye.SetCompDeEmphTrans(0.7f);
  eye.GetCloudRenderAttributeForEdit().SetCloudTransparency(0.2f);
  Draw(*m_composite, true);
  EXPECT_EQ(0u, CloudPixels().size());
  Draw(*m_composite, false);
  const std::size_t points = CloudPixels().size();
  EXPECT_GT(points, 0u);
  const double receded = MeanAlpha();
  EXPECT_GT(receded, 0.0);
  EXPECT_LT(receded, 0.8 * 255);
  // With one trace left it takes the cloud's own transparency, far denser.
  m_group->RemoveCurve(m_high);
  m_group->SynchronizeCurves(nullptr);
  Draw(*m_composite, false);
  EXPECT_GT(MeanAlpha(), receded + 50);
  m_group->AddCurve(m_high);
  // Off, it draws nothing; invalidating the group drops the cloud, synchronising rebuilds it.
  eye.SetShowComp(false);
  Draw(*m_composite, false);
  EXPECT_EQ(0u, CloudPixels().size());
  m_group->Invalidate();
  EXPECT_FALSE(m_composite->GetCloudPart().HasDList());
  m_group->SynchronizeCurves(nullptr);
  EXPECT_TRUE(m_composite->GetCloudPart().HasDList());
  // A command flagging the plot's settings (id -1) drops the clouds and rebuilds them at once.
  Command(*m_composite, -1, 2);
  EXPECT_TRUE(m_composite->GetCloudPart().HasDList());
  Command(*m_low, -1, 2);
  EXPECT_TRUE(m_low->GetCloudPart().HasDList());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(PMFCurveDrawingTest, TheInnerEyeContourIsSplitAtItsSeparators) {
  using Point = EyeDiagramInnerEyeBinData::Point;
  const EyeDiagramInnerEyeBinData& inner = Data().GetEyeData(m_low->GetDrawingID())->GetInnerEye();
  const int numX = inner.GetNumXBins(), numY = inner.GetNumYBins();
  ASSERT_GT(numX, 4);
  struct Case {
    std::vector<Point> points;
    std::size_t lines;
  };
  const std::vector<Case> cases = {
      {{{-1, 0}, {numX, 0}}, 0},                       // separators only
      {{{1, 1}, {2, 2}, {-1, 0}, {3, 3}, {4, 2}}, 2},  // the last piece has no separator
      {{{1, 1}, {2, 2}, {numX, 0}, {-1, 0}}, 1},       // separators in a row
      {{}, 0},                                         // empty
  };
  for (const Case& c : cases) {
    MeasurementOf(*m_low).GetInnerEyeForEdit().SetContour(c.points, inner.GetUIFactor(), numX,
                                                          numY);
    m_low->ClearRenderData();
    diag::VelDebugLog::Reset();
    m_low->SynchronizeDLists();
    Draw(*m_low, true);
    EXPECT_EQ(c.lines, Count(vgl_Op::PolyLine)) << c.points.size();
    EXPECT_EQ(c.lines > 0, m_group->GetCurveProbe()->HasPart(m_low->GetDrawingID()));
    const AString empty = AString::Format(L"InnerEye curve-dwg(%d) has 0 points. Cannot draw",
                                          static_cast<int>(m_low->GetDrawingID()));
    EXPECT_EQ(c.points.empty(), diag::VelDebugLog::Has(empty));
  }
  // The cloud is still built for an empty contour.
  EXPECT_TRUE(m_low->GetCloudPart().HasDList());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The eye sub-view on image devices

// Both eyes with their histogram and mask, painted as a view paints the eye sub-view (every
// drawing in the opaque pass, then in the transparent one) onto a PNG, an SVG and a PDF in the
// build folder; the PNG is compared with its golden image (PLOT_UPDATE_GOLDEN=1 rewrites it).
class EyeSubViewImageTest : public EyeCurveDrawingTest {
 protected:
  static constexpr int kWidth = 400, kHeight = 300;

  void TearDown() override {
    m_areas.clear();
    EyeCurveDrawingTest::TearDown();
  }
  // The histogram at the sampler level and the mask with its limit bands.
  void AddHistogramAndMask(double samplerY, const std::vector<EyeMaskDefinition::MaskPoint>& mask,
                           double upper, double lower) {
    EyeHistogramAttribute& histogram = EyeSettings().GetHistogramAttributeForEdit();
    histogram.SetShowHistogram(true);
    histogram.SetFillHistogram(true);
    histogram.SetLineNormalization(true);
    histogram.SetTransparency(0.5);
    histogram.SetHistogramColor(RGB(0, 160, 0));
    histogram.SetSamplerYValue(samplerY);
    EyeMaskAttribute& maskSettings = EyeSettings().GetMaskAttributeForEdit();
    maskSettings.SetShowMask(true);
    maskSettings.SetMaskTransparency(0.4f);
    maskSettings.SetMaskFillColor(RGB(255, 64, 64));
    maskSettings.SetMaskOutlineColor(RGB(128, 0, 0));
    maskSettings.GetMaskDefinitionForEdit().SetMaskPoints(mask);
    maskSettings.GetMaskDefinitionForEdit().SetShowLimits(true);
    maskSettings.GetMaskDefinitionForEdit().SetLimits(upper, lower);
    m_areas.push_back(std::make_unique<EyeDiagramHistogramDrawing>(
        NextID(), m_group.get(), m_group->GetHistogramSource(), 40.0, &DocI()));
    m_areas.push_back(std::make_unique<EyeDiagramMaskDrawing>(
        NextID(), m_group.get(), m_group->GetMaskSource(), 35.0, &DocI()));
  }
  void Paint(vgl_DrawFun& df, int deviceKind, const std::vector<IPlotDrawing*>& drawings) {
    SampleViewContext view(kViewID);
    CDrawFun3DDevice device(&df, deviceKind, kWidth, kHeight);
    VKIOrthoTransformationContext ortho(&df, 0, 1, 0, 1, -1000, 1000);
    VKIModelViewContext modelView(&df, true);
    for (const bool opaquePass : {true, false})
      for (IPlotDrawing* drawing : drawings) EXPECT_TRUE(drawing->Draw(&device, &view, opaquePass));
  }
  // The drawings, then the histogram and the mask over them.
  void RenderAndCompare(const std::string& name, std::vector<IPlotDrawing*> drawings) {
    for (const auto& area : m_areas) drawings.push_back(area.get());
    // Kept for a look only when the test fails.
    const TempDir dir("eye-subview");
    const std::string png = (dir / (name + ".png")).string();
    vgl_CairoDrawFun image(kWidth, kHeight);
    Paint(image, IDraw3DDevice::kScreenDevice, drawings);
    ASSERT_TRUE(image.WritePNG(png));
    for (const auto& [kind, device, ext] :
         {std::tuple{vgl_CairoDrawFun::Kind::SVG, IDraw3DDevice::kVectorDevice, ".svg"},
          std::tuple{vgl_CairoDrawFun::Kind::PDF, IDraw3DDevice::kPrinterDevice, ".pdf"}}) {
      const std::string path = (dir / (name + ext)).string();
      {
        vgl_CairoDrawFun file(kind, path, kWidth, kHeight);
        ASSERT_TRUE(file.IsOk()) << file.Error();
        Paint(file, device, drawings);
        EXPECT_TRUE(file.Finish()) << path;
      }
      EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }
    GetRecordingMessageManager().Clear();
    const std::string golden =
        std::string(buildpaths::SourceDir()) + "/tests/scenarios/data/" + name + ".png";
    if (std::getenv(golden::kUpdateGolden)) {
      std::filesystem::copy_file(png, golden, std::filesystem::copy_options::overwrite_existing);
      GTEST_SKIP() << "golden image written to " << golden;
    }
    const golden::Image expected = golden::ReadPng(golden);
    ASSERT_FALSE(expected.pixels.empty()) << "no golden image at " << golden;
    EXPECT_LE(golden::Rms(golden::ReadPng(png), expected), golden::kMaxRms);
  }

  std::vector<std::unique_ptr<IPlotDrawing>> m_areas;
};

TEST_F(EyeSubViewImageTest, ANoisyTransientEyeAsLineAndCloud) {
  Make(kTransientEye);
  EyeSettings().SetFrontPanelEye(false);
  EyeCurveDrawing& eye = AddEye(1, nullptr, 0.04);
  CurveSettings(eye).SetViewType(EyeCurveAttribute::kLineAndCloud);
  AddHistogramAndMask(
      0.5, {{0.3 * kEyeUI, 0.5}, {0.5 * kEyeUI, 0.75}, {0.7 * kEyeUI, 0.5}, {0.5 * kEyeUI, 0.25}},
      1.05, -0.05);
  m_group->SynchronizeCurves(nullptr);
  RenderAndCompare("eye-transient", {&eye});
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeSubViewImageTest, AStatisticalEyeWithItsInnerEyeAndTheComposite) {
  Make(kStatisticalEye);
  EyeSettings().SetShowComp(true);
  EyeDiagramPMFCurveDrawing& low = AddPMFEye(1, MakeEyePMF(0.6));
  EyeDiagramPMFCurveDrawing& high = AddPMFEye(2, MakeEyePMF(0.8));
  EyeDiagramCompositePMFCurveDrawing& composite = AddComposite();
  AddHistogramAndMask(0.0, {{0.3, 0.0}, {0.5, 0.3}, {0.7, 0.0}, {0.5, -0.3}}, 0.9, -0.9);
  m_group->SynchronizeCurves(nullptr);
  RenderAndCompare("eye-statistical", {&composite, &low, &high});
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
