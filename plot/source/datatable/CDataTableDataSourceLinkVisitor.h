#pragma once
// The data table's link visitor: trace curves become column drawings, which join the mediator;
// the primary sweep gets its placeholder drawing and the data table source the table drawing.
// The table has no curve groups.
#include <memory>

#include "datatable/IDataTablePlotDataSourceVisitor.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class CDataTableCurveMediator;

class PLOT_API CDataTableDataSourceLinkVisitor : public BaseDataSourceLinkVisitor,
                                                 public IDataTablePlotDataSourceVisitor {
 public:
  // The table's depth range: from the shared single-precision depth just above 30 to 100.
  static const float kDepthMin;
  static constexpr float kDepthMax = 100.0f;

  CDataTableDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                  CDataTableCurveMediator* mediator);
  ~CDataTableDataSourceLinkVisitor() override;

  // The data table's two stock sources go to their own visits; other kinds are ignored.
  void VisitOther(IPlotDataSource& source) override;
  void VisitPrimarySweepDataSource(CDataTablePrimarySweepDataSource& source) override;
  void VisitDataTableDataSource(CDataTableDataSource& source) override;

  // A column drawing, registered with the mediator.
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
  virtual std::unique_ptr<IPlotDrawing> CreatePrimarySweepDrawing(
      CDataTablePrimarySweepDataSource& source, IPlotDoc& doc);
  // The table drawing of the data table source.
  virtual std::unique_ptr<IPlotDrawing> CreateDataTableDrawing(CDataTableDataSource& source,
                                                               IPlotDoc& doc);

 private:
  CDataTableCurveMediator* m_pTableMediator;
};
