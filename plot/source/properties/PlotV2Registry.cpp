/*
 * Reads, writes and restores the stored plot defaults, one record type for each category, all
 * below a single registry root. Member-pointer tables give each category's key and values, and one
 * pass object walks them in either direction. Reading starts from the built-in records, which fill
 * in for missing values and for numbers outside their range; restoring writes those same records
 * out. The registry object is created on first use, and its constructor already reads the general
 * defaults to colour the highlight cursor, which is made again at each write of that category.
 */
#include "properties/PlotV2Registry.h"

#include <climits>
#include <cstring>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "attributes/DefaultCurveStyle.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/FontAttribute.h"
#include "plot/SettingRanges.h"
#include "probes/CursorUtil.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotRegistryRoot.h"
#include "win32/WinInput.h"

namespace {

// Handed to every registry call here, so readers and writers look in the same tree; a call with
// another value would miss what the others stored.
constexpr RegKeyTree kTree = 0;
constexpr int kNumAxes = PlotNameTables::kNumAxisNames;
constexpr int kNumGrids = PlotNameTables::kNumGridNames;

// The holder is a function-local static, so it exists before its first use whatever the order of
// static initialisation. It is returned by reference so that Instance can fill it and
// ResetForTests can empty it.
std::unique_ptr<PlotV2Registry>& Holder() {
  static std::unique_ptr<PlotV2Registry> holder;
  return holder;
}

// The ranges a stored number must keep to be used (the settings' own ranges, which the property
// rows and the options sheet keep too); outside them the built-in value is taken.
using Range = SettingRange;
using SettingRanges::kAccumulateDepth;
using SettingRanges::kFieldWidth;
using SettingRanges::kFontHeight;  // pixels, of either sign
using SettingRanges::kFontWidth;
using SettingRanges::kLineWidth;
using SettingRanges::kPrecision;
using SettingRanges::kStackHeight;
using SettingRanges::kSymbolFrequency;
constexpr Range kRowsPerPage = SettingRanges::kDataPerPage;
// The desktop message of a stored value out of range.
constexpr int kMessageSeverity = 1;
constexpr int kMessageGroup = 1;
constexpr int kOutOfRangeMessage = 45190;

// Tells the user that the stored value was not used: on the host's message list.
void ReportOutOfRange(const AString& key, const wchar_t* name, int value, Range range,
                      int builtIn) {
  // The key in the text is the one below the registry root, as the callers pass it before FullKey
  // is applied.
  const AString text = AString::Format(
      L"The stored plot default %s\\%s is %d, outside %d to %d; the built-in value %d is used.",
      key.c_str(), name, value, range.Lowest(), range.Highest(), builtIn);
  // Without a message manager the report is dropped silently; the caller still goes on with the
  // built-in value, so reading never depends on a host being there.
  IMessageManager* manager = GetGlobalIMessageManager();
  if (!manager) return;
  VelmarMessage message(kMessageSeverity, kMessageGroup, kOutOfRangeMessage, -1, 0, text);
  // The arguments carry the value's path and the number by themselves; the range and the built-in
  // value appear only in the text.
  message.AddArg(0, key + L"\\" + name);
  message.AddArg(1, AString::Format(L"%d", value));
  manager->AddMessage(message);
}

// The value when inside the range, else the built-in one (reported).
int InRange(int value, Range range, int builtIn, const AString& key, const wchar_t* name) {
  // The stored number is not corrected in the registry, so the same message comes again at each
  // read until the value is written anew. The built-in value is returned as it is, without a range
  // test of its own.
  if (range.Admits(value)) return value;
  ReportOutOfRange(key, name, value, range, builtIn);
  return builtIn;
}

AString SubKey(const AString& key, const wchar_t* name) {
  return AString::Format(L"%s\\%s", key, name);
}

// The shape (1 to 8) of a symbol kind, solid or hollow; 0 for the others.
int SymbolShape(ECurveSymbol symbol) {
  // Solid kinds are returned as they are; hollow ones are shifted down by the distance between the
  // two runs, so SYMBOL_HOLLOW_BOX gives the same number as SYMBOL_BOX. This holds only while both
  // runs list the shapes in the same order without gaps.
  if (symbol >= SYMBOL_BOX && symbol <= SYMBOL_HORIZONTAL_LEFT_TRIANGLE) return symbol;
  if (symbol >= SYMBOL_HOLLOW_BOX && symbol <= SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE) {
    return symbol - (SYMBOL_HOLLOW_BOX - SYMBOL_BOX);
  }
  return 0;
}

// Takes the size in points and stores it in pixels, the unit lfHeight is kept in here and in the
// registry; the rest is the general default font.
LOGFONTA DefaultFont(int points) {
  LOGFONTA font = FontAttribute::GetDefaultLogFont();
  font.lfHeight = FontAttribute::PtsToPixels(points);
  return font;
}

// The built-in look of the legend and the marker tables, which differ in the grid colour.
PlotV2Registry::TableLookDefaults TableLook(COLORREF gridColor) {
  // Colours are COLORREF values, with red in the lowest byte: 0x00FFFF further down is yellow (red
  // and green full, blue none), not cyan.
  return {.m_textColor = 0,
          .m_textFont = DefaultFont(8),
          .m_textTitleColor = 0,
          .m_textTitleFont = DefaultFont(8),
          .m_bgColor = 0xFFFFFF,
          .m_borderLineColor = 0,
          .m_borderLineWidth = 1,
          .m_gridColor = gridColor};
}

// The built-in records: what a reader gives for missing values and what restore writes.
struct BuiltIns {
  PlotV2Registry::CurveDefaults curves[PlotV2Registry::kNumCurveRows];
  PlotV2Registry::AxisDefaults axes[kNumAxes];
  PlotV2Registry::GridDefaults grids[kNumGrids];
  // The categories of one record each, found by their record type.
  std::tuple<PlotV2Registry::HeaderDefaults, PlotV2Registry::NoteDefaults,
             PlotV2Registry::LegendDefaults, PlotV2Registry::MarkerDefaults,
             PlotV2Registry::MarkerTableDefaults, GeneralPlotDefaults,
             PlotV2Registry::DigitalDefaults, PlotV2Registry::TableDefaults>
      singles;
};

// Builds all built-in records in one go. It must not call BuiltIn, whose static is still being
// initialised while this runs.
BuiltIns MakeBuiltIns() {
  BuiltIns b;
  for (int i = 0; i < PlotV2Registry::kNumCurveRows; ++i) {
    PlotV2Registry::CurveDefaults& c = b.curves[i];
    const ECurveSymbol sym = GetDefaultCurveSymbol(i);
    // The separator between the solid and the hollow run is no drawable symbol; it would pass
    // through below as shape 0, not filled.
    KX_ASSERT(sym != SYMBOL_SOLID_HOLLOW_SEP);
    c.m_lineStyle = PlotNameTables::LineStyleNames()[LINESTYLE_SOLID];
    c.m_lineColor = GetDefaultCurveColor(i, true);
    c.m_lineWidth = 1;
    c.m_traceType = PlotNameTables::TraceTypeNames()[TRACE_CONTINUOUS];
    c.m_showArrows = false;
    c.m_showSymbol = false;
    c.m_symFreq = 15;
    // A symbol is stored in two parts: its shape by name here and solid or hollow as the fill flag
    // below. A solid and a hollow box therefore have the same style text and differ only in the
    // flag.
    c.m_symStyle = PlotNameTables::CurveSymbolNames()[SymbolShape(sym)];
    c.m_fillSymbol = sym >= SYMBOL_BOX && sym <= SYMBOL_HORIZONTAL_LEFT_TRIANGLE;
    c.m_symColor = GetDefaultCurveColor(i, false);
  }
  for (int i = 0; i < kNumAxes; ++i) {
    // The name is more than a label: the writers build the record's registry key from it, so
    // restoring needs it set in each built-in record.
    b.axes[i].m_name = PlotNameTables::AxisNames()[i];
    b.axes[i].m_textFont = DefaultFont(9);
  }
  // One colour for each grid, by its position in GridNames, so both lists must keep the same
  // order. A name added there without a colour here would get 0, which is black; a surplus colour
  // would not compile.
  const COLORREF gridColors[kNumGrids] = {0xC8C8C8, 0xE6E6E6, 0xC8C8C8, 0xDCDCDC, 0xDCDCDC,
                                          0xC8C8C8, 0xC8C8C8, 0xDCDCDC, 0x646464};
  for (int i = 0; i < kNumGrids; ++i) {
    b.grids[i].m_name = PlotNameTables::GridNames()[i];
    // The one grid drawn dashed is found by its name and not by its index, so it stays right when
    // the names are reordered.
    b.grids[i].m_lineStyle = PlotNameTables::GridNames()[i] == L"Nyquist"
                                 ? PlotNameTables::LineStyleNames()[LINESTYLE_DASH]
                                 : PlotNameTables::LineStyleNames()[LINESTYLE_SOLID];
    b.grids[i].m_lineColor = gridColors[i];
  }
  std::get<PlotV2Registry::HeaderDefaults>(b.singles) = {.m_titleColor = 0,
                                                         .m_titleFont = DefaultFont(14),
                                                         .m_subtitleColor = 0,
                                                         .m_subtitleFont = DefaultFont(10)};
  std::get<PlotV2Registry::NoteDefaults>(b.singles) = {.m_noteColor = 0,
                                                       .m_noteFont = DefaultFont(8),
                                                       .m_bgColor = 0x00FFFF,
                                                       .m_bgVisibility = true,
                                                       .m_borderLineColor = 0,
                                                       .m_borderVisibility = true,
                                                       .m_borderLineWidth = 1};
  PlotV2Registry::LegendDefaults& legend = std::get<PlotV2Registry::LegendDefaults>(b.singles);
  // The cast assigns just the shared table look; the fields that the legend has beyond it are set
  // one by one below.
  static_cast<PlotV2Registry::TableLookDefaults&>(legend) = TableLook(0xC0C0C0);
  legend.m_showTraceName = true;
  legend.m_showSolutionName = true;
  legend.m_showVariationKey = true;
  legend.m_highlightCurveOnHover = true;
  std::get<PlotV2Registry::MarkerDefaults>(b.singles) = {
      .m_textColor = 0,
      .m_textFont = DefaultFont(8),
      .m_xMarkerShowIntersection = true,
      .m_xMarkerBoxBGColor = 0x00FFFF,
      .m_xMarkerTextColor = 0,
      .m_xMarkerTextFont = DefaultFont(9),
      .m_xMarkerLineColor = 0,
      .m_xMarkerLineStyle = PlotNameTables::LineStyleNames()[LINESTYLE_SOLID],
      .m_xMarkerLineWidth = 1};
  PlotV2Registry::MarkerTableDefaults& markerTable =
      std::get<PlotV2Registry::MarkerTableDefaults>(b.singles);
  // The same look as the legend but with black grid lines. The width of these lines belongs to the
  // marker table alone and is set apart from the look.
  static_cast<PlotV2Registry::TableLookDefaults&>(markerTable) = TableLook(0);
  markerTable.m_gridLineWidth = 1;
  // Designated initialisers must follow the order in which the record declares its fields; moving
  // a field there means moving it here too.
  std::get<GeneralPlotDefaults>(b.singles) = {
      .m_bgColor = 0xFFFFFF,
      .m_plotAreaColor = 0xFFFFFF,
      .m_highlightColor = 0x00FF00,
      .m_selectionColor = 0x8000FF,
      .m_accumulateDepth = 4,
      .m_tooltipShowCurveName = true,
      .m_tooltipShowTraceName = true,
      .m_tooltipShowVariationKey = true,
      .m_tooltipShowSolutionName = true,
      .m_clipBoardCaptureOptionAspectRatio = PlotNameTables::ClipboardAspectNames()[0],
      .m_clipBoardCaptureOptionBGColor = PlotNameTables::ClipboardBackgroundNames()[0],
      .m_fieldWidth = 4,
      .m_precision = 4,
      .m_scientificNotation = false};
  // As a COLORREF, 0x208010 is blue 0x20, green 0x80 and red 0x10, a dark green. The stack heights
  // must lie inside kStackHeight, since a missing value comes back as the built-in one and then
  // goes through the range test.
  std::get<PlotV2Registry::DigitalDefaults>(b.singles) = {.m_digitalLiteralColor = 0x208010,
                                                          .m_analogStackHeight = 40,
                                                          .m_digitalStackHeight = 30,
                                                          .m_enumStackHeight = 30,
                                                          .m_eventStackHeight = 20,
                                                          .m_literalStackHeight = 25};
  std::get<PlotV2Registry::TableDefaults>(b.singles) = {.m_numRowsPerPage = 2500,
                                                        .m_textFont = DefaultFont(8),
                                                        .m_textColor = 0,
                                                        .m_titleTextFont = DefaultFont(8),
                                                        .m_titleTextColor = 0,
                                                        .m_borderWidth = 2,
                                                        .m_borderColor = 0,
                                                        .m_gridWidth = 1,
                                                        .m_gridColor = 0xCDCDCD,
                                                        .m_headerBackColor = 0xDBDBDB,
                                                        .m_backColor = 0xFFFFFF,
                                                        .m_pagelinkColor = 0,
                                                        .m_arrowColor = 0xB91900,
                                                        .m_fieldWidth = 8,
                                                        .m_precision = 6,
                                                        .m_scientificNotation = false,
                                                        .m_copyToClipboardWithHeader = true,
                                                        .m_copyToClipboardWithTabs = true};
  return b;
}

const BuiltIns& BuiltIn() {
  // Built once, on the first call, and kept until the program ends, so callers may hold references
  // into it, as Exchange does during a read.
  static const BuiltIns builtIns = MakeBuiltIns();
  return builtIns;
}

template <class R>
const R& BuiltInOf() {
  // The lookup is by type, so each record type may occur only once in the tuple; a second one of
  // the same type would not compile.
  return std::get<R>(BuiltIn().singles);
}

// One stored value of a category: its value name, the record's field, for numbers the range
// they must keep, the subkey it lives under (none: the record's own key), and whether it is
// only read.
template <class R>
struct Entry {
  using Field = std::variant<int R::*, COLORREF R::*, bool R::*, AString R::*, LOGFONTA R::*>;
  const wchar_t* name;
  // The type of the member pointer decides how the value is stored, since it picks the Value
  // overload in Exchange. A field of another type needs a new alternative here and an overload
  // there.
  Field field;
  // Consulted for int fields only; colours, flags, texts and fonts ignore it.
  Range range = SettingRanges::kAnyInt;
  const wchar_t* subKey = nullptr;
  // A value marked so is skipped when writing, so neither a write nor a restore changes what is
  // stored under it.
  bool readOnly = false;
};

// A category: its key below the root and its values, in the order they are read and written.
template <class R>
struct Category {
  const wchar_t* key;
  std::vector<Entry<R>> entries;
};

using Curve = PlotV2Registry::CurveDefaults;
using Axis = PlotV2Registry::AxisDefaults;
using Grid = PlotV2Registry::GridDefaults;
using Header = PlotV2Registry::HeaderDefaults;
using Note = PlotV2Registry::NoteDefaults;
using Legend = PlotV2Registry::LegendDefaults;
using Marker = PlotV2Registry::MarkerDefaults;
using MarkerTable = PlotV2Registry::MarkerTableDefaults;
using General = GeneralPlotDefaults;
using Digital = PlotV2Registry::DigitalDefaults;
using Table = PlotV2Registry::TableDefaults;

// The table look, shared by the legend and the marker tables.
template <class R>
std::vector<Entry<R>> TableLookEntries() {
  using Look = PlotV2Registry::TableLookDefaults;
  // The fields belong to the base record, and a pointer to a base member converts to one of the
  // derived record. That is how one list serves any record built on the table look.
  return {{L"TextColor", &Look::m_textColor},
          {L"TextFont", &Look::m_textFont},
          {L"TextTitleColor", &Look::m_textTitleColor},
          {L"TextTitleFont", &Look::m_textTitleFont},
          {L"BGColor", &Look::m_bgColor},
          {L"BorderLineColor", &Look::m_borderLineColor},
          {L"BorderLineWidth", &Look::m_borderLineWidth, kLineWidth},
          {L"GridColor", &Look::m_gridColor}};
}

// The first list is taken by value and extended, so its entries come first. The record type is
// deduced when a finished vector is passed; with two brace lists, as for the legend, it has to be
// named.
template <class R>
std::vector<Entry<R>> Joined(std::vector<Entry<R>> first, const std::vector<Entry<R>>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

using Categories =
    std::tuple<Category<Curve>, Category<Axis>, Category<Grid>, Category<Header>, Category<Note>,
               Category<Legend>, Category<Marker>, Category<MarkerTable>, Category<General>,
               Category<Digital>, Category<Table>>;

// The value names and keys are the stored format: renaming one makes the values already stored
// under the old name unreachable, and their built-in values are read instead. A field left out of
// its list is neither read nor written.
Categories MakeCategories() {
  return {
      {L"Curve",
       {{L"LineStyle", &Curve::m_lineStyle},
        {L"LineColor", &Curve::m_lineColor},
        {L"LineWidth", &Curve::m_lineWidth, kLineWidth},
        {L"TraceType", &Curve::m_traceType},
        {L"ShowArrows", &Curve::m_showArrows},
        {L"ShowSymbol", &Curve::m_showSymbol},
        {L"SymFreq", &Curve::m_symFreq, kSymbolFrequency},
        {L"SymStyle", &Curve::m_symStyle},
        {L"FillSymbol", &Curve::m_fillSymbol},
        {L"SymColor", &Curve::m_symColor}}},
      {L"Axis",
       {{L"AxisColor", &Axis::m_axisColor},
        {L"TextColor", &Axis::m_textColor},
        {L"TextFont", &Axis::m_textFont}}},
      {L"Grid", {{L"LineStyle", &Grid::m_lineStyle}, {L"LineColor", &Grid::m_lineColor}}},
      {L"Header",
       {{L"TitleColor", &Header::m_titleColor},
        {L"TitleFont", &Header::m_titleFont},
        {L"SubtitleColor", &Header::m_subtitleColor},
        {L"subtitleFont", &Header::m_subtitleFont}}},
      {L"Note",
       {{L"NoteColor", &Note::m_noteColor},
        {L"NoteFont", &Note::m_noteFont},
        {L"BGColor", &Note::m_bgColor},
        {L"BGVisibility", &Note::m_bgVisibility},
        {L"BorderLineColor", &Note::m_borderLineColor},
        {L"BorderVisibility", &Note::m_borderVisibility},
        {L"BorderLineWidth", &Note::m_borderLineWidth, kLineWidth}}},
      {L"Legend", Joined<Legend>({{L"ShowTraceName", &Legend::m_showTraceName},
                                  {L"ShowSolutionName", &Legend::m_showSolutionName},
                                  {L"ShowVariationKey", &Legend::m_showVariationKey},
                                  {L"HighlightCurveOnHover", &Legend::m_highlightCurveOnHover}},
                                 TableLookEntries<Legend>())},
      {L"Marker",
       {{L"TextColor", &Marker::m_textColor},
        {L"TextFont", &Marker::m_textFont},
        {L"XMarkerShowIntersection", &Marker::m_xMarkerShowIntersection},
        {L"XMarkerBoxBGColor", &Marker::m_xMarkerBoxBGColor},
        {L"XMarkerTextColor", &Marker::m_xMarkerTextColor},
        {L"XMarkerTextFont", &Marker::m_xMarkerTextFont},
        {L"XMarkerLineColor", &Marker::m_xMarkerLineColor},
        {L"XMarkerLineStyle", &Marker::m_xMarkerLineStyle},
        {L"XMarkerLineWidth", &Marker::m_xMarkerLineWidth, kLineWidth}}},
      {L"MarkerTable", Joined(TableLookEntries<MarkerTable>(),
                              {{L"GridLineWidth", &MarkerTable::m_gridLineWidth, kLineWidth}})},
      {L"General",
       {{L"BGColor", &General::m_bgColor},
        {L"PlotAreaColor", &General::m_plotAreaColor},
        {L"HighlightColor", &General::m_highlightColor},
        {L"SelectionColor", &General::m_selectionColor},
        {L"AccumulateDepth", &General::m_accumulateDepth, kAccumulateDepth},
        {.name = L"TooltipShowCurveName",
         .field = &General::m_tooltipShowCurveName,
         .readOnly = true},
        {L"TooltipShowTraceName", &General::m_tooltipShowTraceName},
        {L"TooltipShowVariationKey", &General::m_tooltipShowVariationKey},
        {L"TooltipShowSolutionName", &General::m_tooltipShowSolutionName},
        {L"ClipBoardCaptureOptionAspectRatio", &General::m_clipBoardCaptureOptionAspectRatio},
        {L"ClipBoardCaptureOptionBGColor", &General::m_clipBoardCaptureOptionBGColor},
        {L"FieldWidth", &General::m_fieldWidth, kFieldWidth},
        {L"Precision", &General::m_precision, kPrecision},
        {L"ScientificNotation", &General::m_scientificNotation}}},
      {L"Digital",
       {{L"DigitalLiteralColor", &Digital::m_digitalLiteralColor},
        {L"AnalogStackHeight", &Digital::m_analogStackHeight, kStackHeight},
        {L"DigitalStackHeight", &Digital::m_digitalStackHeight, kStackHeight},
        {L"EnumStackHeight", &Digital::m_enumStackHeight, kStackHeight},
        {L"EventStackHeight", &Digital::m_eventStackHeight, kStackHeight},
        {L"LiteralStackHeight", &Digital::m_literalStackHeight, kStackHeight}}},
      // The text colours live in the keys of their fonts, the number format in its own subkey.
      {L"Table",
       {{L"NumRowsPerPage", &Table::m_numRowsPerPage, kRowsPerPage},
        {L"TextFont", &Table::m_textFont},
        {.name = L"TextColor", .field = &Table::m_textColor, .subKey = L"TextFont"},
        {L"TitleTextFont", &Table::m_titleTextFont},
        {.name = L"TitleTextColor", .field = &Table::m_titleTextColor, .subKey = L"TitleTextFont"},
        {L"BorderWidth", &Table::m_borderWidth, kLineWidth},
        {L"BorderColor", &Table::m_borderColor},
        {L"GridWidth", &Table::m_gridWidth, kLineWidth},
        {L"GridColor", &Table::m_gridColor},
        {L"HeaderBackColor", &Table::m_headerBackColor},
        {L"BackColor", &Table::m_backColor},
        {L"PagelinkColor", &Table::m_pagelinkColor},
        {L"ArrowColor", &Table::m_arrowColor},
        {L"FieldWidth", &Table::m_fieldWidth, kFieldWidth, L"Format"},
        {L"Precision", &Table::m_precision, kPrecision, L"Format"},
        {L"ScientificNotation", &Table::m_scientificNotation, SettingRanges::kAnyInt, L"Format"},
        {L"CopyToClipboardWithHeader", &Table::m_copyToClipboardWithHeader},
        {L"CopyToClipboardWithTabs", &Table::m_copyToClipboardWithTabs}}}};
}

template <class R>
const Category<R>& CategoryOf() {
  // Built on first use and never changed afterwards. Choosing the category by its record type ties
  // key, entries and record together at compile time, so a record cannot be passed through another
  // category's table.
  static const Categories categories = MakeCategories();
  return std::get<Category<R>>(categories);
}

// The key of a record: the category's own, a curve row's, or a named axis's or grid's (built
// from the name as the record holds it).
template <class R>
AString RecordKey() {
  // For example L"Header", still without the root, which FullKey adds later.
  return CategoryOf<R>().key;
}
template <class R>
AString RecordKey(int row) {
  // Row 3 gives Curve\Curve3, and below the root Report2D\VelPlot\Curve\Curve3.
  return AString::Format(L"%s\\Curve%d", CategoryOf<R>().key, row);
}
template <class R>
AString RecordKey(const AString& name) {
  // An axis or grid record sits one level below its category, under its own name. The callers
  // check the name against the known ones first, so no stray keys arise.
  return SubKey(CategoryOf<R>().key, name.c_str());
}

// One pass over a record, reading it (missing values from the defaults record) or writing it.
// Readers and writers walk the same category table so that both use the same keys and names.
template <class R>
class Exchange {
 public:
  // Reading: fills `out`, defaults from `def`.
  Exchange(const PlotV2Registry& reg, R& out, const R& def)
      : m_reader(&reg), m_out(&out), m_in(def) {}
  // Writing `in`.
  Exchange(PlotV2Registry& reg, const R& in) : m_writer(&reg), m_in(in) {}

  // True while no write has failed. Reading does not touch it, so it tells nothing about values
  // that were missing.
  bool Ok() const { return m_ok; }

  // Handles the entries in table order, each independent of the others. The record key comes
  // without the root.
  void Pass(const AString& recordKey) {
    for (const Entry<R>& entry : CategoryOf<R>().entries) {
      // m_reader is set exactly when reading, so it also serves as the direction flag here and in
      // the Value overloads.
      if (entry.readOnly && !m_reader) continue;
      // The subkey applies to this entry only. For Table, TextColor goes to Table\TextFont, which
      // is also the key where the font value TextFont keeps its parts, so a colour sits beside its
      // font.
      const AString key = entry.subKey ? SubKey(recordKey, entry.subKey) : recordKey;
      // The lambda is instantiated for each alternative of the variant, and overload resolution
      // then picks the Value below that fits the field's type.
      std::visit([&](auto field) { Value(key, entry, field); }, entry.field);
    }
  }

 private:
  // A number read outside its range takes the built-in value.
  void Value(const AString& key, const Entry<R>& entry, int R::*field) {
    if (m_reader) {
      // A missing value comes back as the default and passes the same range test. InRange gets the
      // key without the root, which keeps the message short.
      const int value = m_reader->GetRegistryInt(kTree, Full(key), entry.name, m_in.*field);
      m_out->*field = InRange(value, entry.range, m_in.*field, key, entry.name);
    } else {
      // Note is the member function below; inside this class it hides the record alias of the same
      // name.
      Note(m_writer->WriteRegistryInt(kTree, Full(key), entry.name, m_in.*field));
    }
  }
  void Value(const AString& key, const Entry<R>& entry, COLORREF R::*field) {
    // The registry call takes an int, so the colour goes through it by a cast in both directions.
    // No range is tested here.
    const int stored = static_cast<int>(m_in.*field);
    if (m_reader) {
      m_out->*field =
          static_cast<COLORREF>(m_reader->GetRegistryInt(kTree, Full(key), entry.name, stored));
    } else {
      Note(m_writer->WriteRegistryInt(kTree, Full(key), entry.name, stored));
    }
  }
  // Stored as 0 or 1; anything but exactly 1 reads as false.
  void Value(const AString& key, const Entry<R>& entry, bool R::*field) {
    // The default is turned into 0 or 1 as well, so a missing value passes the comparison below
    // unchanged: a true default gives 1 and reads as true.
    const int stored = (m_in.*field) ? 1 : 0;
    if (m_reader) {
      m_out->*field = m_reader->GetRegistryInt(kTree, Full(key), entry.name, stored) == 1;
    } else {
      Note(m_writer->WriteRegistryInt(kTree, Full(key), entry.name, stored));
    }
  }
  void Value(const AString& key, const Entry<R>& entry, AString R::*field) {
    if (m_reader) {
      // The key is passed without Full, because ReadText and WriteText add the root themselves;
      // adding it here too would put the root in twice. The font calls below work the same way.
      m_out->*field = m_reader->ReadText(key, entry.name, m_in.*field);
    } else {
      Note(m_writer->WriteText(key, entry.name, m_in.*field));
    }
  }
  // The font's own key is the given key and the font's name.
  void Value(const AString& key, const Entry<R>& entry, LOGFONTA R::*field) {
    // A font is no single value but a key of its own with one value for each part: TextFont of the
    // axis X would be Axis\X\TextFont with height, width and so on in it.
    const AString fontKey = SubKey(key, entry.name);
    if (m_reader) {
      m_reader->ReadLogFont(fontKey, m_out->*field, m_in.*field);
    } else {
      Note(m_writer->WriteLogFont(fontKey, m_in.*field));
    }
  }

  AString Full(const AString& key) const {
    // Exactly one of the two pointers is set, depending on the constructor used.
    return m_reader ? m_reader->FullKey(key) : m_writer->FullKey(key);
  }
  // A failed write does not stop the rest.
  void Note(bool written) { m_ok = written && m_ok; }

  const PlotV2Registry* m_reader = nullptr;
  PlotV2Registry* m_writer = nullptr;
  // Set only when reading; the write branches must not touch it.
  R* m_out = nullptr;
  // Has two roles: the defaults when reading, the record to store when writing. It is a reference,
  // so that record must outlive the exchange.
  const R& m_in;
  bool m_ok = true;
};

// The record's key is picked by the arguments: none, a curve row, or an axis or grid name.
template <class R, class... Args>
void ReadRecord(const PlotV2Registry& reg, R& record, const R& def, const Args&... args) {
  // The pass works on a copy, so fields without an entry, such as the name of an axis, keep the
  // caller's value, and the record changes only once the whole pass is done.
  R result = record;
  Exchange<R> ex(reg, result, def);
  ex.Pass(RecordKey<R>(args...));
  record = std::move(result);
}

// A single-record category: missing values from its built-in record.
template <class R>
void ReadSingle(const PlotV2Registry& reg, R& record) {
  ReadRecord(reg, record, BuiltInOf<R>());
}

template <class R, class... Args>
bool WriteRecord(PlotV2Registry& reg, const R& record, const Args&... args) {
  // The non-const registry picks the writing constructor. The result is false if at least one
  // value could not be written; the others are written all the same.
  Exchange<R> ex(reg, record);
  ex.Pass(RecordKey<R>(args...));
  return ex.Ok();
}

// A named category (axes, grids): false, and the record left, for a name that is no built-in one.
template <class R, std::size_t N>
bool ReadNamed(const PlotV2Registry& reg, R& record, const R (&builtIns)[N], int index) {
  // The index is tested before it is used in the array; a negative one means that the name was not
  // found.
  if (index < 0) return false;
  // The index chooses the defaults and the name chooses the key. The two agree because the
  // built-in records were filled in the order of the same name table.
  ReadRecord(reg, record, builtIns[index], record.m_name);
  return true;
}

// Writes each record with the category's writer; a failed one does not stop the rest.
template <class R, std::size_t N>
bool WriteEach(PlotV2Registry& reg, const R (&records)[N],
               bool (PlotV2Registry::*write)(const R&)) {
  bool ok = true;
  // The call stands left of && on purpose: the other way round, the first failure would stop all
  // later writes.
  for (const R& record : records) ok = (reg.*write)(record) && ok;
  return ok;
}

// The built-in curve array has kNumCurveRows elements, so this test must come before any indexing
// with a row that a caller supplies.
bool IsCurveRow(int row) { return row >= 0 && row < PlotV2Registry::kNumCurveRows; }

// The narrow face name cut to fit the field with its terminator, never inside a character.
void CopyFaceName(char (&to)[LF_FACESIZE], const std::string& narrow) {
  std::size_t n = narrow.size();
  if (n > LF_FACESIZE - 1) {
    // One byte stays free for the terminator, which leaves 31. Bytes of the form 10xxxxxx continue
    // a UTF-8 character, so the cut moves back to the start of one: if byte 30 begins a two-byte
    // character and byte 31 ends it, n drops from 31 to 30 and the character is left out whole.
    n = LF_FACESIZE - 1;
    while (n > 0 && (static_cast<unsigned char>(narrow[n]) & 0xC0) == 0x80) --n;
  }
  // Zeroing the whole field first supplies the terminator and leaves no undefined bytes after a
  // short name.
  std::memset(to, 0, sizeof(to));
  std::memcpy(to, narrow.data(), n);
}

}  // namespace

PlotV2Registry& PlotV2Registry::Instance() {
  std::unique_ptr<PlotV2Registry>& holder = Holder();
  // The holder is still empty while the constructor runs, so nothing called from there may come
  // back to Instance.
  if (!holder) holder.reset(new PlotV2Registry());
  return *holder;
}

// References obtained from Instance before this call are invalid afterwards. The next Instance
// call builds a new object, which reads the highlight colour again.
void PlotV2Registry::ResetForTests() { Holder().reset(); }

PlotV2Registry::PlotV2Registry()
    : RegistryAccess(GetPlotRegistryRootImpl()), m_root(L"Report2D\\VelPlot") {
  BuiltIn();  // completes the built-in curve rows
  GeneralPlotDefaults general;
  // Goes through the normal read, which needs m_root for its keys; that is why it stands in the
  // body, after the members are initialised. An out-of-range value can already be reported here.
  ReadGeneralDefaults(general);
  UpdateHighlightCursor(general);
}

// The highlight cursor is left to the process: the registry may outlive the cursor table at exit.
PlotV2Registry::~PlotV2Registry() = default;

void PlotV2Registry::UpdateHighlightCursor(const GeneralPlotDefaults& record) {
  // The old cursor is released before its handle is overwritten, so repeated colour changes do not
  // pile up cursors.
  if (m_highlightCursor) DestroyCursor(m_highlightCursor);
  m_highlightCursor = CursorUtil::CreateColoredCursor(record.m_highlightColor);
}

// Puts the root in front, as in Report2D\VelPlot\Grid. Whoever calls the registry functions
// directly must use it exactly once for each key.
AString PlotV2Registry::FullKey(const AString& key) const { return SubKey(m_root, key.c_str()); }

int PlotV2Registry::FindAxisIndex(const AString& name) {
  // The position found also indexes the built-in axis records; the callers take a negative result
  // as an unknown name.
  return PlotNameTables::FindName(PlotNameTables::AxisNames(), kNumAxes, name);
}

int PlotV2Registry::FindGridIndex(const AString& name) {
  return PlotNameTables::FindName(PlotNameTables::GridNames(), kNumGrids, name);
}

// Curves.

void PlotV2Registry::ReadCurveDefaults(CurveDefaults& record, int row) const {
  // For a row outside the table the record is left as it was, since neither a built-in row nor a
  // key exists for it.
  if (!KX_ASSERT(IsCurveRow(row))) return;
  ReadRecord(*this, record, BuiltIn().curves[row], row);
}

bool PlotV2Registry::WriteCurveDefaults(const CurveDefaults& record, int row) {
  if (!KX_ASSERT(IsCurveRow(row))) return false;
  // The curve page has no trace type column: the stored one is always the first.
  CurveDefaults stored = record;
  // Whatever trace type the caller passes is replaced in the copy; the caller's record itself
  // stays unchanged.
  stored.m_traceType = PlotNameTables::TraceTypeNames()[TRACE_CONTINUOUS];
  return WriteRecord(*this, stored, row);
}

bool PlotV2Registry::RestoreCurveDefaults() {
  bool ok = true;
  for (int row = 0; row < kNumCurveRows; ++row) {
    // Each row goes through the normal writer, and the call comes before && so that one failed row
    // does not keep the later ones from being restored.
    ok = WriteCurveDefaults(BuiltIn().curves[row], row) && ok;
  }
  return ok;
}

// Axes and grids.

void PlotV2Registry::ReadAxisDefaults(AxisDefaults& record) const {
  // The font's default is the 9 pt default font, as in the built-in table.
  if (!ReadNamed(*this, record, BuiltIn().axes, FindAxisIndex(record.m_name)))
    KX_FAIL("No stored defaults of an unknown axis name");
}

bool PlotV2Registry::WriteAxisDefaults(const AxisDefaults& record) {
  // An unknown name is refused before anything is written; otherwise a key would appear that
  // ReadAxisDefaults never looks at.
  if (FindAxisIndex(record.m_name) < 0)
    return KX_FAIL("No stored defaults of an unknown axis name to write");
  return WriteRecord(*this, record, record.m_name);
}

bool PlotV2Registry::RestoreAxisDefaults() {
  // Passes the public writer, so restoring runs through the same name check as any other write.
  return WriteEach(*this, BuiltIn().axes, &PlotV2Registry::WriteAxisDefaults);
}

void PlotV2Registry::ReadGridDefaults(GridDefaults& record) const {
  if (!ReadNamed(*this, record, BuiltIn().grids, FindGridIndex(record.m_name)))
    KX_FAIL("No stored defaults of an unknown grid name");
}

bool PlotV2Registry::WriteGridDefaults(const GridDefaults& record) {
  // The same check as for the axes, against the grid names.
  if (FindGridIndex(record.m_name) < 0)
    return KX_FAIL("No stored defaults of an unknown grid name to write");
  return WriteRecord(*this, record, record.m_name);
}

bool PlotV2Registry::RestoreGridDefaults() {
  return WriteEach(*this, BuiltIn().grids, &PlotV2Registry::WriteGridDefaults);
}

// The single-record categories: each reads and writes its record through the shared passes,
// and restores by writing its built-in record.

void PlotV2Registry::ReadHeaderDefaults(HeaderDefaults& record) const { ReadSingle(*this, record); }
void PlotV2Registry::ReadNoteDefaults(NoteDefaults& record) const { ReadSingle(*this, record); }
void PlotV2Registry::ReadLegendDefaults(LegendDefaults& record) const { ReadSingle(*this, record); }
void PlotV2Registry::ReadMarkerDefaults(MarkerDefaults& record) const { ReadSingle(*this, record); }
void PlotV2Registry::ReadMarkerTableDefaults(MarkerTableDefaults& record) const {
  ReadSingle(*this, record);
}
void PlotV2Registry::ReadGeneralDefaults(GeneralPlotDefaults& record) const {
  ReadSingle(*this, record);
}
void PlotV2Registry::ReadDigitalDefaults(DigitalDefaults& record) const {
  ReadSingle(*this, record);
}
void PlotV2Registry::ReadTableDefaults(TableDefaults& record) const { ReadSingle(*this, record); }

bool PlotV2Registry::WriteHeaderDefaults(const HeaderDefaults& r) { return WriteRecord(*this, r); }
bool PlotV2Registry::WriteNoteDefaults(const NoteDefaults& r) { return WriteRecord(*this, r); }
bool PlotV2Registry::WriteLegendDefaults(const LegendDefaults& r) { return WriteRecord(*this, r); }
bool PlotV2Registry::WriteMarkerDefaults(const MarkerDefaults& r) { return WriteRecord(*this, r); }
bool PlotV2Registry::WriteMarkerTableDefaults(const MarkerTableDefaults& r) {
  return WriteRecord(*this, r);
}
bool PlotV2Registry::WriteGeneralDefaults(const GeneralPlotDefaults& record) {
  // The result is kept until the cursor has been updated: the cursor follows the given record even
  // if some of its values could not be stored.
  const bool written = WriteRecord(*this, record);
  UpdateHighlightCursor(record);
  return written;
}
bool PlotV2Registry::WriteDigitalDefaults(const DigitalDefaults& r) {
  return WriteRecord(*this, r);
}
bool PlotV2Registry::WriteTableDefaults(const TableDefaults& r) { return WriteRecord(*this, r); }

bool PlotV2Registry::RestoreHeaderDefaults() { return WriteHeaderDefaults(BuiltInOf<Header>()); }
bool PlotV2Registry::RestoreNoteDefaults() { return WriteNoteDefaults(BuiltInOf<Note>()); }
bool PlotV2Registry::RestoreLegendDefaults() { return WriteLegendDefaults(BuiltInOf<Legend>()); }
bool PlotV2Registry::RestoreMarkerDefaults() { return WriteMarkerDefaults(BuiltInOf<Marker>()); }
bool PlotV2Registry::RestoreMarkerTableDefaults() {
  return WriteMarkerTableDefaults(BuiltInOf<MarkerTable>());
}
bool PlotV2Registry::RestoreGeneralDefaults() {
  // Going through the writer also gives the cursor the built-in highlight colour again. The
  // tooltip's curve name setting keeps its stored value, as its entry is only read.
  return WriteGeneralDefaults(BuiltInOf<GeneralPlotDefaults>());
}
bool PlotV2Registry::RestoreDigitalDefaults() { return WriteDigitalDefaults(BuiltInOf<Digital>()); }
bool PlotV2Registry::RestoreTableDefaults() { return WriteTableDefaults(BuiltInOf<Table>()); }

// Single values.

AString PlotV2Registry::ReadText(const AString& key, const AString& valueName,
                                 const AString& defaultText) const {
  // Takes the key below the root and adds the root here, unlike the registry functions it calls.
  return GetRegistryString(kTree, FullKey(key), valueName, defaultText);
}

bool PlotV2Registry::WriteText(const AString& key, const AString& valueName, const AString& text) {
  return WriteRegistryString(kTree, FullKey(key), valueName, text);
}

int PlotV2Registry::ReadNumberText(const AString& key, const AString& valueName,
                                   int defaultValue) const {
  // The default is passed as text, so a missing value takes the same path through the parser as a
  // stored one. Text that is no decimal number ends up as the default too, without a message.
  const AString text = ReadText(key, valueName, AString::Format(L"%d", defaultValue));
  long value = 0;
  // A number too large for the field is no number here, rather than a wrapped one.
  if (!text.IsNumber(value, 10) || value < INT_MIN || value > INT_MAX) return defaultValue;
  // The test above has kept the value within the limits of int, so the cast loses nothing.
  return static_cast<int>(value);
}

// Stores the number as decimal text, not as a registry integer, so it has to be read back with
// ReadNumberText. The parts of a font are kept this way.
bool PlotV2Registry::WriteNumberText(const AString& key, const AString& valueName, int value) {
  return WriteText(key, valueName, AString::Format(L"%d", value));
}

void PlotV2Registry::ReadLogFont(const AString& key, LOGFONTA& font,
                                 const LOGFONTA& defaultFont) const {
  auto byte = [&](const wchar_t* name, BYTE def) {
    // Only the low eight bits are kept: a stored 257 becomes 1 and -1 becomes 255. No range is
    // reported for these parts.
    return static_cast<BYTE>(ReadNumberText(key, name, def) & 0xFF);
  };
  LOGFONTA f{};
  // The height keeps its sign (the sign picks cell or character height); 0 would leave text
  // without a size.
  const LONG height = ReadNumberText(key, L"height", defaultFont.lfHeight);
  // The range is tested on the size without its sign, so -11 is tested as 11. The wider type is
  // needed for the lowest int: the negation of -2147483648 does not fit into 32 bits.
  const long long size = height < 0 ? -static_cast<long long>(height) : height;
  f.lfHeight = height;
  if (!kFontHeight.Admits(size)) {
    // The message shows the height with its sign, as it is stored, and the default replaces size
    // and sign together.
    ReportOutOfRange(key, L"height", height, kFontHeight, defaultFont.lfHeight);
    f.lfHeight = defaultFont.lfHeight;
  }
  f.lfWidth = InRange(ReadNumberText(key, L"width", defaultFont.lfWidth), kFontWidth,
                      defaultFont.lfWidth, key, L"width");
  // Angles and weight are taken as stored, without a range test; only height and width have one.
  f.lfEscapement = ReadNumberText(key, L"escapement", defaultFont.lfEscapement);
  f.lfOrientation = ReadNumberText(key, L"orientation", defaultFont.lfOrientation);
  f.lfWeight = ReadNumberText(key, L"weight", defaultFont.lfWeight);
  f.lfItalic = byte(L"italic", defaultFont.lfItalic);
  f.lfUnderline = byte(L"underline", defaultFont.lfUnderline);
  f.lfStrikeOut = byte(L"strikeout", defaultFont.lfStrikeOut);
  f.lfCharSet = byte(L"charset", defaultFont.lfCharSet);
  f.lfOutPrecision = byte(L"outprecision", defaultFont.lfOutPrecision);
  f.lfClipPrecision = byte(L"clipprecision", defaultFont.lfClipPrecision);
  f.lfQuality = byte(L"quality", defaultFont.lfQuality);
  f.lfPitchAndFamily = byte(L"pitchandfamily", defaultFont.lfPitchAndFamily);
  // The face name may fill all 32 bytes without a terminator, so its length is limited by strnlen
  // and not left to a search for the end.
  const AString defaultFace =
      i18n::AStr(std::string(defaultFont.lfFaceName, strnlen(defaultFont.lfFaceName, LF_FACESIZE)));
  CopyFaceName(f.lfFaceName, i18n::CStr(ReadText(key, L"facename", defaultFace)));
  // Assigned last, so the font is replaced as a whole, and the caller may pass the same object as
  // font and as default.
  font = f;
}

bool PlotV2Registry::WriteLogFont(const AString& key, const LOGFONTA& font) {
  bool ok = true;
  auto number = [&](const wchar_t* name, int value) {
    // The write comes before && ok, so a failed part does not keep the others from being written,
    // and one failure makes the result false.
    ok = WriteNumberText(key, name, value) && ok;
  };
  // The value names must match those in ReadLogFont letter for letter; a part under another name
  // would be read back as the default.
  number(L"height", font.lfHeight);
  number(L"width", font.lfWidth);
  number(L"escapement", font.lfEscapement);
  number(L"orientation", font.lfOrientation);
  number(L"weight", font.lfWeight);
  number(L"italic", font.lfItalic);
  number(L"underline", font.lfUnderline);
  number(L"strikeout", font.lfStrikeOut);
  number(L"charset", font.lfCharSet);
  number(L"outprecision", font.lfOutPrecision);
  number(L"clipprecision", font.lfClipPrecision);
  number(L"quality", font.lfQuality);
  number(L"pitchandfamily", font.lfPitchAndFamily);
  // Bounded for the same reason as in the reader: a full field has no terminator.
  const std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  ok = WriteText(key, L"facename", i18n::AStr(face)) && ok;
  return ok;
}
