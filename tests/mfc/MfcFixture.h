#pragma once
// Resets the process-wide Win32 and MFC state around each test, and gives the application
// state a resource module of the test's own.
#include <gtest/gtest.h>

#include "mfc/Afx.h"
#include "win32/Win32State.h"

class MfcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWin32State();
    ModalDriver::Reset();
    AfxResetModuleStateForTests();
    m_prevRes = AfxGetAppModuleState()->m_hCurrentResourceHandle;
    AfxGetAppModuleState()->m_hCurrentResourceHandle = m_res.Handle();
    m_windows = CWnd::GetLiveWindowCount();
    m_menus = CMenu::GetLiveMenuCount();
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::PendingCount(), 0u) << "handlers queued but never used";
    EXPECT_EQ(CWnd::GetLiveWindowCount(), m_windows) << "windows left alive";
    EXPECT_EQ(CMenu::GetLiveMenuCount(), m_menus) << "menus left alive";
    AfxGetAppModuleState()->m_hCurrentResourceHandle = m_prevRes;
    ModalDriver::Reset();
    AfxResetModuleStateForTests();
    ResetWin32State();
  }

  ResourceModule m_res{"test"};

 private:
  HINSTANCE m_prevRes = nullptr;
  int m_windows = 0;
  int m_menus = 0;
};
