/*
 * Sets up an eye curve group over a plot document and lets tests feed it curves, lay out its grid
 * and send it host commands. Make comes first, because the plot and the group that the other
 * helpers work on are created there. A test then adds transient or PMF sources, joins a recording
 * curve to each, may call AddView, and drives the group with RunCommand. Results are read from the
 * manager's log, the curves' counters and recorded draw calls. The group is given raw pointers to
 * the manager, sub-views and curves, so the fixture owns these and destroys the group before them.
 */
#pragma once
// An eye curve group over a plot of the sample kind: a manager that notes which sources it
// links, controllers of the group's sub-view, small eye curve drawings that record the group's
// calls, a view with a screen device whose server lays the grid out, and eye data to add.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "CartesianGroupFixture.h"
#include "EyeWaveform.h"
#include "cartesian/CartesianCurveAggregate.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "eye/EyeCurveGroupData.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/IEyeCurveDrawing.h"
#include "eyedata/EyeDiagramCompositePMFDataSource.h"
#include "eyedata/EyeHistogramDataSource.h"
#include "eyedata/EyeMaskDataSource.h"
#include "eyedata/EyeMeasurementType.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/IProgressMonitor.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveProbe.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "probes/ProbeCurveHit.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SampleViewContext.h"

namespace eye_test {

using cartesian_test::FakeSubViews;
using cartesian_test::kSubView;
using cartesian_test::kViewID;
using EyeLinkRecorder = cartesian_test::RecordingManager;

constexpr int kTransientEye = 5;
constexpr int kStatisticalEye = 26;
constexpr double kEyeUI = 1e-9;
const rep::YAxis kEyeY1 = static_cast<rep::YAxis>(1);

// An eye curve drawing that records the group's calls and draws nothing.
class TestEyeCurve : public SampleDrawing, public IEyeCurveDrawing {
 public:
  // The source goes to the base class and is also kept here, because GetCurveDataSource hands it
  // out as an editable ICurveDataSource.
  TestEyeCurve(long id, ICurveDataSource* source, IPlotDoc* doc)
      : SampleDrawing(id, source, doc, Kind::kOther), m_source(source) {}
  ICurveDataSource* GetCurveDataSource() const override { return m_source; }
  const ICurveGroup* GetCurveGroup() const override { return nullptr; }
  ICurveGroup* GetCurveGroupForEdit() override { return nullptr; }
  void ClearRenderData() override { ++m_resets; }
  void AddReducedSegment(CurveBuildContext*, const ReducedIndexMap&, unsigned, unsigned,
                         const std::vector<double>&, const std::vector<double>&) override {}
  void AddSegment(CurveBuildContext*, long, unsigned, unsigned, const std::vector<double>&,
                  const std::vector<double>&) override {}
  unsigned GetNumSegments() const override { return 0; }
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned) const override {
    out = nullptr;
    return false;
  }
  bool GetSegmentAndVertex(unsigned&, unsigned&, long) const override { return false; }
  bool GetSegmentVertexRange(unsigned&, unsigned&, long, bool) const override { return false; }
  unsigned GetAllPoints(std::vector<double>&, std::vector<double>&) const override { return 0; }
  float GetDepth() const override { return 30.0f; }
  TraceType GetCurveAttributeValue() const override { return TRACE_CONTINUOUS; }
  AString GetCurveName() const override { return GetName(); }
  void GetTooltipText(std::vector<AString>&) const override {}
  // Claims to be built although it has no segments, so a caller that asks only this sees a
  // finished curve.
  bool IsBuilt() const override { return true; }
  // The flag is echoed and not stored. The same goes for the trace state below, whose getter stays
  // false whatever was set.
  bool SetSecondaryFlag(bool flag) override { return flag; }
  bool GetTraceStateFlag() const override { return false; }
  bool SetTraceStateFlag(bool flag) override { return flag; }
  void SynchronizeDLists() override { ++m_syncs; }
  void AcceptEye(IEyeDrawingVisitor&) override {}

