#pragma once
// Value kinds of the host's data columns.

namespace val {

enum ParameterType : int {
  kUnknownParam = 0,  // no column, or not known
  kDoubleParam = 1,   // real
  kComplexParam = 2,
  kCircleParam = 3,
  kArcParam = 4,
  kRegionParam = 5,
  kRecordParam = 10,  // records: events and literal text
  kIntParam = 13,     // signed 32-bit
  kCharParam = 14,    // 8-bit, read as unsigned
  kEnumParam = 15,    // enum value codes
  kNumParamTypes = 18
};

}  // namespace val
