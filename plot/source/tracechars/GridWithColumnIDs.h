#pragma once
// The argument grid of the "Add Trace Characteristics" dialog: the id-addressed grid over the
// dialog's grid control.
#include "kxface/grid/CVelmarGrid.h"
#include "plot/PlotApi.h"
#include "tracechars/GridWithColumnIDs_T.h"

class PLOT_API GridWithColumnIDs : public GridWithColumnIDs_T<CVelmarGrid> {
 public:
  GridWithColumnIDs(CWnd* owner, CVelmarGrid* grid);
  ~GridWithColumnIDs() override;
};