  // Both counters run from the drawing's construction and are not reset here, so a test that sends
  // several commands should compare against the count before each one.
  int m_resets = 0;
  int m_syncs = 0;

 private:
  ICurveDataSource* m_source;
};

// A view of 1000 x 1000 pixels whose attribute server lays the grid out; logical units are
// pixels.
class EyeScreenContext : public SampleViewContext {
 public:
  EyeScreenContext(long viewID, PlotAttributeServer* server)
      : SampleViewContext(viewID), m_device(1000, 1000), m_server(server) {}
  CScreen3DDevice* GetScreenDevice() const override {
    // The interface wants an editable device from a const method. The context itself is created
    // non-const, so writing through this pointer is allowed.
    return const_cast<CScreen3DDevice*>(&m_device);
  }
  PlotAttributeServer* GetViewAttrServer() const override { return m_server; }
  // Each drawing counts as visible except the one a test puts in m_hidden; a null drawing never
  // does.
  bool IsDrawingVisibleInView(const IDrawing3D* drawing) const override {
    return drawing != nullptr && drawing != m_hidden;
  }
  CScreen3DDevice m_device;
  // Not owned: the fixture holds the server and releases this context before it.
  PlotAttributeServer* m_server;
  const IDrawing3D* m_hidden = nullptr;
};

// The points of every polyline recorded, as (x, y) pairs, lines in order.
inline std::vector<std::vector<float>> PolylinesOf(const vgl_RecordDrawFun& df) {
  std::vector<std::vector<float>> out;
  for (const vgl_DrawCall* call : df.CallsOf(vgl_Op::PolyLine)) {
    std::vector<float> xy;
    // The recorded floats come in triples and the third of each is dropped. Six floats give i = 0
    // and 3, so four values come out. The i + 2 bound skips an incomplete triple at the end.
    for (std::size_t i = 0; i + 2 < call->f.size(); i += 3) {
      xy.push_back(call->f[i]);
      xy.push_back(call->f[i + 1]);
    }
    out.push_back(xy);
  }
  return out;
}

// Titles and step texts share one list in the order of the calls. Since finished starts at 0, it
// can't tell a Finish(0) from no Finish at all.
struct StepMonitor : IProgressMonitor {
  void SetTitle(const AString& text) override { texts.push_back(text); }
  void SetCurrentStep(const AString& text) override { texts.push_back(text); }
  void Finish(int result) override { finished = result; }
  std::vector<AString> texts;
  int finished = 0;
};

// A statistical eye over one unit interval: crossings at 0 and 1, levels +-level volts, each
// trace a narrow ridge; Y from -1 to 1 V.
struct PMFGrid {
  // The values in p are stored row by row, one row for each y: the cell at x index i and y index j
  // is p[j * x.size() + i]. With 101 x values, i = 50 and j = 100 is p[10150].
  std::vector<double> x, y, p;
};
inline PMFGrid MakeEyePMF(double level, double span = 1.0) {
  PMFGrid g;
  for (int i = 0; i <= 100; ++i) g.x.push_back(i / 100.0);
  // Only the y axis is stretched by span; the density below divides it out again. The level is
  // thus a fraction of span: 0.5 with a span of 2 lies at 1 V.
  for (int j = 0; j <= 200; ++j) g.y.push_back(span * (-1 + j / 100.0));
  g.p.assign(g.x.size() * g.y.size(), 0.0);
  for (std::size_t j = 0; j < g.y.size(); ++j)
    for (std::size_t i = 0; i < g.x.size(); ++i) {
      // The trace rises 8 units per unit interval from the crossing at 0, is capped at level and
      // falls back to the crossing at 1. With level 0.4 the flat part runs from x = 0.05 to 0.95.
      const double a = std::min({8 * g.x[i], 8 * (1 - g.x[i]), level});
      // The distances to the upper and lower trace are measured in units of 0.05. Each ridge is a
      // parabola, 1 on the trace and 0 at a distance of 0.05, and max cuts off the negative part
      // beyond. At x = 0 both traces lie at y = 0, so the cell there is 2; the values are not
      // normalised to a sum of 1.
      const double up = (g.y[j] / span - a) / 0.05, down = (g.y[j] / span + a) / 0.05;
      g.p[j * g.x.size() + i] = std::max(0.0, 1 - up * up) + std::max(0.0, 1 - down * down);
    }
  return g;
}

