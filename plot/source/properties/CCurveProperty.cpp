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

namespace {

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
    default:
      return false;
  }
}

bool HasFrequencyAndSymbolColorRows(TraceType type) {
  return type == TRACE_CONTINUOUS || type == TRACE_DISCRETE || type == TRACE_DIGITAL;
}

}  // namespace

CCurveProperty::~CCurveProperty() = default;

void CCurveProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const IPlotDataSource* source = GetDataSource();
  const CurveRenderAttribute* attribute = nullptr;
  if (!source || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, source->GetID()) || !attribute)
    return;

  list.AddTextProp(GetNamePropName(), GetDrawingName(), kReadOnly);
  const LineRenderAttribute& line = attribute->GetLineRenderAttrib();
  list.AddColorProp(L"Color", static_cast<long>(line.GetColor()), kEditable);
  const TraceType type = attribute->GetTraceType();
  if (HasLineRows(type)) {
    AddLineStyleMenuProp(list, line.GetStyle(), L"Line Style", kEditable);
    AddIntNumberProp(list, static_cast<int>(line.GetWidth()), L"Line Width", kEditable);
  }
  std::vector<AString> traceTypes;
  if (const auto* curve = dynamic_cast<const CurveDrawing*>(GetDrawing()))
    curve->GetAllowedTraceTypeNames(traceTypes);
  else
    GetTraceTypeNames(traceTypes);
  list.AddMenuProp(L"Trace Type", traceTypes, TraceTypeToString(type), kEditable);

  if (TraceTypeShowsSymbols(type)) {
    list.AddCheckboxProp(L"Show Symbol", attribute->GetShowcurveSymbols(), kEditable);
    if (HasFrequencyAndSymbolColorRows(type))
      AddIntNumberProp(list, attribute->GetCurveSymbolFrequency(), L"Symbol Frequency", kEditable);
    ECurveSymbol symbol = attribute->GetCurveSymbol();
    m_hollow = HollowToSolidSymbol(symbol);
    AString shape;
    m_stylePosition = SymbolToStyleMenu(symbol, shape);
    std::vector<AString> shapes;
    GetSymbolStyleNames(shapes);
    list.AddMenuProp(L"Symbol Style", shapes, shape, kEditable);
    list.AddCheckboxProp(L"Fill Symbol", !m_hollow, kEditable);
    if (HasFrequencyAndSymbolColorRows(type))
      list.AddColorProp(L"Symbol Color", static_cast<long>(attribute->GetSymbolColor()), kEditable);
  }
  if (type == TRACE_CONTINUOUS)
    list.AddCheckboxProp(L"Show Arrows", attribute->ShowArrows(), kEditable);
}

bool CCurveProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                      CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CurveRenderAttribute*>(&clone);
  if (!attribute) return false;
  LineRenderAttribute& line = attribute->GetLineRenderAttribForEdit();
  bool recognised = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Color") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      line.SetColor(cp->GetColor());
    } else if (name == L"Line Style") {
      ELineStyle style = LINESTYLE_SOLID;
      if (GetLineStyleFromMenuProp(style, *row)) line.SetStyle(style);
    } else if (name == L"Line Width") {
      // A width no line takes refuses the whole edit, with its message.
      unsigned width = 1;
      if (!GetLineWidthFromNumberProp(width, *row)) return false;
      line.SetWidth(width);
    } else if (name == L"Trace Type") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      attribute->SetTraceType(TraceTypeFromString(mp->GetSelectedText()));
    } else if (name == L"Show Symbol") {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      attribute->SetShowcurveSymbols(cp->IsChecked());
    } else if (name == L"Symbol Frequency") {
      const auto* np = dynamic_cast<const NumberProp*>(row);
      if (!KX_ASSERT(np)) continue;
      int frequency = 0;
      if (!GetSettingFromNumberProp(frequency, *np, SettingRanges::kSymbolFrequency)) return false;
      attribute->SetCurveSymbolFrequency(frequency);
    } else if (name == L"Symbol Style") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      m_stylePosition = mp->GetSelectedIndex();
      attribute->SetCurveSymbol(StyleMenuToSymbol(m_stylePosition, m_hollow));
    } else if (name == L"Fill Symbol") {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      m_hollow = !cp->IsChecked();
      attribute->SetCurveSymbol(StyleMenuToSymbol(m_stylePosition, m_hollow));
    } else if (name == L"Symbol Color") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      attribute->SetSymbolColor(cp->GetColor());
    } else if (name == L"Show Arrows") {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      attribute->SetShowArrows(cp->IsChecked());
    } else {
      continue;  // "Name" is read-only; unknown rows are ignored
    }
    recognised = true;
  }
  return recognised;
}
