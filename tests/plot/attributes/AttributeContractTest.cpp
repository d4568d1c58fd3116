// The contract every attribute class keeps, run over all of them: clones and undo copies equal
// the original, every copy is registered with undo on its own, Assign takes every saved field,
// the saved block reads back to the same text, unknown items are skipped, a missing block
// answers "not found" and changes nothing, and the class default is one object.
//
// Joining the contract: a new attribute class goes into AttributeClasses below, with a
// SampleEdit that moves every saved field away from its default. The last test fails for a
// class that the saved-attribute registry can make but that is not in the list.
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "AttributeTestFixture.h"
#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CFloatingMarkerAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/CTableColumnAttribute.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "attributes/HeaderRenderAttribute.h"
#include "attributes/MapAttribute.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "attributes/PolarLayoutAttribute.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/records/ParameterType.h"
#include "kxcore/undo/Undoable.h"
#include "kxcore/units/Units.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/DigitalTraceType.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/EyeHistogramAttribute.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/OverlayRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/SavedAttributeRegistry.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace {

template <class... T>
struct AttributeList {
  using Types = ::testing::Types<T...>;
  // Both members expand the same list, so the classes the typed tests run over and the set the
  // last test checks against cannot drift apart. type_index wraps typeid so that it can be kept in
  // a set.
  static std::set<std::type_index> TypeIds() { return {std::type_index(typeid(T))...}; }
};

// Every attribute class of the module, in saved-name order, one a line.
// clang-format off
using AttributeClasses = AttributeList<
    CartesianGridDescAttribute,
    CartesianGridRenderAttribute,
    CartesianXMarkerRenderAttribute,
    CartesianHorizScrollerRenderAttribute,
    CartesianHorizScrollerLayoutAttribute,
    CurveCartesianAttribute,
    CurveRenderAttribute,
    CCartesianDeltaMarkerRenderAttribute,
    CPolarDeltaMarkerRenderAttribute,
    CSmithDeltaMarkerRenderAttribute,
    CFloatingMarkerAttribute,
    FontAttribute,
    HeaderRenderAttribute,
    LegendRenderAttribute,
    LineAxisRenderAttribute,
    LineRenderAttribute,
    CCartesianMarkerRenderAttribute,
    CPolarMarkerRenderAttribute,
    CSmithMarkerRenderAttribute,
    NoteRenderAttribute,
    OverlayRenderAttribute,
    PlotRenderAttribute,
    PolarPlotRenderAttribute,
    PolarCircleAxisAttribute,
    PolarGridAttribute,
    PolarRhoAxisAttribute,
    EyeCurveAttribute,
    EyeHistogramAttribute,
    EyeDisplayTypeAttribute,
    EyeMaskAttribute,
    EyeCloudRenderAttribute,
    CurveDigitalAttribute,
    CBodeMarkerRenderAttribute,
    CBodeDeltaMarkerRenderAttribute,
    CNyquistMarkerRenderAttribute,
    CNyquistDeltaMarkerRenderAttribute,
    NyquistGridRenderAttribute,
    BasicLayoutAttribute,
    CartesianAxisLayoutAttribute,
    CartesianXMarkerLayoutAttribute,
    CartesianCurveGroupLayoutAttribute,
    BodeDisplayTypeAttribute,
    DigitalDisplayTypeAttribute,
    CartesianXMarkerGlobalRenderAttribute,
    CTableRenderAttribute,
    OverlayLayoutAttribute,
    DockableOverlayLayoutAttribute,
    DockableLegendSyncLayoutAttribute,
    PolarLayoutAttribute,
    EyeDiagramLayoutAttribute,
    MapAttribute,
    StackedLayoutModeAttribute,
    CContourAttribute,
    CContourCurveRenderAttribute,
    CDigitalLayoutModeAttribute,
    CDataTableDataAttribute,
    CDataTableDisplayTypeAttribute,
    CTableColumnAttribute>;
// clang-format on

// Moves every saved field of the class away from its default.
template <class T>
void SampleEdit(T& attribute);

// The general template has a declaration but no body, so a listed class without its own
// specialisation does not build. A specialisation also has to stand above the first call that uses
// it, so the font and line ones must stay above the attributes that contain them.
template <>
void SampleEdit(CurveCartesianAttribute& a) {
  a.SetYAxis(rep::kY3Axis);
}

template <>
void SampleEdit(CurveRenderAttribute& a) {
  a.GetLineRenderAttribForEdit().SetStyle(LINESTYLE_DOTDASH);
  a.GetLineRenderAttribForEdit().SetWidth(3);
  // The three colour bytes differ, so a mix-up of red, green and blue would change the saved text.
  a.GetLineRenderAttribForEdit().SetColor(0x00010203);
  a.SetTraceType(TRACE_STICK_INFINITY);
  a.SetCurveSymbol(SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE);
  a.SetSymbolColor(0x00A0B0C0);
  a.SetShowcurveSymbols(true);
  a.SetCurveSymbolFrequency(3);
  a.SetShowArrows(true);
}

