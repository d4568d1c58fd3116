#pragma once
// The plot-wide property server of the data table, on the "Data Table" tab: made by the
// display-type manager with the document alone, and owned by it. It edits the plot-wide
// CDataTableDisplayTypeAttribute: the header rows, the min-max and pare-to marks, the
// transposition, the rows a page holds and the table's look; and it offers a "Goto Page"
// button while the table has more than one page.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class CDataTableCurveMediator;

class PLOT_API CDataTableDisplayTypeProperty : public CPlotPropertyServer {
 public:
  // The "Data Table" tab.
  static constexpr int kDataTableTab = 45129;

  // What the table's readers follow: the reserved rows to recompute (15), the paging (17) and
  // the column widths to forget (19).
  static constexpr std::size_t kTableChangedFlag = 15;
  static constexpr std::size_t kPagingChangedFlag = 17;
  static constexpr std::size_t kColumnWidthsFlag = 19;

  explicit CDataTableDisplayTypeProperty(IPlotDoc* doc);
  ~CDataTableDisplayTypeProperty() override;

  using CPlotPropertyServer::GetProps;
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The owner name, a colon and "DataTableDisplayTypeProperty".
  AString GetDisplayName() const override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The plot-wide attribute, for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

 private:
  CDataTableCurveMediator* GetMediator() const;
};
