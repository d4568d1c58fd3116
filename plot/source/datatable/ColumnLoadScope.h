#pragma once
// Holds a column drawing's row columns (its two coordinate columns and its presence map, as
// the drawing hands them out) loaded while it lives.
#include "kxpost/column/FileColumnManager.h"
#include "plot/PlotApi.h"

class CDataTableCurveDrawing;

class PLOT_API ColumnLoadScope {
 public:
  explicit ColumnLoadScope(CDataTableCurveDrawing& drawing);
  ~ColumnLoadScope();
  ColumnLoadScope(const ColumnLoadScope&) = delete;
  ColumnLoadScope& operator=(const ColumnLoadScope&) = delete;

 private:
  FileColumnManager::LoadAndOptionallyUnloadCtxt m_loaded;
};