template <>
void SampleEdit(CContourCurveRenderAttribute& a) {
  // The template argument is spelled out to reach the base class's edit; without it the call would
  // pick this same specialisation and recurse without end.
  SampleEdit<CurveRenderAttribute>(a);
}

template <>
void SampleEdit(CContourAttribute& a) {
  CColorMapSettings& map = a.GetColorMapForEdit();
  map.SetColorMapType(CColorMapSettings::kRamp);
  map.SetUniformColor(0x00112233);
  map.SetRampColor(0x00445566);
  map.SetColorSpectrum(2);
  CAxisScalingSettings& scaling = a.GetScalingForEdit();
  scaling.SetLevelMethod(1);
  scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
  // The limits and levels are exact in binary, so the saved text does not hang on rounding, and
  // the levels -1.5, 0.5 and 4.25 rise within the range of -2.5 to 7.25.
  scaling.SetMinMax(-2.5, 7.25);
  scaling.SetNumDivisions(3);
  scaling.SetLog(true);
  scaling.SetUserLevels({-1.5, 0.5, 4.25});
  EyeMaskAttribute& mask = a.GetMaskForEdit();
  // Covers a part of the mask: its offsets, limits and units are left to the sample of
  // EyeMaskAttribute further down.
  mask.SetShowMask(false);
  mask.SetMaskTransparency(0.25f);
  mask.SetMaskFillColor(0x00010203);
  mask.SetMaskOutlineColor(0x00040506);
  mask.GetMaskDefinitionForEdit().SetMaskPoints({{0, 0}, {1, 0}, {1, 1}});
}

template <>
void SampleEdit(FontAttribute& a) {
  // Designated initialisers must follow the order of the struct, and lfUnderline, which is left
  // out, becomes zero. Escapement and orientation count tenths of a degree, so 900 and 450 stand
  // for 90 and 45 degrees; giving them different values keeps a swap visible.
  a.Set(LOGFONTA{.lfHeight = -20,
                 .lfWidth = 3,
                 .lfEscapement = 900,
                 .lfOrientation = 450,
                 .lfWeight = 700,
                 .lfItalic = 1,
                 .lfStrikeOut = 1,
                 .lfCharSet = 2,
                 .lfOutPrecision = 3,
                 .lfClipPrecision = 4,
                 .lfQuality = 5,
                 .lfPitchAndFamily = 0x31,
                 .lfFaceName = "Cx"});
  a.SetColor(0x00102030);
}

template <>
void SampleEdit(LineAxisRenderAttribute& a) {
  a.SetShowAxisTitle(false);
  a.SetManualTitle(AString(L"Gain"));
  a.SetColor(0x00112233);
  // The automatic modes go off as well as the manual values being set, since flag and value are
  // separate fields and a copy could lose either one.
  a.SetAutoRangeMinMode(false);
  a.SetAutoRangeMaxMode(false);
  a.SetManualDataRange(-2.5, 7.25);
  a.SetAutoTickSpacingMode(false);
  a.SetManualTickSpacing(0.5);
  a.SetNumMinorDivisions(3);
  a.SetManualUnits(Units::kMillivolt);
  a.SetAutoUnitsMode(false);
  a.SetManualNumberFormat(FORMAT_SCIENTIFIC);
  a.SetManualNumberFormatFields(9, 4);
  a.SetInfinityMappingMode(true);
  a.SetInfinityMapValue(1e30);
  // Reuses the font's own sample, so a field added there is covered here too.
  SampleEdit(a.GetFontAttributeForEdit());
  a.SetAxisScale(AXIS_LOGARTHMIC);
  a.SetViewWindowMode(VWM_STEP_MVNG_WND);
  a.SetViewWindowWidth(2e-3);
}

template <>
void SampleEdit(LineRenderAttribute& a) {
  a.SetStyle(LINESTYLE_DASH);
  a.SetWidth(4);
  a.SetColor(0x00ABCDEF);
}

template <>
void SampleEdit(CurveDigitalAttribute& a) {
  // Settings are given per parameter type: two types get a trace type and a third a data
  // representation, so entries under different keys have to survive.
  a.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  a.SetDigitalTraceType(kDTT_LITERAL, val::kEnumParam);
  a.SetDataRepresentation(kDRT_HEXADECIMAL, val::kCharParam);
}

