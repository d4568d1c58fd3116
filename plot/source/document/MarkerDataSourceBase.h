#pragma once
// What the point and delta marker sources share: their id, the data manager that owns them, and
// the snapshot the host takes for undo, a copy of the derived marker. Derived is the marker
// class, Interface the marker face it implements.
#include "kxcore/undo/MUndoableObject.h"

class PlotDisplayDataManager;

template <class Derived, class Interface>
class MarkerDataSourceBase : public Interface {
 public:
  // --- MUndoableObject
  MUndoableObject* Clone() const override {
    return new Derived(static_cast<const Derived&>(*this));
  }

  // --- IPlotDataSource
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }

  // The data manager; null for a marker read outside a plot.
  PlotDisplayDataManager* GetOwner() const { return m_owner; }

 protected:
  MarkerDataSourceBase(long id, PlotDisplayDataManager* owner) : m_id(id), m_owner(owner) {}

  long m_id;
  PlotDisplayDataManager* m_owner;
};
