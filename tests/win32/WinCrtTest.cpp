// The C runtime's wide environment lookup reads the process environment as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "support/ProcessStateTest.h"
#include "support/ScopedEnvironment.h"
#include "win32/WinCrt.h"

namespace {

using WinCrtTest = ProcessStateTest;

TEST_F(WinCrtTest, WideEnvironmentValuesAreDecodedAndUnsetOnesAreNull) {
  {
    // The bytes C2 B5 encode U+00B5 and E2 82 AC encode U+20AC, so five bytes become two wide
    // characters.
    ScopedEnvironment set("PLOT_TEST_WIDE", std::string("0.35 \xC2\xB5V \xE2\x82\xAC"));
    const wchar_t* value = _wgetenv(L"PLOT_TEST_WIDE");
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(std::wstring(L"0.35 \u00B5V \u20AC"), value);
  }
  EXPECT_EQ(nullptr, _wgetenv(L"PLOT_TEST_WIDE"));
  // FF can't occur in UTF-8; the lookup is expected to keep such a byte as the character of the
  // same value, U+00FF, and not fail.
  ScopedEnvironment bad("PLOT_TEST_WIDE", std::string("a\xFF"));
  EXPECT_EQ(std::wstring(L"a\u00FF"), _wgetenv(L"PLOT_TEST_WIDE"));
  EXPECT_EQ(nullptr, _wgetenv(nullptr));
}

TEST_F(WinCrtTest, TheProcessStateResetPutsBackWhatAGuardLeft) {
  // Held by pointer so that no destructor runs at scope end and RestoreAll alone has to undo the
  // setting.
  auto* leaked = new ScopedEnvironment("PLOT_TEST_LEFT", std::string("1"));
  ASSERT_NE(nullptr, _wgetenv(L"PLOT_TEST_LEFT"));
  ScopedEnvironment::RestoreAll();
  EXPECT_EQ(nullptr, _wgetenv(L"PLOT_TEST_LEFT"));
  delete leaked;
}

}  // namespace
