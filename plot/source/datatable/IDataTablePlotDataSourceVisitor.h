#pragma once
// The data table's own visits of data sources: its two stock sources reach their visit through
// the general visit of other sources, which the data table's link visitor forwards here.
#include "plot/PlotApi.h"

class CDataTableDataSource;
class CDataTablePrimarySweepDataSource;

class PLOT_API IDataTablePlotDataSourceVisitor {
 public:
  virtual ~IDataTablePlotDataSourceVisitor();
  virtual void VisitPrimarySweepDataSource(CDataTablePrimarySweepDataSource& source) = 0;
  virtual void VisitDataTableDataSource(CDataTableDataSource& source) = 0;
};
