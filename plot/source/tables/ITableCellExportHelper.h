#pragma once
// The text a cell gives to the table export.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class PLOT_API ITableCellExportHelper {
 public:
  virtual ~ITableCellExportHelper() = default;
  virtual AString GetExportText() const = 0;
};
