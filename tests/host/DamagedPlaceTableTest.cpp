// Saved plots of the fourteen kinds with their lines and blocks out of place: every two
// adjacent lines swapped; every block moved into its previous sibling (as its last block) and
// into that sibling's first block (a block with no previous sibling goes into its next one);
// every block of the next kind's saved plot spliced in at block boundaries of this one (each at
// every 16th boundary, from its own index, so that every boundary takes blocks of every sort).
// Each damaged plot is judged as the other damaged-file tables judge theirs (DamagedWalk.h): it
// loads, gets its traces back, paints and saves twice with no internal check, the two saves the
// same bytes, the file saved loads again with no message and saves the same bytes. Its own
// rules: a plot that saves other bytes than the undamaged one (two values of a list aside, kept
// swapped as the file gave them) said so with 45181 naming an item of the damaged lines or
// blocks, or a block holding them (two entries of a list of ids swapped, any item, as the repair
// names the item an id stands for); the file saves as many lines as the undamaged plot (a block
// spliced in and kept may add its own) unless the repair says what it dropped; a load refused
// names a line of the damage. The walk (some 44,000 plots over the 14
// kinds, about 50 minutes of CPU) runs only when asked, as the id table's does:
//   PLOT_DAMAGED_TABLE_STRIDE=1 build/asan/tests/test_host
//   --gtest_filter='Kinds/DamagedPlaceTableTest.*'
// PLOT_DAMAGED_TABLE_STRIDE=N walks every Nth case of each kind, PLOT_DAMAGED_TABLE_PART=K/N a
// part of them (scripts/walk-damaged-table). CI runs the table of cases once mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DamagedWalk.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

namespace {

// A saved plot's text by lines, each line's structure: what it opens or closes and its name.
struct TextLine {
  std::string text;
  char mark = ' ';   // '+' opens a block, '*' a list; '-' closes a block, ';' a list; '.' ':' items
  std::string name;  // the quoted name after the mark; empty for none
};

std::vector<TextLine> LinesOf(const std::string& text) {
  std::vector<TextLine> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    TextLine each{.text = line, .mark = ' ', .name = {}};
    const std::size_t at = line.find_first_not_of(' ');
    if (at != std::string::npos) {
      each.mark = line[at];
      const std::size_t open = line.find('"', at);
      const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
      if (close != std::string::npos) each.name = line.substr(open + 1, close - open - 1);
    }
    lines.push_back(each);
  }
  return lines;
}

std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A block of the text: the lines it spans, from its opening to its closing line, and the block
// that holds it (its index among the blocks; none for the plot's own block).
struct Block {
  std::size_t open;
  std::size_t close;
  std::size_t parent;
};
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Every block of the lines, in file order (a parent before its blocks).
std::vector<Block> BlocksOf(const std::vector<TextLine>& lines) {
  std::vector<Block> blocks;
  std::vector<std::size_t> open;  // the blocks open at a line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].mark == '+') {
      blocks.push_back({.open = i, .close = i, .parent = open.empty() ? kNone : open.back()});
      open.push_back(blocks.size() - 1);
    } else if (lines[i].mark == '-' && !open.empty()) {
      blocks[open.back()].close = i;
      open.pop_back();
    }
  }
  return blocks;
}

// The lines of the block, indented by `by` more spaces (fewer where it is negative).
std::vector<std::string> Indented(const std::vector<TextLine>& lines, const Block& block, long by) {
  std::vector<std::string> out;
  for (std::size_t i = block.open; i <= block.close; ++i) {
    const std::string& line = lines[i].text;
    const long now = static_cast<long>(line.find_first_not_of(' '));
    out.push_back(std::string(static_cast<std::size_t>(std::max(0L, now + by)), ' ') +
                  line.substr(static_cast<std::size_t>(now)));
  }
  return out;
}

long Indent(const std::string& line) { return static_cast<long>(line.find_first_not_of(' ')); }

