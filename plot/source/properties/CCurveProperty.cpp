/*
 * Lists a curve's look as property rows and writes edited rows into a clone of its
 * CurveRenderAttribute. ListProps reads the attribute that the document's attribute server holds
 * for the data source and lets the trace type decide which rows appear. ApplyToAttribute turns
 * each row back into an id and sets the matching field. Both share m_hollow and m_stylePosition,
 * because one symbol value is shown as two rows; an edit of either row relies on what the last
 * listing or edit left there.
 */
#include "properties/CCurveProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "plot/TraceType.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a curve's attributes tab.
enum class CurveRow : int {
  // The ids run upward from this server's own block, so that an id tells its rows from those of
  // another server.
  kColor = kCurveRowBlock + 1,
  kLineStyle,
  kLineWidth,
  kTraceType,
  kShowSymbol,
  kSymbolFrequency,
  kSymbolStyle,
  kFillSymbol,
  kSymbolColor,
  kShowArrows,
};
constexpr auto kCurveRows = MakePropRows<CurveRow>({
    {CurveRow::kColor, L"Color"},
    {CurveRow::kLineStyle, L"Line Style"},
    {CurveRow::kLineWidth, L"Line Width"},
    {CurveRow::kTraceType, L"Trace Type"},
    {CurveRow::kShowSymbol, L"Show Symbol"},
    {CurveRow::kSymbolFrequency, L"Symbol Frequency"},
    {CurveRow::kSymbolStyle, L"Symbol Style"},
    {CurveRow::kFillSymbol, L"Fill Symbol"},
    {CurveRow::kSymbolColor, L"Symbol Color"},
    {CurveRow::kShowArrows, L"Show Arrows"},
});

}  // namespace

namespace {

// Decides whether the Line Style and Line Width rows are listed: TRACE_STEP has them,
// TRACE_HISTOGRAM does not. Without a default label, a compiler that checks enum switches can
// point out a trace type that has no case.
bool HasLineRows(TraceType type) {
  switch (type) {
    case TRACE_CONTINUOUS:
    case TRACE_STICK_ZERO:
    case TRACE_STICK_INFINITY:
    case TRACE_STEP:
    case TRACE_STAIR:
    case TRACE_CIRC_DATA:
    case TRACE_CIRC_REG:
    case TRACE_ARC_DATA:
    case TRACE_DIGITAL:
      return true;
    case TRACE_DISCRETE:
    case TRACE_BAR_ZERO:
    case TRACE_BAR_INFINITY:
    case TRACE_HISTOGRAM:
    case TRACE_PHASE_PLANE:
      return false;
  }
  return false;  // a value outside the enum
}

// Asked once the trace type is known to show symbols; a type that fails here still gets the style
// and fill rows.
bool HasFrequencyAndSymbolColorRows(TraceType type) {
  return type == TRACE_CONTINUOUS || type == TRACE_DISCRETE || type == TRACE_DIGITAL;
}

}  // namespace

CCurveProperty::~CCurveProperty() = default;

void CCurveProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const IPlotDataSource* source = GetDataSource();
  const CurveRenderAttribute* attribute = nullptr;
  // If the source, the document or the attribute is missing, the list stays as it came, without
  // even the name row.
  if (!source || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, source->GetID()) || !attribute)
    return;

  list.AddTextProp(GetNamePropName(), GetDrawingName(), kReadOnly);
  const LineRenderAttribute& line = attribute->GetLineRenderAttrib();
  list.AddColorProp(kCurveRows[CurveRow::kColor], static_cast<long>(line.GetColor()), kEditable);
  const TraceType type = attribute->GetTraceType();
  if (HasLineRows(type)) {
    AddLineStyleMenuProp(list, line.GetStyle(), kCurveRows[CurveRow::kLineStyle], kEditable);
    AddIntNumberProp(list, static_cast<int>(line.GetWidth()), kCurveRows[CurveRow::kLineWidth],
                     kEditable);
  }
  // A curve drawing can narrow the trace types on offer; with another kind of drawing, or none,
  // the general list is used.
  std::vector<AString> traceTypes;
  if (const auto* curve = dynamic_cast<const CurveDrawing*>(GetDrawing()))
    curve->GetAllowedTraceTypeNames(traceTypes);
  else
    GetTraceTypeNames(traceTypes);
  list.AddMenuProp(kCurveRows[CurveRow::kTraceType], traceTypes, TraceTypeToString(type),
                   kEditable);

  if (TraceTypeShowsSymbols(type)) {
    list.AddCheckboxProp(kCurveRows[CurveRow::kShowSymbol], attribute->GetShowcurveSymbols(),
                         kEditable);
    if (HasFrequencyAndSymbolColorRows(type))
      AddIntNumberProp(list, attribute->GetCurveSymbolFrequency(),
                       kCurveRows[CurveRow::kSymbolFrequency], kEditable);
    // Works on a local copy, so the attribute keeps its symbol. Keep the order: the hollow state
    // is split off first, then the shape's menu position is found from the same variable.
    ECurveSymbol symbol = attribute->GetCurveSymbol();
    m_hollow = HollowToSolidSymbol(symbol);
    AString shape;
    m_stylePosition = SymbolToStyleMenu(symbol, shape);
    std::vector<AString> shapes;
    GetSymbolStyleNames(shapes);
    list.AddMenuProp(kCurveRows[CurveRow::kSymbolStyle], shapes, shape, kEditable);
    // The checkbox is the opposite of the stored state: a hollow symbol shows as not filled.
    list.AddCheckboxProp(kCurveRows[CurveRow::kFillSymbol], !m_hollow, kEditable);
    if (HasFrequencyAndSymbolColorRows(type))
      list.AddColorProp(kCurveRows[CurveRow::kSymbolColor],
                        static_cast<long>(attribute->GetSymbolColor()), kEditable);
  }
  if (type == TRACE_CONTINUOUS)
    list.AddCheckboxProp(kCurveRows[CurveRow::kShowArrows], attribute->ShowArrows(), kEditable);
}

bool CCurveProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                      CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CurveRenderAttribute*>(&clone);
  if (!attribute) return false;
  LineRenderAttribute& line = attribute->GetLineRenderAttribForEdit();
  // Becomes true once a row of this server has been handled, even if its value equals the old one.
  // A row of the wrong kind leaves through continue and does not count.
  bool recognised = false;
  for (const Property* row : props) {
    const CurveRow id = kCurveRows.Of(*row);
    if (!kCurveRows.Lists(id)) continue;  // a row of another server
    switch (id) {
      case CurveRow::kColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        line.SetColor(cp->GetColor());
        break;
      }
      case CurveRow::kLineStyle: {
        ELineStyle style = LINESTYLE_SOLID;
        if (GetLineStyleFromMenuProp(style, *row)) line.SetStyle(style);
        break;
      }
      case CurveRow::kLineWidth: {
        // A width no line takes refuses the whole edit, with its message.
        unsigned width = 1;
        if (!GetLineWidthFromNumberProp(width, *row)) return false;
        line.SetWidth(width);
        break;
      }
      case CurveRow::kTraceType: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        // Read by text, not by menu position: the list may be a drawing's own selection, so a
        // position does not stand for a fixed trace type.
        attribute->SetTraceType(TraceTypeFromString(mp->GetSelectedText()));
        break;
      }
      case CurveRow::kShowSymbol: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        attribute->SetShowcurveSymbols(cp->IsChecked());
        break;
      }
      case CurveRow::kSymbolFrequency: {
        const auto* np = dynamic_cast<const NumberProp*>(row);
        if (!KX_ASSERT(np)) continue;
        int frequency = 0;
        // A refused number ends the edit at once, though rows handled before it have already
        // changed the clone.
        if (!GetSettingFromNumberProp(frequency, *np, SettingRanges::kSymbolFrequency))
          return false;
        attribute->SetCurveSymbolFrequency(frequency);
        break;
      }
      case CurveRow::kSymbolStyle: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        // This row tells the shape alone, so the hollow state comes from the member. With m_hollow
        // true, picking position 2 asks for the hollow form of the shape at 2.
        m_stylePosition = mp->GetSelectedIndex();
        attribute->SetCurveSymbol(StyleMenuToSymbol(m_stylePosition, m_hollow));
        break;
      }
      case CurveRow::kFillSymbol: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        // The counterpart of the style row: the shape comes from the member. Because each of the
        // two rows stores its half first, an edit holding both ends with the same symbol in either
        // order.
        m_hollow = !cp->IsChecked();
        attribute->SetCurveSymbol(StyleMenuToSymbol(m_stylePosition, m_hollow));
        break;
      }
      case CurveRow::kSymbolColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        attribute->SetSymbolColor(cp->GetColor());
        break;
      }
      case CurveRow::kShowArrows: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        attribute->SetShowArrows(cp->IsChecked());
        break;
      }
    }
    recognised = true;
  }
  return recognised;
}
