#pragma once
// The rows of a stack-type plot as the host lists and scrolls them: per row (stack) its stack
// id, name, sub-view, curve, the rectangle its last layout gave it in a view and the axes it
// shows; and the index of the top visible row shared with the docked legend.
#include <vector>

#include "kxcore/id/Ids.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

struct StackedRowInfo {
  long m_stackID = id::invalidID;
  AString m_name;
  long m_subViewID = id::invalidID;
  // id::invalidID for the X-axis stack, which holds no curve.
  long m_curveSourceID = id::invalidID;
  AString m_curveName;
  // Logical units; false in m_bHasRect before the first layout in the view.
  bool m_bHasRect = false;
  RECT m_rect{0, 0, 0, 0};
  // Axis indices (0 X, 1 to 4 Y1 to Y4) whose axis the row draws.
  std::vector<int> m_shownAxes;
  bool m_bXAxisStack = false;
};

class PLOT_API IStackedRows {
 public:
  virtual ~IStackedRows();
  // Display order: the top row first, the X-axis stack (at the bottom) last.
  virtual void GetStackedRows(std::vector<StackedRowInfo>& out, long viewID) const = 0;
  virtual int GetTopRowIdx() const = 0;
  // The top visible row; the views lay their rows out again. An index outside the rows is
  // refused (false).
  virtual bool ScrollRowsTo(int topRow) = 0;
};
