#include "document/PlotBlockIOUtil.h"

#include <cstring>
#include <limits>
#include <string>

#include "document/CMarkerLegendDataSource.h"
#include "document/NoteDataSource.h"
#include "document/PlotHeaderDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/UnitDefinition.h"
#include "plot/CurveDataSource.h"
#include "plot/IPlotDataSource.h"

namespace {

AString ItemName(int kind, int count, const wchar_t* const* names) {
  AString name;
  if (kind >= 0 && kind < count)
    name = names[kind];
  else
    KX_ASSERT(0);
  return name;
}

// A LONG field through a long item; a saved value that does not fit is not taken.
io::ReadError ExchangeLong(io::CBlock& block, bool reading, const wchar_t* key, LONG& field) {
  long v = field;
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading && r == io::kReadOK) {
    if (v < std::numeric_limits<LONG>::min() || v > std::numeric_limits<LONG>::max())
      return io::kReadNotTaken;
    field = static_cast<LONG>(v);
  }
  return r;
}

// Copies UTF-8 text into a fixed narrow field with its terminator, cutting it to the longest
// prefix of whole characters that fits.
void CopyFaceName(const std::string& utf8, char (&field)[LF_FACESIZE]) {
  std::size_t n = utf8.size();
  if (n > LF_FACESIZE - 1) {
    n = LF_FACESIZE - 1;
    // Step back over continuation bytes so no character is split.
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(field, utf8.data(), n);
  std::memset(field + n, 0, LF_FACESIZE - n);
}

using SourceMaker = IPlotDataSource* (*)(PlotDisplayDataManager*);

struct SourceKind {
  const wchar_t* itemName;
  SourceMaker make;  // null: read as an unknown kind
};

IPlotDataSource* MakeMarkerLegend(PlotDisplayDataManager*) {
  return new CMarkerLegendDataSource(id::invalidID, 0);
}
IPlotDataSource* MakeNote(PlotDisplayDataManager*) { return new NoteDataSource(id::invalidID); }
IPlotDataSource* MakeHeader(PlotDisplayDataManager*) {
  return new PlotHeaderDataSource(id::invalidID);
}
IPlotDataSource* MakeCurve(PlotDisplayDataManager* manager) {
  return new CurveDataSource(id::invalidID, manager);
}

// The kinds a saved source list may hold. The x-marker, marker and delta-marker rows
// get their makers with those classes; until then they read as unknown kinds.
const SourceKind kSourceKinds[] = {
    {L"CartesianGridDataSource", nullptr},
    {L"CartesianLineAxisDataSource", nullptr},
    {L"CartesianXMarkerDataSource", nullptr},
    {L"CurveDataSource", &MakeCurve},
    {L"DeltaMarkerDataSource", nullptr},
    {L"LegendDataSource", nullptr},
    {L"MarkerDataSource", nullptr},
    {L"MarkerLegendDataSource", &MakeMarkerLegend},
    {L"NoteDataSource", &MakeNote},
    {L"PolarGridDataSource", nullptr},
    {L"PlotHeaderDataSource", &MakeHeader},
};

}  // namespace

