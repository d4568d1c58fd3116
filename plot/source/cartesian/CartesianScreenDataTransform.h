#pragma once
// Maps a curve group's normalised axis coordinates to fractions of the visible view window and
// those to device pixels inside the group's data rectangle in one view, and back. Bound on the
// stack to a group, a device and a view; it works only when the group's grid has exactly one
// drawing in the document (its layout rectangle is the data rectangle). Vertical mode 0
// measures y from the rectangle's bottom up; mode 1 from a mirrored origin.
#include "cartesian/CartesianDataTransform.h"
#include "mfc/core/CRect.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API CartesianScreenDataTransform : public CartesianDataTransform {
 public:
  CartesianScreenDataTransform(const ICartesianCurveGroup& group, const IDraw3DDevice* device,
                               const IPlotRefreshContext& view);

  bool IsInitialized() const { return m_bInitialized; }
  const CRect& GetGroupDeviceRect() const { return m_groupDeviceRect; }
  // Set up over a data rectangle with no room (a window shrunk to a few pixels): no value has
  // a pixel, and what stands on one is left out without a fault.
  bool HasNoRoom() const { return m_bInitialized && m_groupDeviceRect.IsRectEmpty(); }

  double DeviceToViewNormalized(double pixel, bool vertical, int& err, int mode) const;
  double ViewNormalizedToDevice(double f, bool vertical, int& err, int mode) const;
  double ViewNormalizedToNormalized(double f, bool vertical, int& err) const;
  double NormalizedToViewNormalized(double n, bool vertical, int& err) const;
  // Both convert in place, x first; on a failure neither coordinate changes.
  bool DevicePointToViewNormalized(double& x, double& y, int& err, int mode) const;
  bool ViewNormalizedPointToNormalized(double& x, double& y, int& err) const;
  // Ends included; false (reported) when not initialised.
  bool IsPointInGroupRect(const POINT& point) const;
  bool IsInGroupRange(int coordinate, bool vertical) const;

 private:
  // The view window w0..w1 along one axis handed to map, whose answer is the result; NaN when
  // the transform is not set up and 0 when the window is empty (each reported, err set).
  template <class Map>
  double ThroughViewWindow(bool vertical, int& err, Map&& map) const;

  bool m_bInitialized = false;
  int m_deviceHeight = 0;
  CRect m_groupDeviceRect;
  double m_x0 = 0.0, m_x1 = 1.0, m_y0 = 0.0, m_y1 = 1.0;
};
