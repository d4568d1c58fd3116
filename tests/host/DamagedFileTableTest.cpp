// Saved plots of the fourteen kinds, damaged. The table CI runs sets every number of a key at
// once (every line of that key) to -1, 0, 2^31-1, 2^31, NaN and 1e308: each damaged plot loads,
// keeping the value (it saves it back as given) or repairing it with message 45181 naming the
// key, paints with no internal check and saves back a file of as many lines as the undamaged
// plot gives. The optimised plothost runs all of a kind's cases in one process; the sanitizer
// build's own table (tests/scenarios/DamagedFileScenarioTest.cpp) runs every key the file
// holds, once each, under the sanitizers.
//
// The walk of every item damages one item at a time: every number, colour and flag, keyed or a
// list's entry, at each of support::kItemDamageValues; every item's line deleted (a list then
// one entry short), repeated and its key renamed; every block repeated. Each damaged plot loads,
// gets its traces back as a host gives them once a project's results are there, paints and
// saves twice: no internal check, the two saves the same bytes, as many lines as the undamaged
// plot saves, the value kept or repaired with 45181 naming it, and the file saved loads again
// with no message and saves the same bytes. A block repeated whole is read once (a copy of a
// source, characteristic or settings block is dropped with 45181 naming its id); the plot's own
// block repeated leaves text after the file's block, and the load is refused naming that line. CI
// walks every 500th case (a different share per kind); the whole walk is some 78,000 loads,
// about two hours of CPU (an hour of it the statistical eye's, whose cloud paints cell by cell),
// and runs when asked:
//   PLOT_DAMAGED_TABLE_STRIDE=1 build/asan/tests/test_host --gtest_filter='*.EveryItem*'
// A stride N runs every Nth case of each kind (a different share per kind);
// PLOT_DAMAGED_TABLE_KEYS=PtID,view walks only the cases of the keys or lists named, and
// PLOT_DAMAGED_TABLE_BLOCKS=1 only the blocks repeated. PLOT_DAMAGED_TABLE_PART=K/N walks the
// Kth of N parts of a kind's cases (every Nth from the Kth, K from 0), so that one kind's walk
// runs in several processes (scripts/walk-damaged-table).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DamagedWalk.h"
#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

namespace {

struct NumberCase {
  std::string key;  // empty: the undamaged plot
  std::string value;
};

class DamagedFileTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedFileTableTest, EveryNumberIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;

  std::vector<NumberCase> cases = {{}};
  for (const std::string& key : support::NumberKeys(seed))
    for (const char* value : support::kDamageValues) cases.push_back({key, value});

  TempDir dir("damaged-table");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::ofstream(dir / ("in" + std::to_string(i) + ".blk"), std::ios::binary)
        << (cases[i].key.empty() ? seed : support::Damaged(seed, {cases[i].key}, cases[i].value));
  }
  // A run stops at a case whose load is refused: that case is reported, the run goes on after it.
  std::vector<std::string> logs(cases.size());
  for (std::size_t first = 0; first < cases.size();) {
    std::ofstream scenario(dir / "cases.scn", std::ios::binary | std::ios::trunc);
    for (std::size_t i = first; i < cases.size(); ++i) scenario << NumberCaseScenario(i, kind.type);
    scenario.close();
    const PlothostResult r =
        RunPlothost(dir, {"run", "--out", dir.String(), (dir / "cases.scn").string()},
                    buildpaths::FastPlothostPath());
    SplitByCase(r.out + r.err, logs);
    if (r.exit == 0) break;
    std::size_t stopped = first;
    while (stopped + 1 < cases.size() && !logs[stopped + 1].empty()) ++stopped;
    ASSERT_GT(stopped + 1, first) << r.out << r.err;
    first = stopped + 1;
  }

  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];
  const std::size_t lines = support::LineCount(dir.ReadFile("out0.blk"));
  ASSERT_GT(lines, 10u) << logs[0];

  std::vector<std::string> faults;
  for (std::size_t i = 1; i < cases.size(); ++i) {
    const NumberCase& c = cases[i];
    const std::string& log = logs[i];
    const std::string what = c.key + " at " + c.value + ": ";
    if (log.find("render P out" + std::to_string(i) + ".png: 200x150 painted") ==
        std::string::npos) {
      faults.push_back(what + "not painted\n" + log);
      continue;
    }
    const std::size_t checks = log.rfind("internal checks: ");
    if (checks == std::string::npos || log.compare(checks, 23, "internal checks: 0 new\n") != 0)
      faults.push_back(what + "an internal check fired\n" + log);
    const std::string saved = dir.ReadFile("out" + std::to_string(i) + ".blk");
    const bool dropped =
        (support::RepairDropsItsBlock(c.key) && support::RepairedKeys(log).count(c.key)) ||
        support::SaysDropped(log, c.key);
    if (support::LineCount(saved) != lines && !support::SizesAList(c.key) && !dropped)
      faults.push_back(what + "saved " + std::to_string(support::LineCount(saved)) +
                       " lines where the plot saves " + std::to_string(lines));
    if (!support::RepairedKeys(log).count(c.key) && !support::LaidOutAnew(c.key)) {
      const std::string sent = dir.ReadFile("in" + std::to_string(i) + ".blk");
      if (support::ValuesOf(saved, c.key) != support::ValuesOf(sent, c.key))
        faults.push_back(what + "changed without a message");
    }
  }
  std::string listed;
  for (const std::string& fault : faults) listed += "  " + fault + "\n";
  EXPECT_TRUE(faults.empty()) << kind.file << ": " << faults.size() << " of " << cases.size() - 1
                              << " damaged plots:\n"
                              << listed;
}