// A table look with every saved field away from its default.
void EditTable(CTableRenderAttribute& table) {
  SampleEdit(table.GetFontAttributeForEdit());
  // The title font gets a colour of its own rather than the full font sample; equal values in both
  // fonts would hide a swap between them.
  table.GetTitleFontAttributeForEdit().SetColor(0x00332211);
  table.SetBorderLineWidth(3);
  table.SetBorderLineColor(0x00000080);
  table.SetGridLineWidth(2);
  table.SetGridLineColor(0x00008000);
  table.SetBackgroundColor(0x00EEEEEE);
  table.SetHeaderBackgroundColor(0x00CCCCCC);
}

template <>
void SampleEdit(PlotRenderAttribute& a) {
  a.SetBackgroundColor(0x00101010);
  a.SetSelectionColor(0x00202020);
  a.SetContrastColor(0x00303030);
  a.SetSelectionLineWidthEmphasisIncrement(3);
  a.SetCurveEmphasisThickness(5);
  a.SetCurveDeEmphasisThickness(0);
  a.SetFieldWidth(9);
  a.SetPrecision(7);
  a.SetUseScientificNotation(true);
}

template <>
void SampleEdit(PolarPlotRenderAttribute& a) {
  a.SetShowCircleGrid(false);
  a.SetShowAngleGrid(false);
  a.SetShowImpedanceGrid(false);
  a.SetShowAdmittanceGrid(true);
}

template <>
void SampleEdit(PolarCircleAxisAttribute& a) {
  a.SetDecimalFieldParams(6, 4);
  a.SetMinorDivCount(3);
  a.SetMajorDivCount(8);
  SampleEdit(a.GetFontAttributeForEdit());
  a.GetLineRenderAttributeForEdit().SetColor(0x00123456);
}

template <>
void SampleEdit(PolarGridAttribute& a) {
  a.SetShowGridLabels(false);
  SampleEdit(a.GetCircleGridFontAttribute());
  // The nested fonts and lines get different values, so a part saved in another's place would
  // change the text.
  a.GetCircleGridLineAttribute().SetColor(0x00010101);
  a.GetAngleGridLineAttribute().SetWidth(3);
  a.GetImpedanceRGridFontAttribute().SetColor(0x00020202);
  a.GetImpedanceXGridLineAttribute().SetColor(0x00030303);
  a.GetAdmittanceGGridFontAttribute().SetColor(0x00040404);
  a.GetAdmittanceBGridLineAttribute().SetColor(0x00050505);
}

template <>
void SampleEdit(PolarRhoAxisAttribute& a) {
  // The cast picks the edit of the base class; without it the call would choose this
  // specialisation again and not end.
  SampleEdit(static_cast<LineAxisRenderAttribute&>(a));
}

template <>
void SampleEdit(HeaderRenderAttribute& a) {
  SampleEdit(a.GetTitleFontAttributeForEdit());
  a.GetSubtitleFontAttributeForEdit().SetColor(0x00445566);
  a.GetSubtitleFontAttributeForEdit().SetFontHeightInPoints(12);
}

template <>
void SampleEdit(LegendRenderAttribute& a) {
  EditTable(a.GetTableAttributeForEdit());
  a.SetShowTraceName(false);
  a.SetShowSolutionName(false);
  a.SetDockMode(2);  // the variation key stays shown: a legend showing nothing is invalid
}

template <>
void SampleEdit(OverlayRenderAttribute& a) {
  a.SetBorderLineWidth(4);
  a.SetShowBorder(false);
  a.SetShowBackground(false);
  a.SetBackgroundColor(0x00ABCDEF);
  a.SetBorderColor(0x000000FF);
}

template <>
void SampleEdit(NoteRenderAttribute& a) {
  // Word wrap has no setter: only a saved block changes it.
  SampleEdit(a.GetOverlayAttributeForEdit());
  SampleEdit(a.GetFontAttributeForEdit());
}

template <>
void SampleEdit(CFloatingMarkerAttribute& a) {
  a.SetShowQ(false);
  a.SetShowVSWR(false);
}

void EditMarker(CMarkerRenderAttribute& a) {
  EditTable(a.GetTableAttributeForEdit());
  // Negated rather than set to a constant, because five marker classes share this edit: negation
  // moves the flag away from its default whatever that is in the class at hand.
  a.SetColumnShown(!a.IsColumnShown(MarkerColumn::kMag), MarkerColumn::kMag);
  a.SetColumnShown(false, MarkerColumn::kX);
  a.SetShowPrimarySweep(!a.GetShowPrimarySweep());
}

void EditDeltaMarker(CDeltaMarkerRenderAttribute& a) {
  EditTable(a.GetTableAttributeForEdit());
  // Delta, slope and inverse slope keep separate column choices. Each is changed at a different
  // column, so a class that wrote one in place of another would show it.
  a.SetDeltaColumnShown(false, MarkerColumn::kX);
  a.SetSlopeColumnShown(true, MarkerColumn::kY);
  a.SetInvertSlopeColumnShown(false, MarkerColumn::kRe);
  a.SetShowDeltaPrimarySweep(!a.GetShowDeltaPrimarySweep());
}

