#pragma once
// The texts of the values of digital signals in each representation, and which
// representations a parameter type supports.
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "kxcore/string/AString.h"
#include "plot/DataRepresentationType.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
namespace postp {
class EnumTypeInfo;
}

// Enum signals can be written in every representation but ASCII; every other signal in every
// representation but Symbolic.
PLOT_API bool IsDataRepresentationSupported(DataRepresentationType representation,
                                            val::ParameterType type);

// One text per value of an integer or character signal, in input order (the output is
// replaced). Symbolic is reported and written as ASCII; an enum type is reported and written
// as characters.
PLOT_API void FormatDigitalValues(std::vector<AString>& texts, const std::vector<int>& values,
                                  DataRepresentationType representation, val::ParameterType type);

// One text per enum value, in input order (the output is replaced): the numeric
// representations write the value's bus contribution in the scheme ("?" for none; Binary in
// the bus width), the others the value's name ("?" for none).
PLOT_API void FormatDigitalEnumValues(std::vector<AString>& texts, const std::vector<int>& values,
                                      DataRepresentationType representation,
                                      const EnumDisplayScheme& scheme,
                                      const postp::EnumTypeInfo& type);
