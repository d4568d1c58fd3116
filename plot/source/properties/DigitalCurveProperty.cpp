#include "properties/DigitalCurveProperty.h"

#include "kxface/prop/PropList.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/DigitalRowPropUtil.h"

DigitalCurveProperty::DigitalCurveProperty(IPlotDoc* doc, ICurveDataSource* source,
                                           CurveDrawing* drawing)
    : CBaseCurveProperty(doc, source, drawing), m_pCurveDrawing(drawing) {}

DigitalCurveProperty::~DigitalCurveProperty() = default;

void DigitalCurveProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  if (m_pCurveDrawing == nullptr) return;
  const CurveRenderAttribute* render = nullptr;
  const CurveDigitalAttribute* digital = nullptr;
  if (!DigitalRowPropUtil::AddHeadRows(list, GetPlotDoc(), *m_pCurveDrawing, GetDrawingName(),
                                       false, render, digital))
    return;
  const bool enumSignal = DigitalRowPropUtil::IsEnumSignal(*m_pCurveDrawing);
  // Not yet: the "Enum Display Scheme" button of an enum signal comes with «saved enum schemes».
  DigitalRowPropUtil::AddLineRows(list, *render, *digital, *m_pCurveDrawing, !enumSignal);
}

int DigitalCurveProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  return DigitalRowPropUtil::AppendAttributesForEdit(attributes, GetPlotDoc(), GetDataSource());
}

bool DigitalCurveProperty::ApplyToAttributeWithCommand(IVelmarCommand*, IPlotAttribute& clone,
                                                       const Props& props,
                                                       CPlotVelmarCommandInfo* record,
                                                       long ownerID) {
  if (auto* render = dynamic_cast<CurveRenderAttribute*>(&clone))
    return DigitalRowPropUtil::ApplyRenderRows(*render, props);
  if (auto* digital = dynamic_cast<CurveDigitalAttribute*>(&clone))
    return m_pCurveDrawing != nullptr &&
           DigitalRowPropUtil::ApplyDigitalRows(*digital, props, *m_pCurveDrawing, record, ownerID);
  return false;
}
