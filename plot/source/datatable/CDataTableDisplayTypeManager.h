#pragma once
// The display-type manager of the data table (plot type 25): a paged table whose first column
// is the primary sweep and whose other columns are the traces. It owns the curve mediator that
// keeps the columns in step with the data, the link visitor, the selection policy and the
// display-type property server. A table has no coordinate space and no drawing order.
#include <memory>
#include <vector>

#include "datatable/CDataTableCurveMediator.h"
#include "engine/MediatorDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

struct DataTableComplexFormats;

// Instantiated in the source. The mediator is complete here: the instantiations take their
// (exported) visibility from it, whichever file a unity batch starts with.
extern template class MediatorDisplayTypeManager<CDataTableCurveMediator>;

class PLOT_API CDataTableDisplayTypeManager
    : public MediatorDisplayTypeManager<CDataTableCurveMediator> {
 public:
  explicit CDataTableDisplayTypeManager(IPlotDoc& doc);
  ~CDataTableDisplayTypeManager() override;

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

  // --- IPlotDrawingSorter: a table keeps its drawings' order.
  void SortDrawings(std::list<const IPlotDrawing*>&, const IPlotDrawing*) const override {}

  // --- IPlotCoordinate: no coordinate space.
  int GetCoordinateKind() const override { return -1; }

  // --- ICurveManager: column drawings by drawing id.
  const ICurveDrawing* FindCurveDrawing(long id) const override;
  ICurveDrawing* FindCurveDrawingForEdit(long id) override;

  // The complex formats of the primary sweep and of the listed sources, as an export reads
  // them; the list stops at the first source without a column attribute.
  void GetDataTableTraceComplexFormat(DataTableComplexFormats& record,
                                      const std::vector<long>& sourceIDs) const;

  CDataTableCurveMediator* GetDataTableMediator() const { return m_mediator.get(); }

 protected:
  void DoCreateStockSources() override;
  // None: a table has no sub-views.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
};