TEST_P(DamagedFileTableTest, EveryItemIsKeptOrRepairedOnceAndThePlotPaintsAndSavesWhole) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  // CI walks a sample of every 500th case, a different share per kind.
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  const std::size_t stride = given ? std::max(1L, std::strtol(given, nullptr, 10)) : 500;
  const std::size_t kindIndex = support::KindIndex(GetParam());
  std::vector<support::DamageCase> cases =
      support::DamageCases(seed, (kindIndex * 7) % stride, stride);
  // PLOT_DAMAGED_TABLE_KEYS=A,B walks only the cases of those keys or lists (and the undamaged
  // plot the others are held against).
  if (const char* keys = std::getenv("PLOT_DAMAGED_TABLE_KEYS"); keys && *keys) {
    const std::string wanted = std::string(",") + keys + ",";
    auto named = [&wanted](const std::string& name) {
      return !name.empty() && wanted.find("," + name + ",") != std::string::npos;
    };
    std::erase_if(cases, [&](const support::DamageCase& c) {
      return &c != &cases.front() && !named(c.name) && !named(c.list);
    });
  }
  // PLOT_DAMAGED_TABLE_BLOCKS=1 walks only the blocks repeated, which name no key.
  if (const char* blocks = std::getenv("PLOT_DAMAGED_TABLE_BLOCKS"); blocks && *blocks == '1')
    std::erase_if(cases, [&](const support::DamageCase& c) {
      return &c != &cases.front() && !c.name.empty();
    });
  std::erase_if(cases, [&](const support::DamageCase& c) {
    return &c != &cases.front() && !InWalkedPart(static_cast<std::size_t>(&c - &cases[1]));
  });

  TempDir dir("damaged-table");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];
  ASSERT_GT(lines, 10u) << logs[0];

  std::vector<std::string> faults;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const support::DamageCase& c = cases[i];
    const std::string& log = logs[i];
    const CaseLog parts = SplitAtReload(log);
    const std::string& loaded = parts.loaded;
    auto fault = [&](const std::string& why, const std::string& shown) {
      faults.push_back(c.what + ": " + why + "\n" + shown);
    };
    if (c.refusedAt != 0) {
      const std::string refusal =
          "is no saved plot: line " + std::to_string(c.refusedAt) + ": unexpected text";
      if (loaded.find(refusal) == std::string::npos || loaded.find(" painted") != std::string::npos)
        fault("not refused at line " + std::to_string(c.refusedAt), log);
      continue;
    }
    const std::optional<std::string> judged = JudgeLoadedCase(dir, i, log, parts, fault);
    if (!judged) continue;
    const std::string& saved = *judged;
    const bool dropped =
        (support::RepairDropsItsBlock(c.name) && support::RepairedKeys(loaded).count(c.name)) ||
        support::SaysDropped(loaded, c.name);
    if (support::LineCount(saved) != lines && !support::SizesAList(c.name) && !dropped &&
        !(c.value && support::KeptForItsTrace(c.name, c.what.substr(c.what.rfind(" at ") + 4))))
      fault("saved " + std::to_string(support::LineCount(saved)) + " lines where the plot saves " +
                std::to_string(lines),
            "");
    if (c.value && c.text != seed && saved == whole &&
        !support::RepairedKeys(loaded).count(c.name) && !support::LaidOutAnew(c.name))
      fault("changed without a message", loaded);
  }
  ExpectNoFaults(kind, faults, cases.size() - 1, given ? faults.size() : 60);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

