#pragma once
// The property server of a data table column (a trace column or the primary sweep), on the
// "Data Filter" tab: made by the column's drawing with the document, the column's data source
// and the drawing, and owned by it. It edits the column's CDataTableDataAttribute: the unit the
// column is shown in, its number format or digital representation, its complex format, and for
// real columns the value range and pare-to rule that select and mark the table's rows.
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "properties/DataTableTabProperty.h"

class CDataTableDataAttribute;

class PLOT_API CDataTableDataProperty : public DataTableTabProperty {
 public:
  // What the rows need to know of the column, worked out at every use.
  struct ColumnFacts {
    // The column's own unit (90 when none), and the attribute's unit unless it holds 90.
    Units::FullUnitType ownUnit = Units::knone;
    Units::FullUnitType unitInForce = Units::knone;
    // 1 real, 2 complex, 13 integer, 14 character, 15 enumeration; 0 unknown.
    int valueType = 0;
    // The data's range in SI, known only for real columns.
    bool rangeKnown = false;
    double min = 0.0;
    double max = 0.0;
    bool isPrimarySweep = false;
  };

  CDataTableDataProperty(IPlotDoc* doc, IPlotDataSource* source, const IPlotDrawing* drawing);
  ~CDataTableDataProperty() override;

  // The owner name, a colon and the column drawing's name.
  AString GetDisplayName() const override;
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The column's attribute, for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;

  ColumnFacts GetColumnFacts(const CDataTableDataAttribute& attribute) const;

 private:
  CDataTableDataAttribute* GetAttributeForEdit() const;
  // Whether format edits must be told to the table: a transposed table shows the primary
  // sweep's values as header texts, which are laid out once.
  bool MustAnnounceFormatEdits() const;
};
