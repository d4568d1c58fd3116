#pragma once
// Moves a marker with the mouse: the label follows in exclusive-or feedback, the pointer snaps
// to curves with the caret box, and the release edits the marker to its new place by one
// undoable command. An attached marker moves to a curve point (of its curve or another one);
// a free marker to the axis values under the mouse.
#include "mfc/gdi/CBitmap.h"
#include "plot/CPlotSnappedData.h"
#include "plot/IDraggable.h"
#include "plot/PlotApi.h"

class CMarkerDrawing;
class IPlotDoc;

class PLOT_API CMarkerDraggableAdapter : public IDraggable {
 public:
  CMarkerDraggableAdapter(CMarkerDrawing* marker, IPlotDoc* doc);
  // Destroys the caret.
  ~CMarkerDraggableAdapter() override;
  CMarkerDraggableAdapter(const CMarkerDraggableAdapter&) = delete;
  CMarkerDraggableAdapter& operator=(const CMarkerDraggableAdapter&) = delete;

  // 4: the arrow.
  int GetCursorCode() const override { return 4; }
  void BeginDrag(int x, int y, IPlotRefreshContext* context) override;
  void Drag(int x, int y, IPlotRefreshContext* context, IPlotSnapEngine* snapEngine) override;
  void EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) override;

 private:
  // Draws the feedback label once more in exclusive-or: it erases what the last draw showed.
  void DrawFeedback(IPlotRefreshContext* context);
  // Edits the marker to the drop point; nothing when it has none to go to.
  void MoveMarkerTo(int x, int y, IPlotRefreshContext& context);

  CMarkerDrawing* m_pMarker;
  CPlotSnappedData m_snap;
  CBitmap m_caretBitmap;
  IPlotDoc* m_pDoc;
  int m_pressX = -1;
  int m_pressY = -1;
};
