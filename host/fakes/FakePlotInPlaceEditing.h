#pragma once
// The owner's in-place editing: a settable flag and counted notices.
#include "plot/IPlotInPlaceEditing.h"

class FakePlotInPlaceEditing : public IPlotInPlaceEditing {
 public:
  void OnViewActivated() override { ++m_activations; }
  void OnViewDeactivated() override { ++m_deactivations; }
  bool IsEditingInPlace() const override { return m_editingInPlace; }

  bool m_editingInPlace = false;
  int m_activations = 0;
  int m_deactivations = 0;
};
