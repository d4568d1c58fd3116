#pragma once
// The look of a delta-marker table, shared by the delta-marker attributes of every plot
// family: the table look, which delta, slope and inverse-slope columns are shown (a column a
// map does not name is shown; the maps are keyed by the columns' saved names,
// attributes/MarkerColumn.h) and whether the primary-sweep difference is shown. The family
// classes give the saved name and the defaults; an attribute of any family can be assigned
// from one of another. Saved in the family's block with the sub-block "TableAttrib",
// "ShowDeltaPrimarySweep" and the maps "ShowDeltaCoords", "ShowSlope" and "ShowInvertSlope".
#include "attributes/ColumnShownMap.h"
#include "attributes/MarkerColumn.h"
#include "attributes/MarkerTableLookAttribute.h"
#include "plot/PlotApi.h"

class PLOT_API CDeltaMarkerRenderAttribute : public MarkerTableLookAttribute {
 public:
  ~CDeltaMarkerRenderAttribute() override;

  // Each map's value for the column; true for a column the map does not name.
  bool IsDeltaColumnShown(MarkerColumn column) const;
  bool IsSlopeColumnShown(MarkerColumn column) const;
  bool IsInvertSlopeColumnShown(MarkerColumn column) const;
  // Each inserts or overwrites the column's entry in its map; answers the stored value.
  bool& SetDeltaColumnShown(bool shown, MarkerColumn column);
  bool& SetSlopeColumnShown(bool shown, MarkerColumn column);
  bool& SetInvertSlopeColumnShown(bool shown, MarkerColumn column);
  const ColumnShownMap& GetDeltaColumns() const { return m_deltaColumns; }
  const ColumnShownMap& GetSlopeColumns() const { return m_slopeColumns; }
  const ColumnShownMap& GetInvertSlopeColumns() const { return m_invertSlopeColumns; }

  bool GetShowDeltaPrimarySweep() const { return m_showDeltaPrimarySweep; }
  void SetShowDeltaPrimarySweep(bool show) { m_showDeltaPrimarySweep = show; }

  // Copies the table look, the maps and the switch: what every family of the base shares.
  CDeltaMarkerRenderAttribute& operator=(const CDeltaMarkerRenderAttribute& other);

  // Takes the state of any delta-marker attribute, of whichever family.
  void Assign(const MUndoableObject* source) override;

 protected:
  // The default table look, no column named, primary-sweep difference hidden.
  CDeltaMarkerRenderAttribute();
  CDeltaMarkerRenderAttribute(const CDeltaMarkerRenderAttribute& other);

  // The fields inside the family's block.
  virtual io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading);

 private:
  ColumnShownMap m_deltaColumns;
  ColumnShownMap m_slopeColumns;
  ColumnShownMap m_invertSlopeColumns;
  bool m_showDeltaPrimarySweep;
};
