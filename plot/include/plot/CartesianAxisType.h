#pragma once
// The axes of a Cartesian curve group: one X axis and up to four Y axes.
enum CartesianAxisType : int { AXIS_X = 0, AXIS_Y1 = 1, AXIS_Y2 = 2, AXIS_Y3 = 3, AXIS_Y4 = 4 };
