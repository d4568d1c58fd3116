// Files as simulators write them, fed to real plots by the host's scenario runner in-process:
// a data writer's file without a header and separated by blanks, a log separated by tabs with
// "nan" where a value is undefined (gaps in the curve), a saved plot loaded from the scenario's
// own folder, digital signals from a logic simulator's table and a statistical eye from a
// probability grid; and what each refuses, with the file and the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace {

class SimulatorFilesScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder((m_out / "registry").string());
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  }

  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(m_scenarios / file, std::ios::binary) << text;
  }

  // Runs the scenario text from the scenarios' folder; true when it ran to its end.
  bool Run(const std::string& text) {
    Write("s.scn", text);
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile((m_scenarios / "s.scn").string());
    m_output = log.str();
    return ranToEnd;
  }

  bool Says(const std::string& text) const { return m_output.find(text) != std::string::npos; }

  TempDir m_scenarios{"simulator-files"};
  TempDir m_out{"simulator-files-out"};
  PlotHost m_host;
  std::string m_output;
};

TEST_F(SimulatorFilesScenarioTest, HeaderlessBlankSeparatedAndNanHoldingFilesMakeCurves) {
  // A data writer without variable names: (time, value) pairs, blanks between, no header; and a
  // tab-separated log whose measurement is undefined ("nan") twice: three pieces of curve.
  Write("pairs.txt", " 0.0  0.0  0.0  1.0\n 1e-3  0.5  1e-3  2.0\n 2e-3  0.75  2e-3  3.0\n");
  Write("log.tsv",
        "time\tv\tf\n0\t1\tnan\n1\t2\t10\n2\t3\t11\n3\t4\tNaN\n4\t5\t12\n5\t6\t-inf\n6\t7\t14\n"
        "7\t8\t15\n");
  ASSERT_TRUE(
      Run("create R\ninit R 1 640 480\n"
          "add-trace R 1 1 real Continuous csv pairs.txt 3 4\n"
          "add-trace R 2 1 real Continuous csv log.tsv time f\n"
          "curves R\naxes R\n"))
      << m_output;
  EXPECT_TRUE(Says("add-trace R trace 1 curve 1 real Continuous, 3 point(s)")) << m_output;
  EXPECT_TRUE(Says("add-trace R trace 2 curve 1 real Continuous, 8 point(s)")) << m_output;
  // The gaps split the curve: 10 11 | 12 | 14 15 are drawn, and the range holds only them.
  EXPECT_TRUE(Says("3 segment(s), 5 drawn point(s)")) << m_output;
  EXPECT_FALSE(Says("inf")) << m_output;
}

TEST_F(SimulatorFilesScenarioTest, LoadReadsASavedPlotFromTheScenariosFolder) {
  // Saved into the output folder, then moved beside the scenario: load finds it there.
  ASSERT_TRUE(
      Run("create P\ninit P 1 400 300\nadd-trace P 1 1 real Continuous gen 10\n"
          "save P brought.blk\n"))
      << m_output;
  std::filesystem::rename(m_out / "brought.blk", m_scenarios / "brought.blk");
  ASSERT_TRUE(Run("load Q 1 400 300 brought.blk\n")) << m_output;
  EXPECT_TRUE(Says("load Q type 1 from brought.blk: true (plot type 1)")) << m_output;
  // One in the output folder wins: there it is no saved plot.
  std::ofstream(m_out / "brought.blk") << "not a block file {\n";
  EXPECT_FALSE(Run("load Z 1 400 300 brought.blk\n"));
  EXPECT_TRUE(Says("'brought.blk' is no saved plot")) << m_output;
  EXPECT_FALSE(Run("load Z 1 400 300 nowhere.blk\n"));
  EXPECT_TRUE(
      Says("error: cannot read 'nowhere.blk': No such file or directory (neither in the "
           "output folder nor in the scenario's folder)"))
      << m_output;
}

