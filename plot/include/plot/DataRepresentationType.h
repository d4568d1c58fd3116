#pragma once
// How the values of a digital signal are written.
#include "kxcore/records/ParameterType.h"

enum DataRepresentationType : int {
  kDRT_BINARY = 0,
  kDRT_OCTAL = 1,
  kDRT_UNSIGNED_DECIMAL = 2,
  kDRT_SIGNED_DECIMAL = 3,
  kDRT_HEXADECIMAL = 4,
  kDRT_ASCII = 5,
  kDRT_SYMBOLIC = 6,
  kDRT_DEFAULT = 7
};

// What kDRT_DEFAULT stands for with a signal of this value type: integers in signed decimal,
// characters in ASCII, enums by their symbols. kDRT_DEFAULT again for a type that is not
// digital, which the caller reports.
inline DataRepresentationType DefaultRepresentationOf(val::ParameterType type) {
  switch (type) {
    case val::kIntParam:
      return kDRT_SIGNED_DECIMAL;
    case val::kCharParam:
      return kDRT_ASCII;
    case val::kEnumParam:
      return kDRT_SYMBOLIC;
    case val::kUnknownParam:
    case val::kDoubleParam:
    case val::kComplexParam:
    case val::kCircleParam:
    case val::kArcParam:
    case val::kRegionParam:
    case val::kRecordParam:
    case val::kNumParamTypes:
      return kDRT_DEFAULT;
  }
  return kDRT_DEFAULT;  // a value outside the enum
}
