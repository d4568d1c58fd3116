/*
 * Turns the stored plot defaults into the attributes new plots start from. Each load step reads a
 * registry record, clones the built-in default of an attribute class, overwrites the fields the
 * record covers and hands the clone to the PlotUserAttributeManager, under an index for curves and
 * axes and under id::invalidID for the rest. A few settings bypass the manager: small reader
 * functions fetch them from the registry whenever they are asked for. Both ways are hooked up by
 * function pointers installed during static initialization, so the classes that use them need not
 * call this code by name.
 */
#include "properties/PlotUserDefaultsLoader.h"

#include <algorithm>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/HeaderRenderAttribute.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "attributes/PlotUserAttributeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "engine/CurveUtil.h"
#include "interaction/SelectionModeHoverHighlighter.h"
#include "plot/BasePlotView.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/DigitalTraceType.h"
#include "plot/FontAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotV2Registry.h"

namespace {

// LOGFONTA has no colour field, which is why the colour comes separately and is set in a second
// call.
void ApplyFont(FontAttribute& font, COLORREF color, const LOGFONTA& logFont) {
  font.Set(logFont);
  font.SetColor(color);
}

// A category's stored record, read afresh.
template <class R>
R StoredRecord(void (PlotV2Registry::*read)(R&) const) {
  // The record type follows from the member function passed in, so a caller names only the reader.
  // The record starts from its own constructor's values and is returned by value, so nothing is
  // shared between calls.
  R record;
  (PlotV2Registry::Instance().*read)(record);
  return record;
}

// The body and title fonts of a table with their colours, from a legend or marker table record.
template <class R>
void ApplyTableFonts(CTableRenderAttribute& table, const R& record) {
  // Works for any record that has these four field names. The data table record names its title
  // fields differently and therefore sets its fonts itself.
  ApplyFont(table.GetFontAttributeForEdit(), record.m_textColor, record.m_textFont);
  ApplyFont(table.GetTitleFontAttributeForEdit(), record.m_textTitleColor, record.m_textTitleFont);
}

// A grid line record: its style (by name) and colour.
void ApplyGridLine(LineRenderAttribute& line, const AString& gridName) {
  PlotV2Registry::GridDefaults record;
  // The name has to be set before the read, because it is what tells the registry which grid line
  // is wanted. An unknown style text gives a solid line. The width is not touched and stays as the
  // cloned attribute has it.
  record.m_name = gridName;
  PlotV2Registry::Instance().ReadGridDefaults(record);
  line.SetStyle(LineStyleFromString(record.m_lineStyle));
  line.SetColor(record.m_lineColor);
}

// The text and title fonts of a marker or delta-marker table default of class T.
template <class T>
void LoadMarkerTable(PlotUserAttributeManager& users,
                     const PlotV2Registry::MarkerTableDefaults& record) {
  // Editing a clone keeps the class's built-in default unchanged. T must offer GetDefault,
  // CloneAttribute and GetTableAttributeForEdit; only the fonts and their colours are replaced,
  // and the other table settings stay as cloned.
  T* marker = T::GetDefault()->CloneAttribute();
  CTableRenderAttribute& table = marker->GetTableAttributeForEdit();
  ApplyTableFonts(table, record);
  users.SetAttrib(marker, id::invalidID);
}

// The stored General highlight colour, read afresh for every PlotRenderAttribute that asks.
COLORREF ReadStoredHighlightColor() {
  // Reads the whole General record for one colour. In return, a changed setting is seen at the
  // next request without running LoadAll again.
  const GeneralPlotDefaults general = StoredRecord(&PlotV2Registry::ReadGeneralDefaults);
  return general.m_highlightColor;
}

// The stored tooltip switches, read afresh for every curve tooltip.
CurveUtil::TooltipOptions ReadStoredTooltipOptions() {
  const GeneralPlotDefaults general = StoredRecord(&PlotV2Registry::ReadGeneralDefaults);
  // The fields are set by name, so each switch stays with its meaning; the initializers must still
  // follow the order in which TooltipOptions declares its members.
  return {.showTraceName = general.m_tooltipShowTraceName,
          .showVariationKey = general.m_tooltipShowVariationKey,
          .showSolutionName = general.m_tooltipShowSolutionName};
}

// The stored background choice of copied plot pictures, read afresh for every copy.
AString ReadStoredClipboardBackground() {
  // Hands on the stored text unchanged; comparing it with the known choices is left to the caller.
  const GeneralPlotDefaults general = StoredRecord(&PlotV2Registry::ReadGeneralDefaults);
  return general.m_clipBoardCaptureOptionBGColor;
}

// The stored legend switch of the hover highlight of curve legend entries.
bool ReadStoredHighlightCurveOnHover() {
  // This switch is not part of the legend attribute that LoadLegend fills, so the reader is the
  // way it leaves the stored record.
  const PlotV2Registry::LegendDefaults legend = StoredRecord(&PlotV2Registry::ReadLegendDefaults);
  return legend.m_highlightCurveOnHover;
}

// The table colours and copy switches that LoadDataTable does not put into an attribute. The
// stored record is read again on every call, so the drawing gets the current settings.
CDataTableDrawing::StoredDefaults ReadStoredTableDefaults() {
  const PlotV2Registry::TableDefaults table = StoredRecord(&PlotV2Registry::ReadTableDefaults);
  return CDataTableDrawing::StoredDefaults{.pagelink = table.m_pagelinkColor,
                                           .arrow = table.m_arrowColor,
                                           .copyWithHeader = table.m_copyToClipboardWithHeader,
                                           .copyWithTabs = table.m_copyToClipboardWithTabs};
}

// Installed when the module loads, before any attribute manager can ask for the defaults.
const bool kInstalled = [] {
  // The lambda runs once, as the initializer of kInstalled; the constant exists only to make that
  // happen. Only function pointers are handed over here, so installing does not itself read the
  // registry. The calls through them come later, when a plot needs a value.
  CDataTableDrawing::SetStoredDefaultsReader(&ReadStoredTableDefaults);
  BasePlotView::SetClipboardBackgroundReader(&ReadStoredClipboardBackground);
  CurveUtil::SetTooltipOptionsReader(&ReadStoredTooltipOptions);
  PlotUserAttributeManager::SetLoader(&PlotUserDefaultsLoader::LoadAll);
  PlotRenderAttribute::SetHighlightColorReader(&ReadStoredHighlightColor);
  SelectionModeHoverHighlighter::SetHighlightCurveOnHoverReader(&ReadStoredHighlightCurveOnHover);
  return true;
}();

}  // namespace

