#include "properties/DigitalRecordProperty.h"

#include "kxface/prop/PropList.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/DigitalRowPropUtil.h"

DigitalRecordProperty::DigitalRecordProperty(IPlotDoc* doc, ICurveDataSource* source,
                                             CurveDrawing* drawing)
    : CBaseCurveProperty(doc, source, drawing), m_pCurveDrawing(drawing) {}

DigitalRecordProperty::~DigitalRecordProperty() = default;

void DigitalRecordProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  if (m_pCurveDrawing == nullptr) return;
  const CurveRenderAttribute* render = nullptr;
  const CurveDigitalAttribute* digital = nullptr;
  if (!DigitalRowPropUtil::AddHeadRows(list, GetPlotDoc(), *m_pCurveDrawing, GetDrawingName(), true,
                                       render, digital))
    return;
  DigitalRowPropUtil::AddLineRows(list, *render, *digital, *m_pCurveDrawing, true);
}

int DigitalRecordProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  return DigitalRowPropUtil::AppendAttributesForEdit(attributes, GetPlotDoc(), GetDataSource());
}

bool DigitalRecordProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                             CPlotVelmarCommandInfo* record, long ownerID) {
  if (auto* render = dynamic_cast<CurveRenderAttribute*>(&clone))
    return DigitalRowPropUtil::ApplyRenderRows(*render, props);
  if (auto* digital = dynamic_cast<CurveDigitalAttribute*>(&clone))
    return m_pCurveDrawing != nullptr &&
           DigitalRowPropUtil::ApplyDigitalRows(*digital, props, *m_pCurveDrawing, record, ownerID);
  return false;
}