// A damaged plot of the walk: the case, the names a repair may give for it (the items and blocks
// of the damaged lines, and the blocks that hold them) and the lines (from 1, in the damaged
// file) a refusal of it may name.
struct PlaceCase {
  support::DamageCase damage;
  std::set<std::string> names;
  std::size_t first;
  std::size_t last;
  bool spliced = false;
  bool entries = false;  // two entries of a list swapped
};

// The names of the lines from..to (from 0) and of the blocks that hold the line `within`.
void AddNames(const std::vector<TextLine>& lines, const std::vector<Block>& blocks,
              std::size_t from, std::size_t to, std::set<std::string>& names) {
  for (std::size_t i = from; i <= to && i < lines.size(); ++i)
    if (!lines[i].name.empty()) names.insert(lines[i].name);
  for (const Block& b : blocks)
    if (b.open <= from && to <= b.close && !lines[b.open].name.empty())
      names.insert(lines[b.open].name);
}

// How a fault names the block `moved` moved into the block `into`.
std::string MovedWhat(const std::vector<TextLine>& lines, const std::vector<Block>& blocks,
                      std::size_t moved, std::size_t into, const std::string& how) {
  const Block& b = blocks[moved];
  const Block& target = blocks[into];
  return lines[b.open].name + " (line " + std::to_string(b.open + 1) + ") moved into " + how + " " +
         lines[target.open].name + " (line " + std::to_string(target.open + 1) + ")";
}

// The text with the block `moved` moved into the block `into`, as its last block, indented to
// its depth.
PlaceCase MovedInto(const std::vector<TextLine>& lines, const std::vector<Block>& blocks,
                    std::size_t moved, std::size_t into, const std::string& how) {
  const Block& b = blocks[moved];
  const Block& target = blocks[into];
  const std::vector<std::string> block =
      Indented(lines, b, Indent(lines[target.open].text) + 2 - Indent(lines[b.open].text));
  std::vector<std::string> out;
  std::size_t placed = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == target.close) {
      placed = out.size();
      out.insert(out.end(), block.begin(), block.end());
    }
    if (i < b.open || i > b.close) out.push_back(lines[i].text);
  }
  PlaceCase c{.damage = {.what = MovedWhat(lines, blocks, moved, into, how),
                         .name = lines[b.open].name,
                         .list = "",
                         .text = TextOf(out)},
              .names = {},
              .first = std::min(placed, b.open) + 1,
              .last = std::max(placed + block.size(), b.close + 1) + 1};
  AddNames(lines, blocks, b.open, b.close, c.names);
  AddNames(lines, blocks, target.open, target.open, c.names);
  return c;
}