// The loader the attribute manager calls through the pointer installed above. Every step stores
// attribute classes that no other step stores, so none overwrites the result of another. A new
// category needs its own step here, or its stored values never reach the manager.
void PlotUserDefaultsLoader::LoadAll(PlotUserAttributeManager& users) {
  LoadCurves(users);
  LoadAxes(users);
  LoadGrids(users);
  LoadHeader(users);
  LoadNote(users);
  LoadLegend(users);
  LoadMarker(users);
  LoadMarkerTables(users);
  LoadDataTable(users);
  LoadDigital(users);
  LoadGeneral(users);
}

void PlotUserDefaultsLoader::LoadCurves(PlotUserAttributeManager& users) {
  // Curves have several numbered defaults rather than one, so the manager is told their count
  // before the loop stores them under 0 to kNumCurveDefaults - 1.
  users.RegisterDefaultCount(typeid(CurveRenderAttribute),
                             PlotUserAttributeManager::kNumCurveDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < PlotUserAttributeManager::kNumCurveDefaults; ++i) {
    // Declared inside the loop so that each curve starts from a fresh record and no field carries
    // over from the previous one.
    PlotV2Registry::CurveDefaults record;
    registry.ReadCurveDefaults(record, i);
    CurveRenderAttribute* curve = CurveRenderAttribute::GetDefault()->CloneAttribute();
    // A reference into the clone, so the line settings below land in the curve itself and need no
    // call to put them back.
    LineRenderAttribute& line = curve->GetLineRenderAttribForEdit();
    line.SetStyle(LineStyleFromString(record.m_lineStyle));
    line.SetColor(record.m_lineColor);
    // The stored width is signed and the setter takes an unsigned one. Without the clamp, a stored
    // -1 would turn into 4294967295; with it, the width is 0.
    line.SetWidth(static_cast<unsigned int>(std::max(record.m_lineWidth, 0)));
    curve->SetTraceType(TraceTypeFromString(record.m_traceType));
    curve->SetShowArrows(record.m_showArrows);
    curve->SetShowcurveSymbols(record.m_showSymbol);
    curve->SetCurveSymbolFrequency(record.m_symFreq);
    // The record says whether the symbol is filled, the function asks whether it is hollow, hence
    // the negation. A stored "Box" with the fill switched off gives the hollow box, and an unknown
    // shape text gives a box as well.
    curve->SetCurveSymbol(SymbolFromString(record.m_symStyle, !record.m_fillSymbol));
    curve->SetSymbolColor(record.m_symColor);
    // The loop index is the key, so curve default i always comes from stored record i.
    users.SetAttrib(curve, i);
  }
}

