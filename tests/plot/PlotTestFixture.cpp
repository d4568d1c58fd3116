/*
 * Each test gets a visible 400 by 300 host window, made after the base set-up and destroyed before
 * the base tear-down.
 */
#include "PlotTestFixture.h"

#include "mfc/core/CRect.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/PlotDoc.h"

void PlotModuleTest::SetUp() {
  ProcessStateTest::SetUp();
  m_parent = std::make_unique<CWnd>();
  ASSERT_TRUE(m_parent->CreateEx(0, nullptr, "Host", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0,
                                 nullptr));
}

void PlotModuleTest::TearDown() {
  m_parent.reset();
  // Anything still queued in the modal driver fails the test here.
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
  ProcessStateTest::TearDown();
}

IPlotFactory& PlotModuleTest::Factory() {
  IPlotFactory* factory = KxDllGetFactoryInterface();
  if (!factory) throw std::runtime_error("no factory");
  return *factory;
}

std::unique_ptr<IPlotWrapperV2> PlotModuleTest::CreatePlot(IPlotOwner* owner) {
  return Factory().CreatePlot(owner, &m_viewDefaults, &m_customizer);
}

// The reference cast throws std::bad_cast if the wrapper is not a PlotDoc.
PlotDoc& PlotModuleTest::Doc(IPlotWrapperV2& plot) { return dynamic_cast<PlotDoc&>(plot); }
