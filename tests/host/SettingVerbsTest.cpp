// Every verb that sets a stored setting takes the number in the setting's one range, the range
// its property row and the saved-file reader take it in: one past either end stops the line and
// names that range, so no verb keeps a value that the next load would repair. What the plot
// checks as a caller's error (a scale on a digital plot's or a polar chart's axes, copying a
// trace it does not have) is refused first as well.
#include <gtest/gtest.h>

#include <string>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace {

// A rectangular plot P with one trace, a polar chart Q, a data table T and a digital plot D,
// then the line.
std::string WithEveryKindOfSetting(const std::string& line) {
  return "create P\ninit P 1 320 240\nadd-trace P 1 1 real Continuous gen 10\n"
         "create Q\ninit Q 2 200 200\nadd-trace Q 1 1 complex Continuous gen 10 0.5\n"
         "create T\ninit T 25 320 240\nadd-trace T 1 1 real Continuous gen 10\n"
         "create D\ninit D 24 320 240\nadd-signal D int 3 0 2 0,5,5,12\n" +
         line + "\n";
}

TEST(SettingVerbs, ANumberOutsideTheSettingsRangeIsRefusedWithThatRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"eye-set P overlay 100001", "N must be a whole number from 1 to 100000, not '100001'"},
      {"eye-curve P 1 1 colors 251", "N must be a whole number from 1 to 250"},
      {"trace-style P 1 1 0 0", "WIDTH must be a whole number from 1 to 100, not '0'"},
      {"translate-curve P 1 1 101 0x00000000", "WIDTH must be a whole number from 1 to 100"},
      {"accumulate P on 0", "DEPTH must be a whole number from 1 to 1000, not '0'"},
      {"axis P Y1 format decimal 101 2", "W must be a whole number from 0 to 100"},
      {"axis P Y1 format decimal 8 101", "P must be a whole number from 0 to 100"},
      {"angle-axis Q major 361", "N must be a whole number from 4 to 360"},
      {"angle-axis Q minor 1", "N must be a whole number from 2 to 100"},
      {"angle-axis Q format 101 2", "W must be a whole number from 0 to 100"},
      {"table-settings T rows-per-page 10001", "N must be a whole number from 1 to 10000"},
      {"table-column T 1 1 format decimal 8 101", "P must be a whole number from 0 to 100"},
      // Settings saved by name take the indexes of their names; an axis takes a unit of the
      // unit table.
      {"plot-defaults 3 on on on", "DOCK must be a whole number from 0 to 2, not '3'"},
      {"trace-style P 1 1 9 2", "STYLE must be a whole number from 0 to 8, not '9'"},
      {"axis P X view-window 3", "MODE must be a whole number from 0 to 2, not '3'"},
      {"axis P Y1 units 1000", "no unit has the code 1000"},
      {"axis D Y1 scale log", "'D' is a digital plot: its axes are linear only"},
      {"axis D X log", "'D' is a digital plot: its axes are linear only"},
      {"axis D X linear", "'D' is a digital plot: its axes are linear, with no scale to set"},
      {"axis D Y1 scale linear", "'D' is a digital plot: its axes are linear, with no scale"},
      // A polar chart's axes have no scale and no view window.
      {"axis Q 1 log", "'Q' is a polar chart: its axes have no scale to set"},
      {"axis Q 0 linear", "'Q' is a polar chart: its axes have no scale to set"},
      {"axis Q Y1 scale log", "'Q' is a polar chart: its axes have no scale to set"},
      {"axis Q X view-window 1 5", "'Q' is a polar chart: its axes have no view window to set"},
      {"copy-traces P copy.blk 1 7", "plot 'P' has no trace 7"},
  };
  TempDir dir("setting-verbs");
  for (const auto& [line, message] : cases) {
    const PlothostResult r = RunScenarioText(dir, WithEveryKindOfSetting(line));
    EXPECT_EQ(r.exit, 1) << line;
    EXPECT_NE(r.err.find(message), std::string::npos) << line << "\n" << r.err;
  }
}

}  // namespace