TEST_F(SimulatorFilesScenarioTest, DigitalSignalsTakeTimesNamesAndBusesFromTheColumns) {
  Write("counter.csv",
        "time,clk,q1,q0,count\n0,0,0,0,0\n5,1,0,1,1\n10,0,0,1,1\n15,1,1,0,2\n20,0,1,0,2\n"
        "25,1,1,1,3\n");
  ASSERT_TRUE(
      Run("create D\ninit D 24 700 400\n"
          "add-digital D 1 0 1 csv counter.csv time clk bus=q1,q0 count\n"
          "digital D\nadd-xmarker D 16\nxmarker-texts D\n"))
      << m_output;
  EXPECT_TRUE(Says("add-digital D item 1 'clk' from column 'clk', 6 value(s): source id"))
      << m_output;
  EXPECT_TRUE(Says("add-digital D item 2 'bus' from 2 bit columns 'q1' 'q0', 6 value(s)"))
      << m_output;
  EXPECT_TRUE(Says("add-digital D item 3 'count' from column 'count', 6 value(s)")) << m_output;
  // The owner names each signal by its column (or bus) name; the times are the file's.
  EXPECT_TRUE(Says("'clk' 6 value(s), full name 'clk'")) << m_output;
  EXPECT_TRUE(Says("'bus' 6 value(s), full name 'bus'")) << m_output;
  // At t = 16 the bus and the integer column both read 2.
  EXPECT_TRUE(Says("xmarker-texts D")) << m_output;

  struct Refusal {
    std::string file, words, error;
  };
  const std::vector<Refusal> refusals = {
      {"t,a\n0,0\n2,1\n1,0\n", "t a", "the times of column 't' must not decrease (row 3)"},
      {"t,a\n0,0\n1,2\n", "t b=a,a", "row 2 of bit column 'a' is neither 0 nor 1"},
      {"t,a\n0,0.5\n", "t a", "row 1 of column 'a' is no whole number from -1e9 to 1e9"},
      {"t,a\n0,nan\n", "t a", "line 2: 'nan' is no number"},
      {"t,a\n0,1\n", "t b=a,", "a bus is NAME=COLUMN,COLUMN,..."},
      {"t,a\n0,1\n", "t x", "'in.csv': no column 'x'"},
  };
  for (const Refusal& r : refusals) {
    Write("in.csv", r.file);
    // A refusal stops its scenario before the plot is destroyed.
    EXPECT_TRUE(Run("destroy D\n")) << m_output;
    EXPECT_FALSE(
        Run("create D\ninit D 24 700 400\nadd-digital D 1 0 1 csv in.csv " + r.words + "\n"))
        << r.words;
    EXPECT_TRUE(Says(r.error)) << m_output;
  }
}

TEST_F(SimulatorFilesScenarioTest, TracesAndSignalsTakeTheirNamesFromTheFile) {
  Write("log.csv", "time,vctrl,re,im\n0,1,1,0\n1,2,0,1\n2,3,-1,0\n");
  Write("pairs.txt", "0 1\n1 2\n2 3\n");
  struct Case {
    std::string words, name;
  };
  const std::vector<Case> cases = {
      {"real Continuous csv log.csv time vctrl", "vctrl"},
      // By its number, a column of a file with a header still has its name.
      {"real Continuous csv log.csv 1 2", "vctrl"},
      {"real Continuous name Loop csv log.csv time vctrl", "Loop"},
      {"real Continuous csv pairs.txt 1 2", "Trace 1"},
      // A complex trace's columns are its parts; none names it.
      {"complex Continuous csv log.csv time re im", "Trace 1"},
      {"complex Continuous name S21 csv log.csv time re im", "S21"},
      {"real Continuous gen 5", "Trace 1"},
  };
  for (const Case& c : cases) {
    // The name shows in the legend, the title of the Y axis that shows the trace alone and the
    // curve's name for markers.
    ASSERT_TRUE(Run("create R\ninit R 1 640 480\nadd-trace R 1 1 " + c.words +
                    "\ncurve-marker-name R 1 1\naxes R\nlegend R\ndestroy R\n"))
        << m_output;
    EXPECT_TRUE(Says("curve-marker-name R 1 1: \"" + c.name + " : ")) << c.words << m_output;
    EXPECT_TRUE(Says("Y1: shown, '" + c.name + "'")) << c.words << m_output;
    EXPECT_TRUE(Says("row 0: \"" + c.name + "\"")) << c.words << m_output;
  }
  // A trace keeps the first name it got; a name the scenario gives wins over it.
  ASSERT_TRUE(
      Run("create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous csv log.csv time vctrl\n"
          "add-trace R 1 2 real Continuous csv log.csv time re\ncurve-marker-name R 1 2\n"
          "add-trace R 1 3 real Continuous name Loop gen 3\ncurve-marker-name R 1 1\n"
          "destroy R\n"))
      << m_output;
  EXPECT_TRUE(Says("curve-marker-name R 1 2: \"vctrl : ")) << m_output;
  EXPECT_TRUE(Says("curve-marker-name R 1 1: \"Loop : ")) << m_output;
  EXPECT_FALSE(
      Run("create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous name \"\" gen 3\n"));
  EXPECT_TRUE(Says("a trace is named by a text that is not empty")) << m_output;

  // A digital signal at the top is a trace of its own, named by its column or bus: its legend
  // row shows that name. Under a record the signals are named by their own names.
  Write("counter.csv", "time,clk,q1,q0\n0,0,0,0\n5,1,0,1\n10,0,1,0\n");
  ASSERT_TRUE(
      Run("create D\ninit D 24 700 400\n"
          "add-digital D 1 0 1 csv counter.csv time clk bus=q1,q0\n"
          "add-record D Rec 3 0 3\nadd-digital D 3 0 4 3 csv counter.csv time q0\n"
          "legend D\n"))
      << m_output;
  EXPECT_TRUE(
      Says("add-digital D item 1 'clk' from column 'clk', 3 value(s): source id 26, trace 1"))
      << m_output;
  EXPECT_TRUE(Says("'bus' from 2 bit columns 'q1' 'q0', 3 value(s): source id 39, trace 2"))
      << m_output;
  EXPECT_TRUE(Says("item 4 under 3 'q0' from column 'q0', 3 value(s): source id 65\n")) << m_output;
  EXPECT_TRUE(Says("depth 0: item 26 \"clk")) << m_output;
  EXPECT_TRUE(Says("depth 0: item 39 \"bus")) << m_output;
  EXPECT_TRUE(Says("depth 1: item 65 \"q0")) << m_output;
}

