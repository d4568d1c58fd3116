#pragma once
// Support of the value representations of digital signals by parameter type.
#include "kxcore/records/ParameterType.h"
#include "plot/DataRepresentationType.h"
#include "plot/PlotApi.h"

// Enum signals can be written in every representation but ASCII; every other signal in every
// representation but Symbolic.
PLOT_API bool IsDataRepresentationSupported(DataRepresentationType representation,
                                            val::ParameterType type);
