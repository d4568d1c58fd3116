#pragma once
// Tests of the stored plot defaults: each test gets its own registry folder, an empty registry
// root and fresh process-wide defaults objects.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "kxcore/diag/AssertSink.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/PlotModuleState.h"
#include "attributes/PlotUserAttributeManager.h"
#include "properties/PlotV2Registry.h"

class StoredDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/plot-defaults-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
    RegistryStore::SetFolder(m_dir);
    ResetPlotModuleStateForTests();
    ResetDefaults();
    diag::AssertSink::Reset();
  }
  void TearDown() override {
    ResetDefaults();
    RegistryStore::Reset();
    std::filesystem::remove_all(m_dir);
    diag::AssertSink::Reset();
  }
  static void ResetDefaults() {
    PlotUserAttributeManager::ResetForTests();
    PlotV2Registry::ResetForTests();
  }
  static PlotV2Registry& Registry() { return PlotV2Registry::Instance(); }
  // Direct access to the stored values, below the root of the plot defaults.
  static RegistryAccess Raw() { return RegistryAccess(L"Report2D\\VelPlot"); }

  std::string m_dir;
};
