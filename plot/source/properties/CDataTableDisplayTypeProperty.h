#pragma once
// The plot-wide property server of the data table, on the "Data Table" tab: made by the
// display-type manager with the document alone, and owned by it. It edits the plot-wide
// CDataTableDisplayTypeAttribute: the header rows, the min-max and pare-to marks, the
// transposition, the rows a page holds and the table's look; and it offers a "Goto Page"
// button while the table has more than one page.
#include "plot/PlotApi.h"
#include "properties/DataTableTabProperty.h"

class CDataTableCurveMediator;

class PLOT_API CDataTableDisplayTypeProperty : public DataTableTabProperty {
 public:
  explicit CDataTableDisplayTypeProperty(IPlotDoc* doc);
  ~CDataTableDisplayTypeProperty() override;

  // The owner name, a colon and "DataTableDisplayTypeProperty".
  AString GetDisplayName() const override;
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The plot-wide attribute, for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;

 private:
  CDataTableCurveMediator* GetMediator() const;
};
