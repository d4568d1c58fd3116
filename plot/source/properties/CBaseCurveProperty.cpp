/*
 * Builds a curve's name strings and fetches its render attribute for edit under the data source's
 * id; without a source the list of attributes stays as it came.
 */
#include "properties/CBaseCurveProperty.h"

#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "properties/AppendAttributeForEdit.h"

AString CBaseCurveProperty::GetNamePropName() { return L"Name"; }

AString CBaseCurveProperty::GetDisplayName() const { return NameAfterOwner(GetDrawingName()); }

int CBaseCurveProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (GetDataSource() != nullptr)
    AppendAttributeForEdit<CurveRenderAttribute>(GetPlotDoc(), GetDataSource()->GetID(),
                                                 attributes);
  return static_cast<int>(attributes.size());
}
