#include "properties/CContourCurveProperty.h"

#include "kxface/prop/PropList.h"
#include "kxface/prop/TextProp.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a contour's level lines.
enum class ContourCurveRow : int {
  kLineStyle = kContourCurveRowBlock + 1,
  kLineWidth,
};
constexpr auto kContourCurveRows = MakePropRows<ContourCurveRow>({
    {ContourCurveRow::kLineStyle, L"Line Style"},
    {ContourCurveRow::kLineWidth, L"Line Width"},
});

}  // namespace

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
  AddLineStyleMenuProp(list, line.GetStyle(), kContourCurveRows[ContourCurveRow::kLineStyle],
                       kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()),
                   kContourCurveRows[ContourCurveRow::kLineWidth], kEditable);
}

bool CContourCurveProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                             CPlotVelmarCommandInfo*, long) {
  auto* attribute = dynamic_cast<CContourCurveRenderAttribute*>(&clone);
  if (attribute == nullptr) return false;
  LineRenderAttribute& line = attribute->GetLineRenderAttribForEdit();
  bool applied = false;
  for (const Property* row : props) {
    switch (kContourCurveRows.Of(*row)) {
      case ContourCurveRow::kLineWidth: {
        // A width no line takes is refused with its message, and the whole edit with it.
        unsigned width = 1;
        if (!GetLineWidthFromNumberProp(width, *row)) return false;
        line.SetWidth(width);
        applied = true;
        break;
      }
      case ContourCurveRow::kLineStyle: {
        ELineStyle style = LINESTYLE_SOLID;
        if (!GetLineStyleFromMenuProp(style, *row)) continue;
        line.SetStyle(style);
        applied = true;
        break;
      }
    }
  }
  return applied;
}
