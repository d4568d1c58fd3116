/*
 * Maps enum values to their colour, line style, height and bus contribution, and carries that map
 * through cloning, scripts and saved blocks. Getters go through Entry, which falls back to default
 * settings; setters create an entry on first use, and those for style, height and contribution
 * refuse values out of range. Both reading paths build entries with ReadEntry, which ends in
 * RepairEntry, so settings are repaired before they enter the map.
 */
#include "plot/EnumDisplayScheme.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "datamodel/SavedNumberExchange.h"
#include "digitaldata/EnumSchemeNames.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxpost/enum/EnumValue.h"
#include "plot/EnumValueRanges.h"
#include "plot/PlotNameTables.h"

EnumDisplayScheme::EnumDisplayScheme(const EnumDisplayScheme& other)
    : MUndoableObject(other), m_entries(other.m_entries) {}

// Only the entries are taken. The base class part of the target stays as it is, whereas the copy
// constructor copies it.
EnumDisplayScheme& EnumDisplayScheme::operator=(const EnumDisplayScheme& other) {
  if (this != &other) m_entries = other.m_entries;
  return *this;
}

EnumDisplayScheme::~EnumDisplayScheme() = default;

// The copy is allocated with new and passes to the caller.
MUndoableObject* EnumDisplayScheme::Clone() const { return new EnumDisplayScheme(*this); }

// A null source or one of another class is reported and leaves the entries unchanged.
void EnumDisplayScheme::Assign(const MUndoableObject* source) {
  const auto* fromPtr = dynamic_cast<const EnumDisplayScheme*>(source);
  if (!KX_ASSERT(fromPtr)) return;
  m_entries = fromPtr->m_entries;
}

AString EnumDisplayScheme::GetItemName() const { return L"EnumDisplayScheme"; }

const EnumValueDisplayEntry& EnumDisplayScheme::Entry(int value) const {
  // Being static, the default entry outlives the call, so a reference to it can be returned.
  static const EnumValueDisplayEntry kDefaults;
  // The invalid value gets the defaults silently. Any other value without an entry is reported
  // below before it gets the same defaults.
  if (value == EnumValue::kInvalidValue) return kDefaults;
  auto it = m_entries.find(value);
  if (it != m_entries.end()) return it->second;
  KX_ASSERT(!"Huh?");
  return kDefaults;
}

COLORREF EnumDisplayScheme::GetColor(int value) const { return Entry(value).m_color; }
int EnumDisplayScheme::GetLineStyle(int value) const { return Entry(value).m_lineStyle; }
double EnumDisplayScheme::GetRelativeLineHeight(int value) const {
  return Entry(value).m_relativeLineHeight;
}
int EnumDisplayScheme::GetBusContribution(int value) const {
  return Entry(value).m_busContribution;
}

// operator[] makes a default entry for a value not seen before, so setting only the colour leaves
// its other settings at their defaults.
void EnumDisplayScheme::SetColor(int value, COLORREF color) { m_entries[value].m_color = color; }
bool EnumDisplayScheme::SetLineStyle(int value, int lineStyle) {
  // The range is tested before the map is touched, so a refused style changes nothing and adds no
  // entry. The next two setters keep the same order.
  if (!SettingRanges::kLineStyle.Admits(lineStyle)) return false;
  m_entries[value].m_lineStyle = lineStyle;
  return true;
}
bool EnumDisplayScheme::SetRelativeLineHeight(int value, double height) {
  if (!SettingRanges::kEnumLineHeight.Admits(height)) return false;
  m_entries[value].m_relativeLineHeight = height;
  return true;
}
bool EnumDisplayScheme::SetBusContribution(int value, int contribution) {
  if (!SettingRanges::kBusContribution.Admits(contribution)) return false;
  m_entries[value].m_busContribution = contribution;
  return true;
}

