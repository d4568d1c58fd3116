/*
 * Bundles the marker tables by value and joins their texts, passing the same indent to each so
 * that their headings line up.
 */
#pragma once
// The marker part of the dump: single markers, delta markers and x-markers, in this order.
#include "kxpost/datadump/DeltaMarkersForDataDump.h"
#include "kxpost/datadump/SingleMarkersForDataDump.h"
#include "kxpost/datadump/XMarkersForForDataDump.h"

class MarkersForDataDump {
 public:
  // Holds empty tables, so it still dumps their headings, unlike a marker part never set in
  // PlotInfoDataDump.
  MarkersForDataDump() = default;
  MarkersForDataDump(const SingleMarkersForDataDump& single, const DeltaMarkersForDataDump& delta,
                     const XMarkersForForDataDump& x)
      : m_single(single), m_delta(delta), m_x(x) {}

  const SingleMarkersForDataDump& GetSingleMarkers() const { return m_single; }
  const DeltaMarkersForDataDump& GetDeltaMarkers() const { return m_delta; }
  const XMarkersForForDataDump& GetXMarkers() const { return m_x; }

  // Each part ends its own lines, so nothing is needed between them.
  AString ToText(const AString& indent) const {
    return m_single.ToText(indent) + m_delta.ToText(indent) + m_x.ToText(indent);
  }

 private:
  SingleMarkersForDataDump m_single;
  DeltaMarkersForDataDump m_delta;
  XMarkersForForDataDump m_x;
};
