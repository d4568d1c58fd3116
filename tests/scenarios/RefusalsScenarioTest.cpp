// Input a user can give that a plot cannot show is refused with a message, or shown as far as
// it fits, and never fires an internal check (the runs fail on any): every form of data the host
// can add on every plot type (drawn, or refused with message 45195; an eye diagram takes a
// waveform only with the unit interval its owner gives, 45193 otherwise), windows too small or
// too thin for a layout, the pointer below the view, a hidden grid under an x-marker, a stacked
// plot's marker whose trace was deleted, and a delta between free markers of other units.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "InProcessRectangularTest.h"

namespace {

class RefusalsScenarioTest : public InProcessRectangularTest {};

struct DataForm {
  const char* name;
  const char* line;  // the add to plot P, of trace T
};

const DataForm kForms[] = {
    {"real", "add-trace P T 1 real Continuous gen 12"},
    {"complex", "add-trace P T 1 complex Continuous gen 12 0.5"},
    {"circles", "add-trace P T 1 circle CircData gen 4"},
    {"regions", "add-trace P T 1 circle CircReg gen 4"},
    {"arcs", "add-trace P T 1 circle ArcData gen 4"},
    {"contour graph", "add-contour P T 1 1 -1 0.25 gen 5 5"},
    {"transient eye", "add-eye P T 1 gen prbs 8 8 0 0"},
    {"probability grid", "add-eye-pmf P T 1 gen 8 8"},
    {"integer signal", "add-signal P int T 0 1 0,1,2,1"},
    {"character signal", "add-signal P char T 0 1 65,66,67"},
    {"enum signal", "owner-enum P T Level 0=low 1=high\nadd-signal P enum T 0 1 0,1,0"},
};

const int kPlotTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 23, 24, 25, 26};

// What each plot type refuses, by form name; every other form is drawn.
bool Refused(int type, const std::string& form) {
  const bool geometric = form == "circles" || form == "regions" || form == "arcs";
  const bool digital =
      form == "integer signal" || form == "character signal" || form == "enum signal";
  if (form == "contour graph") return type != 1 && type != 6 && type != 7 && type != 8;
  // Rectangular plots hold probability grids and digital data, and draw nothing of them.
  if (form == "probability grid") return type != 26 && type != 1 && type != 6;
  if (digital) return type != 24 && type != 25 && type != 1 && type != 6;
  if (type == 26) return true;
  if (form == "transient eye") return type == 4 || type == 20 || type == 25;
  if (form == "real") return type == 4;
  if (geometric) return type == 5 || type == 25;
  if (form == "complex") return type == 5;
  return false;
}

// Whether the log holds the message with the arguments that begin so; the owner names a trace
// it knows "Trace N", one it does not "trace N".
bool Posted(const std::string& log, int id, int trace, const std::string& rest) {
  for (const char* name : {"Trace ", "trace "}) {
    const std::string text = "message " + std::to_string(id) + " severity 1 group 15 [" + name +
                             std::to_string(trace) + rest;
    if (log.find(text) != std::string::npos) return true;
  }
  return false;
}

// Each form as its own trace, all on one plot of each type, which is then painted.
TEST_F(RefusalsScenarioTest, EveryFormOnEveryTypeIsDrawnOrRefusedWithItsMessage) {
  for (int type : kPlotTypes) {
    SCOPED_TRACE(type);
    m_log.str("");
    std::string text = "create P\ninit P " + std::to_string(type) + " 200 150\n";
    for (std::size_t i = 0; i < std::size(kForms); ++i) {
      std::string line = kForms[i].line;
      const std::string id = " " + std::to_string(i + 1) + " ";
      for (std::size_t at = line.find(" T "); at != std::string::npos; at = line.find(" T ", at))
        line.replace(at, 3, id);
      text += line + "\n";
    }
    text += "render P p.png\nmessages\ndestroy P\n";
    ASSERT_TRUE(Run("kinds", text)) << m_log.str();
    for (std::size_t i = 0; i < std::size(kForms); ++i) {
      const std::string form = kForms[i].name;
      SCOPED_TRACE(form);
      const int id = static_cast<int>(i) + 1;
      EXPECT_EQ(Posted(m_log.str(), 45195, id, ", " + std::to_string(type) + ", "),
                Refused(type, form))
          << m_log.str();
      // A real trace added as such gives the eye diagram no unit interval.
      EXPECT_EQ(Posted(m_log.str(), 45193, id, ", 1]"), type == 5 && form == "real") << m_log.str();
    }
  }
}

// Every kind with its data, in windows smaller than a layout needs, and very thin ones: the plot
// paints what fits, and the pointer below the view finds nothing.
TEST_F(RefusalsScenarioTest, WindowsTooSmallPaintWhatFits) {
  // The kinds whose layouts once reported such windows, each with its data.
  const std::pair<int, const char*> kinds[] = {
      {1, "add-trace P 1 1 real Continuous gen 20"},
      {5, "add-eye P 1 1 gen prbs 8 8 0 0"},
      {20, "add-trace P 1 1 complex Continuous gen 20 0.5"},
      {24, "add-signal P int 1 0 1 0,1,2,1\nadd-xmarker P X1 1"},
      {25, "add-trace P 1 1 real Continuous gen 20"},
      {26, "add-eye-pmf P 1 1 gen 8 8"},
  };
  // Very wide and low, very narrow and high.
  const std::pair<int, int> sizes[] = {{3000, 8}, {30, 200}};
  for (const auto& [type, add] : kinds) {
    std::string text;
    for (const auto& [width, height] : sizes) {
      const std::string w = std::to_string(width), h = std::to_string(height);
      text += "create P\ninit P " + std::to_string(type) + " " + w + " " + h + "\n" + add +
              "\nrender P p.png\nmouse P move " + std::to_string(width / 2) + " " +
              std::to_string(height + 60) + "\ndestroy P\n";
    }
    SCOPED_TRACE(type);
    m_log.str("");
    ASSERT_TRUE(Run("small", text)) << m_log.str();
  }
}

TEST_F(RefusalsScenarioTest, EverydayStepsAroundMarkersFireNoCheck) {
  // The grid drawing hidden under an x-marker; the pointer and a probe below the view.
  ASSERT_TRUE(Run("hidden-grid",
                  "create P\ninit P 1 300 200\nadd-trace P 1 1 real Continuous gen 40\n"
                  "add-xmarker P X1 10\nhide P 13\nrender P a.png\nmouse P move 150 260\n"
                  "probe P 150 260\n"))
      << m_log.str();
  // A stacked plot's host deletes the trace a marker is on: the marker is hidden quietly.
  ASSERT_TRUE(Run("stacked-marker",
                  "create S\ninit S 21 400 300\nadd-trace S 1 1 real Continuous gen 40\n"
                  "add-trace S 2 1 real Continuous gen 40 2\n"
                  "add-marker S m1 \"Trace 2 : Cartesian\" 5\ndelete-trace S 2 1\n"
                  "render S s.png\n"))
      << m_log.str();
  // Free markers of other units (one placed before any data came has none) have no delta: the
  // pair is refused with the message that names them.
  m_log.str("");
  ASSERT_TRUE(Run("free-delta",
                  "create F\ninit F 1 300 200\nadd-delta-marker F a 1 2 b 3s 4\nmessages\n"
                  "add-delta-marker F c 1s 2 d 3s 4\nrender F f.png\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("message 45116 severity 1 group 15 [a, b]"), std::string::npos)
      << m_log.str();
  EXPECT_NE(m_log.str().find("add-delta-marker F: 0"), std::string::npos) << m_log.str();
}

}  // namespace
