// Rectangular plots driven through the host's scenario runner in-process, as a user changes
// their view or opens a damaged file: the curves are reduced again for every camera, the mouse
// zooms and pans in the 3D view library's modes, cameras that cannot be shown are refused on
// every path and the plot paints after each, data at the ends of the double range is drawn, and
// boxes keep their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GoldenImage.h"
#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/EViewWindowMode.h"
#include "plot/IPlotWrapperV2.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace {

class ViewScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  }
  // Runs the lines and answers what they printed; a line in error fails the test.
  std::string Run(const std::string& text) {
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    EXPECT_TRUE(runner.RunText("view.scn", text)) << log.str();
    return log.str();
  }
  // Runs the lines as a scenario in the output folder, beside copies of the files of
  // examples/ they read.
  std::string RunBeside(const std::vector<std::string>& examples, const std::string& text) {
    for (const std::string& file : examples) {
      const std::filesystem::path from =
          std::filesystem::path(buildpaths::SourceDir()) / "examples" / file;
      std::filesystem::copy_file(from, Out(from.filename().string()),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::ofstream(Out("view.scn"), std::ios::binary) << text;
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    EXPECT_TRUE(runner.RunFile(Out("view.scn"))) << log.str();
    return log.str();
  }
  std::string Out(const std::string& file) const { return m_out.String() + "/" + file; }
  // The bytes of a file the scenario wrote.
  std::string Written(const std::string& file) const {
    std::ostringstream text;
    text << std::ifstream(Out(file), std::ios::binary).rdbuf();
    return text.str();
  }
  // The first number of drawn points that a `curves` listing in the output gives after `from`.
  static int DrawnPoints(const std::string& output, std::size_t from = 0) {
    static const std::regex drawn(R"(([0-9]+) drawn point\(s\))");
    std::smatch m;
    const std::string rest = output.substr(from);
    return std::regex_search(rest, m, drawn) ? std::stoi(m[1]) : -1;
  }

  TempDir m_out;
  PlotHost m_host;
};

const char* const kMillion =
    "create R\n"
    "init R 1 640 480\n"
    "add-trace R 1 1 real Continuous gen 1000000\n"
    "refresh R\n";

// A zoom deep into a million samples shows the detail inside it, reduced from those samples:
// every way the camera changes builds the curves again.
TEST_F(ViewScenarioTest, EveryCameraChangeReducesTheCurvesAgainForTheNewView) {
  const std::string whole = Run(std::string(kMillion) + "curves R\n");
  const int wholeDrawn = DrawnPoints(whole);
  ASSERT_GT(wholeDrawn, 1000);
  struct Case {
    const char* change;
    bool zoomedIn;
  };
  const Case cases[] = {
      {"zoom R 0.5 0.5001 0 1\n", true},
      {"camera R 3 0.25 0.2501 0 1\n", true},
      {"command R 41004\n", false},  // Fit All
  };
  for (const Case& c : cases) {
    // Counted as drawn: the picture's layout may move the graph's edges, and the curve is
    // reduced again for the pixel columns it then has.
    const std::string out = Run(std::string(c.change) + "render R view.png\ncurves R\n");
    const int drawn = DrawnPoints(out);
    // 100 samples in the window: drawn whole; the whole range again: the full-view reduction.
    if (c.zoomedIn)
      EXPECT_LT(drawn, 200) << c.change << out;
    else
      EXPECT_EQ(drawn, wholeDrawn) << c.change << out;
  }
}

// The 3D view library's zoom and pan modes take the mouse: a band zooms into what it spans, a
// drag in pan mode moves the view, and each ends with the curves of the new view.
TEST_F(ViewScenarioTest, TheMouseZoomsAndPansInTheLibrarysModes) {
  Run(std::string(kMillion) + "render R before.png\n");
  // Two bands of ten pixels: a window of a few hundred samples.
  const std::string zoomed =
      Run("command R 41002\n"
          "mouse R down 300 40\nmouse R move 310 430\nmouse R up 310 430\n"
          "mouse R down 300 40\nmouse R move 310 430\nmouse R up 310 430\n"
          "cameras R\ncurves R\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      zoomed, m, std::regex(R"(current ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+))")))
      << zoomed;
  const double x0 = std::stod(m[1]), x1 = std::stod(m[2]);
  EXPECT_GT(x0, 0.3);
  EXPECT_LT(x1 - x0, 1e-3) << zoomed;
  EXPECT_LT(DrawnPoints(zoomed), 1000) << zoomed;

  const std::string panned =
      Run("command R 41003\n"
          "mouse R down 400 200\nmouse R move 300 200\nmouse R up 300 200\n"
          "cameras R\n");
  ASSERT_TRUE(std::regex_search(panned, m, std::regex(R"(current ([-0-9.e]+) ([-0-9.e]+))")))
      << panned;
  EXPECT_GT(std::stod(m[1]), x0) << panned;  // the picture followed the pointer to the left
  EXPECT_NEAR(std::stod(m[2]) - std::stod(m[1]), x1 - x0, 1e-4) << panned;
}

// A saved camera that is not finite gives way to fit-all and the repair message says so (a damaged
// file is no fault of the module: no check fires); the plot then paints. Such a window asked of
// the X axis is refused and leaves the camera as it was.
TEST_F(ViewScenarioTest, ACameraThatCannotBeShownIsRefusedOnEveryPathAndThePlotPaints) {
  Run(std::string(kMillion) + "zoom R 0.2 0.6 0 1\nsave R saved.blk\n");
  std::ostringstream text;
  text << std::ifstream(Out("saved.blk")).rdbuf();
  const std::string saved = text.str();
  const std::string first = ": f64 0.20000000298023224";
  ASSERT_NE(saved.find(first), std::string::npos) << saved;
  for (const char* bad : {"nan", "inf", "-inf", "1e300"}) {
    std::string damaged = saved;
    damaged.replace(damaged.find(first), first.size(), std::string(": f64 ") + bad);
    std::ofstream(Out("damaged.blk")) << damaged;
    const std::string out =
        Run("messages\nload L 1 640 480 damaged.blk\ncameras L\nrender L loaded.png\nmessages\n"
            "checks\ndestroy L\n");
    EXPECT_NE(out.find("current 0 1 0 1"), std::string::npos) << bad << out;
    EXPECT_NE(out.find("render L loaded.png: 640x480 painted"), std::string::npos) << bad << out;
    // The saved camera is taken when the view is first laid out.
    EXPECT_NE(out.find("messages: 1 new\n  message 45181 "), std::string::npos) << bad << out;
    EXPECT_NE(out.find(" [XYCam, "), std::string::npos) << bad << out;
    EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << bad << out;
  }

  // The verb hands a window single precision cannot hold to the plot, which refuses it.
  std::ostringstream refused;
  ScenarioRunner runner(m_host, m_out.String(), refused, refused);
  EXPECT_TRUE(runner.RunText("view.scn", "axis R X view-window 2 1e300\n"));
  EXPECT_NE(refused.str().find("refused, the X axis cannot show that window"), std::string::npos)
      << refused.str();
  // The plot's own view window refuses it too.
  PlotHost::Plot* plot = m_host.Find("R");
  ASSERT_NE(plot, nullptr);
  plot->wrapper->SetXAxisViewWindow(VWM_STEP_MVNG_WND, 1e300);
  plot->wrapper->UpdatePlot(true, nullptr);
  const std::string window = Run("cameras R\nrender R window.png\nchecks\n");
  EXPECT_NE(window.find("current 0.2 0.6 0 1"), std::string::npos) << window;
  EXPECT_NE(window.find("internal checks: 0 new"), std::string::npos) << window;
}

// Values near both ends of the double range, whose span overflows: the axis holds all of them
// with finite ends, its ticks are nice numbers, and the curve is drawn; no internal check.
// A window shrunk until the graph has no room leaves out its markers, x-markers, their tags
// and the delta-x between them, with no check, and shows them again when it grows.
TEST_F(ViewScenarioTest, AWindowShrunkToNoRoomLeavesOutItsMarkersQuietly) {
  const std::string out =
      Run("create R\ninit R 1 600 400\nadd-trace R 1 1 real Continuous gen 50\n"
          "add-marker R m1 \"Trace 1 : Cartesian\" 20\nadd-xmarker R 10\nadd-xmarker R 30\n"
          "resize R 50 40\nrender R tiny.png\nresize R 1 1\nrender R dot.png\n"
          "resize R 600 400\nxmarkers R\nchecks\n");
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
  EXPECT_NE(out.find("MX1"), std::string::npos) << out;
}

TEST_F(ViewScenarioTest, DataAtTheEndsOfTheDoubleRangeIsDrawnWithFiniteTicks) {
  const std::string out =
      Run("create R\ninit R 1 640 480\n"
          "add-trace R 1 1 real Continuous gen 40 1.7e308\n"
          "refresh R\naxes R\ncurves R\nrender R big.png\nchecks\n");
  EXPECT_EQ(out.find("inf"), std::string::npos) << out;
  EXPECT_EQ(out.find("nan"), std::string::npos) << out;
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
  EXPECT_GT(DrawnPoints(out), 1) << out;
  std::smatch m;
  const std::regex y1(
      R"(Y1: shown[^\n]*\n\s*data (\S+) \.\. (\S+), nice (\S+) \.\. (\S+), ticks (\S+))");
  ASSERT_TRUE(std::regex_search(out, m, y1)) << out;
  EXPECT_LE(std::stod(m[3]), std::stod(m[1])) << out;
  EXPECT_GE(std::stod(m[4]), std::stod(m[2])) << out;
  EXPECT_EQ(std::stod(m[5]), 5e307) << out;
  EXPECT_NE(out.find("\"1.50E+308\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"0.00E+00\""), std::string::npos) << out;
}

// The tick spacing an axis lists is the one its view draws: after a zoom, before any refresh,
// and on the plot read back from its file.
TEST_F(ViewScenarioTest, AZoomedAxisListsTheSpacingOfTheTicksItDraws) {
  const std::string out =
      Run("create R\ninit R 1 800 600\nadd-trace R 1 1 real Continuous gen 50\n"
          "zoom R 0.1 0.2 0.1 0.2\naxes R\nsave R r.blk report\n"
          "load T 1 800 600 r.blk\nadd-trace T 1 1 real Continuous gen 50\naxes T\nchecks\n");
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
  const std::regex axis(R"((X|Y1): shown[^\n]*\n[^\n]*ticks (\S+),[^\n]*\n[^\n]*\n\s*labels: )"
                        R"(([-0-9.e]+) "[^"]*", ([-0-9.e]+) ")");
  int listed = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), axis); it != std::sregex_iterator();
       ++it, ++listed) {
    const double spacing = std::stod((*it)[2]);
    const double between = std::stod((*it)[4]) - std::stod((*it)[3]);
    EXPECT_NEAR(spacing, between, 1e-9 * spacing) << (*it)[1] << " in\n" << out;
  }
  EXPECT_EQ(listed, 4) << out;  // X and Y1 of the zoomed plot and of the one read back
}

