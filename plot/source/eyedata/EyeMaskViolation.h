#pragma once
// One mask violation of a fold: where (SI time and value), in which fold, of which kind.
struct EyeMaskViolation {
  enum Type { kLower = 0, kUpper = 1, kCentral = 2 };

  double x = 0;
  double y = 0;
  int uiIndex = 0;
  int type = kLower;
};
