#pragma once
// The base of every fixture whose tests touch process-wide state: all registered resets
// (TestStateResets) run before and after each test, so nothing leaks from one to the next.
// A fixture that adds set-up of its own calls these first in SetUp and last in TearDown.
#include <gtest/gtest.h>

#include "support/TestStateResets.h"

class ProcessStateTest : public ::testing::Test {
 protected:
  void SetUp() override { TestStateResets::RunAll(); }
  void TearDown() override { TestStateResets::RunAll(); }
};
