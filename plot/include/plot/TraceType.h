#pragma once
// How the samples of a trace are joined; saved by name ("Continuous" ... "Digital").
enum TraceType : int {
  TRACE_CONTINUOUS = 0,
  TRACE_DISCRETE = 1,
  TRACE_BAR_ZERO = 2,
  TRACE_BAR_INFINITY = 3,
  TRACE_STICK_ZERO = 4,
  TRACE_STICK_INFINITY = 5,
  TRACE_HISTOGRAM = 6,
  TRACE_STEP = 7,
  TRACE_STAIR = 8,
  TRACE_PHASE_PLANE = 9,
  TRACE_CIRC_DATA = 10,
  TRACE_CIRC_REG = 11,
  TRACE_ARC_DATA = 12,
  TRACE_DIGITAL = 13
};
