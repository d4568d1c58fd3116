/*
 * Reports the call through an assertion that always fails, a negated string literal being false,
 * and then allows the selection.
 */
#include "polar/PolarMultiSelectionPolicy.h"

#include "kxcore/diag/Assert.h"

PolarMultiSelectionPolicy::~PolarMultiSelectionPolicy() = default;

bool PolarMultiSelectionPolicy::CanSelectTogether(const std::list<const IPlotDrawing*>&,
                                                  const IPlotDrawing&) const {
  KX_ASSERT_TEXT(!"polar charts do not ask whether drawings select together", "0");
  return true;
}
