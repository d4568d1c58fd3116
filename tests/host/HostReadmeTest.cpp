// host/README.md as a new user reads it: every verb plothost knows has its row in the verb
// table (and every row names a verb plothost knows), and the five-line example it opens with
// runs as written and plots its CSV file to a PNG image.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(buildpaths::SourceDir());

std::string ReadReadmeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ReadmeLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs plothost with the arguments; answers its exit code, with its output and errors in `out`.
int RunReadmePlothost(const TempDir& dir, std::vector<std::string> args, std::string& out) {
  args.insert(args.begin(), buildpaths::PlothostPath());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string file = (dir / "plothost-output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  out = dir.ReadFile("plothost-output.txt");
  return WEXITSTATUS(status);
}

// Runs "python3 SCRIPT" (files of `dir`) with INPUT as its standard input; answers its exit
// code (-1 when python3 could not be started), with its output in `out`.
int RunReadmePython(const TempDir& dir, const std::string& script, const std::string& input,
                    std::string& out) {
  std::string program = "python3", path = (dir / script).string();
  char* argv[] = {program.data(), path.data(), nullptr};
  const std::string in = (dir / input).string(), file = (dir / "python-output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  out = dir.ReadFile("python-output.txt");
  return WEXITSTATUS(status);
}

// The verbs plothost knows: the first word of each line its usage lists under "Scenario verbs".
std::set<std::string> KnownVerbs(const std::string& usage) {
  std::set<std::string> verbs;
  bool inVerbs = false;
  for (const std::string& line : ReadmeLines(usage)) {
    if (line.rfind("Scenario verbs", 0) == 0) {
      inVerbs = true;
      continue;
    }
    if (!inVerbs || line.rfind("  ", 0) != 0) continue;
    std::istringstream words(line);
    std::string verb;
    if (words >> verb) verbs.insert(verb);
  }
  return verbs;
}

// The verbs the README's table has rows for: in the first cell of each row ("| `verb ...` |",
// forms of one row separated by " / "), the first word of each quoted form.
std::set<std::string> DocumentedVerbs(const std::string& readme) {
  std::set<std::string> verbs;
  for (const std::string& line : ReadmeLines(readme)) {
    if (line.rfind("| `", 0) != 0) continue;
    // The cell ends at the first " | " that is no escaped "\|".
    std::size_t end = 2;
    while ((end = line.find(" | ", end)) != std::string::npos && line[end - 1] == '\\') ++end;
    const std::string cell = line.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    for (std::size_t at = cell.find('`'); at != std::string::npos;) {
      const std::size_t close = cell.find('`', at + 1);
      if (close == std::string::npos) break;
      std::istringstream words(cell.substr(at + 1, close - at - 1));
      std::string verb;
      if (words >> verb) verbs.insert(verb);
      at = cell.find('`', close + 1);
    }
  }
  return verbs;
}

TEST(HostReadme, EveryVerbPlothostKnowsHasARowAndEveryRowAVerb) {
  TempDir dir("plothost-readme-verbs");
  std::string usage;
  ASSERT_EQ(RunReadmePlothost(dir, {"--help"}, usage), 0) << usage;
  const std::set<std::string> known = KnownVerbs(usage);
  ASSERT_GT(known.size(), 50u) << usage;
  const std::set<std::string> documented =
      DocumentedVerbs(ReadReadmeFile(kSource / "host/README.md"));
  for (const std::string& verb : known)
    EXPECT_TRUE(documented.count(verb))
        << "host/README.md has no row for the verb '" << verb << "'";
  for (const std::string& verb : documented)
    EXPECT_TRUE(known.count(verb))
        << "host/README.md has a row for '" << verb << "', a verb plothost does not know";
}

TEST(HostReadme, TheFiveLineExampleItOpensWithPlotsTheCsvFileToAPng) {
  // The first code block of the README, before anything else it shows.
  const std::vector<std::string> readme = ReadmeLines(ReadReadmeFile(kSource / "host/README.md"));
  std::vector<std::string> example;
  bool inBlock = false;
  for (const std::string& line : readme) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock) example.push_back(line);
  }
  ASSERT_EQ(example.size(), 5u) << "the README opens with a five-line example";

  // As the README says: saved as plot.scn in the repository's root (here, a folder with the
  // example's CSV file at the same place) and run with --out out.
  TempDir dir("plothost-readme-example");
  fs::create_directories(dir / "examples");
  fs::copy_file(kSource / "examples/rectangular.csv", dir / "examples/rectangular.csv");
  {
    std::ofstream scenario(dir / "plot.scn", std::ios::binary);
    for (const std::string& line : example) scenario << line << "\n";
  }
  std::string output;
  ASSERT_EQ(RunReadmePlothost(
                dir, {"run", "--out", (dir / "out").string(), (dir / "plot.scn").string()}, output),
            0)
      << output;
  EXPECT_NE(output.find("render P plot.png: 640x480 painted"), std::string::npos) << output;
  EXPECT_EQ(output.find("internal checks:"), std::string::npos) << output;
  const std::string png = ReadReadmeFile(dir / "out/plot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(HostReadme, TheRepositoryReadmeNamesEveryPackageSetupInstalls) {
  // scripts/setup's list: the words of its "need=(...)" array.
  const std::string setup = ReadReadmeFile(kSource / "scripts/setup");
  const std::size_t start = setup.find("need=(");
  ASSERT_NE(start, std::string::npos) << "scripts/setup lists its packages in need=(...)";
  const std::size_t end = setup.find(')', start);
  ASSERT_NE(end, std::string::npos);
  std::istringstream words(setup.substr(start + 6, end - start - 6));
  const std::string readme = ReadReadmeFile(kSource / "README.md");
  int packages = 0;
  for (std::string package; words >> package; ++packages)
    EXPECT_NE(readme.find("`" + package + "`"), std::string::npos)
        << "README.md does not name " << package << ", which scripts/setup installs";
  EXPECT_GT(packages, 10);
}

TEST(HostReadme, TheLinesThatConvertSimulatorListingsWriteCsvThatPlothostReads) {
  // The README's two Python blocks, in order: the ".print" listing, then the ASCII raw file.
  const std::vector<std::string> readme = ReadmeLines(ReadReadmeFile(kSource / "README.md"));
  std::vector<std::string> scripts;
  bool inBlock = false;
  for (const std::string& line : readme) {
    const std::string text = line.size() >= 2 ? line.substr(2) : std::string();
    if (!inBlock && text == "```python") {
      inBlock = true;
      scripts.emplace_back();
    } else if (inBlock && text == "```") {
      inBlock = false;
    } else if (inBlock) {
      scripts.back() += text + "\n";
    }
  }
  ASSERT_EQ(scripts.size(), 2u) << "README.md shows the .print and the raw file conversions";
  TempDir dir("readme-listings");
  std::ofstream(dir / "print2csv.py", std::ios::binary) << scripts[0];
  std::ofstream(dir / "raw2csv.py", std::ios::binary) << scripts[1];

  // A batch run's listing of ".print ac v(out)": a title, the header again after the page
  // break, a complex value as "re,<TAB>im"; then a second table of other columns, left out.
  const std::string rule(80, '-');
  const std::string page =
      "                     * rc low-pass\n      AC Analysis  Tue Dec 15  2026\n" + rule +
      "\nIndex   frequency       v(out)\n" + rule + "\n";
  std::ofstream(dir / "ac.txt", std::ios::binary)
      << "\nCircuit: * rc low-pass\n\nNo. of Data Rows : 3\n"
      << page << "0\t1.000000e+00\t9.999605e-01,\t-6.282937e-03\t\n"
      << "1\t1.000000e+02\t7.169568e-01,\t-4.504772e-01\t\n\f\n"
      << page << "2\t1.000000e+04\t2.532178e-03,\t-5.029329e-02\t\n\n"
      << "Index   frequency       v(in)\n"
      << rule << "\n0\t1.000000e+00\t1.0,\t0.0\t\n";
  // An ASCII raw file of a transient run (real values, one a line).
  std::ofstream(dir / "tran.raw", std::ios::binary)
      << "Title: * rc low-pass\nDate: Tue Dec 15  2026\nPlotname: Transient Analysis\n"
      << "Flags: real\nNo. Variables: 2\nNo. Points: 2\nVariables:\n\t0\ttime\ttime\n"
      << "\t1\tv(out)\tvoltage\nValues:\n 0\t0.0e+00\n\t0.0e+00\n\n 1\t1.0e-04\n\t9.5e-02\n\n";
  std::string csv;
  const int python = RunReadmePython(dir, "print2csv.py", "ac.txt", csv);
  if (python == -1) GTEST_SKIP() << "no python3 (scripts/setup installs it with python3-contourpy)";
  ASSERT_EQ(python, 0) << csv;
  EXPECT_EQ(csv,
            "frequency,v(out).re,v(out).im\n1.000000e+00,9.999605e-01,-6.282937e-03\n"
            "1.000000e+02,7.169568e-01,-4.504772e-01\n1.000000e+04,2.532178e-03,-5.029329e-02\n");
  std::ofstream(dir / "ac.csv", std::ios::binary) << csv;
  ASSERT_EQ(RunReadmePython(dir, "raw2csv.py", "tran.raw", csv), 0) << csv;
  EXPECT_EQ(csv, "time,v(out)\n0.0e+00,0.0e+00\n1.0e-04,9.5e-02\n");

  // plothost reads the columns by those names.
  std::ofstream(dir / "plot.scn", std::ios::binary)
      << "create P\ninit P 2 400 400\n"
      << "add-trace P 1 1 complex Continuous csv ac.csv frequency v(out).re v(out).im\n";
  std::string output;
  ASSERT_EQ(RunReadmePlothost(
                dir, {"run", "--out", (dir / "out").string(), (dir / "plot.scn").string()}, output),
            0)
      << output;
  EXPECT_NE(output.find("add-trace P trace 1 curve 1 complex Continuous, 3 point(s)"),
            std::string::npos)
      << output;
}

}  // namespace
