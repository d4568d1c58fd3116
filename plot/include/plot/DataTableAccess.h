#pragma once
// What a host sees of a data table's model, for hosts that check a table without its view: the
// primary sweep (its display unit, whether all traces share one sweep, its rows after
// filtering) and each column with its presence and values by row, its ranges and whether it is
// filtered, and the row ranges the filter keeps.
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class CDialog;
class IDisplayTypeManager;
class IPlotDrawing;
class IPlotRefreshContext;

namespace DataTableAccess {

struct Column {
  int position = 0;
  long sourceID = 0;
  // The unit the column's values are shown in.
  Units::FullUnitType unit = Units::knone;
  bool complex = false;
  // Per listed row: whether the trace has a value there, and its value (the imaginary part
  // too for a complex trace).
  std::vector<bool> present;
  std::vector<double> values;
  std::vector<double> imaginary;
  bool globalKnown = false;
  double globalMin = 0.0;
  double globalMax = 0.0;
  bool localKnown = false;
  double localMin = 0.0;
  double localMax = 0.0;
  bool filtered = false;
};

struct Listing {
  Units::FullUnitType unit = Units::knone;
  bool identical = true;
  bool real = true;
  // Rows shown (after filtering) and rows of the whole sweep.
  int shownRows = 0;
  int allRows = 0;
  // The listed window of shown rows: from `first` on.
  int first = 0;
  std::vector<double> sweep;
  std::vector<double> sweepImaginary;
  std::vector<Column> columns;
  // Whether a filter is in force, and the rows it keeps (inclusive ranges of sweep rows).
  bool filtering = false;
  std::vector<std::pair<int, int>> ranges;
};

// False when the manager is not a data table's. Lists the shown rows first .. first+count-1.
PLOT_API bool List(IDisplayTypeManager& manager, int first, int count, Listing& out);

// One cell of the table drawing as the table holds it; a cell of several lines shows them
// joined by " : ".
struct Cell {
  int column = 0;
  int row = 0;
  AString text;
  long id = 0;
  bool greyed = false;
  bool highlighted = false;
};

// The current page of the table drawing: its size, fixed rows and columns, the header lines of
// each column that has a header cell, and every cell, row by row.
struct Cells {
  int page = 0;
  int pages = 1;
  unsigned rows = 0;
  unsigned columns = 0;
  unsigned fixedRows = 0;
  unsigned fixedColumns = 0;
  int topRow = 0;
  int firstColumn = 0;
  std::vector<std::pair<int, std::vector<AString>>> headers;
  std::vector<Cell> cells;
};

// False when the manager is not a data table's or has no table drawing.
PLOT_API bool ListCells(IDisplayTypeManager& manager, Cells& out);
// The pages of the table: their number, the page shown (from 0) and each page's range text.
struct Pages {
  int count = 0;
  int current = 0;
  std::vector<AString> ranges;
};
PLOT_API bool ListPages(IDisplayTypeManager& manager, Pages& out);

// The navigator's parts: 0 previous, 1 first, 2 next, 3 last page, 4 the page number `page`
// (from 0). Releases the button over that part, as the navigator's hit does; false when the
// manager is not a data table's or has no table drawing.
PLOT_API bool ReleasePageBar(IDisplayTypeManager& manager, int pageCode, int page,
                             IPlotRefreshContext& context);

// The table drawing of a data table's manager; null for any other manager.
PLOT_API IPlotDrawing* FindTableDrawing(IDisplayTypeManager& manager);

// The process's "Find" dialog while its window is open (a host drives it as a user would);
// null before the first "&Find ..." and after "Close".
PLOT_API CDialog* GetFindDialogWindow();
// The table's found cell: the source id of its column and its data index; false when none.
PLOT_API bool GetFoundCell(IDisplayTypeManager& manager, long& columnID, int& index);

}  // namespace DataTableAccess
