#include "properties/CBaseCurveProperty.h"

AString CBaseCurveProperty::GetNamePropName() { return L"Name"; }

AString CBaseCurveProperty::GetDisplayName() const {
  AString name = GetOwnerName();
  name += L":";
  name += GetDrawingName();
  return name;
}