// Labels the layout keeps apart stand at values the axis calls nice: over -0.1 .. 0.7 the axis
// reports ticks of 0.1, and at every window size of a rectangular and a stacked plot each label
// is a whole multiple of it (never 0.125 apart).
TEST_F(ViewScenarioTest, LabelsStandAtMultiplesOfTheSpacingTheAxisReports) {
  std::ofstream(Out("levels.csv"), std::ios::binary) << "t,v\n-0.1,-0.1\n0.7,0.7\n0.3,0.3\n";
  std::string text =
      "create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous unit V csv levels.csv t v\n"
      "create S\ninit S 21 640 480\nadd-trace S 1 1 real Continuous 1 unit V csv levels.csv t v\n"
      "add-trace S 2 1 real Continuous 2 unit V csv levels.csv t v\nnice-values -0.1 0.7\n";
  for (const char* plot : {"R", "S"})
    for (const int width : {300, 400, 500, 800})
      for (const int height : {150, 300, 600})
        text += std::string("resize ") + plot + " " + std::to_string(width) + " " +
                std::to_string(height) + "\naxes " + plot + "\n";
  std::ofstream(Out("view.scn"), std::ios::binary) << text << "checks\n";
  std::ostringstream log;
  ScenarioRunner runner(m_host, m_out.String(), log, log);
  ASSERT_TRUE(runner.RunFile(Out("view.scn"))) << log.str();
  const std::string out = log.str();
  ASSERT_NE(out.find("-0.1 .. 0.7 in 8 division(s), spacing 0.1,"), std::string::npos) << out;
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
  const std::regex label(R"(([-0-9.e]+) ")");
  int labels = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("    labels:", 0) != 0) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), label);
         it != std::sregex_iterator(); ++it, ++labels) {
      const double tenths = std::stod((*it)[1]) / 0.1;
      EXPECT_NEAR(tenths, std::round(tenths), 1e-6) << line;
    }
  }
  EXPECT_GT(labels, 100);
}