template <>
void SampleEdit(CCartesianMarkerRenderAttribute& a) {
  EditMarker(a);
}

template <>
void SampleEdit(CBodeMarkerRenderAttribute& a) {
  EditMarker(a);
}

template <>
void SampleEdit(CNyquistMarkerRenderAttribute& a) {
  EditMarker(a);
}

template <>
void SampleEdit(CPolarMarkerRenderAttribute& a) {
  EditMarker(a);
}

template <>
void SampleEdit(CSmithMarkerRenderAttribute& a) {
  EditMarker(a);
}

template <>
void SampleEdit(CCartesianDeltaMarkerRenderAttribute& a) {
  EditDeltaMarker(a);
}

template <>
void SampleEdit(CBodeDeltaMarkerRenderAttribute& a) {
  EditDeltaMarker(a);
}

template <>
void SampleEdit(CNyquistDeltaMarkerRenderAttribute& a) {
  EditDeltaMarker(a);
}

template <>
void SampleEdit(CPolarDeltaMarkerRenderAttribute& a) {
  EditDeltaMarker(a);
}

template <>
void SampleEdit(CSmithDeltaMarkerRenderAttribute& a) {
  EditDeltaMarker(a);
}

template <>
void SampleEdit(CartesianGridDescAttribute& a) {
  a.SetShowXMinor(false);
  a.SetShowYMinor(false);
  a.SetShowXMajor(false);
  a.SetShowYMajor(false);
  a.SetShowBorder(false);
}

template <>
void SampleEdit(CartesianGridRenderAttribute& a) {
  a.SetBorderColor(0x00102030);
  SampleEdit(a.GetMajorGridForEdit());
  // The minor grid gets values other than the line sample used for the major grid (dash, width 4),
  // so the two cannot be swapped unnoticed.
  a.GetMinorGridForEdit().SetStyle(LINESTYLE_DOT);
  a.GetMinorGridForEdit().SetWidth(2);
  a.GetMinorGridForEdit().SetColor(0x00445566);
}

template <>
void SampleEdit(NyquistGridRenderAttribute& a) {
  SampleEdit(a.GetGridLineForEdit());
}

template <>
void SampleEdit(CartesianXMarkerRenderAttribute& a) {
  SampleEdit(a.GetCursorOutlineForEdit());
  SampleEdit(a.GetFontForEdit());
  a.SetCursorBoxBg(0x00C0C0C0);
  a.SetMarkerIsLocked(true);
  a.SetShowCurveIntersectionsOnScreen(false);
}

template <>
void SampleEdit(CartesianXMarkerGlobalRenderAttribute& a) {
  SampleEdit(a.GetLineForEdit());
  SampleEdit(a.GetFontForEdit());
  a.SetShow(false);
  a.SetSnapToV(true);
}

template <>
void SampleEdit(CartesianHorizScrollerRenderAttribute& a) {
  a.SetVisibility(true);
  a.SetThumbHeightUnits(Units::kMeter);
  a.SetThumbHeight(0.02);  // not saved
  a.SetBackgroundColor(0x00010101);
  a.SetThumbColor(0x00020202);
  a.SetThumbTransparency(0.25f);
}

template <>
void SampleEdit(BodeDisplayTypeAttribute& a) {
  a.SetShowGainInDB(false);
}

template <>
void SampleEdit(DigitalDisplayTypeAttribute& a) {
  a.SetLiteralFGColor(0x00102030);
}

template <>
void SampleEdit(BasicLayoutAttribute& a) {
  a.SetLayoutRect(RECT{10, 20, 3000, 4000});
}

template <>
void SampleEdit(CartesianAxisLayoutAttribute& a) {
  // Eight different numbers over the two rectangles show a swap of sides as well as a swap of
  // rectangles.
  a.SetAxisRect(RECT{1, 2, 3, 4});
  a.SetGridRect(RECT{5, 6, 7, 8});
}

template <>
void SampleEdit(PolarLayoutAttribute& a) {
  // Top 9 is a larger number than bottom 2, the other way round from the two rectangles below, so
  // a class that put the sides in order would change the text.
  a.SetPolarCircleRect(RECT{1, 9, 8, 2});
  a.SetAxisRect(RECT{3, 4, 5, 6});
  a.SetAxisLabelRect(RECT{7, 8, 9, 10});
}

template <>
void SampleEdit(EyeDiagramLayoutAttribute& a) {
  a.SetShowHistogram(false);
  // 0.3 here and 0.4 below have no exact binary form, so the round trip also depends on the text
  // keeping enough digits.
  a.SetHistogramPlotRatio(0.3);
  a.SetShowCartesianPlot(false);
  a.SetCartesianPlotRatio(0.4);
}

