#pragma once
// The loop the damaged-file walks share: each case's plot loaded by the optimised plothost,
// given its traces back, painted and saved twice, then the file it saved loaded again; and the
// rules every loaded plot is held to, beside each walk's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

// The commands of one case: loaded, given its traces, painted and saved twice; then the file
// saved loaded again, given its traces and saved. The log of each part follows a marker line.
inline std::string CaseScenario(std::size_t index, const support::SavedKind& kind) {
  const std::string i = std::to_string(index);
  const std::string load = "load P " + std::to_string(kind.type) + " 200 150 ";
  return "echo CASE " + i + "\nmessages\nchecks\n" + load + "in" + i + ".blk\n" + kind.traces +
         "render P out" + i + ".png\nsave P out" + i + ".blk report\nsave P again" + i +
         ".blk report\nmessages\ndestroy P\necho RELOAD\n" + load + "out" + i + ".blk\n" +
         kind.traces + "save P clean" + i + ".blk report\nmessages\nchecks\ndestroy P\n";
}

// The commands of one case of the number table: the messages and checks of the case alone,
// after its marker line.
inline std::string NumberCaseScenario(std::size_t index, int type) {
  const std::string i = std::to_string(index);
  return "echo CASE " + i + "\nmessages\nchecks\nload P " + std::to_string(type) + " 200 150 in" +
         i + ".blk\nrender P out" + i + ".png\nsave P out" + i +
         ".blk report\nmessages\nchecks\ndestroy P\n";
}

// The output of each case, by the marker lines the run printed.
inline void SplitByCase(const std::string& out, std::vector<std::string>& logs) {
  std::istringstream lines(out);
  std::size_t current = logs.size();
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("CASE ", 0) == 0) {
      current = std::stoul(line.substr(5));
      continue;
    }
    if (current < logs.size()) logs[current] += line + "\n";
  }
}

// Runs the cases in one plothost after another, a batch each; a run stops at a case whose
// load is refused, and the next run goes on after it. The log of each case.
inline std::vector<std::string> RunCases(const TempDir& dir,
                                         const std::vector<support::DamageCase>& cases,
                                         const support::SavedKind& kind) {
  constexpr std::size_t kBatch = 400;
  std::vector<std::string> logs(cases.size());
  for (std::size_t first = 0; first < cases.size();) {
    const std::size_t last = std::min(cases.size(), first + kBatch);
    std::ofstream scenario(dir / "cases.scn", std::ios::binary | std::ios::trunc);
    for (std::size_t i = first; i < last; ++i) {
      std::ofstream(dir / ("in" + std::to_string(i) + ".blk"), std::ios::binary | std::ios::trunc)
          << cases[i].text;
      scenario << CaseScenario(i, kind);
    }
    scenario.close();
    const PlothostResult r =
        RunPlothost(dir, {"run", "--out", dir.String(), (dir / "cases.scn").string()},
                    buildpaths::FastPlothostPath());
    SplitByCase(r.out + r.err, logs);
    std::size_t stopped = first;
    while (stopped + 1 < last && !logs[stopped + 1].empty()) ++stopped;
    first = stopped + 1;
  }
  return logs;
}

// The cases run (RunCases) with what the undamaged plot, case 0, saved and its line count: what
// each table holds its damaged plots against once it has seen the undamaged plot paint.
struct WalkedCases {
  std::vector<std::string> logs;
  std::string whole;
  std::size_t lines = 0;
};

inline WalkedCases WalkCases(const TempDir& dir, const std::vector<support::DamageCase>& cases,
                             const support::SavedKind& kind) {
  std::vector<std::string> logs = RunCases(dir, cases, kind);
  std::string whole = dir.ReadFile("out0.blk");
  const std::size_t lines = support::LineCount(whole);
  return {.logs = std::move(logs), .whole = std::move(whole), .lines = lines};
}

// A damaged case's log split at its reload: what the load said, and what the next load of the
// file it saved said.
struct CaseLog {
  std::string loaded;
  std::string again;
};

inline CaseLog SplitAtReload(const std::string& log) {
  const std::size_t reload = log.find("RELOAD\n");
  return {.loaded = log.substr(0, reload),
          .again = reload == std::string::npos ? std::string() : log.substr(reload)};
}

using FaultSink = std::function<void(const std::string& why, const std::string& shown)>;

