// Drops the text caches of cairo and fontconfig after the last test, so the leak checker sees
// only what the code under test leaks.
#include <gtest/gtest.h>

#include "kxvistools/raster/vgl_CairoText.h"

namespace {
class SceneEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { vgl_ReleaseFontCaches(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SceneEnvironment);
}  // namespace