template <>
void SampleEdit(CartesianHorizScrollerLayoutAttribute& a) {
  a.SetGridRect(RECT{1, 2, 3, 4});
  a.SetScrollAxisRect(RECT{5, 6, 7, 8});
  a.SetScrollThumbAreaRect(RECT{9, 10, 11, 12});
}

template <>
void SampleEdit(CartesianXMarkerLayoutAttribute& a) {
  a.SetTextBoxMaxY(9000);
  a.SetTextBoxHeight(250);
  a.SetLineMaxY(8000, 8500);
}

template <>
void SampleEdit(CartesianCurveGroupLayoutAttribute& a) {
  using Layout = CartesianCurveGroupLayoutAttribute::AxisNumberLayout;
  // The indices 0, 2 and 4 leave gaps, and the values run from 1e-9 to 125.0, so both the index
  // and a very small number have to survive saving.
  a.InsertAxisLayout(0, Layout(0.5, 6, 3));
  a.InsertAxisLayout(2, Layout(125.0, 8, 0));
  a.InsertAxisLayout(4, Layout(1e-9, 5, 2));
}

template <>
void SampleEdit(CTableRenderAttribute& a) {
  EditTable(a);
}

template <>
void SampleEdit(OverlayLayoutAttribute& a) {
  a.SetLayout(RECT{10, 20, 30, 40}, true, true);
}

template <>
void SampleEdit(DockableOverlayLayoutAttribute& a) {
  a.SetLayoutForDockMode(RECT{1000, 100, 3000, 900}, true, false, DM_NONE);
  a.GetLayoutForDockMode(DM_LEFT);
}

template <>
void SampleEdit(DockableLegendSyncLayoutAttribute& a) {
  // Nothing of it is saved: the edits must not show in its block.
  a.SetSyncedHeight(20);
  a.SetCurveCellHeight(3, 40);
}

template <>
void SampleEdit(MapAttribute& a) {
  // One entry for each of the three kinds of value used here, under different names; two names
  // contain a dot, which must come back unchanged.
  a.SetBoolValue(L"shown", true);
  a.SetIntValue(L"bode.subplot", 2);
  a.SetIdValue(L"stacked.row", 17);
}

template <>
void SampleEdit(StackedLayoutModeAttribute& a) {
  a.SetAutoFitMode(false);
  a.SetStackHeightInPixels(64);
}

template <>
void SampleEdit(CDigitalLayoutModeAttribute& a) {
  a.SetAutoFitMode(true);
  a.SetAnalogStackHeight(50);
  // With the analog height there are five different numbers (50, 31, 21, 26, 32), so a height
  // filed under the wrong trace type shows.
  a.SetStackHeight(kDTT_DIGITAL, 31);
  a.SetStackHeight(kDTT_EVENT, 21);
  a.SetStackHeight(kDTT_LITERAL, 26);
  a.SetStackHeight(kDTT_ENUM, 32);
}

template <>
void SampleEdit(CDataTableDataAttribute& a) {
  // m_specifyMin and m_minSpecified are separate fields in spite of their like names, and both are
  // set; the maximum has the same pair. The limits use different units, so a value that lost its
  // unit would change the text.
  a.m_specifyMin = true;
  a.m_minValue = Value(-1.5, Units::kMillivolt);
  a.m_minSpecified = true;
  a.m_specifyMax = true;
  a.m_maxValue = Value(2.5, Units::kVolt);
  a.m_maxSpecified = true;
  a.m_pareToType = CDataTableDataAttribute::kParetoValue;
  a.m_pareToValue = Value(0.75, Units::knone);
  a.m_pareToValueSpecified = true;
  a.m_numberFormat = FORMAT_SCIENTIFIC;
  a.m_decimalFieldWidth = 11;
  a.m_decimalFieldPrecision = 3;
  a.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  a.m_dataRepresentation = kDRT_OCTAL;
  a.m_units = Units::kMillivolt;
}

template <>
void SampleEdit(CDataTableDisplayTypeAttribute& a) {
  EditTable(a.m_tableRenderAttribute);
  a.m_showTraceName = false;
  a.m_showSolutionName = false;
  a.m_transposeTable = true;
  a.m_showGlobalMinMax = true;
  a.m_showLocalMinMax = true;
  a.m_showPareTo = true;
  a.m_numDataPerPage = 99;
}

template <>
void SampleEdit(CTableColumnAttribute& a) {
  a.m_columnWidth = 120;
  a.m_columnSequence = 2;
}

