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

// Whether curves of this trace type draw symbols at their points: the legend shows them and the
// property editor lists the symbol rows.
inline bool TraceTypeShowsSymbols(TraceType type) {
  switch (type) {
    case TRACE_CONTINUOUS:
    case TRACE_DISCRETE:
    case TRACE_CIRC_DATA:
    case TRACE_CIRC_REG:
    case TRACE_ARC_DATA:
    case TRACE_DIGITAL:
      return true;
    case TRACE_BAR_ZERO:
    case TRACE_BAR_INFINITY:
    case TRACE_STICK_ZERO:
    case TRACE_STICK_INFINITY:
    case TRACE_HISTOGRAM:
    case TRACE_STEP:
    case TRACE_STAIR:
    case TRACE_PHASE_PLANE:
      return false;
  }
  return false;  // a value outside the enum
}

// Whether the trace type draws figures (circles, regions, arcs) rather than sampled values.
inline bool IsFigureTraceType(TraceType type) {
  return type == TRACE_CIRC_DATA || type == TRACE_CIRC_REG || type == TRACE_ARC_DATA;
}