class EyeGroupFixture : public PlotModuleTest {
 protected:
  // With a view, the plot is initialised with a window.
  void Make(int plotType, bool withView = false) {
    m_owner.SetPlotType(plotType);
    // Installed before the plot is created so that the plot's own manager comes from the sample
    // kind.
    m_kind = std::make_unique<ScopedSamplePlotKind>(plotType);
    m_plot = CreatePlot(&m_owner);
    if (withView) {
      const CRect size(0, 0, 400, 300);
      // A failure here returns from Make only, and m_manager and m_group stay null.
      ASSERT_TRUE(m_plot->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    } else {
      m_plot->SetPlotType(plotType);
    }
    // This manager is separate from the one the plot made for itself. The group is given this one,
    // so its links land in m_log, while AddView uses the sample kind's last manager.
    m_manager = std::make_unique<EyeLinkRecorder>(Doc(*m_plot), plotType);
    m_group = std::make_unique<EyeDiagramEyeCurveGroup>(m_manager.get(), &m_subViews, &Doc(*m_plot),
                                                        kSubView);
    m_group->CreateStockSources();
  }
  void TearDown() override {
    // The grid drawing belongs to the sample kind's manager but refers to the group's grid source,
    // so it is removed while the group still exists. Without AddView, m_gridDrawing is null and
    // there is nothing to remove.
    if (auto* manager = ScopedSamplePlotKind::LastManager(); manager && m_group && m_gridDrawing)
      manager->RemoveDrawingsForSource(*m_group->GetGridSource());
    // The order matters: the context points to the server, the group points to the curves and the
    // manager, and manager, server and curves were all made over the plot's document. The plot
    // therefore goes after them, and the kind override last.
    m_context.reset();
    m_group.reset();
    m_curves.clear();
    m_manager.reset();
    m_server.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  IPlotDoc& DocI() { return Doc(*m_plot); }
  EyeCurveGroupData& Data() { return m_group->GetGroupDataForEdit(); }
  EyeDisplayTypeAttribute& EyeSettings() {
    bool created = false;
    EyeDisplayTypeAttribute* eye = nullptr;
    // The settings are edited under id -1 and not under the id of a curve.
    DocI().GetDocAttribServer().GetAttribForEdit(created, &eye, -1);
    return *eye;
  }
  TestEyeCurve& Join(long sourceID) {
    auto* source = const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(sourceID));
    // Ids run from 500 in joining order, so the first curve is 500 and the second 501. The grid
    // drawing's 4000 stays clear of them.
    const long drawingID = 500 + static_cast<long>(m_curves.size());
    m_curves.push_back(std::make_unique<TestEyeCurve>(drawingID, source, &DocI()));
    m_group->AddCurve(m_curves.back().get());
    // The reference stays valid when more curves join, since the vector holds pointers and moves
    // only those.
    return *m_curves.back();
  }
  // A transient PRBS eye of the trace, with the host's period.
  TestEyeCurve& AddTransient(long traceID, double amplitude = 1.0) {
    return Join(AddTransientSource(traceID, amplitude));
  }
  // Its curve source's id.
  long AddTransientSource(long traceID, double amplitude = 1.0, double noise = 0.0) {
    FakePlotOwner::Trace& trace = m_owner.AddTrace(traceID, L"t");
    // Key 1 matches the number passed after traceID below, and the period is the one the waveform
    // is generated with, so the host's period fits the data.
    trace.eyePeriods[1] = {kEyeUI, 0.0};
    std::vector<double> x, y;
    EyeWaveform::GeneratePRBS(127, 40, noise, 0.0, kEyeUI, x, y);
    // Scaling comes after the noise has been added, so an amplitude of 0.5 halves the noise as
    // well as the signal.
    for (double& v : y) v *= amplitude;
    return m_plot->AddEyeTrace(L"t1", L"y", L"t2", static_cast<unsigned>(x.size()), x.begin(),
                               y.begin(), Units::kVolt, kEyeY1, 0, false, 0, 0.0, traceID, 1, false,
                               nullptr);
  }
  TestEyeCurve& AddPMF(long traceID, const PMFGrid& g) { return Join(AddPMFSource(traceID, g)); }
  long AddPMFSource(long traceID, const PMFGrid& g) {
    m_owner.AddTrace(traceID, L"t");
    return m_plot->AddEyePMFTrace(
        L"a", L"eye", L"b", g.x.begin(), static_cast<unsigned>(g.x.size()), g.y.begin(),
        static_cast<unsigned>(g.y.size()), g.p.begin(), static_cast<unsigned>(g.p.size()),
        Units::kVolt, kEyeY1, 0, traceID, 1, nullptr);
  }
  // A view laid out over the grid rectangle `rect` (pixels).
  void AddView(const RECT& rect) {
    m_server = std::make_unique<PlotAttributeServer>(&DocI().GetAttributeManager(), kViewID);
    m_context = std::make_unique<EyeScreenContext>(kViewID, m_server.get());
    m_subViews.Add(kViewID);
    auto drawing = std::make_unique<SampleDrawing>(4000, m_group->GetGridSource(), &DocI(),
                                                   SampleDrawing::Kind::kOther);
    // The raw pointer is taken before the drawing is moved into the manager, which owns it from
    // then on.
    m_gridDrawing = drawing.get();
    ScopedSamplePlotKind::LastManager()->AddDrawingForSource(std::move(drawing));
    auto* layout = new BasicLayoutAttribute();
    layout->SetLayoutRect(rect);
    // The layout is stored under the grid drawing's id, 4000. The two numbers have to stay equal
    // for the rectangle to belong to that drawing.
    m_server->SetAttrib(layout, 4000);
  }
  long VelDebugCount(const wchar_t* text) {
    long n = 0;
    // Counts entries whose whole text equals the argument; a partial match adds 0.
    for (const auto& e : diag::VelDebugLog::Entries()) n += e.text == text;
    return n;
  }

  // A host command whose change record carries the owner's flag bits and axis flag bits.
  void RunCommand(long owner, std::vector<std::size_t> ownerBits,
                  std::vector<std::pair<long, std::size_t>> axisBits = {}) {
    // The braces are needed: with parentheses this line would declare a function, not a command.
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    for (std::size_t bit : ownerBits) record->SetOwnerChangeFlag(owner, bit);
    for (const auto& [id, bit] : axisBits) record->RecordEditedAxisWithFlag(id, owner, bit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    // Both calls get the same command, the display type update first and the synchronisation after
    // it.
    m_group->UpdateForDisplayType(&command);
    m_group->Synchronize(&command);
  }
  int Links(long id, char op) {
    int n = 0;
    // Both the operation and the source id have to match, so repeated links of one source are
    // counted each time.
    for (const auto& [logged, loggedID] : m_manager->m_log) n += logged == op && loggedID == id;
    return n;
  }

  // The members are declared so that plain destruction, which runs backwards, also ends the
  // context before the server, and the group before the curves, sub-views and manager.
  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<EyeLinkRecorder> m_manager;
  FakeSubViews m_subViews;
  std::vector<std::unique_ptr<TestEyeCurve>> m_curves;
  std::unique_ptr<EyeDiagramEyeCurveGroup> m_group;
  std::unique_ptr<PlotAttributeServer> m_server;
  std::unique_ptr<EyeScreenContext> m_context;
  const IPlotDrawing* m_gridDrawing = nullptr;
};

}  // namespace eye_test
