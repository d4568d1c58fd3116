/*
 * Saves and restores units as text and rectangles as sub-blocks, using the same calls for both
 * directions. On reading, a bad value is reported and the caller's member keeps what it had.
 */
#include "attributes/BlockValueExchange.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/units/UnitDefinition.h"

io::ReadError DoDataExchangeUnits(io::CBlock& block, bool reading, const AString& key,
                                  Units::FullUnitType& unit) {
  AString text;
  // A unit without a definition is saved as an empty text.
  if (const UnitDefinition* def = Units::GetUnitDef(unit)) text = def->GetUnitString();
  if (!reading) return DoDataExchangeSaved(block, reading, key, text);
  const AString kept = text;
  io::ReadError r = DoDataExchangeSaved(block, reading, key, text);
  if (r != io::kReadOK) return r;
  const Units::FullUnitType read = Units::GetFullUnitType(text, Units::kNumberType);
  // Trimming a copy leaves the text as it was saved for the message. Blanks alone are accepted as
  // naming no unit, while an unknown word is refused.
  AString blank = text;
  blank.Trim();
  // A text that names no unit (a damaged file) keeps the unit, said with the message.
  if (read == Units::knone && !blank.IsEmpty()) {
    PostSavedValueRepaired(key, io::CBlock_value(text), kept);
    return io::kReadNotTaken;
  }
  unit = read;
  return r;
}

io::ReadError DoDataExchangeRect(io::CBlock& block, bool reading, const AString& key, RECT& rect) {
  return io::DoDataExchangeSubBlock(block, reading, key, [&](io::CBlock& sub) {
    io::CReadError result;
    // With left 1, top 2, right 3 and bottom 4 the block holds Top=1, Left=2, Bottom=3, Right=4.
    // Pairing the names differently would transpose the rectangles of saved plots.
    result += DoDataExchangeInRange(sub, reading, L"Top", rect.left, kLogicalPlaceRange);
    result += DoDataExchangeInRange(sub, reading, L"Left", rect.top, kLogicalPlaceRange);
    result += DoDataExchangeInRange(sub, reading, L"Bottom", rect.right, kLogicalPlaceRange);
    result += DoDataExchangeInRange(sub, reading, L"Right", rect.bottom, kLogicalPlaceRange);
    return result;
  });
}
