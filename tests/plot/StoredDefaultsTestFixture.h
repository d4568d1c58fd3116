#pragma once
// Tests of the stored plot defaults: each test gets its own registry folder, an empty registry
// root and fresh process-wide defaults objects.
#include <gtest/gtest.h>

#include <string>

#include "attributes/PlotUserAttributeManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/PlotAttributeManager.h"
#include "properties/PlotV2Registry.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

// The plot-wide attribute of class T that a new plot answers: never an explicit one.
template <class T>
const T* PlotWide(const PlotAttributeManager& manager) {
  const T* found = nullptr;
  bool isExplicit = true;
  manager.GetDocAttrib(&found, id::invalidID, isExplicit);
  EXPECT_FALSE(isExplicit);
  return found;
}

class StoredDefaultsTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_dir);
  }
  // Forgets the defaults objects, as a new process would start; the registry stays.
  static void ResetDefaults() {
    PlotUserAttributeManager::ResetForTests();
    PlotV2Registry::ResetForTests();
  }
  static PlotV2Registry& Registry() { return PlotV2Registry::Instance(); }
  // Direct access to the stored values, below the root of the plot defaults.
  static RegistryAccess Raw() { return RegistryAccess(L"Report2D\\VelPlot"); }

  TempDir m_folder{"plot-defaults"};
  std::string m_dir = m_folder.String();
};