void PlotUserDefaultsLoader::LoadAxes(PlotUserAttributeManager& users) {
  // As with curves, the count goes in before the numbered defaults.
  users.RegisterDefaultCount(typeid(LineAxisRenderAttribute),
                             PlotUserAttributeManager::kNumAxisDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < PlotUserAttributeManager::kNumAxisDefaults; ++i) {
    PlotV2Registry::AxisDefaults record;
    // The name picks the stored record, so it must be set before the read. AxisNames is indexed
    // without a check here, so kNumAxisDefaults must not exceed its 6 entries.
    record.m_name = PlotNameTables::AxisNames()[i];
    registry.ReadAxisDefaults(record);
    LineAxisRenderAttribute* axis = LineAxisRenderAttribute::GetDefault()->CloneAttribute();
    axis->SetColor(record.m_axisColor);
    ApplyFont(axis->GetFontAttributeForEdit(), record.m_textColor, record.m_textFont);
    users.SetAttrib(axis, i);
  }
  PlotV2Registry::AxisDefaults circular;
  // The circular axis is read by the same registry call but belongs to another attribute class, so
  // it is handled outside the loop and stored as a single default without an index.
  circular.m_name = L"Circular";
  registry.ReadAxisDefaults(circular);
  PolarCircleAxisAttribute* circle = PolarCircleAxisAttribute::GetDefault()->CloneAttribute();
  // This class keeps its colour in a line attribute, where the straight axes have a colour setter
  // of their own.
  circle->GetLineRenderAttributeForEdit().SetColor(circular.m_axisColor);
  ApplyFont(circle->GetFontAttributeForEdit(), circular.m_textColor, circular.m_textFont);
  users.SetAttrib(circle, id::invalidID);
}

void PlotUserDefaultsLoader::LoadGrids(PlotUserAttributeManager& users) {
  // The nine names of PlotNameTables::GridNames are spread over three attributes here: two for the
  // Cartesian grid, six for the polar one and one for the Nyquist one. Each text must match the
  // name its record is stored under, since ApplyGridLine passes it on to the registry as it is.
  CartesianGridRenderAttribute* grid = CartesianGridRenderAttribute::GetDefault()->CloneAttribute();
  ApplyGridLine(grid->GetMajorGridForEdit(), L"Major");
  ApplyGridLine(grid->GetMinorGridForEdit(), L"Minor");
  users.SetAttrib(grid, id::invalidID);
  // One attribute carries all six polar line kinds, so it is stored once, after the last of them
  // is applied.
  PolarGridAttribute* polar = PolarGridAttribute::GetDefault()->CloneAttribute();
  ApplyGridLine(polar->GetCircleGridLineAttribute(), L"C");
  ApplyGridLine(polar->GetAngleGridLineAttribute(), L"A");
  ApplyGridLine(polar->GetImpedanceRGridLineAttribute(), L"R");
  ApplyGridLine(polar->GetImpedanceXGridLineAttribute(), L"X");
  ApplyGridLine(polar->GetAdmittanceGGridLineAttribute(), L"G");
  ApplyGridLine(polar->GetAdmittanceBGridLineAttribute(), L"B");
  users.SetAttrib(polar, id::invalidID);
  NyquistGridRenderAttribute* nyquist = NyquistGridRenderAttribute::GetDefault()->CloneAttribute();
  ApplyGridLine(nyquist->GetGridLineForEdit(), L"Nyquist");
  users.SetAttrib(nyquist, id::invalidID);
}

