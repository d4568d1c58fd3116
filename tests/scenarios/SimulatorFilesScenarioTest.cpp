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
    ASSERT_TRUE(m_host.Load(PLOT_MODULE_PATH, error)) << error;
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

}  // namespace
