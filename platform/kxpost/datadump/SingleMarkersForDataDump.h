/*
 * Gathers marker values as ready-made texts, which ToText writes out in the order AddValue
 * received them.
 */
#pragma once
// Marker values: one entry per marker and axis, in the order added.
#include <vector>

#include "kxcore/string/AString.h"

class SingleMarkersForDataDump {
 public:
  struct Entry {
    AString marker;
    AString curve;
    AString axis;
    AString value;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // Repeats are not merged: adding the same marker and axis twice gives two entries.
  void AddValue(const AString& markerName, const AString& curveName, const AString& axisName,
                const AString& valueText) {
    m_entries.push_back({markerName, curveName, axisName, valueText});
  }
  const std::vector<Entry>& GetValues() const { return m_entries; }

  AString ToText(const AString& indent) const;

 private:
  std::vector<Entry> m_entries;
};