TEST_F(ViewScenarioTest, EveryVerbThatNamesAnAxisTakesItsNameInAnyCaseOrItsNumber) {
  // The same lines with the axes named three ways draw the same axes.
  const std::string lines =
      "add-trace R 1 1 real Continuous gen 20\nadd-trace R 2 1 real Continuous YAXIS gen 20 4\n"
      "axis R YAXIS title Volts\naxis R XAXIS title Time\naxis R YAXIS range 2 8\n"
      "axis R XAXIS scale log\naxis R YAXIS format decimal 6 3\naxis R YAXIS sci on\naxes R\n"
      "destroy R\n";
  std::string first;
  for (const auto& [x, y] :
       std::vector<std::pair<std::string, std::string>>{{"X", "Y2"}, {"x", "y2"}, {"0", "2"}}) {
    const std::string text = std::regex_replace(std::regex_replace(lines, std::regex("YAXIS"), y),
                                                std::regex("XAXIS"), x);
    const std::string out = Run("create R\ninit R 1 640 480\n" + text);
    const std::string axes = out.substr(std::min(out.find("axes R:"), out.size()));
    EXPECT_NE(axes.find("Y2: shown, 'Volts'"), std::string::npos) << y << "\n" << out;
    EXPECT_NE(axes.find("X: shown, 'Time'"), std::string::npos) << x << "\n" << out;
    EXPECT_NE(axes.find("nice 2 .. 8"), std::string::npos) << y << "\n" << out;
    if (first.empty())
      first = axes;
    else
      EXPECT_EQ(axes, first) << x << " " << y;
  }

  // The boundaries of each form: a host request reaches the plot with any index, which ignores
  // those of no axis; the controller takes 0 to 4, a curve a Y axis.
  Run("create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous gen 20\n"
      "add-trace R 3 1 real Continuous 4 gen 5\nadd-trace R 4 1 real Continuous Y1 gen 5\n"
      "axis R 4 scale linear\naxis R 5 log\naxis R -1 title Nothing\n");
  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"axis R Y5 title V", "from -32768 to 32767, not 'Y5'"},
      {"axis R 5 scale log", "AXIS must be X, Y1 .. Y4 or a whole number from 0 to 4, not '5'"},
      {"axis R -1 range 0 1", "from 0 to 4, not '-1'"},
      {"add-trace R 5 1 real Continuous X gen 5",
       "AXIS must be Y1 .. Y4 or a whole number from 1 to 4, not 'X'"},
      {"add-trace R 5 1 real Continuous 0 gen 5", "from 1 to 4, not '0'"},
      {"add-trace R 5 1 real Continuous 5 gen 5", "from 1 to 4, not '5'"},
      {"update-trace R 1 1 real Continuous Y0 gen 5", "from 1 to 4, not 'Y0'"},
  };
  for (const auto& [line, error] : refusals) {
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    EXPECT_FALSE(runner.RunText("view.scn", line + "\n")) << line;
    EXPECT_NE(log.str().find("error: AXIS must be"), std::string::npos) << line << log.str();
    EXPECT_NE(log.str().find(error), std::string::npos) << line << "\n" << log.str();
  }
}

