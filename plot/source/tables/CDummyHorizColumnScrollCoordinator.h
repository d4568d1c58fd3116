#pragma once
// The column scroll state a table keeps for itself: one number, never below 0; the table
// clamps it against its column count.
#include "plot/PlotApi.h"
#include "tables/IHorizColumnScrollCoordinator.h"

class PLOT_API CDummyHorizColumnScrollCoordinator : public IHorizColumnScrollCoordinator {
 public:
  int GetFirstVisibleColumn() const override { return m_firstVisibleColumn; }
  void SetFirstVisibleColumn(int column) override { m_firstVisibleColumn = column; }
  int ScrollColumnsRight(int n) override;
  int ScrollColumnsLeft(int n) override;

 private:
  int m_firstVisibleColumn = 0;
};
