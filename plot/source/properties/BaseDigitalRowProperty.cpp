/*
 * Lists and applies the rows that digital curve rows have in common, leaving the row work itself
 * to DigitalRowPropUtil. Listing obtains the render and the digital attribute with the head rows
 * and hands both on to the line rows. Applying runs the other way: it gets one attribute at a time
 * and picks the rows to apply by that attribute's dynamic type.
 */
#include "properties/BaseDigitalRowProperty.h"

#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "properties/DigitalRowPropUtil.h"

BaseDigitalRowProperty::BaseDigitalRowProperty(IPlotDoc* doc, ICurveDataSource* source,
                                               CurveDrawing* drawing, bool record)
    : CBaseCurveProperty(doc, source, drawing), m_pCurveDrawing(drawing), m_bRecord(record) {}

BaseDigitalRowProperty::~BaseDigitalRowProperty() = default;

void BaseDigitalRowProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  if (m_pCurveDrawing == nullptr) return;
  const CurveRenderAttribute* render = nullptr;
  const CurveDigitalAttribute* digital = nullptr;
  // render and digital are filled in by this call and dereferenced for the line rows, so a false
  // answer has to end the listing here.
  if (!DigitalRowPropUtil::AddHeadRows(list, GetPlotDoc(), *m_pCurveDrawing, GetDrawingName(),
                                       m_bRecord, render, digital))
    return;
  const bool withColor = AddKindRows(list);
  DigitalRowPropUtil::AddLineRows(list, *render, *digital, *m_pCurveDrawing, withColor);
}

bool BaseDigitalRowProperty::AddKindRows(PropList&) { return true; }

int BaseDigitalRowProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  return DigitalRowPropUtil::AppendAttributesForEdit(attributes, GetPlotDoc(), GetDataSource());
}

bool BaseDigitalRowProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                              CPlotVelmarCommandInfo* record, long ownerID) {
  if (auto* render = dynamic_cast<CurveRenderAttribute*>(&clone))
    return DigitalRowPropUtil::ApplyRenderRows(*render, props);
  if (auto* digital = dynamic_cast<CurveDigitalAttribute*>(&clone))
    return m_pCurveDrawing != nullptr &&
           DigitalRowPropUtil::ApplyDigitalRows(*digital, props, *m_pCurveDrawing, record, ownerID);
  // An attribute of any other type takes no rows.
  return false;
}