int EnumDisplayScheme::GetEnumValueParams(std::set<int>& values) const {
  values.clear();
  for (const auto& [value, entry] : m_entries) values.insert(value);
  return static_cast<int>(values.size());
}

bool EnumDisplayScheme::operator==(const EnumDisplayScheme& other) const {
  return this == &other || m_entries == other.m_entries;
}

// Scripts give the line style as a name and saved blocks give it as a number; styleByName chooses
// between the two. The other settings are read alike for both.
EnumValueDisplayEntry EnumDisplayScheme::ReadEntry(io::CBlock& valueBlock, bool styleByName) {
  EnumValueDisplayEntry entry;
  DoDataExchangeColor(valueBlock, true, L"Color", entry.m_color);
  if (styleByName) {
    DoDataExchangeSavedName(valueBlock, true, L"LineStyle", PlotNameTables::kDefaultFallback,
                            PlotNameTables::kNumLineStyleNames, PlotNameTables::LineStyleNames(),
                            entry.m_lineStyle);
  } else {
    DoDataExchangeSaved(valueBlock, true, L"LineStyle", entry.m_lineStyle);
  }
  DoDataExchangeSaved(valueBlock, true, L"RelLineHt", entry.m_relativeLineHeight);
  int bus = entry.m_busContribution;
  DoDataExchangeSaved(valueBlock, true, L"BusContrib", bus);
  entry.m_busContribution = bus;
  // Repair has to come after the last setting is read. The key names are passed along so that each
  // message can name the setting it is about.
  RepairEntry(
      entry, {.lineStyle = L"LineStyle", .height = L"RelLineHt", .busContribution = L"BusContrib"});
  return entry;
}

void EnumDisplayScheme::RepairEntry(EnumValueDisplayEntry& entry, const EntryKeys& keys) {
  // A saved style indexes the line-style names and reaches the render context: only the nine
  // styles are taken. Heights are fractions of the row; -1 is the least contribution (none).
  const EnumValueDisplayEntry read = entry;
  // A refused style becomes the default and is not clamped, because style numbers are choices
  // without a meaningful nearest neighbour.
  if (!SettingRanges::kLineStyle.Admits(entry.m_lineStyle))
    entry.m_lineStyle = EnumValueDisplayEntry{}.m_lineStyle;
  // This must come before the clamp: comparisons with NaN are false, so std::clamp would let a NaN
  // through. An infinite height therefore becomes the default, not the highest one.
  if (!std::isfinite(entry.m_relativeLineHeight))
    entry.m_relativeLineHeight = EnumValueDisplayEntry{}.m_relativeLineHeight;
  entry.m_relativeLineHeight =
      std::clamp(entry.m_relativeLineHeight, SettingRanges::kEnumLineHeight.Lowest(),
                 SettingRanges::kEnumLineHeight.Highest());
  // A contribution of -5 becomes -1, while anything from -1 upwards is kept as read.
  entry.m_busContribution =
      std::max(entry.m_busContribution, std::int32_t{SettingRanges::kBusContribution.Lowest()});
  // Each changed setting is posted separately with the value read and the value taken. An entry
  // that needed no repair posts nothing.
  if (entry.m_lineStyle != read.m_lineStyle)
    PostSavedValueRepaired(keys.lineStyle, io::CBlock_value(read.m_lineStyle),
                           SavedValueText(io::CBlock_value(entry.m_lineStyle)));
  // A NaN read compares unequal to the height taken, and is said too.
  if (!(entry.m_relativeLineHeight == read.m_relativeLineHeight))
    PostSavedValueRepaired(keys.height, io::CBlock_value(read.m_relativeLineHeight),
                           SavedValueText(io::CBlock_value(entry.m_relativeLineHeight)));
  if (entry.m_busContribution != read.m_busContribution)
    PostSavedValueRepaired(keys.busContribution, io::CBlock_value(read.m_busContribution),
                           SavedValueText(io::CBlock_value(entry.m_busContribution)));
}