// What every damaged plot that loads is held to: it paints with no internal check, its two
// saves are the same bytes, and the file it saved loads again with no message and saves the
// same bytes. Returns the file saved, or nothing where the plot did not paint (then nothing
// else is judged).
inline std::optional<std::string> JudgeLoadedCase(const TempDir& dir, std::size_t i,
                                                  const std::string& log, const CaseLog& parts,
                                                  const FaultSink& fault) {
  const std::string n = std::to_string(i);
  if (parts.loaded.find("render P out" + n + ".png: 200x150 painted") == std::string::npos) {
    fault("not painted", log);
    return std::nullopt;
  }
  const std::size_t checks = log.rfind("internal checks: ");
  if (checks == std::string::npos || log.compare(checks, 23, "internal checks: 0 new\n") != 0)
    fault("an internal check fired", log);
  std::string saved = dir.ReadFile("out" + n + ".blk");
  if (dir.ReadFile("again" + n + ".blk") != saved) fault("saved twice, two files", "");
  if (parts.again.find("message 45181") != std::string::npos)
    fault("the file saved said 45181 again at its next load", parts.again);
  if (dir.ReadFile("clean" + n + ".blk") != saved) fault("the file saved saved another", "");
  return saved;
}

// The line (from 1) a load refused as no saved plot names; 0 when the load was not refused.
inline std::size_t RefusedLine(const std::string& loaded) {
  const std::string refusal = "is no saved plot: line ";
  const std::size_t at = loaded.find(refusal);
  return at == std::string::npos ? 0
                                 : std::strtoul(loaded.c_str() + at + refusal.size(), nullptr, 10);
}

// The faults of each damaged plot of a walk (case 0, the undamaged plot, not counted): what
// JudgeLoadedCase holds every loaded plot to, then `judge`, the table's own rules, given the
// case, its index, what its load said and the file it saved. A walk whose damage may leave no
// plot to read gives `refused`, which judges a refused load alone, given the case, its index,
// the line the refusal names and what the load said; without it a refused load is a fault.
template <typename Judge, typename Refused = std::nullptr_t>
std::vector<std::string> FaultsOfEachCase(const TempDir& dir,
                                          const std::vector<support::DamageCase>& cases,
                                          const std::vector<std::string>& logs, Judge judge,
                                          Refused refused = nullptr) {
  std::vector<std::string> faults;
  for (std::size_t i = 1; i < cases.size(); ++i) {
    const support::DamageCase& c = cases[i];
    const CaseLog parts = SplitAtReload(logs[i]);
    const FaultSink fault = [&](const std::string& why, const std::string& shown) {
      faults.push_back(c.what + ": " + why + "\n" + shown);
    };
    if constexpr (!std::is_same_v<Refused, std::nullptr_t>) {
      if (const std::size_t line = RefusedLine(parts.loaded); line != 0) {
        refused(c, i, line, parts.loaded, fault);
        continue;
      }
    }
    const std::optional<std::string> saved = JudgeLoadedCase(dir, i, logs[i], parts, fault);
    if (saved) judge(c, i, parts.loaded, *saved, fault);
  }
  return faults;
}

// Fails a walk with its faults listed, the first `shown` of them: the kind, how many of its
// damaged plots failed, and why each did.
inline void ExpectNoFaults(const support::SavedKind& kind, const std::vector<std::string>& faults,
                           std::size_t plots, std::size_t shown) {
  std::string listed;
  for (std::size_t i = 0; i < faults.size() && i < shown; ++i) listed += "  " + faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << kind.file << ": " << faults.size() << " fault(s) in " << plots
                              << " damaged plots:\n"
                              << listed;
}

// Whether a walk's case (counted from 0, the undamaged plot not counted) lies in the part of the
// walk PLOT_DAMAGED_TABLE_PART=K/N asks for: every Nth case from the Kth. Every case without it.
inline bool InWalkedPart(std::size_t index) {
  const char* part = std::getenv("PLOT_DAMAGED_TABLE_PART");
  if (part == nullptr || *part == '\0') return true;
  char* slash = nullptr;
  const unsigned long k = std::strtoul(part, &slash, 10);
  const unsigned long n = *slash == '/' ? std::strtoul(slash + 1, nullptr, 10) : 0;
  return n == 0 || index % n == k;
}