// The cases of the kind's walk that `wanted` takes, given each case's index in the walk and
// how a fault names it; `other` is the text of another kind's saved plot.
std::vector<PlaceCase> PlaceCases(
    const std::string& seed, const std::string& other,
    const std::function<bool(std::size_t index, const std::string& what)>& take) {
  const std::vector<TextLine> lines = LinesOf(seed);
  const std::vector<Block> blocks = BlocksOf(lines);
  std::vector<PlaceCase> cases;
  std::size_t index = 0;
  const auto wanted = [&](const std::string& what) { return take(index++, what); };

  // Adjacent lines swapped (two lines alike swap to the same text, and are passed over).
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string what =
        "lines " + std::to_string(i + 1) + " and " + std::to_string(i + 2) + " swapped";
    if (lines[i].text == lines[i + 1].text || !wanted(what)) continue;
    std::vector<std::string> out;
    for (const TextLine& line : lines) out.push_back(line.text);
    std::swap(out[i], out[i + 1]);
    PlaceCase c{.damage = {.what = what, .name = lines[i].name, .list = "", .text = TextOf(out)},
                .names = {},
                .first = i + 1,
                .last = i + 2,
                .spliced = false,
                .entries = lines[i].mark == ':' && lines[i + 1].mark == ':'};
    AddNames(lines, blocks, i, i + 1, c.names);
    cases.push_back(c);
  }

  // Each block moved into its previous sibling, and into that sibling's first block.
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].parent == kNone) continue;
    std::size_t sibling = kNone, next = kNone;
    for (std::size_t s = 0; s < blocks.size(); ++s) {
      if (s == b || blocks[s].parent != blocks[b].parent) continue;
      if (s < b) sibling = s;
      if (s > b && next == kNone) next = s;
    }
    if (sibling == kNone) sibling = next;
    if (sibling == kNone) continue;
    if (wanted(MovedWhat(lines, blocks, b, sibling, "its sibling")))
      cases.push_back(MovedInto(lines, blocks, b, sibling, "its sibling"));
    const auto child = std::find_if(blocks.begin(), blocks.end(),
                                    [&](const Block& each) { return each.parent == sibling; });
    const std::size_t into = static_cast<std::size_t>(child - blocks.begin());
    if (child != blocks.end() && wanted(MovedWhat(lines, blocks, b, into, "its sibling's block")))
      cases.push_back(MovedInto(lines, blocks, b, into, "its sibling's block"));
  }

  // Each block of the other kind's plot spliced in before a block opens or after one closes,
  // indented to the depth there.
  const std::vector<TextLine> theirs = LinesOf(other);
  const std::vector<Block> foreign = BlocksOf(theirs);
  std::vector<std::size_t> boundaries;  // a line a block is spliced in before, from 0
  for (const Block& b : blocks) {
    if (b.parent == kNone) continue;
    boundaries.push_back(b.open);
    boundaries.push_back(b.close + 1);
  }
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  constexpr std::size_t kEvery = 16;
  for (std::size_t f = 0; f < foreign.size(); ++f) {
    if (foreign[f].parent == kNone) continue;
    for (std::size_t p = f % kEvery; p < boundaries.size(); p += kEvery) {
      const std::size_t at = boundaries[p];
      const std::string what = theirs[foreign[f].open].name + " (their line " +
                               std::to_string(foreign[f].open + 1) + ") spliced in at line " +
                               std::to_string(at + 1);
      if (!wanted(what)) continue;
      const long depth = lines[at].mark == '-' || lines[at].mark == ';' ? Indent(lines[at].text) + 2
                                                                        : Indent(lines[at].text);
      const std::vector<std::string> block =
          Indented(theirs, foreign[f], depth - Indent(theirs[foreign[f].open].text));
      std::vector<std::string> out;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == at) out.insert(out.end(), block.begin(), block.end());
        out.push_back(lines[i].text);
      }
      PlaceCase c{.damage = {.what = what,
                             .name = theirs[foreign[f].open].name,
                             .list = "",
                             .text = TextOf(out)},
                  .names = {},
                  .first = at + 1,
                  .last = at + block.size() + 1,
                  .spliced = true};
      AddNames(theirs, foreign, foreign[f].open, foreign[f].close, c.names);
      AddNames(lines, blocks, at, at, c.names);
      cases.push_back(c);
    }
  }
  return cases;
}

// The text of the saved plot of the kind after this one in kSavedKinds, whose blocks the kind's
// walk splices in.
std::string NextKindsPlot(std::size_t kindIndex) {
  return support::SeedPlot(
      support::kSavedKinds[(kindIndex + 1) % std::size(support::kSavedKinds)].file);
}

