#pragma once
// Where a primary-sweep index lies in a curve's segments: an exact vertex (low = high) or the
// two vertices that bracket it.
struct PrimarySweepResolveInfo {
  unsigned m_segmentIndex = 0;
  unsigned m_segmentVertexIndex[2] = {0, 0};
  long m_primarySweepIndex[2] = {0, 0};
};
