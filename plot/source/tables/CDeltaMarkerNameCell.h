#pragma once
// A delta marker in the delta-marker table, "d(" first name "," second name ")", each marker
// name emphasised on its own (bold while its curve is selected). Pieces are drawn while room
// remains; the cell keeps where it drew the two names so that the table can frame highlighted
// markers.
#include <vector>

#include "plot/PlotApi.h"
#include "tables/CTableTextCell.h"

class IDeltaMarkerDataSource;

class PLOT_API CDeltaMarkerNameCell : public CTableTextCell {
 public:
  // The delta marker's display text and id; the delta marker is not owned.
  CDeltaMarkerNameCell(int row, int column, const IDeltaMarkerDataSource* delta);

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  // Frames the name of each of its markers whose id is listed; false, drawing nothing, when
  // neither is.
  bool DrawHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                     const std::vector<long>& markerIDs, CTableDrawing& table);

  const IDeltaMarkerDataSource* GetDeltaMarker() const { return m_pDelta; }
  const RECT& GetFirstNameRect() const { return m_firstNameRect; }
  const RECT& GetSecondNameRect() const { return m_secondNameRect; }
  bool IsTruncated() const override { return m_bPieceTruncated; }
  void ForgetTruncation() override { m_bPieceTruncated = false; }

 private:
  const IDeltaMarkerDataSource* m_pDelta;
  RECT m_firstNameRect{};
  RECT m_secondNameRect{};
  bool m_bPieceTruncated = false;
};
