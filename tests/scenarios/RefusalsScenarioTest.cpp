// Input a user can give that a plot cannot show is refused with a message, or shown as far as
// it fits, and never fires an internal check (the runs fail on any): every form of data the host
// can add on every plot type (drawn, or refused with message 45195; an eye diagram takes a
// waveform only with the unit interval its owner gives, 45193 otherwise), windows too small or
// too thin for a layout, the pointer below the view, a hidden grid under an x-marker, a stacked
// plot's marker whose trace was deleted, and a delta between free markers of other units.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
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
// paints what fits, the view it drew answers its layout, and the pointer below the view finds
// nothing.
TEST_F(RefusalsScenarioTest, WindowsTooSmallPaintWhatFits) {
  // The kinds whose layouts once reported such windows, each with its data.
  const std::pair<int, const char*> kinds[] = {
      {1, "add-trace P 1 1 real Continuous gen 20"},
      {5, "add-eye P 1 1 gen prbs 8 8 0 0"},
      {20, "add-trace P 1 1 complex Continuous gen 20 0.5"},
      {21, "add-trace P 1 1 real Continuous gen 20\nadd-trace P 2 1 real Continuous gen 20 2"},
      {24, "add-signal P int 1 0 1 0,1,2,1\nadd-xmarker P X1 1"},
      {25, "add-trace P 1 1 real Continuous gen 20"},
      {26, "add-eye-pmf P 1 1 gen 8 8"},
  };
  // Very wide and low, very narrow and high, and tiny: a docked legend leaves the rows no room.
  const std::pair<int, int> sizes[] = {{3000, 8}, {30, 200}, {10, 10}, {2, 2}, {1, 20}};
  for (const auto& [type, add] : kinds) {
    for (const auto& [width, height] : sizes) {
      const std::string w = std::to_string(width), h = std::to_string(height);
      const std::string text =
          "create P\ninit P " + std::to_string(type) + " " + w + " " + h + "\n" + add +
          "\nrender P p.png\nlayout P\ncoords P 0 0\nmouse P move " + std::to_string(width / 2) +
          " " + std::to_string(height + 60) + "\ndestroy P\n";
      SCOPED_TRACE(std::to_string(type) + " " + w + "x" + h);
      m_log.str("");
      if (Run("small", text)) continue;
      // The host refuses to point at an eye whose grid is under 2 x 2 pixels (the plot takes
      // it as its caller's error): that refusal, with its message, is the one stop allowed.
      EXPECT_TRUE(type == 5 || type == 26) << m_log.str();
      EXPECT_NE(m_log.str().find("too small to point at (it needs 2x2)"), std::string::npos)
          << m_log.str();
      Run("drop", "destroy P\n");
    }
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

// Pointing at a polar, radiation-pattern, Smith or Smith-contour chart before any data, before
// and after a paint, reads nothing out.
TEST_F(RefusalsScenarioTest, PointingAtAnEmptyChartReadsNothingOut) {
  for (int type : {2, 3, 4, 8}) {
    SCOPED_TRACE(type);
    m_log.str("");
    ASSERT_TRUE(Run("empty", "create P\ninit P " + std::to_string(type) +
                                 " 300 200\ncoords P 150 100\nreadout P 150 100\n"
                                 "render P p.png\ncoords P 150 100\nreadout P 150 100\n"
                                 "destroy P\n"))
        << m_log.str();
    EXPECT_NE(m_log.str().find("coords P 150 100: no read-out"), std::string::npos);
  }
}

// The trace types a kind cannot draw with the data given: a phase plane anywhere, a figure
// type without figures or figures without one, and on a polar chart anything but points,
// lines and sticks from the centre.
bool Drawn(int plotType, int traceType, const std::string& form) {
  if (traceType == 9) return false;
  const bool figureType = traceType >= 10 && traceType <= 12;
  if ((form == "circle") != figureType) return false;
  if (form == "circle" || (plotType != 2 && plotType != 3 && plotType != 4)) return true;
  return traceType == 0 || traceType == 1 || traceType == 4;
}

TEST_F(RefusalsScenarioTest, TraceTypesAKindCannotDrawAreRefusedWithTheDataKindMessage) {
  const char* const forms[] = {"real", "complex", "circle"};
  for (int type : kPlotTypes) {
    SCOPED_TRACE(type);
    m_log.str("");
    std::string text = "create P\ninit P " + std::to_string(type) + " 200 150\n";
    int trace = 0;
    for (const char* form : forms)
      for (int traceType = 0; traceType <= 13; ++traceType)
        text += "add-trace P " + std::to_string(++trace) + " 1 " + form + " " +
                std::to_string(traceType) + " gen 4\n";
    text += "render P p.png\nmessages\ndestroy P\n";
    ASSERT_TRUE(Run("types", text)) << m_log.str();
    trace = 0;
    for (const std::string form : forms) {
      for (int traceType = 0; traceType <= 13; ++traceType) {
        ++trace;
        SCOPED_TRACE(form + " " + std::to_string(traceType));
        const std::string data = form == "circle" ? "circles" : form;
        // Refused for the data alone; a real trace on an eye diagram lacks its unit interval.
        if (Refused(type, data) || (type == 5 && form == "real")) continue;
        const bool refused = Posted(m_log.str(), 45195, trace, ", " + std::to_string(type) + ", ");
        EXPECT_EQ(refused, !Drawn(type, traceType, form)) << m_log.str();
      }
    }
  }
}

// Data of another kind than a trace's curve holds is refused with a message naming the kind
// held and the kind given; the curve keeps its data.
TEST_F(RefusalsScenarioTest, DataOfAnotherKindThanTheCurveHoldsIsRefused) {
  struct Case {
    int plotType;
    const char* first;
    const char* second;
    const char* kinds;  // held, given
  };
  const Case cases[] = {
      {1, "add-trace P 1 1 real Continuous gen 40", "update-trace P 1 1 circle CircData gen 4",
       "real, geometric"},
      {1, "add-trace P 1 1 circle CircData gen 4", "update-trace P 1 1 real Continuous gen 40",
       "geometric, real"},
      {7, "add-contour P 1 1 1 -1 0.2 gen 8 8", "update-trace P 1 1 real Continuous gen 4",
       "contour graph, real"},
      // A contour update of a real curve is the host's own refusal (the plot checks its caller
      // there): host/plothost/scenarios/contour-update-other-kind.scn.
      {1, "add-contour P 1 1 1 -1 0.2 gen 8 8", "add-eye-pmf P 1 1 gen 8 8",
       "contour graph, probability grid"},
      {1, "add-eye-pmf P 1 1 gen 8 8", "update-trace P 1 1 real Continuous gen 4",
       "probability grid, real"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    m_log.str("");
    ASSERT_TRUE(Run("held", "create P\ninit P " + std::to_string(c.plotType) + " 200 150\n" +
                                c.first + "\n" + c.second + "\nrender P p.png\nmessages\n" +
                                "destroy P\n"))
        << m_log.str();
    EXPECT_TRUE(Posted(m_log.str(), 45171, 1, ", 1, " + std::string(c.kinds) + "]")) << m_log.str();
    EXPECT_NE(m_log.str().find("source id -1"), std::string::npos) << m_log.str();
  }
}

// The plots of one report share its curves' source ids: data of another kind than the report
// holds for a trace's curve, in another plot, is refused as one plot alone refuses it, without a
// source id, and both plots draw what they hold.
TEST_F(RefusalsScenarioTest, DataOfAnotherKindThanTheReportHoldsIsRefused) {
  struct Case {
    int type;  // the plot type of the report's plots P and Q
    const char* addP;
    const char* addQ;
    const char* kinds;  // held, given
  };
  const Case cases[] = {
      {1, "add-trace P 1 1 complex Continuous gen 40", "add-eye-pmf Q 1 1 gen 3 20",
       "complex, probability grid"},
      {1, "add-eye-pmf P 1 1 gen 8 8", "add-trace Q 1 1 real Continuous gen 40",
       "probability grid, real"},
      {6, "add-eye-pmf P 1 1 gen 8 8", "update-trace Q 1 1 real Continuous gen 40",
       "probability grid, real"},
      {7, "add-contour P 1 1 1 -1 0.2 gen 8 8", "add-trace Q 1 1 complex Continuous gen 40",
       "contour graph, complex"},
      {8, "add-trace P 1 1 complex Continuous gen 40", "add-contour Q 1 1 1 -1 0.2 gen 8 8",
       "complex, contour graph"},
      {1, "add-trace P 1 1 circle CircData gen 4", "add-eye Q 1 1 gen prbs 8 8 0 0",
       "geometric, real"},
      {6, "add-contour P 1 1 1 -1 0.2 gen 8 8", "update-eye-pmf Q 1 1 gen 8 8",
       "contour graph, probability grid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addQ);
    m_log.str("");
    const std::string type = std::to_string(c.type);
    ASSERT_TRUE(Run("shared-held", "create P shared R\ncreate Q shared R\ninit P " + type +
                                       " 200 150\ninit Q " + type + " 200 150\n" + c.addP + "\n" +
                                       c.addQ + "\nmessages\nrender P p.png\n" +
                                       "render Q q.png\ncurves Q\ndestroy P\ndestroy Q\n"))
        << m_log.str();
    EXPECT_TRUE(Posted(m_log.str(), 45171, 1, ", 1, " + std::string(c.kinds) + "]")) << m_log.str();
    EXPECT_NE(m_log.str().find("source id -1"), std::string::npos) << m_log.str();
  }
}

// A report's owner answers one plot type for all its plots, and the kinds read their own type
// from it: a plot of another type than the report's plots is refused before the module is
// asked, and the report's plot goes on as it was.
TEST_F(RefusalsScenarioTest, APlotOfAnotherTypeThanItsReportIsRefused) {
  const std::pair<int, int> pairs[] = {{1, 24}, {24, 1}, {5, 26}, {26, 5}, {24, 25}, {8, 4}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
    m_log.str("");
    EXPECT_FALSE(Run("shared-type", "create P shared R\ncreate Q shared R\ninit P " +
                                        std::to_string(first) + " 200 150\ninit Q " +
                                        std::to_string(second) + " 200 150\n"));
    EXPECT_NE(m_log.str().find("plot 'P' of its report is of plot type " + std::to_string(first) +
                               ": the plots of a report are of one " + "plot type"),
              std::string::npos)
        << m_log.str();
    EXPECT_TRUE(Run("shared-type-after",
                    "add-trace P 1 1 real Continuous gen 40\nrender P p.png\n"
                    "destroy P\ndestroy Q\n"))
        << m_log.str();
  }
}

// A characteristic on a real trace of a plot of complex curves (or of a radiation pattern) is
// measured on what the plot draws, an eye waveform (whose trace has no sweep of the owner's)
// along its own times; on figures, digital signals, contour graphs and probability grids (but
// for a statistical eye's eye measurements) it has no value, and a message says so.
TEST_F(RefusalsScenarioTest, CharacteristicsAreMeasuredOnWhatIsDrawnOrSaidToHaveNoValue) {
  const char* const real = "add-trace P 1 1 real Continuous gen 40";
  const char* const eye = "add-eye P 1 1 gen prbs 8 8 0 0";
  const std::tuple<int, const char*, const char*> measured[] = {
      {2, real, "0.999"},  {3, real, "0.997"}, {20, real, "-0.006"},
      {23, real, "0.999"}, {2, eye, "1"},      {23, eye, "1"}};
  for (const auto& [type, add, value] : measured) {
    SCOPED_TRACE(std::to_string(type) + " " + add);
    m_log.str("");
    ASSERT_TRUE(Run("tc-real", "create P\ninit P " + std::to_string(type) + " 200 150\n" + add +
                                   "\ntc-add P Maximum full\ntcs P values\ndestroy P\n"))
        << m_log.str();
    EXPECT_NE(m_log.str().find("\"Trace 1\"=" + std::string(value)), std::string::npos)
        << m_log.str();
  }
  const std::pair<int, const char*> unmeasured[] = {
      {4, "add-trace P 1 1 circle CircData gen 4"},
      {1, "add-trace P 1 1 circle ArcData gen 4"},
      {21, "add-trace P 1 1 circle CircReg gen 4"},
      {1, "add-signal P int 1 0 1 0,1,2,1"},
      {7, "add-contour P 1 1 1 -1 0.2 gen 8 8"},
      {8, "add-contour P 1 1 1 -1 0.2 gen 8 8"},
      {26, "add-eye-pmf P 1 1 gen 8 8"},
  };
  for (const auto& [type, add] : unmeasured) {
    SCOPED_TRACE(add);
    m_log.str("");
    ASSERT_TRUE(Run("tc-none", "create P\ninit P " + std::to_string(type) + " 200 150\n" + add +
                                   "\ntc-add P Maximum full\ntcs P values\nrender P p.png\n"
                                   "destroy P\n"))
        << m_log.str();
    EXPECT_NE(m_log.str().find("message 45172 severity 1 group 15 [Maximum, "), std::string::npos)
        << m_log.str();
    EXPECT_NE(m_log.str().find("\"=-"), std::string::npos) << m_log.str();
  }
  // A statistical eye keeps its eye measurements.
  m_log.str("");
  ASSERT_TRUE(Run("tc-eye",
                  "create P\ninit P 26 200 150\nadd-eye-pmf P 1 1 gen 8 8\n"
                  "tc-add P EyeHeight full\ntcs P values\ndestroy P\n"))
      << m_log.str();
  EXPECT_EQ(m_log.str().find("message 45172"), std::string::npos) << m_log.str();
  EXPECT_NE(m_log.str().find("\"Trace 1\"=100.7353mV"), std::string::npos) << m_log.str();
}

// Host requests the plot cannot follow are refused before they reach the module: a scroller
// on a statistical eye, a contour verb on a digital plot, a camera for a sub-view the plot
// does not have; the translator's plain curve setting for a contour graph is refused by the
// module with its message.
TEST_F(RefusalsScenarioTest, RequestsForPartsAPlotDoesNotHaveAreRefused) {
  ASSERT_TRUE(Run("scroller",
                  "create P\ninit P 26 200 150\nadd-eye-pmf P 1 1 gen 8 8\n"
                  "scroller P show\nrender P p.png\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("scroller P show: refused (plot type 26 draws no scroller)"),
            std::string::npos);
  EXPECT_FALSE(Run("contour",
                   "create D\ninit D 24 200 150\nadd-signal D int 1 0 1 0,1\n"
                   "contour D 1\n"));
  EXPECT_FALSE(Run("camera", "create C\ninit C 1 200 150\ncamera C 99 0 1 0 1\n"));
  m_log.str("");
  ASSERT_TRUE(Run("translate",
                  "create T\ninit T 7 200 150\n"
                  "add-contour T 1 1 1 -1 0.2 gen 8 8\n"
                  "translate-curve T 1 1 3 0x000000FF\nrender T t.png\nmessages\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("set false"), std::string::npos);
  EXPECT_NE(m_log.str().find("message 45173 severity 1 group 15 [ContourCurveRenderAttribute"),
            std::string::npos);
}

// Ranges a manual axis cannot draw, subnormal or beyond single precision, through every verb and
// row that sets one: refused with the message of the ends, the range in force kept.
TEST_F(RefusalsScenarioTest, AxisRangesThatCannotBeDrawnAreRefused) {
  const char* const requests[] = {
      "axis P X range 1e-320 2e-320", "axis P 0 range 1e-320 2e-320 2 2",
      "axis P Y1 range -1e300 1e300", "axis P 1 range 1 1.00000001 2 2"};
  for (const char* request : requests) {
    SCOPED_TRACE(request);
    m_log.str("");
    ASSERT_TRUE(Run("range", std::string("create P\ninit P 1 200 150\n"
                                         "add-trace P 1 1 real Continuous gen 40\n") +
                                 request + "\nrender P p.png\nmessages\ndestroy P\n"))
        << m_log.str();
    EXPECT_NE(m_log.str().find("refused, the axis cannot draw that range"), std::string::npos);
    EXPECT_NE(m_log.str().find("message 45139 severity 1"), std::string::npos) << m_log.str();
  }
  // The Bode plot's logarithmic X axis by its Scaling row: a subnormal end is no value of the
  // row; the radiation pattern's rho range.
  m_log.str("");
  EXPECT_FALSE(Run("bode",
                   "create B\ninit B 20 300 200\nadd-trace B 1 1 complex Continuous gen "
                   "40\nselect B 17\nprop B Scaling \"Specify Min\" true\n"
                   "prop B Scaling Min 1e-320\n"));
  EXPECT_NE(m_log.str().find("'1e-320' is no value of row 'Min'"), std::string::npos)
      << m_log.str();
  for (const char* range : {"1e-320 2e-320", "1e-300 1.000000000000001e-300"}) {
    SCOPED_TRACE(range);
    EXPECT_FALSE(Run("rho", std::string("create R\ninit R 3 300 200\n"
                                        "add-trace R 1 1 complex Continuous gen 40\n"
                                        "rho R range ") +
                                range + "\n"));
  }
}

}  // namespace
