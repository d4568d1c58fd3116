#pragma once
// The axis a curve is drawn against. Saved by name: "Unknown", "X", "Y1" to "Y4".

namespace rep {

enum YAxis : int {
  kUnknownAxis = -1,
  kXAxis = 0,
  kY1Axis = 1,
  kY2Axis = 2,
  kY3Axis = 3,
  kY4Axis = 4
};

}  // namespace rep
