#pragma once
// The display-type manager of the data table (plot type 25): a paged table whose first column
// is the primary sweep and whose other columns are the traces. Its parts are the curve mediator
// that keeps the columns in step with the data, the link visitor, the selection policy and the
// display-type property server; no sorter, since a table keeps its drawings' order. A table
// has no coordinate space.
#include <memory>
#include <vector>

#include "datatable/CDataTableCurveMediator.h"
#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

struct DataTableComplexFormats;

class PLOT_API CDataTableDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  explicit CDataTableDisplayTypeManager(IPlotDoc& doc);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kPTDataTable; }
  // The drawings see the command, then the mediator; true when either answered true.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;
  bool IsCurveReducible(long curveSourceID) const override;

  // Clears the table's column selection (unless kept) and repaints the views.
  void ClearColumnSelection(bool keep);
  // Whether the curve's trace texts agree, ignoring case.
  bool CompareTraceTexts(long curveSourceID) const;

  // --- IPlotCoordinate: no coordinate space.
  int GetCoordinateKind() const override { return -1; }

  // --- ICurveManager: column drawings by drawing id.
  const ICurveDrawing* FindCurveDrawing(long id) const override;
  ICurveDrawing* FindCurveDrawingForEdit(long id) override;

  // The complex formats of the primary sweep and of the listed sources, as an export reads
  // them; the list stops at the first source without a column attribute.
  void GetDataTableTraceComplexFormat(DataTableComplexFormats& record,
                                      const std::vector<long>& sourceIDs) const;

  // The parts' mediator; null while the parts are released.
  CDataTableCurveMediator* GetDataTableMediator() const;

 protected:
  void DoCreateStockSources() override;
  // None: a table has no sub-views.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