// Notes added one after another without a place take the places the default layout gives the
// next note, not all the first one.
TEST_F(ViewScenarioTest, NotesAddedWithoutAPlaceTakeTheNextDefaultPlace) {
  const std::string out =
      Run("create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous gen 40\nrefresh R\n"
          "render R first.png\n"
          "script-note R first\nrender R a.png\n"
          "script-note R second\nrender R b.png\n"
          "script-note R third\nrender R c.png\nlayout R\n");
  std::vector<std::string> places;
  const std::regex note(R"(Note[^\n]*\(([-0-9]+, [-0-9]+), )");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), note); it != std::sregex_iterator();
       ++it)
    places.push_back((*it)[1]);
  ASSERT_EQ(places.size(), 3u) << out;
  EXPECT_NE(places[0], places[1]) << out;
  EXPECT_NE(places[1], places[2]) << out;
  EXPECT_NE(places[0], places[2]) << out;
}

// A column resized before the legend was first laid out is resized after it; the legend keeps
// its size and later layouts hold.
TEST_F(ViewScenarioTest, ALegendResizedBeforeItsFirstLayoutKeepsTheResizeForAfterIt) {
  for (const char* dock : {"none", "right"}) {
    const std::string out = Run(std::string("create R\ninit R 1 640 480\n") +
                                "add-trace R 1 1 real Continuous gen 40\nrefresh R\n" +
                                "legend-option R dock " + dock + "\n" +
                                "table R legend resize 0 -100000\n"
                                "render R legend.png\nlegend R\nrender R again.png\nchecks\n"
                                "destroy R\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(rect \(([-0-9]+), [-0-9]+, ([-0-9]+),)")))
        << out;
    EXPECT_GT(std::stoi(m[2]) - std::stoi(m[1]), 10) << dock << out;
    EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << dock << out;
  }
}

