#pragma once
// The x-marker part of the dump; the plot leaves it empty.
#include "kxcore/string/AString.h"

class XMarkersForForDataDump {
 public:
  AString ToText(const AString& indent) const { return indent + L"XMarkers\n"; }
};
