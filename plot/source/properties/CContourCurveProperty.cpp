#include "properties/CContourCurveProperty.h"

#include "kxface/prop/PropList.h"
#include "kxface/prop/TextProp.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/PropRowFlags.h"

CContourCurveProperty::~CContourCurveProperty() = default;

// A contour's render attribute is kept in the place of the curve render attribute it extends,
// where the contour was made with it: it is looked up and edited there, or an edit would be kept
// (and saved) beside it under a second class.
void CContourCurveProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const CurveRenderAttribute* curve = nullptr;
  if (GetPlotDoc() == nullptr || GetDataSource() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&curve, GetDataSource()->GetID()))
    return;
  const auto* attribute = dynamic_cast<const CContourCurveRenderAttribute*>(curve);
  if (!attribute) return;
  list.AddTextProp(GetNamePropName(), GetDrawingName(), kReadOnly);
  const LineRenderAttribute& line = attribute->GetLineRenderAttrib();
  AddLineStyleMenuProp(list, line.GetStyle(), L"Line Style", kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()), L"Line Width", kEditable);
}

bool CContourCurveProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                             CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CContourCurveRenderAttribute*>(&clone);
  if (attribute == nullptr) return false;
  LineRenderAttribute& line = attribute->GetLineRenderAttribForEdit();
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Line Width") {
      // A width no line takes is refused with its message, and the whole edit with it.
      unsigned width = 1;
      if (!GetLineWidthFromNumberProp(width, *row)) return false;
      line.SetWidth(width);
      applied = true;
    } else if (name == L"Line Style") {
      ELineStyle style = LINESTYLE_SOLID;
      if (!GetLineStyleFromMenuProp(style, *row)) continue;
      line.SetStyle(style);
      applied = true;
    }
  }
  return applied;
}
