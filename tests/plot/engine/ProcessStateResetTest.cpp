// The one reset list, seen from the suite that reaches every library: state left behind in any
// of them is put back by the resets ProcessStateTest runs.
#include <gtest/gtest.h>

#include "PlotTestFixture.h"
#include "document/PlotModuleState.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/units/Units.h"
#include "kxface/app/KxfaceDll.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/registry/RegistryStore.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "kxscene/app/KxsceneDll.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "mfc/app/ModuleState.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/IPlotFactory.h"
#include "support/TestStateResets.h"
#include "win32/WinInput.h"

namespace {

using ProcessStateResets = PlotModuleTest;

// The test works in three steps: change something in every library, run the reset list once, then
// check each item. A new piece of process-wide state needs both a change above the reset and a
// check below it, because a check without the change would pass even if no reset existed.
TEST_F(ProcessStateResets, EveryLibrarysStateLeftBehindIsPutBack) {
  // The plot module.
  Factory().SetRegistryRoot(L"Software\\Left\\Behind");
  // Null makers are enough, since kind 77 is only looked up here and no plot of that kind is
  // built.
  const PlotKindMakers makers{nullptr, nullptr};
  SetPlotKindOverride(77, &makers);
  // The 3D view library, the UI resources library and the desktop library.
  VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
  InitKxsceneDll();
  InitKxfacekitDLL(nullptr);
  InitKxfaceDLL(3);
  SetGlobalIDesktop(nullptr);
  RegistryStore::SetFolder("/left/behind");
  // The post-processing library.
  postp::EnumTypeRegistry::Register(7, postp::EnumTypeInfo(AString(L"State")));
  DoubleColumn column;
  { FileColumnManager::LoadAndOptionallyUnloadCtxt scope(column); }
  // Confirms that the load was really counted. Otherwise the zero expected at the end would prove
  // nothing about the reset.
  ASSERT_GT(FileColumnManager::GetNumLoads(), 0u);
  // The MFC stand-in and Win32.
  ModalDriver::QueueMessageBoxAnswer(IDOK);
  AfxSetModuleState(AfxGetStaticModuleState());
  SetKeyDown(VK_CONTROL, true);
  // The core library.
  Units::SetDefaultDoubleFormat(L"%8.3f");
  SetGlobalIMessageManager(nullptr);
  // The scope is left open on purpose, so the reset has to drop it for OpenScopes to return to 0.
  IMemoryTimeProfiler::Instance().BeginScope(L"Left::Behind");
  VelDebug(0, 0, L"left behind");
  // The recorded failure is part of the state left behind; unless the sink is emptied, the last
  // check of this test sees it.
  KX_FAIL("Left behind by an earlier test");

  TestStateResets::RunAll();

  EXPECT_TRUE(GetPlotRegistryRoot().empty());
  EXPECT_EQ(FindPlotKind(77), nullptr);
  EXPECT_EQ(&VKIFontMetrics::Current(), &VKIFontMetrics::Real());
  EXPECT_EQ(GetKxsceneInitCount(), 0);
  EXPECT_EQ(GetKxfacekitInitCount(), 0);
  EXPECT_EQ(GetKxfaceInitCount(), 0);
  EXPECT_NE(GetGlobalIDesktop(), nullptr);
  // The store appends registry.txt to its folder, so the full path is compared, not the folder set
  // above.
  EXPECT_NE(RegistryStore::FilePath(), "/left/behind/registry.txt");
  EXPECT_EQ(postp::EnumTypeRegistry::Find(7, AString(L"State")), nullptr);
  EXPECT_EQ(FileColumnManager::GetNumLoads(), 0u);
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  EXPECT_TRUE(Units::GetDefaultDoubleFormat().empty());
  // The global was set to null above. The reset must install the recording manager again, not just
  // leave some non-null pointer, because other tests read their messages from it.
  EXPECT_EQ(GetGlobalIMessageManager(), &GetRecordingMessageManager());
  EXPECT_EQ(diag::MemoryTimeProfiler::Recorder().OpenScopes(), 0u);
  EXPECT_TRUE(diag::VelDebugLog::Entries().empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

}  // namespace
