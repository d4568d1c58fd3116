#pragma once
// The text a cell gives to the table export.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class PLOT_API ITableCellExportHelper {
 public:
  virtual ~ITableCellExportHelper() = default;
  virtual AString GetExportText() const = 0;
  // The unit text of a number the cell exports without it; empty when the export text is no
  // number of a unit. The export writes the unit once in the column's header when every row
  // of the column agrees on it, else after each number (GetExportTextWithUnit).
  virtual AString GetExportUnit() const { return AString(); }
  // Whether the cell exports a number (with or without a unit), not a text.
  virtual bool ExportsNumber() const { return false; }
  virtual AString GetExportTextWithUnit() const { return GetExportText(); }
};