// Lines and blocks out of place that the readers once met with an internal check: a value or a
// block of another sort among the characteristics, a characteristic without its range, a value
// among the per-view settings stores or among an x-marker's reference curves. What stands out of
// place is dropped, or the range kept, said once with 45181 naming it. Each plot paints with no
// internal check, and the file saved loads again with no message and saves the same bytes.
TEST(DamagedPlaceTest, AnItemOrBlockOutOfItsListIsDroppedOrKeptWithTheMessage) {
  struct Row {
    std::size_t kind;   // in kSavedKinds
    const char* what;   // the walk's case
    const char* said;   // a message's arguments the load gives
    bool same = false;  // saved as the undamaged plot is
  };
  // rect.blk: the characteristic manager spans lines 670 to 685 (its range 676 to 680), the
  // x-marker manager 686 to 691 (its reference curves 689, 690), the per-view settings stores
  // open at 492 (a store's id at 494). The same damage in other lines of another kind is the
  // walk's. The x-marker manager opened inside the characteristics' manager goes back whole.
  const Row rows[] = {
      {0, "lines 685 and 686 swapped", "[CartesianXMarkerManager, TraceCharacteristicsMgr, moved]",
       true},
      {0, "Range (line 676) moved into its sibling FunctionArgs (line 681)", "[Range, -, "},
      {0, "PlotAttributeStoreMap (their line 100) spliced in at line 671",
       "[PlotAttributeStoreMap, TraceCharacteristicsMgr, dropped]"},
      {0, "lines 688 and 689 swapped", "[CurrentMarkerID, ReferenceCurves, dropped]"},
      {0, "lines 493 and 494 swapped", "[ItemID, PerViewPlotAttributeStoreMap, dropped]"},
      // A settings value swapped out of its block: a line's colour (rect.blk 164), a font's
      // face (bode.blk 343), taken back.
      {0, "lines 164 and 165 swapped", "[LineColor, 255, moved]", true},
      {8, "lines 343 and 344 swapped", "[FaceName, Arial, moved]", true},
      // Another kind's settings in an entry of bode.blk's stores: a font beside a map's own
      // settings (dropped, the map's kept), a grid's among a view's layouts (kept, said).
      {8, "FontAttribute (their line 336) spliced in at line 863", "[FontAttribute, 24, dropped]",
       true},
      {8, "SubMapItem (their line 218) spliced in at line 942",
       "[CartesianGridDescAttribute, 13, moved]"},
      // ... and a map's settings, of an id the plot's own map settings hold, among an axis's:
      // the plot's own kept.
      {8, "SubMapItem (their line 1327) spliced in at line 405", "[MapAttribute, 9, dropped]",
       true},
      // A block the plot holds once carried into another and taken back whole: the data
      // manager moved into the display type's block; the characteristics' manager opened
      // inside the curve id map (rect.blk 669, 670) or after the data manager closed (eye.blk
      // 1067, 1068, taking what followed it back with it); the document's settings moved into
      // a note's list item (stacked.blk).
      {0, "PlotDisplayDataManager (line 50) moved into its sibling's block DispType (line 11)",
       "[PlotDisplayDataManager, DispType, moved]", true},
      {0, "lines 669 and 670 swapped", "[TraceCharacteristicsMgr, SourceIDMap, moved]", true},
      {4, "lines 1067 and 1068 swapped",
       "[CartesianXMarkerManager, TraceCharacteristicsMgr, moved]", true},
      {9, "DocAttributes (line 215) moved into its sibling's block ListItem (line 160)",
       "[DocAttributes, ListItem, moved]", true},
      // The document's settings and their store opened in each other's place (eye.blk 106, 107):
      // each takes its name back.
      {4, "lines 106 and 107 swapped", "[DocAttributes, PlotAttributeStoreMap, moved]", true},
      // A drawing list opened inside the list before it (rect.blk 725, 726): it goes after it
      // again with its entries, and the file saved reloads silently.
      {0, "lines 725 and 726 swapped", "[TransSrcDwg, TransSrcDwg, moved]", true},
      // A drawing id and the source id of the next pair of its list swapped (rect.blk 733, 734:
      // the Y1 axis 8 and the X axis's drawing 16; nyquist.blk 675, 676): each goes back.
      {0, "lines 733 and 734 swapped", "[TransSrcDwg, 8, 16]", true},
      {10, "lines 675 and 676 swapped", "[TransSrcDwg, 4, 18]", true},
      // A curve's sub-curve key and source id swapped (pmf.blk 580, 581): each goes back.
      {13, "lines 580 and 581 swapped", "[IDMapItem, -1, 21]", true},
      // A note's block opened in the place of its list item (bode.blk 135, 136): each takes its
      // name back, and the note stays.
      {8, "lines 135 and 136 swapped", "[ListItem, NoteDataSource, moved]", true},
      // A value swapped with the line that opens or closes its block: a characteristic's name
      // before its parameters (polar.blk 614, 615), a note's text after the note's block
      // (stacked.blk 204, 205), each taken back.
      {1, "lines 614 and 615 swapped", "[Name, Maximum, moved]", true},
      {9, "lines 204 and 205 swapped", "[String, A stacked note, moved]", true},
      // A block of settings their read passes over: moved into a sibling (smith.blk's angle
      // grid into its circle grid, pattern.blk's grid line into its font), opened in the place
      // of the block it holds first (smith.blk 275, 276: a grid and its font; pattern.blk 112,
      // 113: a curve's settings and their line), each back in its place; a font beside the font
      // of its settings (rect.blk) dropped.
      {3, "AngleGrid (line 267) moved into its sibling CircleGrid (line 241)",
       "[AngleGrid, CircleGrid, moved]", true},
      {2, "LineRenderAttribute (line 321) moved into its sibling's block Font (line 303)",
       "[LineRenderAttribute, Font, moved]", true},
      {3, "lines 275 and 276 swapped", "[ImpedanceRGrid, FontAttribute, moved]", true},
      {2, "lines 112 and 113 swapped", "[CurveRenderAttribute, LineRenderAttribute, moved]", true},
      {0, "Font (their line 331) spliced in at line 199", "[Font, FontAttribute, dropped]"},
      // A block with no owner id among the items of a settings entry (eye.blk's table font
      // before smith.blk's polar grid, line 237) is left out, and the grid keeps its own.
      {3, "TableFontAttrib (their line 162) spliced in at line 237", "[TableFontAttrib, ?, -]",
       true},
      // A curve's look among a view's settings (pattern.blk's before polar.blk's view layouts,
      // line 467), which a view never keeps: the document holds the curve's own, and it is
      // dropped.
      {1, "MainMapItem (their line 109) spliced in at line 467",
       "[CurveRenderAttribute, 11, dropped]", true},
      // Another kind's settings spliced in under the id of an item here whose kind never keeps
      // their class (a polar circle axis's under rect.blk's id 5, an axis's under bode.blk's
      // id 39), where no item lacks them: dropped, said.
      {0, "MainMapItem (their line 201) spliced in at line 143", "[DataSourceID, 5, -]", true},
      {8, "SubMapItem (their line 853) spliced in at line 543", "[DataSourceID, 39, -]", true},
  };
  for (const Row& row : rows) {
    const support::SavedKind& kind = support::kSavedKinds[row.kind];
    SCOPED_TRACE(std::string(kind.file) + ": " + row.what);
    const std::string seed = support::SeedPlot(kind.file);
    const std::vector<PlaceCase> damage =
        PlaceCases(seed, NextKindsPlot(row.kind),
                   [&](std::size_t, const std::string& what) { return what == row.what; });
    ASSERT_EQ(damage.size(), 1u);
    const std::vector<support::DamageCase> cases = {
        {.what = "undamaged", .name = "", .list = "", .text = seed}, damage[0].damage};
    TempDir dir("damaged-place");
    const std::vector<std::string> logs = RunCases(dir, cases, kind);
    const std::vector<std::string> faults = FaultsOfEachCase(
        dir, cases, logs,
        [&](const support::DamageCase&, std::size_t, const std::string& loaded,
            const std::string& saved, const FaultSink& fault) {
          if (row.same && saved != dir.ReadFile("out0.blk"))
            fault("saved otherwise than the undamaged plot", "");
          const std::string said = "message 45181 severity 1 group 15 " + std::string(row.said);
          const std::size_t first = loaded.find(said);
          if (first == std::string::npos || loaded.find(said, first + 1) != std::string::npos)
            fault("not said once: " + said, loaded);
        });
    ExpectNoFaults(kind, faults, 1, faults.size());
  }
}

class DamagedPlaceTableTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(DamagedPlaceTableTest, ALineOrBlockOutOfPlaceIsKeptRepairedWithTheMessageOrRefused) {
  const support::SavedKind kind = GetParam();
  const std::size_t kindIndex = support::KindIndex(kind);
  const std::string seed = support::SeedPlot(kind.file);
  const std::string other = NextKindsPlot(kindIndex);
  ASSERT_FALSE(seed.empty()) << kind.file;
  ASSERT_FALSE(other.empty());
  const char* given = std::getenv("PLOT_DAMAGED_TABLE_STRIDE");
  if (given == nullptr || *given == '\0')
    GTEST_SKIP() << "walked when asked: PLOT_DAMAGED_TABLE_STRIDE=N";
  const std::size_t stride = std::max(1L, std::strtol(given, nullptr, 10));
  const std::size_t first = (kindIndex * 11) % stride;
  std::vector<PlaceCase> damage = PlaceCases(
      seed, other, [&](std::size_t index, const std::string&) { return index % stride == first; });
  std::erase_if(damage, [&](const PlaceCase& d) {
    return !InWalkedPart(static_cast<std::size_t>(&d - damage.data()));
  });
  std::vector<support::DamageCase> cases = {
      {.what = "undamaged", .name = "", .list = "", .text = seed}};
  for (const PlaceCase& d : damage) cases.push_back(d.damage);