void PlotUserDefaultsLoader::LoadMarker(PlotUserAttributeManager& users) {
  // One stored marker record feeds two attributes: the general font default and the X marker.
  const PlotV2Registry::MarkerDefaults record = StoredRecord(&PlotV2Registry::ReadMarkerDefaults);
  // The marker text font is the user default of FontAttribute.
  FontAttribute* font = FontAttribute::GetDefault()->CloneAttribute();
  ApplyFont(*font, record.m_textColor, record.m_textFont);
  users.SetAttrib(font, id::invalidID);
  CartesianXMarkerRenderAttribute* xMarker =
      CartesianXMarkerRenderAttribute::GetDefault()->CloneAttribute();
  // The intersection switch and the box colour sit on the X marker itself, while its line settings
  // go through the outline reference below.
  xMarker->SetShowCurveIntersectionsOnScreen(record.m_xMarkerShowIntersection);
  xMarker->SetCursorBoxBg(record.m_xMarkerBoxBGColor);
  ApplyFont(xMarker->GetFontForEdit(), record.m_xMarkerTextColor, record.m_xMarkerTextFont);
  LineRenderAttribute& line = xMarker->GetCursorOutlineForEdit();
  line.SetColor(record.m_xMarkerLineColor);
  line.SetStyle(LineStyleFromString(record.m_xMarkerLineStyle));
  // Clamped for the same reason as the curve width: a negative value must not become a huge
  // unsigned one.
  line.SetWidth(static_cast<unsigned int>(std::max(record.m_xMarkerLineWidth, 0)));
  users.SetAttrib(xMarker, id::invalidID);
}

void PlotUserDefaultsLoader::LoadHeader(PlotUserAttributeManager& users) {
  // Title and subtitle have separate fonts and colours in the record, and no other header setting
  // is changed.
  const PlotV2Registry::HeaderDefaults record = StoredRecord(&PlotV2Registry::ReadHeaderDefaults);
  HeaderRenderAttribute* header = HeaderRenderAttribute::GetDefault()->CloneAttribute();
  ApplyFont(header->GetTitleFontAttributeForEdit(), record.m_titleColor, record.m_titleFont);
  ApplyFont(header->GetSubtitleFontAttributeForEdit(), record.m_subtitleColor,
            record.m_subtitleFont);
  users.SetAttrib(header, id::invalidID);
}

void PlotUserDefaultsLoader::LoadNote(PlotUserAttributeManager& users) {
  const PlotV2Registry::NoteDefaults record = StoredRecord(&PlotV2Registry::ReadNoteDefaults);
  NoteRenderAttribute* note = NoteRenderAttribute::GetDefault()->CloneAttribute();
  ApplyFont(note->GetFontAttributeForEdit(), record.m_noteColor, record.m_noteFont);
  // The box around the note is a nested overlay attribute, edited in place. Colour and visibility
  // are set separately, so a hidden background or border still carries its stored colour for when
  // it is shown.
  OverlayRenderAttribute& box = note->GetOverlayAttributeForEdit();
  box.SetBackgroundColor(record.m_bgColor);
  box.SetShowBackground(record.m_bgVisibility);
  box.SetBorderColor(record.m_borderLineColor);
  box.SetShowBorder(record.m_borderVisibility);
  box.SetBorderLineWidth(record.m_borderLineWidth);
  users.SetAttrib(note, id::invalidID);
}

// Which parts a legend entry shows is set on the legend itself; fonts, colours and lines go to the
// table nested inside it.
void PlotUserDefaultsLoader::LoadLegend(PlotUserAttributeManager& users) {
  const PlotV2Registry::LegendDefaults record = StoredRecord(&PlotV2Registry::ReadLegendDefaults);
  LegendRenderAttribute* legend = LegendRenderAttribute::GetDefault()->CloneAttribute();
  legend->SetShowTraceName(record.m_showTraceName);
  legend->SetShowSolutionName(record.m_showSolutionName);
  legend->SetShowVariationKey(record.m_showVariationKey);
  CTableRenderAttribute& table = legend->GetTableAttributeForEdit();
  ApplyTableFonts(table, record);
  table.SetBackgroundColor(record.m_bgColor);
  table.SetBorderLineColor(record.m_borderLineColor);
  table.SetBorderLineWidth(record.m_borderLineWidth);
  table.SetGridLineColor(record.m_gridColor);
  users.SetAttrib(legend, id::invalidID);
}

void PlotUserDefaultsLoader::LoadMarkerTables(PlotUserAttributeManager& users) {
  // Read once and applied to all ten classes, so the marker and delta-marker tables of the five
  // coordinate kinds start with the same fonts. A new marker table class needs its own line below.
  const PlotV2Registry::MarkerTableDefaults record =
      StoredRecord(&PlotV2Registry::ReadMarkerTableDefaults);
  LoadMarkerTable<CCartesianMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CBodeMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CNyquistMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CPolarMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CSmithMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CCartesianDeltaMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CBodeDeltaMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CNyquistDeltaMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CPolarDeltaMarkerRenderAttribute>(users, record);
  LoadMarkerTable<CSmithDeltaMarkerRenderAttribute>(users, record);
}

