#pragma once
// Scale of an axis; saved by name ("Linear", "Logarithmic").
enum ECartesianAxisScale : int { AXIS_LINEAR = 0, AXIS_LOGARTHMIC = 1 };