TEST_F(SimulatorFilesScenarioTest, AStatisticalEyeReadsItsProbabilityGridFromAFile) {
  // A grid of 3 times by 2 values, the nodes in no particular order.
  Write("pmf.csv",
        "time,value,probability\n1,0,0.5\n0,0,1\n2,1,0.25\n0,1,0\n2,0,0.125\n1,1,0.75\n");
  // Not synchronised: the eye's measurement, slow in this build, is no part of reading the file.
  ASSERT_TRUE(
      Run("auto-sync off\ncreate S\ninit S 26 600 500\n"
          "add-eye-pmf S 1 1 csv pmf.csv time value probability\ncurves S\n"))
      << m_output;
  EXPECT_TRUE(Says("add-eye-pmf S trace 1 curve 1, 3x2: source id")) << m_output;

  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"t,v,p\n0,0,1\n1,0,1\n0,1,1\n", "3 rows do not fill the grid of 2 times by 2 values"},
      {"t,v,p\n0,0,1\n1,0,1\n0,1,1\n0,0,1\n",
       "row 4 gives the node at time 0, value 0 a second time"},
      {"t,v,p\n0,0,1\n1,0,-1\n0,1,1\n1,1,1\n", "row 2: a probability is not negative"},
      {"t,v,p\n0,0,1\n0,1,1\n", "a probability grid has 2 to 1000 times and values, not 1 x 2"},
  };
  for (const auto& [file, error] : refusals) {
    Write("bad.csv", file);
    EXPECT_TRUE(Run("destroy S\n")) << m_output;
    EXPECT_FALSE(Run("create S\ninit S 26 600 500\nadd-eye-pmf S 1 1 csv bad.csv t v p\n"));
    EXPECT_TRUE(Says("'bad.csv': " + error)) << m_output;
  }
}

// A contour graph's file holds one node a row, row after row of its grid. A file with gaps (an
// empty or undefined cell, a short row, a node left out) or whose coordinates turn back (nodes
// out of order, one given twice), which would draw level lines across each other, is refused
// with the row that is out of place; coordinates that fall all the way make a grid as rising
// ones do.
TEST_F(SimulatorFilesScenarioTest, AContourReadsItsGridFromAFileAndRefusesOneWithGaps) {
  Write("falling.csv", "x,y,z\n2,1,0\n1,1,1\n0,1,2\n2,0,3\n1,0,4\n0,0,5\n");
  ASSERT_TRUE(
      Run("create C\ninit C 7 400 300\nadd-contour C 1 1 10 0 1 csv falling.csv x y z\n"
          "render C c.png\n"))
      << m_output;
  EXPECT_TRUE(Says("add-contour C trace 1 curve 1, 3x2, 6 value(s): source id")) << m_output;

  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"x,y,z\n0,0,1\n1,0,\n0,1,3\n1,1,4\n", "'bad.csv': line 3: '' is no number"},
      {"x,y,z\n0,0,1\n1,0,nan\n0,1,3\n1,1,4\n", "'bad.csv': line 3: 'nan' is no number"},
      {"x,y,z\n0,0,1\n1,0\n0,1,3\n1,1,4\n", "'bad.csv': line 3 has 2 field(s), the header 3"},
      {"x,y,z\n0,0,1\n1,0,2\n2,0,3\n0,1,3\n1,1,4\n",
       "the rows do not form a grid: 5 node(s) in rows of 3"},
      {"x,y,z\n0,0,1\n1,0,2\n0,1,3\n2,1,4\n", "the rows do not form a grid: row 4 is at (2, 1)"},
      {"x,y,z\n0,0,1\n2,0,2\n1,0,3\n0,1,3\n2,1,4\n1,1,5\n",
       "the X values must all rise or all fall, and row 3 is at (1, 0)"},
      {"x,y,z\n0,0,1\n1,0,2\n0,0,3\n1,0,4\n",
       "the X values must all rise or all fall, and row 3 is at (0, 0)"},
      {"x,y,z\n0,0,1\n1,0,2\n0,2,3\n1,2,4\n0,1,5\n1,1,6\n",
       "the Y values must all rise or all fall, and row 5 is at (0, 1)"},
  };
  for (const auto& [file, error] : refusals) {
    Write("bad.csv", file);
    EXPECT_TRUE(Run("destroy C\n")) << m_output;
    EXPECT_FALSE(Run("create C\ninit C 7 400 300\nadd-contour C 1 1 10 0 1 csv bad.csv x y z\n"));
    EXPECT_TRUE(Says(error)) << m_output;
  }
}

}  // namespace
