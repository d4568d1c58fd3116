#pragma once
// The ids of the hovered markers, riding along with a highlighted marker or delta-marker table
// so that the table highlights their rows.
#include <vector>

#include "plot/IMarkerHighlightData.h"

class CMarkerHighlightData : public IMarkerHighlightData {
 public:
  explicit CMarkerHighlightData(std::vector<long> ids) : m_ids(std::move(ids)) {}

  // Itself for IMarkerHighlightData*, null for every other type.
  void* GetInterface(const std::type_info& type) override {
    return type == typeid(IMarkerHighlightData*) ? static_cast<IMarkerHighlightData*>(this)
                                                 : nullptr;
  }
  const std::vector<long>& GetMarkerIDs() const override { return m_ids; }

 private:
  std::vector<long> m_ids;
};
