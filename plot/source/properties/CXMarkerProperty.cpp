#include "properties/CXMarkerProperty.h"

#include <cmath>

#include "cartesian/CartesianXMarkerDrawing.h"
#include "datamodel/PlotMessagePoster.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/AttributeMessages.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/UnservedCheck.h"

namespace {
// The settings all x-markers share are kept plot-wide.
constexpr long kPlotWide = -1;
// Digital waveform plots keep one current x-marker instead of a reference.

void AddHeading(PropList& list, const wchar_t* name) {
  list.AddProp(kHeadingPropKind, name, AString(), kHeading);
}

// The line rows of the marker line and of the delta line: colour, width and style. A line is
// as wide as GetLineWidthFromNumberProp takes; another width is refused with its message.
bool ApplyLineRow(LineRenderAttribute& line, const Property& row, const AString& colorName,
                  const AString& widthName, const AString& styleName) {
  const AString& name = row.PropertyName();
  if (name == colorName) {
    const auto* cp = dynamic_cast<const ColorProp*>(&row);
    if (!cp) return false;
    line.SetColor(cp->GetColor());
    return true;
  }
  if (name == widthName) {
    unsigned width = 1;
    if (!CPlotPropertyServer::GetLineWidthFromNumberProp(width, row)) return false;
    line.SetWidth(width);
    return true;
  }
  if (name == styleName) {
    ELineStyle style = LINESTYLE_SOLID;
    if (!CPlotPropertyServer::GetLineStyleFromMenuProp(style, row)) return false;
    line.SetStyle(style);
    return true;
  }
  return false;
}

// A check box row's value; false (reported) for another kind of row.
bool CheckedOf(const Property& row, bool& checked) {
  const auto* cp = dynamic_cast<const CheckboxProp*>(&row);
  if (!KX_ASSERT(cp)) return false;
  checked = cp->IsChecked();
  return true;
}
}  // namespace

CXMarkerProperty::CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source,
                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)),
      m_pXMarkerSource(source),
      m_pXMarkerDrawing(dynamic_cast<const CartesianXMarkerDrawing*>(drawing)) {}

CXMarkerProperty::~CXMarkerProperty() = default;

void CXMarkerProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  IPlotDoc* doc = GetPlotDoc();
  if (!doc || !m_pXMarkerSource) return;
  const PlotAttributeServer& server = doc->GetDocAttribServer();
  const CartesianXMarkerGlobalRenderAttribute* global = nullptr;
  const CartesianXMarkerRenderAttribute* own = nullptr;
  if (!server.GetAttribute(&global, kPlotWide) || !global ||
      !server.GetAttribute(&own, m_pXMarkerSource->GetID()) || !own)
    return;

  AddHeading(list, L"Global");
  list.AddCheckboxProp(L"Snap", global->GetSnapToV(), kEditable);
  AddHeading(list, L"X Marker Delta");
  list.AddCheckboxProp(L"Show Delta X", global->GetShow(), kEditable);
  if (global->GetShow() || listAll) {
    const LineRenderAttribute& line = global->GetLine();
    list.AddColorProp(L"DelX Line Color", static_cast<long>(line.GetColor()), kEditable);
    AddLineStyleMenuProp(list, line.GetStyle(), L"DelX Line Style", kEditable);
    AddIntNumberProp(list, static_cast<int>(line.GetWidth()), L"DelX Line Width", kEditable);
    AddFontButtonProp(list, global->GetFont(), L"DelX Font");
  }

  AddHeading(list, L"Selected");
  list.AddTextProp(L"Name", m_pXMarkerSource->GetName(), kHeading, nullptr);
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  const bool digital = manager && manager->GetPlotType() == kPTDigitalPlot;
  const IXMarkerMgr& xMarkers = doc->GetDataModel().GetXMarkerMgr();
  if (digital)
    list.AddCheckboxProp(L"Make Current", xMarkers.IsXMarkerCurrent(*m_pXMarkerSource), kEditable);
  else
    list.AddCheckboxProp(L"Show Intersections", own->GetShowCurveIntersectionsOnScreen(),
                         kEditable);
  list.AddCheckboxProp(L"Lock Drag", own->GetMarkerIsLocked(), kEditable);
  if (!digital)
    list.AddCheckboxProp(L"Make Reference", xMarkers.IsXMarkerReference(*m_pXMarkerSource),
                         kEditable);
  // The position as drawn: the stored one clamped into the X range, in the X axis's unit.
  const Value shown = m_pXMarkerDrawing ? m_pXMarkerDrawing->GetDisplayedXValue()
                                        : Value(m_pXMarkerSource->GetXValue(), Units::knone);
  list.AddNumberProp(L"XValue", shown.GetValue(), false, shown.GetUnits(), kEditable);
  list.AddColorProp(L"Box Background", static_cast<long>(own->GetCursorBoxBg()), kEditable);
  AddFontButtonProp(list, own->GetFont(), L"Font");
  const LineRenderAttribute& line = own->GetCursorOutline();
  list.AddColorProp(L"Line Color", static_cast<long>(line.GetColor()), kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()), L"Line Width", kEditable);
  AddLineStyleMenuProp(list, line.GetStyle(), L"Line Style", kEditable);
}

int CXMarkerProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  IPlotDoc* doc = GetPlotDoc();
  if (!doc || !m_pXMarkerSource) return static_cast<int>(attributes.size());
  AppendAttributeForEdit<CartesianXMarkerRenderAttribute>(doc, m_pXMarkerSource->GetID(),
                                                          attributes);
  AppendAttributeForEdit<CartesianXMarkerGlobalRenderAttribute>(doc, kPlotWide, attributes);
  return static_cast<int>(attributes.size());
}

bool CXMarkerProperty::ApplyToDataSourceClone(bool&, IPlotDataSource& clone, const Props& props) {
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(&clone);
  if (!xMarker) return false;
  for (const Property* row : props) {
    if (row->PropertyName() != L"XValue") continue;
    const auto* np = dynamic_cast<const NumberProp*>(row);
    if (!KX_ASSERT(np)) return false;
    xMarker->SetXValue(np->GetNumber());
    return true;
  }
  return false;
}

bool CXMarkerProperty::CheckDataSourceClone(IPlotDataSource& clone) {
  const auto* xMarker = dynamic_cast<const CartesianXMarkerDataSource*>(&clone);
  double lo = 0.0, hi = 0.0;
  if (!xMarker || !m_pXMarkerDrawing || !m_pXMarkerDrawing->GetShownXRange(lo, hi)) return true;
  const double x = xMarker->GetXValue();
  // A NaN end bounds nothing on its side, as in the drawing.
  if (!(x < lo) && !(x > hi) && std::isfinite(x)) return true;
  const auto number = [](double value) { return AString::Format(L"%g", value); };
  PlotUtils::PostMessage(1, AttributeMessages::kNumberOutOfRange, -1,
                         {number(x), number(lo), number(hi)},
                         GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr);
  return false;
}

bool CXMarkerProperty::ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                                   const Props& props, CPlotVelmarCommandInfo*,
                                                   long) {
  if (auto* own = dynamic_cast<CartesianXMarkerRenderAttribute*>(&clone))
    return ApplyMarkerProps(command, *own, props);
  if (auto* global = dynamic_cast<CartesianXMarkerGlobalRenderAttribute*>(&clone))
    return ApplyGlobalProps(*global, props);
  return PLOT_REPORT_UNSERVED();
}

bool CXMarkerProperty::ApplyMarkerProps(IVelmarCommand* command,
                                        CartesianXMarkerRenderAttribute& attribute,
                                        const Props& props) {
  IPlotDoc* doc = GetPlotDoc();
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    bool checked = false;
    if (name == L"Font") {
      applied = ApplyFontButtonProp(attribute.GetFontForEdit(), *row) || applied;
    } else if (name == L"Line Color" || name == L"Box Background") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      if (name == L"Box Background")
        attribute.SetCursorBoxBg(cp->GetColor());
      else
        attribute.GetCursorOutlineForEdit().SetColor(cp->GetColor());
      applied = true;
    } else if (name == L"Line Width" || name == L"Line Style") {
      applied = ApplyLineRow(attribute.GetCursorOutlineForEdit(), *row, L"Line Color",
                             L"Line Width", L"Line Style") ||
                applied;
    } else if (name == L"Show Intersections" || name == L"Lock Drag") {
      if (!CheckedOf(*row, checked)) continue;
      if (name == L"Lock Drag")
        attribute.SetMarkerIsLocked(checked);
      else
        attribute.SetShowCurveIntersectionsOnScreen(checked);
      applied = true;
    } else if (name == L"Make Reference" || name == L"Make Current") {
      if (!CheckedOf(*row, checked) || !doc || !m_pXMarkerSource) continue;
      IXMarkerMgr& xMarkers = doc->GetDataModel().GetXMarkerMgrForEdit();
      if (name == L"Make Reference")
        xMarkers.SetXMarkerReference(command, *m_pXMarkerSource, checked);
      else
        xMarkers.SetXMarkerCurrent(command, *m_pXMarkerSource, checked);
      applied = true;
    }
  }
  return applied;
}

bool CXMarkerProperty::ApplyGlobalProps(CartesianXMarkerGlobalRenderAttribute& attribute,
                                        const Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    bool checked = false;
    if (name == L"Snap" || name == L"Show Delta X") {
      if (!CheckedOf(*row, checked)) continue;
      if (name == L"Snap")
        attribute.SetSnapToV(checked);
      else
        attribute.SetShow(checked);
      applied = true;
    } else if (name == L"DelX Font") {
      applied = ApplyFontButtonProp(attribute.GetFontForEdit(), *row) || applied;
    } else {
      applied = ApplyLineRow(attribute.GetLineForEdit(), *row, L"DelX Line Color",
                             L"DelX Line Width", L"DelX Line Style") ||
                applied;
    }
  }
  return applied;
}
