// The "Not yet:" marks of the module and the host: each says what is missing and names the later
// issue that completes it by its short name («...»), so that no mark outlives what it waits for
// unnoticed. A gap no open issue covers says so instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const char* const kNoIssue = "(no open issue asks for them yet)";

struct NotYetMark {
  std::string where;
  std::string text;  // the mark's comment block, its lines joined
};

// Every mark under the folders: the comment line with "Not yet:" and the comment lines after it
// (up to the next mark or the end of the block).
std::vector<NotYetMark> NotYetMarksIn(const std::vector<fs::path>& roots) {
  std::vector<NotYetMark> marks;
  const std::regex comment(R"(^\s*//\s?(.*)$)");
  for (const fs::path& root : roots) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Not yet:") == std::string::npos) continue;
        NotYetMark mark{entry.path().string() + ":" + std::to_string(i + 1), lines[i]};
        std::smatch m;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
          if (!std::regex_match(lines[j], m, comment) ||
              lines[j].find("Not yet:") != std::string::npos)
            break;
          mark.text += " " + m[1].str();
        }
        marks.push_back(mark);
      }
    }
  }
  return marks;
}

TEST(NotYetMarks, EachNamesTheLaterIssueThatCompletesIt) {
  const fs::path source(buildpaths::SourceDir());
  const std::vector<NotYetMark> marks = NotYetMarksIn({source / "plot", source / "host"});
  const std::regex named("«[^«»]+»");
  for (const NotYetMark& mark : marks) {
    const bool namesIssue = std::regex_search(mark.text, named);
    EXPECT_TRUE(namesIssue || mark.text.find(kNoIssue) != std::string::npos)
        << mark.where << ": the mark names no later issue by its «short name»: " << mark.text;
  }
}

}  // namespace
