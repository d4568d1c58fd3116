#include "ScenarioCheck.h"

#include <sstream>

namespace {

constexpr const char* kMark = "# expect:";
// The head of a block of internal checks, as the runner lists them: "internal checks: N new".
constexpr const char* kChecksHead = "internal checks: ";

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// The indexes of the output lines that list an internal check: the N lines after each
// "internal checks: N new".
std::vector<std::size_t> CheckLines(const std::vector<std::string>& lines) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(kChecksHead, 0) != 0) continue;
    std::istringstream head(lines[i].substr(std::string(kChecksHead).size()));
    std::size_t count = 0;
    std::string word;
    if (!(head >> count >> word) || word != "new") continue;
    for (std::size_t k = 1; k <= count && i + k < lines.size(); ++k) out.push_back(i + k);
    i += count;
  }
  return out;
}

}  // namespace

std::vector<ScenarioCheck::Expectation> ScenarioCheck::Read(const std::string& scenario) {
  std::vector<Expectation> out;
  const std::vector<std::string> lines = Lines(scenario);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trimmed(lines[i]);
    if (line.compare(0, std::string(kMark).size(), kMark) == 0)
      out.push_back({static_cast<int>(i + 1), Trimmed(line.substr(std::string(kMark).size()))});
  }
  return out;
}

bool ScenarioCheck::Check(const std::string& name, const std::vector<Expectation>& expectations,
                          const std::string& output, bool ranToEnd, std::ostream& report) {
  if (expectations.empty()) {
    report << name << ": no '" << kMark << "' lines: a checked scenario says what it expects\n";
    return false;
  }
  const std::vector<std::string> lines = Lines(output);
  bool ok = true;
  std::size_t from = 0;  // the first output line the next expectation may match
  std::vector<bool> matched(lines.size(), false);
  for (const Expectation& e : expectations) {
    if (e.text.empty()) {
      report << name << ":" << e.line << ": the expectation has no text\n";
      ok = false;
      continue;
    }
    std::size_t at = from;
    while (at < lines.size() && lines[at].find(e.text) == std::string::npos) ++at;
    if (at == lines.size()) {
      report << name << ":" << e.line << ": expected output not found"
             << (from ? " after output line " + std::to_string(from) : std::string()) << ": "
             << e.text << "\n";
      ok = false;
      continue;
    }
    matched[at] = true;
    from = at + 1;
  }
  // Each internal check that fired marks a fault, unless the scenario expects it by text.
  for (std::size_t i : CheckLines(lines)) {
    if (matched[i]) continue;
    report << name << ": an internal check fired that no expectation names: " << Trimmed(lines[i])
           << "\n";
    ok = false;
  }
  if (!ranToEnd) {
    // The error line of the stop must be one the scenario expects.
    bool expected = false;
    std::string error;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(": error: ") == std::string::npos) continue;
      error = lines[i];
      expected = matched[i];
      break;
    }
    if (!expected) {
      report << name << ": stopped at an error no expectation names"
             << (error.empty() ? std::string() : ": " + error) << "\n";
      ok = false;
    }
  }
  return ok;
}
