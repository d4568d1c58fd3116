#pragma once
// Whole-column horizontal scrolling of a table: the first column shown after the fixed ones.
#include "plot/PlotApi.h"

class PLOT_API IHorizColumnScrollCoordinator {
 public:
  virtual ~IHorizColumnScrollCoordinator();
  virtual int GetFirstVisibleColumn() const = 0;
  virtual void SetFirstVisibleColumn(int column) = 0;
  // Both answer n.
  virtual int ScrollColumnsRight(int n) = 0;
  virtual int ScrollColumnsLeft(int n) = 0;
};
