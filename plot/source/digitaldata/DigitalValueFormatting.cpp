#include "digitaldata/DigitalValueFormatting.h"

bool IsDataRepresentationSupported(DataRepresentationType representation, val::ParameterType type) {
  if (type == val::kEnumParam) return representation != kDRT_ASCII;
  return representation != kDRT_SYMBOLIC;
}