  TempDir dir("damaged-places");
  const auto [logs, whole, lines] = WalkCases(dir, cases, kind);
  ASSERT_NE(logs[0].find("painted"), std::string::npos) << logs[0];

  const std::vector<std::string> faults = FaultsOfEachCase(
      dir, cases, logs,
      [&](const support::DamageCase&, std::size_t i, const std::string& loaded,
          const std::string& saved, const FaultSink& fault) {
        const PlaceCase& d = damage[i - 1];
        if (saved == whole) return;
        // Two values of a list kept as the file gave them, swapped.
        if (d.entries && lines == support::LineCount(seed)) {
          std::vector<std::string> kept;
          for (const TextLine& line : LinesOf(whole)) kept.push_back(line.text);
          std::swap(kept[d.first - 1], kept[d.first]);
          if (saved == TextOf(kept)) return;
        }
        const std::set<std::string> repaired = support::RepairedKeys(loaded);
        const bool named = std::any_of(repaired.begin(), repaired.end(),
                                       [&](const std::string& k) { return d.names.count(k) != 0; });
        if (!named && !(d.entries && !repaired.empty()))
          fault("changed without 45181 naming it", loaded);
        const std::size_t count = support::LineCount(saved);
        if (count != lines && loaded.find(", dropped]") == std::string::npos &&
            !(d.spliced && count > lines))
          fault("saved " + std::to_string(count) + " lines where the plot saves " +
                    std::to_string(lines),
                loaded);
      },
      [&](const support::DamageCase&, std::size_t i, std::size_t line, const std::string& loaded,
          const FaultSink& fault) {
        const PlaceCase& d = damage[i - 1];
        if (line < d.first || line > d.last)
          fault("refused naming line " + std::to_string(line) + ", not one of lines " +
                    std::to_string(d.first) + " to " + std::to_string(d.last),
                loaded);
      });
  ExpectNoFaults(kind, faults, cases.size() - 1, faults.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPlaceTableTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
