#pragma once
// The tracker of a moved or resized note, legend, table or column: it keeps the item's size
// within its limits and enough of the item inside the view while it follows the mouse.
#include "interaction/CRectTracker2.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"

class ICoordinateMapper;
class IDraw3DDevice;

class PLOT_API PlotRectTracker : public CRectTracker2 {
 public:
  // 0 resizes the rectangle, 1 moves it.
  enum Mode { kResize = 0, kMove = 1 };

  PlotRectTracker();
  PlotRectTracker(const RECT* rect, UINT style);

  // The item's rectangle in client pixels becomes the last rectangle; the margins are turned
  // to pixels and the limits switched on (off again, with the check "0", for a negative one).
  void SetPositionConstraints(int mode, int left, int top, int right, int bottom,
                              const ICoordinateMapper& mapper, const IDraw3DDevice* device,
                              const RectPositionConstraints& constraints, CWnd* wnd);
  // Size limits in pixels, loosened so that the item's starting size obeys them; crossed
  // limits are reported and cleared.
  void SetSizeConstraints(const RECT& rect, const IDraw3DDevice* device,
                          const ICoordinateMapper& mapper, const RectSizeConstraints& constraints,
                          CWnd* wnd);
  bool TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);

  // Draws the tracker over the pixels where the item's frame is drawn (the pixels its outline
  // answers on): the rectangle follows the item's rectangle in client pixels as the view maps
  // it, whose top and bottom name the pixel row below the one each horizontal edge is drawn on
  // and whose right names the column its right edge is drawn on.
  void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override;
  void AdjustRect(int handle, RECT* rect) override;
  void OnChangedRect(const CRect& oldRect) override;

  int GetMode() const { return m_mode; }
  bool ArePositionConstraintsOn() const { return m_bPositionConstraints; }
  const RectSizeConstraints& GetSizeConstraints() const { return m_sizeConstraint; }
  const RectPositionConstraints& GetPositionConstraints() const { return m_positionConstraints; }
  const RECT& GetLastRect() const { return m_lastRect; }

 private:
  void ApplySizeLimits(int handle, RECT& rect) const;
  void ApplyPositionLimits(int handle, RECT& rect) const;

  int m_mode = kMove;
  bool m_bPositionConstraints = false;
  RectSizeConstraints m_sizeConstraint;
  RectPositionConstraints m_positionConstraints;
  RECT m_clientRect{};
  RECT m_lastRect{};
};
