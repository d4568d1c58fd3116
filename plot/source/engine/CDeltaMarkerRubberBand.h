#pragma once
// The straight band of a delta marker being placed, from its first marker's point to the
// pointer, in bottom-up device pixels.
#include "engine/CRubberBandDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API CDeltaMarkerRubberBand : public CRubberBandDrawing {
 public:
  // The band starts as a point at the first marker's position.
  CDeltaMarkerRubberBand(int startX, int startY)
      : m_startX(startX), m_startY(startY), m_endX(startX), m_endY(startY) {}
  ~CDeltaMarkerRubberBand() override;

  // A pointer position in screen pixels. The band is redrawn only when both the device x and
  // the device y differ from its drawn end; otherwise the point waits for the next update.
  void SetEndPoint(IPlotRefreshContext* context, int x, int y);

  int GetEndX() const { return m_endX; }
  int GetEndY() const { return m_endY; }
  int GetPendingX() const { return m_pendingX; }
  int GetPendingY() const { return m_pendingY; }

 protected:
  void DrawBand(vgl_DrawFun* df) override;
  void CommitEndPoint() override;

 private:
  int m_startX;
  int m_startY;
  int m_endX;
  int m_endY;
  int m_pendingX = 0;
  int m_pendingY = 0;
};
