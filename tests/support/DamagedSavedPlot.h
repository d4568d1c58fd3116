#pragma once
// Saved plots with their numbers damaged, as a test of the readers makes them: the numbers of
// a saved plot's text are the lines `. "Key" TYPE VALUE` (or `: "Key" ...` in a list).
#include <set>
#include <string>
#include <vector>

namespace support {

// The saved plots of the fourteen kinds (fuzz/seeds/plots), with the plot type each was made as
// and the plothost lines that give a plot P loaded from it its traces back, as a host does once
// a project's results are there.
struct SavedKind {
  const char* file;
  int type;
  const char* traces;
};
extern const SavedKind kSavedKinds[14];
// The kind's place in kSavedKinds, by its file (a test's parameter is a copy of the entry).
std::size_t KindIndex(const SavedKind& kind);
// A test's name for the kind: its file's name without extension, '-' as '_'.
std::string KindName(const SavedKind& kind);

// The values each number is damaged to: below and at the edges of an int, NaN and a huge real.
extern const char* const kDamageValues[6];

// The text of a seed plot of fuzz/seeds/plots; empty when it cannot be read.
std::string SeedPlot(const std::string& file);

// The number of lines of the text, as std::getline reads them.
std::size_t LineCount(const std::string& text);

// The text with every number under one of the keys set to the value. A value its item cannot
// hold comes in a wider item, as a damaged file carries it (a real or a 64-bit integer where a
// 32-bit integer belongs); the block reader itself refuses a 32-bit integer out of its range.
std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value);

// The keys of the numbers the text holds, each once, in the order they first come.
std::vector<std::string> NumberKeys(const std::string& text);

// The values saved under a key, in file order, as numbers (NaN as "nan").
std::vector<std::string> ValuesOf(const std::string& text, const std::string& key);

// The keys that messages 45181 of a plothost log name.
std::set<std::string> RepairedKeys(const std::string& log);
// Whether a message 45181 of the log names the key and says the item it heads was dropped (a
// marker on no curve, a characteristic with no function): the file saved is shorter by it.
bool SaysDropped(const std::string& log, const std::string& key);

// Whether the key holds a result of the layout, which the plot lays out anew at every load and
// paint, so that the value in the file is not used: the places of what the layout places (a
// place the user set is kept, or repaired with the message), the tick labels' number formats per
// axis, the x-marker tags' places and the eye's plot ratios; and the flags of a place the layout
// always sets itself (a data table fills its view and is never moved or sized by hand). A value out
// of its key's range is still repaired with the message; one in it may come back as laid out.
bool LaidOutAnew(const std::string& key);

// Whether the key is a count that sizes a list saved beside it: a count in its range is kept as
// read, and the list is saved as long as the count says (the contour levels follow their count),
// so the file saved back may be longer or shorter than the undamaged plot's. So does a flag that
// hides drawings the file lists: an eye plot whose full waveform is off lists its drawings among
// the hidden ones, as every such plot saves them.
bool SizesAList(const std::string& key);

// Whether a repair of the key, said with the message, drops the block it heads: the cameras of a
// display type block saved for another kind, or of a sub-view whose id is damaged while the plot
// has no traces yet to settle it by; a host axis range one of whose ends is lost (the host gives
// both ends together).
bool RepairDropsItsBlock(const std::string& key);
// A curve's key damaged to another whole key names a curve of its own, whose trace may yet come
// back (a project opened before its results are there): the entry is kept with its settings and
// the trace given back comes as a new curve beside it, so the file saved holds both.
bool KeptForItsTrace(const std::string& key, const std::string& value);

// The values every item is damaged to: -1, 0, 1, the edges of an int and of 32 bits, NaN,
// infinity, a huge and a subnormal real.
extern const char* const kItemDamageValues[10];

// One item of a saved plot's text that holds a number, a colour or a flag: a keyed item
// `. "Key" TYPE VALUE`, an entry of a list `: TYPE VALUE` or a named entry `: "Key" TYPE VALUE`.
struct SavedItem {
  std::size_t line;  // from 0
  std::string name;  // its key, or for an unnamed entry the name of the list that holds it
  std::string type;  // i16, i32, i64, u32, u64, f32, f64, rgb or bool
  std::string list;  // the list that holds it; empty for a keyed item of a block
};
// Every such item of the text, in file order.
std::vector<SavedItem> ValueItems(const std::string& text);

// The text with the one item set to the value: in the item's own type where it holds the
// value, else in the narrowest that does (a colour takes the value as its 32 bits when they
// hold it).
std::string DamagedItem(const std::string& text, const SavedItem& item, const std::string& value);

// Whether the value is the number the item holds already (a flag's yes is 1, a colour its 32
// bits): damage to it changes nothing to keep or say.
bool RestatesItem(const std::string& text, const SavedItem& item, const std::string& value);

// Damage to the text's structure at an item's line: the line deleted (a list then one entry
// short), the line repeated, the key renamed; or the block that opens at a line repeated.
enum class Cut { kLineDeleted, kLineRepeated, kKeyRenamed, kBlockRepeated };
// The cut text; empty when the cut has nothing to cut there (no key to rename, no block).
std::string CutAt(const std::string& text, std::size_t line, Cut cut);
// The lines that open a block (`+ "Name"`), from 0.
std::vector<std::size_t> BlockLines(const std::string& text);

// A case of the damaged-file tables: an item set to a value, a cut of the structure, or no
// damage.
struct DamageCase {
  std::string what;    // as a fault names it
  std::string name;    // the item's key or list, which a repair message names
  std::string list;    // the list that holds the item; empty for a keyed item or a block
  bool value = false;  // a value set, which is kept or said
  std::string text;    // the damaged file
  // The line (from 1) at which the load refuses the file, naming it; 0 when the file loads. A
  // file whose whole plot block is repeated holds text after its block: which copy is the plot
  // the reader does not guess, and the file stays as it is for the user to mend.
  std::size_t refusedAt = 0;
};
// Every item of the seed at every damage value and under every cut, then every block
// repeated: every `stride`th of them from the `first`th, after the undamaged plot.
std::vector<DamageCase> DamageCases(const std::string& seed, std::size_t first, std::size_t stride);

// The items of a saved plot's text that hold an item's id, an `i64`: a keyed item whose key ends
// in "ID" (the plot's next id and a plot type's number aside) or a sub-view's `svid`; an entry of
// a list of ids (drawing lists, the stock map, the views, the hidden drawings, the sub-views'
// and settings' id maps); a curve's source id, the last entry of its id map item.
std::vector<SavedItem> IdItems(const std::string& text);
// Every id item of the seed set to each other id the items hold (another item's), and to one the
// plot handed out and no item holds (a deleted item's): every `stride`th of them from the
// `first`th, after the undamaged plot.
std::vector<DamageCase> IdCases(const std::string& seed, std::size_t first, std::size_t stride);

}  // namespace support