// The kinds of damage a value meets beside a wrong number: a number where text is, text where a
// number is (the number as text), a name no table holds, and an id set to another item's id.
// Each case is one keyed item of a saved plot's text.
struct KindOfDamage {
  std::string what;
  std::string key;
  std::string text;  // the damaged file
  std::string line;  // the damaged line, as the file gives it
};

// The keyed items of the text, `. "Key" TYPE VALUE`, by line: key, type and value.
struct KeyedItem {
  std::size_t line;
  std::string key;
  std::string type;
  std::string value;
};
std::vector<KeyedItem> KeyedItems(const std::string& text) {
  std::vector<KeyedItem> items;
  std::istringstream lines(text);
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    const std::size_t dot = line.find_first_not_of(' ');
    if (dot == std::string::npos || line.compare(dot, 3, ". \"") != 0) continue;
    const std::size_t close = line.find('"', dot + 3);
    if (close == std::string::npos || close + 1 >= line.size()) continue;
    const std::size_t space = line.find(' ', close + 2);
    if (space == std::string::npos) continue;
    items.push_back({.line = n,
                     .key = line.substr(dot + 3, close - dot - 3),
                     .type = line.substr(close + 2, space - close - 2),
                     .value = line.substr(space + 1)});
  }
  return items;
}

// The text with the item's line saying `TYPE VALUE` instead.
std::string Retagged(const std::string& text, const KeyedItem& item, const std::string& typed,
                     std::string& line) {
  std::istringstream lines(text);
  std::string out;
  std::size_t n = 0;
  for (std::string l; std::getline(lines, l); ++n) {
    if (n == item.line) {
      l = l.substr(0, l.find('"') + item.key.size() + 2) + " " + typed;
      line = l.substr(l.find_first_not_of(' '));
    }
    out += l + "\n";
  }
  return out;
}

// Every text retagged as a number and set to a name no table holds, every number given as its
// text (a value with a unit by its number), every `stride`th of them from the `first`th.
std::vector<KindOfDamage> TypeAndNameCases(const std::string& seed, std::size_t first,
                                           std::size_t stride) {
  std::vector<KindOfDamage> all;
  for (const KeyedItem& item : KeyedItems(seed)) {
    std::string line;
    const std::string at = item.key + " (line " + std::to_string(item.line + 1) + ")";
    if (item.type == "str") {
      std::string text = Retagged(seed, item, "i64 5", line);
      all.push_back({.what = at + " as a number", .key = item.key, .text = text, .line = line});
      text = Retagged(seed, item, "str \"NoSuchName\"", line);
      all.push_back(
          {.what = at + " named out of its table", .key = item.key, .text = text, .line = line});
    } else if (item.type == "val" || item.type[0] == 'i' || item.type[0] == 'u' ||
               item.type[0] == 'f') {
      const std::string number = item.value.substr(0, item.value.find(' '));
      const std::string text = Retagged(seed, item, "str \"" + number + "\"", line);
      all.push_back({.what = at + " as text", .key = item.key, .text = text, .line = line});
    }
  }
  std::vector<KindOfDamage> cases;
  for (std::size_t i = first; i < all.size(); i += stride) cases.push_back(all[i]);
  return cases;
}

class DamagedKindTableTest : public testing::TestWithParam<support::SavedKind> {};

// The stride of CI's share of a kind's cases. Every 25th case keeps most kinds at 10 to 15
// cases, some 30 s under the sanitizers; the statistical eye paints its cloud cell by cell and
// the eye PMF plot is as slow (some 10 s a case), and the stacked, Bode and digital plots hold
// the most keys, so sparser strides keep their shares near that time.
std::size_t KindStride(const support::SavedKind& kind) {
  const std::string name = support::KindName(kind);
  if (name == "eye") return 160;
  if (name == "stacked") return 150;
  if (name == "bode") return 55;
  if (name == "digital") return 35;
  if (name == "pmf") return 100;
  return 25;
}

