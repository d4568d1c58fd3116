#pragma once
// The look of a marker table, shared by the marker attributes of every plot family: the table
// look, which coordinate columns are shown (a column the map does not name is shown; the map is
// keyed by the columns' saved names, attributes/MarkerColumn.h) and
// whether the primary-sweep column is shown. The family classes give the saved name and the
// defaults; an attribute of any family can be assigned from one of another. Saved in the
// family's block with the sub-block "TableAttrib", the map "ShowCoords" and
// "ShowPrimarySweep"; a block without "ShowPrimarySweep" (older plots) keeps the switch as it
// was and still reads as complete.
#include "attributes/ColumnShownMap.h"
#include "attributes/MarkerColumn.h"
#include "attributes/MarkerTableLookAttribute.h"
#include "plot/PlotApi.h"

class PLOT_API CMarkerRenderAttribute : public MarkerTableLookAttribute {
 public:
  ~CMarkerRenderAttribute() override;

  // The map's value for the column; true for a column it does not name.
  bool IsColumnShown(MarkerColumn column) const;
  // Inserts or overwrites the column's entry; answers the stored value.
  bool& SetColumnShown(bool shown, MarkerColumn column);
  const ColumnShownMap& GetCoordColumns() const { return m_coordColumns; }

  bool GetShowPrimarySweep() const { return m_showPrimarySweep; }
  void SetShowPrimarySweep(bool show) { m_showPrimarySweep = show; }

  // Copies the table look, the maps and the switch: what every family of the base shares.
  CMarkerRenderAttribute& operator=(const CMarkerRenderAttribute& other);

  // Takes the state of any marker attribute, of whichever family.
  void Assign(const MUndoableObject* source) override;
  // The table look's validity.
  bool IsValid() const override;

 protected:
  // The default table look, no column named, primary sweep hidden.
  CMarkerRenderAttribute();
  CMarkerRenderAttribute(const CMarkerRenderAttribute& other);

  // The fields inside the family's block.
  virtual io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading);

 private:
  ColumnShownMap m_coordColumns;
  bool m_showPrimarySweep;
};
