// Every form of data the host can add, on every plot type: drawn, or refused with message 45195
// (the add answers -1), and never an internal check. An eye diagram takes a waveform only with
// the unit interval its owner gives (45193 otherwise), and the axes of the kinds that follow
// their data refuse a manual range (45194).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "InProcessRectangularTest.h"

namespace {

class WrongKindScenarioTest : public InProcessRectangularTest {};

struct DataForm {
  const char* name;
  const char* line;  // the add, of plot P
};

const DataForm kForms[] = {
    {"real", "add-trace P 1 1 real Continuous gen 12"},
    {"complex", "add-trace P 1 1 complex Continuous gen 12 0.5"},
    {"circles", "add-trace P 1 1 circle CircData gen 4"},
    {"regions", "add-trace P 1 1 circle CircReg gen 4"},
    {"arcs", "add-trace P 1 1 circle ArcData gen 4"},
    {"contour graph", "add-contour P 1 1 1 -1 0.25 gen 5 5"},
    {"transient eye", "add-eye P 1 1 gen prbs 8 8 0 0"},
    {"probability grid", "add-eye-pmf P 1 1 gen 8 8"},
    {"integer signal", "add-signal P int 1 0 1 0,1,2,1"},
    {"character signal", "add-signal P char 1 0 1 65,66,67"},
    {"enum signal", "owner-enum P 1 Level 0=low 1=high\nadd-signal P enum 1 0 1 0,1,0"},
    {"record", "add-record P bus 1 0 1"},
};

const int kPlotTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 23, 24, 25, 26};

// What each plot type refuses, by form name; every other form is drawn.
bool Refused(int type, const std::string& form) {
  const bool geometric = form == "circles" || form == "regions" || form == "arcs";
  const bool digital = form == "integer signal" || form == "character signal" ||
                       form == "enum signal" || form == "record";
  if (form == "contour graph") return type != 1 && type != 6 && type != 7 && type != 8;
  if (form == "probability grid") return type != 26;
  if (digital) return type != 24 && type != 25;
  if (type == 26) return true;
  if (form == "transient eye") return type == 4 || type == 20 || type == 25;
  if (form == "real") return type == 4;
  if (geometric) return type == 5 || type == 25;
  if (form == "complex") return type == 5;
  return false;
}

TEST_F(WrongKindScenarioTest, EveryFormOnEveryTypeIsDrawnOrRefusedWithItsMessage) {
  for (int type : kPlotTypes) {
    for (const DataForm& form : kForms) {
      SCOPED_TRACE(std::to_string(type) + " " + form.name);
      m_log.str("");
      const std::string text = "create P\ninit P " + std::to_string(type) + " 160 120\n" +
                               form.line + "\nrender P p.png\nmessages\ndestroy P\n";
      ASSERT_TRUE(Run("kinds", text)) << m_log.str();
      const bool refused = m_log.str().find("message 45195") != std::string::npos;
      EXPECT_EQ(refused, Refused(type, form.name)) << m_log.str();
      // A real trace added as such gives the eye diagram no unit interval.
      const bool noPeriod = m_log.str().find("message 45193") != std::string::npos;
      EXPECT_EQ(noPeriod, type == 5 && std::string(form.name) == "real") << m_log.str();
    }
  }
}

}  // namespace
