#include "PlotTestFixture.h"

#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxface/desktop/CDesktop.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CRect.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/PlotDoc.h"
#include "plot/PlotModuleState.h"

void PlotModuleTest::SetUp() {
  diag::AssertSink::Reset();
  ResetPlotModuleStateForTests();
  ResetKxfacekitDLLForTests();
  ResetGlobalIDesktop();
  ResetGlobalIMessageManager();
  ModalDriver::Reset();
  AfxResetModuleStateForTests();
  m_parent = std::make_unique<CWnd>();
  ASSERT_TRUE(m_parent->CreateEx(0, nullptr, "Host", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                                 0, nullptr));
}

void PlotModuleTest::TearDown() {
  m_parent.reset();
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
}

IPlotFactory& PlotModuleTest::Factory() {
  IPlotFactory* factory = KxDllGetFactoryInterface();
  if (!factory) throw std::runtime_error("no factory");
  return *factory;
}

std::unique_ptr<IPlotWrapperV2> PlotModuleTest::CreatePlot(IPlotOwner* owner) {
  return Factory().CreatePlot(owner, &m_viewDefaults, &m_customizer);
}

PlotDoc& PlotModuleTest::Doc(IPlotWrapperV2& plot) { return dynamic_cast<PlotDoc&>(plot); }
