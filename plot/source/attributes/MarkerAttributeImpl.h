#pragma once
// The per-class pattern of the marker and delta-marker attributes of one plot family: the
// saved name and class default of PlotAttributeImpl (the default a heap object never freed),
// with the fields and the assignment of the family base (CMarkerRenderAttribute or
// CDeltaMarkerRenderAttribute), so that a Smith marker attribute takes a polar one's state.
// A family class writes only its default constructor and the one-line CloneAttribute.
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

template <class Derived, class MarkerBase, PlotAttributeName kName>
class PLOT_API MarkerAttributeImpl
    : public PlotAttributeImpl<Derived, MarkerBase, kName, PlotAttributeDefault::kNeverFreed> {
 public:
  void Assign(const MUndoableObject* source) override { MarkerBase::Assign(source); }

 protected:
  MarkerAttributeImpl() = default;
  MarkerAttributeImpl(const MarkerAttributeImpl&) = default;
  MarkerAttributeImpl& operator=(const MarkerAttributeImpl&) = default;

  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override {
    return MarkerBase::DoDataExchangeFields(block, reading);
  }
};