// Each damaged plot loads, gets its traces back, paints and saves twice with no internal check:
// the two saves the same bytes, the file saved loads again with no message and saves the same
// bytes; the item damaged is repaired with 45181 naming its key (or kept as given, a text no
// table judges), and every other item is kept: the file saves as many lines as the undamaged
// plot, unless the repair says it dropped what the damaged value left without meaning, or the
// value repaired is one the plot does not save (an empty title). CI walks every 25th case (a
// different share per kind), sparser for the kinds whose cases are many or slow (KindStride);
// PLOT_DAMAGED_TABLE_STRIDE=1 walks them all.
TEST_P(DamagedKindTableTest, ATypeTagOrNameOutOfPlaceIsRepairedWithTheMessageOrKept) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  const std::size_t stride =
      given ? std::max(1L, std::strtol(given, nullptr, 10)) : KindStride(kind);
  std::vector<KindOfDamage> damage =
      TypeAndNameCases(seed, support::KindIndex(kind) % stride, stride);
  std::erase_if(damage, [&](const KindOfDamage& d) {
    return !InWalkedPart(static_cast<std::size_t>(&d - damage.data()));
  });
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const KindOfDamage& d : damage)
    cases.push_back({.what = d.what, .name = d.key, .list = "", .value = true, .text = d.text});

  TempDir dir("damaged-kinds");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];

  const std::vector<std::string> faults = FaultsOfEachCase(
      dir, cases, logs,
      [&](const support::DamageCase& c, std::size_t i, const std::string& loaded,
          const std::string& saved, const FaultSink& fault) {
        const bool said = support::RepairedKeys(loaded).count(c.name) != 0;
        if (!said && !support::LaidOutAnew(c.name) &&
            saved.find(damage[i - 1].line + "\n") == std::string::npos)
          fault("changed without a message", loaded);
        if (support::LineCount(saved) != lines && loaded.find(", dropped]") == std::string::npos &&
            !(said && support::LineCount(saved) + 1 == lines))
          fault("saved " + std::to_string(support::LineCount(saved)) +
                    " lines where the plot saves " + std::to_string(lines),
                loaded);
      });
  ExpectNoFaults(kind, faults, cases.size() - 1, given ? faults.size() : 40);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedKindTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

// Every id a saved plot holds (an item's own, or one naming another item: a marker's curve, a
// settings block's owner, a drawing list's entries, the stock map's, a curve's source id) set to
// each other id the file holds, another item's, and to a deleted item's. Each damaged plot is
// judged as the item table judges it: it loads, gets its traces back, paints and saves twice with
// no internal check, the two saves the same bytes, the file saved loads again with no message and
// saves the same bytes; the damaged id is kept as given or repaired with 45181 naming it, and the
// file saves as many lines as the undamaged plot unless the repair says what it dropped. The
// whole walk (every pair, some 57,000 plots over the 14 kinds) runs when asked, as the item
// table's does: PLOT_DAMAGED_TABLE_STRIDE=N walks every Nth case of each kind,
// PLOT_DAMAGED_TABLE_PART=K/N a part of them (scripts/walk-damaged-table).
class DamagedIDTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedIDTableTest, AnIdSetToAnotherItemsIdIsRepairedWithTheMessageOrKept) {
  const support::SavedKind kind = GetParam();
  const std::string seed = support::SeedPlot(kind.file);
  ASSERT_FALSE(seed.empty()) << kind.file;
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  if (given == nullptr || *given == '\0')
    GTEST_SKIP() << "walked when asked: PLOT_DAMAGED_TABLE_STRIDE=N";
  const std::size_t stride = std::max(1L, std::strtol(given, nullptr, 10));
  std::vector<support::DamageCase> cases =
      support::IdCases(seed, (support::KindIndex(kind) * 7) % stride, stride);
  std::erase_if(cases, [&](const support::DamageCase& c) {
    return &c != &cases.front() && !InWalkedPart(static_cast<std::size_t>(&c - &cases[1]));
  });

  TempDir dir("damaged-ids");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];

  const std::vector<std::string> faults = FaultsOfEachCase(
      dir, cases, logs,
      [&](const support::DamageCase& c, std::size_t, const std::string& loaded,
          const std::string& saved, const FaultSink& fault) {
        const std::set<std::string> repaired = support::RepairedKeys(loaded);
        const bool said =
            repaired.count(c.name) != 0 || (!c.list.empty() && repaired.count(c.list));
        if (!said && saved == whole) fault("changed without a message", loaded);
        if (support::LineCount(saved) != lines && loaded.find(", dropped]") == std::string::npos)
          fault("saved " + std::to_string(support::LineCount(saved)) +
                    " lines where the plot saves " + std::to_string(lines),
                loaded);
      });
  ExpectNoFaults(kind, faults, cases.size() - 1, faults.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedIDTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