void PlotUserDefaultsLoader::LoadDataTable(PlotUserAttributeManager& users) {
  // One record is split over two attributes: layout and colours go to the display type, number
  // formatting to the data attribute.
  const PlotV2Registry::TableDefaults record = StoredRecord(&PlotV2Registry::ReadTableDefaults);
  CDataTableDisplayTypeAttribute* display =
      CDataTableDisplayTypeAttribute::GetDefault()->CloneAttribute();
  display->m_numDataPerPage = record.m_numRowsPerPage;
  CTableRenderAttribute& table = display->m_tableRenderAttribute;
  // Set one by one because the title fields are called m_titleTextColor and m_titleTextFont here,
  // which ApplyTableFonts would not find.
  ApplyFont(table.GetFontAttributeForEdit(), record.m_textColor, record.m_textFont);
  ApplyFont(table.GetTitleFontAttributeForEdit(), record.m_titleTextColor, record.m_titleTextFont);
  table.SetHeaderBackgroundColor(record.m_headerBackColor);
  table.SetBackgroundColor(record.m_backColor);
  table.SetGridLineColor(record.m_gridColor);
  table.SetGridLineWidth(record.m_gridWidth);
  table.SetBorderLineColor(record.m_borderColor);
  table.SetBorderLineWidth(record.m_borderWidth);
  users.SetAttrib(display, id::invalidID);

  CDataTableDataAttribute* data = CDataTableDataAttribute::GetDefault()->CloneAttribute();
  // The stored switch knows two formats only, so any other number format cannot come from this
  // default.
  data->m_numberFormat = record.m_scientificNotation ? FORMAT_SCIENTIFIC : FORMAT_DECIMAL;
  data->m_decimalFieldWidth = record.m_fieldWidth;
  data->m_decimalFieldPrecision = record.m_precision;
  users.SetAttrib(data, id::invalidID);
}

void PlotUserDefaultsLoader::LoadDigital(PlotUserAttributeManager& users) {
  const PlotV2Registry::DigitalDefaults record = StoredRecord(&PlotV2Registry::ReadDigitalDefaults);
  DigitalDisplayTypeAttribute* display =
      DigitalDisplayTypeAttribute::GetDefault()->CloneAttribute();
  display->SetLiteralFGColor(record.m_digitalLiteralColor);
  users.SetAttrib(display, id::invalidID);
  CDigitalLayoutModeAttribute* layout = CDigitalLayoutModeAttribute::GetDefault()->CloneAttribute();
  // Analog stacks have one height of their own; the digital heights are kept per trace type, and
  // the four set here are the ones the record stores.
  layout->SetAnalogStackHeight(record.m_analogStackHeight);
  layout->SetStackHeight(kDTT_DIGITAL, record.m_digitalStackHeight);
  layout->SetStackHeight(kDTT_ENUM, record.m_enumStackHeight);
  layout->SetStackHeight(kDTT_EVENT, record.m_eventStackHeight);
  layout->SetStackHeight(kDTT_LITERAL, record.m_literalStackHeight);
  users.SetAttrib(layout, id::invalidID);
}

// Covers only part of the General record. The highlight colour, the tooltip switches and the
// clipboard background are fetched by the readers above at each use, whereas a change to the
// fields set here reaches the manager only when the defaults are loaded again.
void PlotUserDefaultsLoader::LoadGeneral(PlotUserAttributeManager& users) {
  const GeneralPlotDefaults record = StoredRecord(&PlotV2Registry::ReadGeneralDefaults);
  PlotRenderAttribute* plot = PlotRenderAttribute::GetDefault()->CloneAttribute();
  plot->SetBackgroundColor(record.m_bgColor);
  plot->SetContrastColor(record.m_plotAreaColor);
  plot->SetSelectionColor(record.m_selectionColor);
  plot->SetFieldWidth(record.m_fieldWidth);
  plot->SetPrecision(record.m_precision);
  plot->SetUseScientificNotation(record.m_scientificNotation);
  users.SetAttrib(plot, id::invalidID);
}
