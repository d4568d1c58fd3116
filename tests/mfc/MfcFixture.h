#pragma once
// Resets the process-wide state around each test, checks that a test leaves no window, menu or
// queued modal answer behind, and gives the application state a resource module of its own.
#include <gtest/gtest.h>

#include "mfc/Afx.h"
#include "support/ProcessStateTest.h"

class MfcTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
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
    ProcessStateTest::TearDown();
  }

  ResourceModule m_res{"test"};

 private:
  HINSTANCE m_prevRes = nullptr;
  int m_windows = 0;
  int m_menus = 0;
};
