#pragma once
// The display settings of every value of one trace's enum type, ascending by value. Undoable;
// saved as the block "Scheme" with one block per value.
#include <map>
#include <set>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/EnumValueDisplayEntry.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}

class ScriptArgInfo;

class PLOT_API EnumDisplayScheme : public MUndoableObject {
 public:
  EnumDisplayScheme() = default;
  EnumDisplayScheme(const EnumDisplayScheme& other);
  EnumDisplayScheme& operator=(const EnumDisplayScheme& other);
  ~EnumDisplayScheme() override;

  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;
  virtual AString GetItemName() const;
  // Writing appends "Scheme"; reading merges the saved entries (-1 when "Scheme" is missing).
  virtual io::ReadError DoDataExchange(io::CBlock& block, bool reading);
  // The script form: one block element per entry, named by the value, the line style by name
  // and the bus contribution only when there is one. Reading merges the entries of the
  // elements named by a number and skips the others. Both answer true.
  bool GetScriptArgInfo(ScriptArgInfo& info) const;
  bool ReadFromScriptArgInfo(const ScriptArgInfo& info);

  // EnumValue::kInvalidValue (no value) answers the defaults quietly; any other value without
  // an entry reports an internal check and answers the defaults.
  COLORREF GetColor(int value) const;
  int GetLineStyle(int value) const;
  double GetRelativeLineHeight(int value) const;
  int GetBusContribution(int value) const;
  // Each creates the value's entry from the defaults when it has none. A setting outside its
  // range (plot/EnumValueRanges.h: kLineStyle, kEnumLineHeight, kBusContribution) is refused:
  // nothing is stored or created, and the answer is false.
  void SetColor(int value, COLORREF color);
  bool SetLineStyle(int value, int lineStyle);
  bool SetRelativeLineHeight(int value, double height);
  bool SetBusContribution(int value, int contribution);

  void ClearAllAttributes() { m_entries.clear(); }
  int GetNumEnumValues() const { return static_cast<int>(m_entries.size()); }
  int GetEnumValueParams(std::set<int>& values) const;

  bool operator==(const EnumDisplayScheme& other) const;

  // The names a saved entry's settings are read under: line style, height, bus contribution.
  struct EntryKeys {
    const wchar_t* lineStyle;
    const wchar_t* height;
    const wchar_t* busContribution;
  };
  // A read entry made safe: a style outside the nine names is "Solid", a height is within 0 to 1
  // (0.5 when not finite), a contribution is -1 or more. Each setting repaired is said with
  // message 45181 naming its key, the value read and the value taken.
  static void RepairEntry(EnumValueDisplayEntry& entry, const EntryKeys& keys);
  // Sets every field of the value's entry at once.
  void SetEntry(int value, const EnumValueDisplayEntry& entry) { m_entries[value] = entry; }

 private:
  const EnumValueDisplayEntry& Entry(int value) const;
  // Reads one saved entry from the defaults; the line style by number or by name.
  static EnumValueDisplayEntry ReadEntry(io::CBlock& valueBlock, bool styleByName);

  std::map<int, EnumValueDisplayEntry> m_entries;
};