void EditCloud(EyeCloudRenderAttribute& a) {
  // Shared by the cloud on its own and by the two eye attributes that contain one, so an edit
  // added here for a new cloud field covers the three places at once.
  a.SetNumColors(37);
  a.SetCloudTransparency(0.25f);
  CColorMapSettings& map = a.GetColorMapSettingsForEdit();
  map.SetColorMapType(CColorMapSettings::kRamp);
  map.SetUniformColor(0x00102030);
  map.SetRampColor(0x00405060);
  map.SetColorSpectrum(2);
}

template <>
void SampleEdit(EyeCloudRenderAttribute& a) {
  EditCloud(a);
}

template <>
void SampleEdit(EyeCurveAttribute& a) {
  a.SetViewType(EyeCurveAttribute::kLineAndCloud);
  a.SetHistogramColor(0x00123456);
  EditCloud(a.GetCloudRenderAttributeForEdit());
}

template <>
void SampleEdit(EyeHistogramAttribute& a) {
  a.SetLineNormalization(true);
  a.SetShowHistogram(true);
  a.SetSamplerYValue(0.125);
  a.SetFillHistogram(false);
  a.SetTransparency(0.75);
  a.SetHistogramColor(0x00654321);
  SampleEdit(a.GetSamplerLineForEdit());
}

template <>
void SampleEdit(EyeMaskAttribute& a) {
  a.SetShowMask(false);
  a.SetMaskTransparency(0.5f);
  a.SetMaskFillColor(0x00111111);
  a.SetMaskOutlineColor(0x00222222);
  a.SetXOffset(Value(2e-12, Units::kPicosecond));
  a.SetYOffset(Value(0.003, Units::kVolt));
  EyeMaskDefinition& mask = a.GetMaskDefinitionForEdit();
  mask.SetShowLimits(true);
  mask.SetLimits(0.9, 0.1);
  mask.SetUnits(Units::kPicosecond, Units::kMillivolt);
  // A diamond around (2e-10, 0.5), given as four corners without repeating the first. Its heights
  // from 0.25 to 0.75 lie inside the limits of 0.9 and 0.1 set above.
  mask.SetMaskPoints({{1e-10, 0.5}, {2e-10, 0.75}, {3e-10, 0.5}, {2e-10, 0.25}});
}

template <>
void SampleEdit(EyeDisplayTypeAttribute& a) {
  a.SetFrontPanelEye(false);
  a.SetShowFullWave(false);
  a.SetEyeRangeMode(EyeDisplayTypeAttribute::kZoomRange);
  a.SetEyeRange(-0.5, 2.5);
  a.SetUISepLineColor(0x00777777);
  a.SetOverlayUICount(12);
  a.SetShowComp(false);
  a.SetCompDeEmphTrans(0.5f);
  a.SetFilter(1, 11);
  SampleEdit(a.GetMaskAttributeForEdit());
  SampleEdit(a.GetHistogramAttributeForEdit());
  EditCloud(a.GetCloudRenderAttributeForEdit());
}

// A class whose block is always empty: its sample cannot differ from its default when saved.
template <class T>
constexpr bool kSavesNothing = false;
// Turns the first contract test round: it then expects the sample's text to equal the default's.
// If the class starts to save a field the sample edits, that test fails until this line goes.
template <>
constexpr bool kSavesNothing<DockableLegendSyncLayoutAttribute> = true;

// Layouts are computed, never defaulted: these classes have no default object.
template <class T>
constexpr bool kHasNoDefault = false;
// A specialisation holds for the exact class, so a class derived from a listed one needs its own
// line. EyeDiagramLayoutAttribute has none and must therefore answer a default object, although it
// is a layout.
template <>
constexpr bool kHasNoDefault<BasicLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<CartesianAxisLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<CartesianCurveGroupLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<CartesianHorizScrollerLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<CartesianXMarkerLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<OverlayLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<PolarLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<DockableOverlayLayoutAttribute> = true;
template <>
constexpr bool kHasNoDefault<DockableLegendSyncLayoutAttribute> = true;

// Embedded in other attributes only: no saved-type row makes it.
template <class T>
constexpr bool kHasNoRow = false;
// The class is still in the list above and runs the other tests; the one that makes a class from
// its saved name expects null for it.
template <>
constexpr bool kHasNoRow<EyeCloudRenderAttribute> = true;

// The attribute saved into an empty parent block.
io::CBlock Saved(const IPlotAttribute& attribute) {
  // The parent is kept round the attribute's block, so comparisons see the block's name as well as
  // its fields.
  io::CBlock parent(L"Parent");
  EXPECT_TRUE(attribute.Write(parent));
  return parent;
}

std::string SavedText(const IPlotAttribute& attribute) {
  // Equal text stands for equal saved fields throughout these tests. Fields that are not saved,
  // such as the scroller's thumb height, are invisible to it.
  return io::CBlockText::Write(Saved(attribute));
}

