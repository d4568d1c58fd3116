#pragma once
// The texts of the values of digital signals in each representation, and which
// representations a parameter type supports.
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "kxcore/string/AString.h"
#include "plot/DataRepresentationType.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
class ICurveDataSource;
class IPlotDoc;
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

// The text of one value of a digital signal (its source's Y column an integer, character or enum
// column) in `representation`, kDRT_DEFAULT standing for the type's own, as the signal's row,
// its x-marker and the data table write it: an enum by its trace's display scheme. Empty for a
// source that is not a digital signal or a representation its type does not support.
PLOT_API AString DigitalSignalValueText(const IPlotDoc& doc, const ICurveDataSource& source,
                                        int value, DataRepresentationType representation);