// Docking the legend keeps the floating place it had, narrowed to the docked width; the floating
// place is laid out again when the undo shows it floating, and the redo gives back what the
// docking left: the same file as before the undo.
TEST_F(ViewScenarioTest, AnUndoAndARedoOfTheDockingGiveBackTheLegendsPlaces) {
  const std::string data = "qpsk.csv";
  const std::string out =
      RunBeside({"data/qpsk.csv"},
                "create C\ninit C 6 500 500\nadd-trace C 1 1 real Discrete csv " + data + " i q\n" +
                    "legend-option C dock right\nsampling C 1 1 1e-9 0.5e-9 1 csv " + data +
                    " time\n" + "render C docked.png\nsave C docked.blk report\nundo C\nredo C\n" +
                    "save C again.blk report\nchecks\ndestroy C\n");
  const std::string docked = Written("docked.blk");
  ASSERT_NE(docked.find("\"Dock_0\""), std::string::npos) << docked;
  EXPECT_EQ(Written("again.blk"), docked);
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
}

// A zoomed Nyquist plot read from its file reduces its curves for the window it shows, though they
// are built before its view has a camera: it paints what the saved plot painted.
TEST_F(ViewScenarioTest, AZoomedPlotReadFromItsFileReducesItsCurvesForItsWindow) {
  const std::string data = "nyquist.csv";
  const auto traces = [&](const std::string& name) {
    return "add-trace " + name + " 1 1 complex Continuous csv " + data + " w re3 im3\n" +
           "add-trace " + name + " 2 1 complex Continuous csv " + data + " w re2 im2\n";
  };
  const std::string out =
      RunBeside({data}, "create R\ninit R 23 800 600\n" + traces("R") +
                            "refresh R\nzoom R 0.02 0.22 0.75 0.95\nrender R zoomed.png\n"
                            "curves R\nsave R zoomed.blk report\n"
                            "load L 23 800 600 zoomed.blk\n" +
                            traces("L") + "render L loaded.png\ncurves L\nchecks\n");
  const std::size_t loaded = out.find("curves L");
  ASSERT_NE(loaded, std::string::npos) << out;
  EXPECT_EQ(DrawnPoints(out, loaded), DrawnPoints(out, out.find("curves R"))) << out;
  EXPECT_TRUE(Written("loaded.png") == Written("zoomed.png")) << "the pictures differ";
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
}

// A Bode plot's gain switched between decibels and plain measures its characteristics afresh,
// and the legend shows the new values: here the -3 dB point, which a plain gain never reaches.
TEST_F(ViewScenarioTest, TheLegendShowsTheCharacteristicsMeasuredAfterTheGainChanged) {
  const std::string data = "bode.csv";
  const std::string out = RunBeside(
      {data}, "create B\ninit B 20 1000 700\nadd-trace B 1 1 complex Continuous csv " + data +
                  " f h1re h1im\nrefresh B\ntc-add B XAtValue -3.0103 1 full\nlegend B\n"
                  "gain-db B off\nlegend B\ntcs B values\ngain-db B on\nlegend B\nchecks\n");
  std::vector<std::string> rows;
  static const std::regex row(R"re(row 0: "Trace 1" "([^"]*)")re");
  for (std::sregex_iterator it(out.begin(), out.end(), row), end; it != end; ++it)
    rows.push_back((*it)[1]);
  ASSERT_EQ(rows.size(), 3u) << out;
  EXPECT_FALSE(rows[0].empty()) << out;
  EXPECT_EQ(rows[1], "-") << out;  // not measured
  EXPECT_NE(out.find("\"XAtValue\": \"Trace 1\"=-"), std::string::npos) << out;
  EXPECT_EQ(rows[2], rows[0]) << out;
  EXPECT_NE(out.find("internal checks: 0 new"), std::string::npos) << out;
}

}  // namespace