template <class T>
class AttributeContractTest : public AttributeTest {
 protected:
  // Makes a new object on each call, so a test may change or destroy its sample. Tests reach it
  // through this->, because the fixture is a template and its members are not found by plain name.
  static std::unique_ptr<T> Sample() {
    auto sample = std::make_unique<T>();
    SampleEdit(*sample);
    return sample;
  }
};

// Has to stand before the first TYPED_TEST; from here each test body is compiled and run once for
// each class in the list, as TypeParam.
TYPED_TEST_SUITE(AttributeContractTest, AttributeClasses::Types);

TYPED_TEST(AttributeContractTest, TheSampleDiffersFromTheDefault) {
  // Otherwise the tests below could not tell a copied field from a default one.
  if constexpr (kSavesNothing<TypeParam>) {
    EXPECT_EQ(SavedText(TypeParam()), SavedText(*this->Sample()));
  } else {
    EXPECT_NE(SavedText(TypeParam()), SavedText(*this->Sample()));
  }
}

TYPED_TEST(AttributeContractTest, CloneAndUndoCopyEqualTheOriginal) {
  auto sample = this->Sample();
  std::unique_ptr<TypeParam> clone(sample->CloneAttribute());
  ASSERT_NE(nullptr, clone);
  EXPECT_EQ(typeid(TypeParam), typeid(*clone));
  EXPECT_EQ(SavedText(*sample), SavedText(*clone));
  // The text covers the saved fields; this asks the class's own comparison, which can be wrong
  // even where the texts agree.
  EXPECT_TRUE(sample->IsEqualToSnapshot(clone.get()));

  std::unique_ptr<MUndoableObject> undoCopy(sample->Clone());
  // Clone is typed as the undo base, so the cast checks that the copy is of this class and not cut
  // down to a base.
  auto* typed = dynamic_cast<TypeParam*>(undoCopy.get());
  ASSERT_NE(nullptr, typed);
  EXPECT_EQ(SavedText(*sample), SavedText(*typed));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// Registration belongs to the object, not to its value: each copy registers itself, and
// assignment leaves the target's registration as it was.
TYPED_TEST(AttributeContractTest, EveryCopyHasARegistrationOfItsOwn) {
  auto original = this->Sample();
  auto copy = std::make_unique<TypeParam>(*original);
  std::unique_ptr<TypeParam> clone(original->CloneAttribute());
  for (const TypeParam* c : {copy.get(), clone.get()}) {
    EXPECT_TRUE(c->IsAliveUndoable());
    EXPECT_FALSE(c->IsDeleted());
    // The serial tells registrations apart, so a copy that had taken over the original's would be
    // caught here.
    EXPECT_NE(original->GetUndoableSerial(), c->GetUndoableSerial());
  }
  // Address and serial are noted while the original lives and checked after it is destroyed. A
  // copy sharing its registration would be dead by then.
  const Undoable* copyAddress = copy.get();
  const std::uint64_t copySerial = copy->GetUndoableSerial();
  original.reset();
  EXPECT_TRUE(Undoable::IsLiveObject(copyAddress, copySerial));
  EXPECT_TRUE(Undoable::IsLiveObject(clone.get(), clone->GetUndoableSerial()));
}

TYPED_TEST(AttributeContractTest, AssignTakesEverySavedFieldAndKeepsTheRegistration) {
  auto sample = this->Sample();
  TypeParam target;
  // Read before the assignment; assigning copies the values but must not bring the sample's serial
  // along.
  const std::uint64_t serial = target.GetUndoableSerial();
  target.Assign(sample.get());
  EXPECT_EQ(SavedText(*sample), SavedText(target));
  EXPECT_EQ(serial, target.GetUndoableSerial());
  EXPECT_TRUE(target.IsAliveUndoable());

  target.Assign(nullptr);  // nothing to take
  EXPECT_EQ(SavedText(*sample), SavedText(target));
  // The null source is not reported either, unlike a source of another class.
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TYPED_TEST(AttributeContractTest, SavedBlockReadsBackToTheSameText) {
  auto sample = this->Sample();
  io::CBlock parent = Saved(*sample);
  // An ASSERT, since Item(0) below needs the block to be there; one child also means that writing
  // adds nothing beside the attribute's own block.
  ASSERT_EQ(1u, parent.Size());
  EXPECT_EQ(TypeParam::kItemName, parent.Item(0)->GetName());
  EXPECT_EQ(TypeParam::kItemName, sample->GetItemName());
  const std::string text = io::CBlockText::Write(parent);

  io::CBlock back;
  // Reads the text into a new block, so the attribute below sees what survived as text, not the
  // block it was first written to.
  ASSERT_EQ(0, io::CBlockText::Read(text, back));
  TypeParam read;
  EXPECT_EQ(0, read.Read(back));
  // Read can answer an error or leave one recorded on the object; both have to be zero.
  EXPECT_EQ(0, read.GetRecordedError());
  EXPECT_EQ(text, SavedText(read));
}

TYPED_TEST(AttributeContractTest, UnknownItemsInTheBlockAreSkipped) {
  auto sample = this->Sample();
  // Takes the attribute's own block out of the parent, as the unknown items have to go inside it.
  io::CBlock saved = AttributeTest::Sub(Saved(*sample), TypeParam::kItemName.c_str());
  io::CBlock withUnknown(TypeParam::kItemName);
  int number = 7;
  // False writes the item, true would read it. Two unknown entries go before the real ones and one
  // after, so a reader that went by position instead of name would fail.
  io::DoDataExchange(withUnknown, false, L"NoSuchItem", number);
  withUnknown << io::CBlock(AString(L"NoSuchBlock"));
  // Copies of the items, because the saved block keeps its own.
  for (const auto& item : saved) withUnknown.Add(item->Clone());
  AString text(L"later");
  io::DoDataExchange(withUnknown, false, L"AddedByALaterVersion", text);
  io::CBlock parent(L"Parent");
  parent << withUnknown;

  TypeParam read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(SavedText(*sample), SavedText(read));
}

TYPED_TEST(AttributeContractTest, MissingBlockAnswersNotFoundAndChangesNothing) {
  auto sample = this->Sample();
  const std::string before = SavedText(*sample);
  io::CBlock parent(L"Parent");
  // A block of another name, so the parent is not empty and the search has something to pass over.
  parent << io::CBlock(AString(L"SomeOtherAttribute"));
  // An error recorded earlier has to survive a failed search, so one is put there first.
  sample->RecordError(io::kReadNotTaken);
  EXPECT_EQ(io::kReadNotFound, sample->DoDataExchange(parent, true));
  EXPECT_FALSE(parent.Found());
  EXPECT_EQ(io::kReadNotTaken, sample->GetRecordedError());
  // The same answer is due through Read and with a parent that holds nothing at all.
  EXPECT_EQ(io::kReadNotFound, sample->Read(io::CBlock(L"Empty")));
  EXPECT_EQ(before, SavedText(*sample));
}

TYPED_TEST(AttributeContractTest, ClassDefaultIsOneObjectThatReadsLikeANewOne) {
  const TypeParam* first = TypeParam::GetDefault();
  if constexpr (kHasNoDefault<TypeParam>) {
    EXPECT_EQ(nullptr, first);
    // This return ends the test at run time, but the lines below are still compiled for these
    // classes.
    return;
  }
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, TypeParam::GetDefault());
  // The default is shared, so an edit that leaked into it would show against a new object.
  EXPECT_EQ(SavedText(TypeParam()), SavedText(*first));
}

TYPED_TEST(AttributeContractTest, SavedNameMakesTheClass) {
  // The registry hands back an object to own, or null for a name it cannot make.
  std::unique_ptr<IPlotAttribute> made(CreateSavedAttribute(TypeParam::kItemName));
  if constexpr (kHasNoRow<TypeParam>) {
    EXPECT_EQ(nullptr, made);
    return;
  }
  ASSERT_NE(nullptr, made);
  // typeid of the object, not of the pointer, gives the class actually made, so a base or derived
  // class under this name fails.
  EXPECT_EQ(typeid(TypeParam), typeid(*made));
}

// The module looks the class default up inside the library, a host in its own binary: both
// must reach the same object, or a host comparing against GetDefault would never match.
TEST(AttributeClassDefaultTest, ModuleAndHostShareOneDefaultObject) {
  PlotAttributeManager manager;
  PlotAttributeServer server(&manager);
  const CurveCartesianAttribute* fromModule = nullptr;
  // Nothing was set in the manager, so asking for id 4 falls through to the class default.
  ASSERT_TRUE(server.GetCurveCartesianAttribute(&fromModule, 4));
  EXPECT_EQ(CurveCartesianAttribute::GetDefault(), fromModule);
}

TEST(AttributeContractListTest, EveryClassTheRegistryMakesRunsTheContract) {
  const std::set<std::type_index> listed = AttributeClasses::TypeIds();
  for (int row = 0; row < kNumSavedAttributeNames; ++row) {
    std::unique_ptr<IPlotAttribute> made(CreateSavedAttribute(kSavedAttributeNames[row]));
    // Names the registry lists but makes no object for are passed over.
    if (made == nullptr) continue;
    // Works from the registry to the list: a class without a row, such as EyeCloudRenderAttribute,
    // would not be missed here if it were left out of the list.
    EXPECT_EQ(1u, listed.count(std::type_index(typeid(*made))))
        << AString(kSavedAttributeNames[row]).ToUtf8() << " is not in AttributeClasses";
  }
}

}  // namespace