AString GetPlotItemName(int kind) {
  static const wchar_t* const kNames[] = {L"Header", L"Legend", L"Marker", L"MarkerLegend",
                                          L"DeltaMarkerLegend"};
  AString name = ItemName(kind, 5, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetCartesianItemName(int kind) {
  static const wchar_t* const kNames[] = {L"AxisX",  L"AxisY1", L"AxisY2",        L"AxisY3",
                                          L"AxisY4", L"Grid",   L"XYHorizScroller"};
  AString name = ItemName(kind, 7, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetPolarItemName(int kind) {
  static const wchar_t* const kNames[] = {L"RhoAxis", L"PolarGrid", L"CircleAxis"};
  AString name = ItemName(kind, 3, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetEyeItemName(int kind) {
  static const wchar_t* const kNames[] = {L"EyeHistogram", L"EyeMask", L"EyeCompositePMF"};
  AString name = ItemName(kind, 3, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetDataTableItemName(int kind) {
  static const wchar_t* const kNames[] = {L"DataTable", L"PrimarySweep"};
  AString theName = ItemName(kind, 2, kNames);
  KX_ASSERT(!theName.empty());
  return theName;
}

io::ReadError DoDataExchangeByte(io::CBlock& block, bool reading, const AString& key,
                                 BYTE& value) {
  short v = reading ? 0 : static_cast<short>(value);
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading) value = static_cast<BYTE>(v & 0xFF);
  return r;
}

io::ReadError DoDataExchangeUnits(io::CBlock& block, bool reading, const AString& key,
                                  Units::FullUnitType& unit) {
  AString text;
  if (!reading) {
    if (const UnitDefinition* def = Units::GetUnitDef(unit)) text = def->GetUnitString();
    return io::DoDataExchange(block, reading, key, text);
  }
  io::ReadError r = io::DoDataExchange(block, reading, key, text);
  unit = Units::GetFullUnitType(text, Units::kNumberType);
  return r;
}

io::ReadError DoDataExchangeRect(io::CBlock& block, bool reading, const AString& key,
                                 RECT& rect) {
  io::CBlockPtr sub(key);
  if (reading) {
    block >> sub;
    if (!block.Found()) return io::kReadNotFound;
  }
  io::CReadError result;
  result += io::DoDataExchange(*sub, reading, L"Top", rect.left);
  result += io::DoDataExchange(*sub, reading, L"Left", rect.top);
  result += io::DoDataExchange(*sub, reading, L"Bottom", rect.right);
  result += io::DoDataExchange(*sub, reading, L"Right", rect.bottom);
  if (!reading) block << sub;
  return result;
}

io::ReadError DoDataExchangeFont(io::CBlock& block, bool reading, const AString& key,
                                 LOGFONTA& font) {
  io::CBlockPtr sub(key);
  if (reading) {
    block >> sub;
    if (!block.Found()) return io::kReadNotFound;
  }
  io::CBlock& b = *sub;
  io::CReadError result;
  result += ExchangeLong(b, reading, L"Height", font.lfHeight);
  result += ExchangeLong(b, reading, L"Width", font.lfWidth);
  result += ExchangeLong(b, reading, L"Escapement", font.lfEscapement);
  result += ExchangeLong(b, reading, L"Orientation", font.lfOrientation);
  result += ExchangeLong(b, reading, L"Weight", font.lfWeight);
  result += DoDataExchangeByte(b, reading, L"Italic", font.lfItalic);
  result += DoDataExchangeByte(b, reading, L"Underline", font.lfUnderline);
  result += DoDataExchangeByte(b, reading, L"StrikeOut", font.lfStrikeOut);
  result += DoDataExchangeByte(b, reading, L"CharSet", font.lfCharSet);
  result += DoDataExchangeByte(b, reading, L"OutPrecision", font.lfOutPrecision);
  result += DoDataExchangeByte(b, reading, L"ClipPrecision", font.lfClipPrecision);
  result += DoDataExchangeByte(b, reading, L"Quality", font.lfQuality);
  result += DoDataExchangeByte(b, reading, L"PitchAndFamily", font.lfPitchAndFamily);
  AString face;
  if (!reading) {
    face = AString::FromUtf8(std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    result += io::DoDataExchange(b, reading, L"FaceName", face);
    block << sub;
  } else {
    result += io::DoDataExchange(b, reading, L"FaceName", face);
    CopyFaceName(face.ToUtf8(), font.lfFaceName);
  }
  return result;
}

IPlotDataSource* ReadSourceListItem(const io::CBlock& item, io::ReadError& result,
                                    PlotDisplayDataManager* manager) {
  io::CReadError collected = result;
  std::vector<const io::CBlock*> subBlocks;
  io::GetSubBlocks_G(item, subBlocks);
  SourceMaker make = nullptr;
  if (!subBlocks.empty()) {
    const AString& kind = subBlocks.front()->GetName();
    for (const SourceKind& k : kSourceKinds) {
      if (kind == AString(k.itemName)) {
        make = k.make;
        break;
      }
    }
  }
  IPlotDataSource* source = make ? make(manager) : nullptr;
  if (!source) {
    collected += io::kReadUnknown;
    result = collected;
    return nullptr;
  }
  io::ReadError own = source->Read(item);
  collected += own;
  result = collected;
  // Judged by its own result: an earlier item's failure must not drop later good sources.
  if (own == io::kReadFailed) {
    delete source;
    return nullptr;
  }
  return source;
}

io::ReadError DoDataExchangeSourceList(io::CBlock& block, bool reading, const AString& listKey,
                                       const AString& itemKey,
                                       std::list<IPlotDataSource*>& sources,
                                       PlotDisplayDataManager* manager) {
  io::CBlockPtr list(listKey);
  if (!reading) {
    io::CReadError result;
    for (IPlotDataSource* source : sources) {
      io::CBlockPtr item(itemKey);
      result += source->DoDataExchange(*item, false);
      *list << item;
    }
    block << list;
    return result;
  }
  block >> list;
  if (!block.Found()) {
    block.ResetFound(true);  // a missing list is no error
    return io::kReadOK;
  }
  io::ReadError result = io::kReadOK;
  for (const auto& entry : *list) {
    if (entry->GetKind() != io::CBlock_item::kBlockItem) {
      KX_ASSERT(0);
      continue;
    }
    if (IPlotDataSource* source =
            ReadSourceListItem(static_cast<const io::CBlock&>(*entry), result, manager))
      sources.push_back(source);
  }
  return result;
}

void PlaceTranslatedMarkers(IPlotDoc&, std::list<IPlotDataSource*>& translated,
                            std::list<IPlotDataSource*>&) {
  // Marker sources come with their own classes; until then no translated entry can be an
  // attached marker, so none is placed and the list is emptied.
  for (IPlotDataSource* source : translated) delete source;
  translated.clear();
}
