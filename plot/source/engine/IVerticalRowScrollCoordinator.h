#pragma once
// Row scrolling shared by a plot's rows and the tables that line up with them: the index of the
// top visible row and the rectangle the rows received per view. Table drawings accept one; the
// stacked and digital plots share theirs with their legends.
#include "plot/PlotApi.h"

class IViewIdentifier;
struct RECT;

class PLOT_API IVerticalRowScrollCoordinator {
 public:
  virtual ~IVerticalRowScrollCoordinator();
  virtual int GetTopRowIdx() const = 0;
  virtual void SetTopRow(int topRow) = 0;
  virtual void ScrollDown(int n) = 0;
  virtual void ScrollUp(int n) = 0;
  // The rectangle stored for the row key of `row` (its view id); false, and `out` untouched,
  // when none was stored.
  virtual bool GetRowRect(RECT& out, const IViewIdentifier& row) const = 0;
};
