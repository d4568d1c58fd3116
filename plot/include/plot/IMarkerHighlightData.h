#pragma once
// The data riding along with a highlighted marker table: the ids of the highlighted markers.
// The tables find it in the highlight's data through the interface query.
#include <typeinfo>
#include <vector>

#include "plot/IInterfaceQueriable.h"
#include "plot/PlotApi.h"

class PLOT_API IMarkerHighlightData : public IInterfaceQueriable {
 public:
  ~IMarkerHighlightData() override = default;
  // Null here; an implementation answers itself for the type IMarkerHighlightData*.
  void* GetInterface(const std::type_info&) override { return nullptr; }
  virtual const std::vector<long>& GetMarkerIDs() const = 0;

  // The marker highlight data the object answers; null for a null object or one without.
  static const IMarkerHighlightData* Query(IInterfaceQueriable* data) {
    return data ? static_cast<IMarkerHighlightData*>(
                      data->GetInterface(typeid(IMarkerHighlightData*)))
                : nullptr;
  }
};
