#pragma once
// Puts the module's and the platform's process-wide state back around each test, and gives
// plots a host window to live in.
#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "support/ProcessStateTest.h"

class PlotDoc;

class PlotModuleTest : public ProcessStateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  IPlotFactory& Factory();
  // A plot of the owner (or of none), as the host makes it.
  std::unique_ptr<IPlotWrapperV2> CreatePlot(IPlotOwner* owner);
  static PlotDoc& Doc(IPlotWrapperV2& plot);
  // The host window that plots are children of.
  CWnd& Parent() { return *m_parent; }

  FakePlotOwner m_owner;
  FakePlotViewDefaults m_viewDefaults;
  FakePlotRenderCustomizer m_customizer;

 private:
  std::unique_ptr<CWnd> m_parent;
};
