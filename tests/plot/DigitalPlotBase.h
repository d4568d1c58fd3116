#pragma once
// A digital waveform plot (type 24) at 800 x 600 of the kind whose manager is Manager and whose
// view is View, with the helpers every digital plot test shares: records and integer signals
// linked under a parent, a paint, an item's drawing and the x-markers. Each host command is
// applied and synchronised as the host does. A kind that needs something before the plot is
// made, or after it is closed, says so in BeforeCreatePlot and AfterClosePlot.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"

template <class Manager, class View>
class DigitalPlotBase : public PlotModuleTest {
 protected:
  static constexpr long kTrace = 3;
  static constexpr long kVar = 0;
  static constexpr int kWindowHeight = 600;

  void SetUp() override {
    PlotModuleTest::SetUp();
    BeforeCreatePlot();
    m_owner.AddTrace(kTrace, L"T");
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 800, kWindowHeight);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 24, "D", nullptr, &size));
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) TheDoc().DoUpdate(&cmd);
      TheDoc().DoSynchronize(&cmd);
    });
    m_digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    m_manager = dynamic_cast<Manager*>(TheDoc().GetDisplayTypeManager());
    ASSERT_TRUE(m_digital && m_manager);
    m_view = dynamic_cast<View*>(TheDoc().GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    m_owner.GetCommandProcessor().Clear();
    m_plot.reset();
    AfterClosePlot();
    PlotModuleTest::TearDown();
  }
  virtual void BeforeCreatePlot() {}
  virtual void AfterClosePlot() {}

  PlotDoc& TheDoc() { return Doc(*m_plot); }
  long Record(long item, long parent = id::invalidID) {
    return m_digital->AddDigitalRecordTrace(L"R" + std::to_wstring(item), L"y", L"", kTrace, kVar,
                                            nullptr, item, parent, 0, false);
  }
  long Ints(long item, long parent, const std::vector<double>& x, const std::vector<int>& v) {
    return m_digital->AddIntDigitalSignalTrace(
        L"", L"s" + std::to_wstring(item), L"", static_cast<unsigned>(x.size()), x.begin(),
        v.begin(), kTrace, kVar, nullptr, item, parent, 0, false, false);
  }
  void Sync() { m_plot->UpdatePlot(true, nullptr); }
  // A paint makes the view's sub-view controllers and registers the probe points.
  void Paint() {
    IDraw3DDevice* screen = static_cast<IPlotRefreshContext&>(*m_view).GetScreenDevice();
    m_view->DrawBackground(screen);
    m_view->RefreshTo(screen);
  }
  IPlotDrawing* DrawingOf(long sourceID) {
    std::list<IPlotDrawing*> drawings;
    m_manager->GetDrawingsForEdit(sourceID, drawings);
    return drawings.empty() ? nullptr : drawings.front();
  }
  XMarkerMgr& XMarkers() { return TheDoc().GetDisplayDataManager().GetXMarkerMgrForEdit(); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  IPlotWrapperDigitalExtension* m_digital = nullptr;
  Manager* m_manager = nullptr;
  View* m_view = nullptr;
};
