/*
 * Finds the clip rectangle of one row by handing the controller's view, seen as a view identifier,
 * to the row scroll coordinator.
 */
#include "stacked/StackedSubViewController.h"

#include "engine/IVerticalRowScrollCoordinator.h"
#include "plot/IPlotView.h"
#include "plot/IViewIdentifier.h"
#include "win32/WinTypes.h"

StackedSubViewController::StackedSubViewController(long subViewID, PlotAttributeServer* attrServer,
                                                   IPlotView* view,
                                                   const IVerticalRowScrollCoordinator* coordinator)
    : PlotSubViewController(subViewID, attrServer, nullptr, view, false),
      m_pRowScrollCoordinator(coordinator) {}

StackedSubViewController::~StackedSubViewController() = default;

bool StackedSubViewController::GetClipRect(RECT& out) const {
  // Emptied before the checks, so a caller that ignores a false result from them still reads a
  // defined rectangle.
  out = RECT{0, 0, 0, 0};
  const auto* row = dynamic_cast<const IViewIdentifier*>(GetView());
  if (m_pRowScrollCoordinator == nullptr || row == nullptr) return false;
  return m_pRowScrollCoordinator->GetRowRect(out, *row);
}