// Each enum value becomes a block named by its decimal number, the form that ReadFromScriptArgInfo
// parses back.
bool EnumDisplayScheme::GetScriptArgInfo(ScriptArgInfo& info) const {
  for (const auto& [value, stored] : m_entries) {
    // The exchange functions work in both directions and need settings they may write to, so this
    // const method hands them a copy.
    EnumValueDisplayEntry entry = stored;
    io::CBlock valueBlock(AString::Format(L"%d", value));
    io::DoDataExchangeEnum(valueBlock, false, L"LineStyle", PlotNameTables::kDefaultFallback,
                           PlotNameTables::kNumLineStyleNames, PlotNameTables::LineStyleNames(),
                           entry.m_lineStyle);
    DoDataExchangeColor(valueBlock, false, L"Color", entry.m_color);
    io::DoDataExchange(valueBlock, false, L"RelLineHt", entry.m_relativeLineHeight);
    // A value without a contribution gets no BusContrib key here, whereas the saved form writes
    // the -1 as well.
    if (entry.m_busContribution != -1) {
      int bus = entry.m_busContribution;
      io::DoDataExchange(valueBlock, false, L"BusContrib", bus);
    }
    info.AddElement(ScriptArgInfo(valueBlock));
  }
  return true;
}

// The elements are merged into the map: values the script does not mention keep their entries.
bool EnumDisplayScheme::ReadFromScriptArgInfo(const ScriptArgInfo& info) {
  for (std::size_t i = 0; i < info.GetNumElements(); ++i) {
    io::CBlock valueBlock(L"");
    long value = 0;
    // An element without block data, with a name that is no decimal number, or with a number
    // beyond int is skipped, and the rest are still read. The range test comes before the cast
    // below, so that the cast cannot change the number.
    if (!info.GetElement(i)->GetData(valueBlock) ||
        !ParseDecimalName(valueBlock.GetName(), value) || value < INT_MIN || value > INT_MAX)
      continue;
    // An existing entry is replaced as a whole, because ReadEntry starts from the defaults and not
    // from the stored settings.
    m_entries[static_cast<int>(value)] = ReadEntry(valueBlock, true);
  }
  return true;
}

io::ReadError EnumDisplayScheme::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr scheme(L"Scheme");
  if (!reading) {
    for (auto& [value, entry] : m_entries) {
      io::CBlockPtr valueBlock(AString::Format(L"%d", value));
      DoDataExchangeColor(*valueBlock, false, L"Color", entry.m_color);
      // The style is saved as its number, which is why the reading branch calls ReadEntry with
      // styleByName false.
      io::DoDataExchange(*valueBlock, false, L"LineStyle", entry.m_lineStyle);
      io::DoDataExchange(*valueBlock, false, L"RelLineHt", entry.m_relativeLineHeight);
      int bus = entry.m_busContribution;
      io::DoDataExchange(*valueBlock, false, L"BusContrib", bus);
      *scheme << valueBlock;
    }
    block << scheme;
    return io::kReadOK;
  }
  block >> scheme;
  // Without a Scheme block the read fails and the map stays as it was. The block's found flag is
  // set back to true before leaving.
  if (!block.Found()) {
    block.ResetFound(true);
    return io::kReadFailed;
  }
  for (const auto& item : *scheme) {
    long value = 0;
    // IsBlock has to be tested first, since the static_cast below does no check of its own. Other
    // items, and blocks whose names are not int values, are passed over.
    if (!item->IsBlock() || !ParseDecimalName(item->GetName(), value) || value < INT_MIN ||
        value > INT_MAX)
      continue;
    // The items are const here and ReadEntry needs a block it may modify, so it works on a copy.
    io::CBlock valueBlock = static_cast<const io::CBlock&>(*item);
    m_entries[static_cast<int>(value)] = ReadEntry(valueBlock, false);
  }
  // Skipped items do not make the read fail, and entries for values absent from the block remain
  // in the map.
  return io::kReadOK;
}
