#include "properties/CBaseCurveProperty.h"

AString CBaseCurveProperty::GetNamePropName() { return L"Name"; }

AString CBaseCurveProperty::GetDisplayName() const { return NameAfterOwner(GetDrawingName()); }
