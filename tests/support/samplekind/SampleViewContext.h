/*
 * Supplies fixed, neutral answers wherever a refresh context is required, with the view id as its
 * single piece of state. Pointer queries give null, so code under test takes its paths for a
 * missing device or server.
 */
#pragma once
// A view context for tests of the sample kind: a view id, no device, no attribute server, every
// drawing shown, and coordinate mappings that change nothing.
#include "plot/IPlotRefreshContext.h"

class SampleViewContext : public IPlotRefreshContext {
 public:
  explicit SampleViewContext(long viewID) : m_viewID(viewID) {}

  long GetViewID() const override { return m_viewID; }
  // Lets one context stand for several views in turn; later GetViewID calls report the new id.
  void SetViewID(long viewID) { m_viewID = viewID; }
  CScreen3DDevice* GetScreenDevice() const override { return nullptr; }
  // With this context SampleLayoutManager::LayoutOtherDrawings returns false and stores no
  // viewport.
  PlotAttributeServer* GetViewAttrServer() const override { return nullptr; }
  // A null drawing is the one case reported as not visible.
  bool IsDrawingVisibleInView(const IDrawing3D* drawing) const override {
    return drawing != nullptr;
  }

  // The client area is empty, so a caller that divides by its width or height must handle zero.
  CRect GetViewClientRect() const override { return CRect(0, 0, 0, 0); }
  // The coordinates are in-out parameters, so an empty body is the identity: (3, 7) stays (3, 7).
  // The device is not used in these mappings and may be null, and a round trip between spaces
  // returns the starting values.
  void LogicalToScreen(const IDraw3DDevice*, int&, int&) const override {}
  void LogicalToScreenPoint(const IDraw3DDevice*, CPoint&) const override {}
  void LogicalToScreenRect(const IDraw3DDevice*, CRect&) const override {}
  void LogicalToScreenX(const IDraw3DDevice*, int&) const override {}
  void LogicalToScreenY(const IDraw3DDevice*, int&) const override {}
  void ScreenToLogical(const IDraw3DDevice*, int&, int&) const override {}
  void ScreenToLogicalPoint(const IDraw3DDevice*, CPoint&) const override {}
  void ScreenToLogicalRect(const IDraw3DDevice*, CRect&) const override {}
  void ScreenToLogicalX(const IDraw3DDevice*, int&) const override {}
  void ScreenToLogicalY(const IDraw3DDevice*, int&) const override {}
  void ScreenToDevice(const IDraw3DDevice*, int&, int&) const override {}
  void ScreenToDeviceRect(const IDraw3DDevice*, CRect&) const override {}
  void ScreenToDeviceX(const IDraw3DDevice*, int&) const override {}
  void ScreenToDeviceY(const IDraw3DDevice*, int&) const override {}
  void DeviceToScreen(const IDraw3DDevice*, int&, int&) const override {}
  void DeviceToScreenRect(const IDraw3DDevice*, CRect&) const override {}
  void DeviceToScreenX(const IDraw3DDevice*, int&) const override {}
  void DeviceToScreenY(const IDraw3DDevice*, int&) const override {}

  // Selection has no effect on appearance here: the flags are false and both transparencies are
  // 0.0.
  bool GetIsEmphasizedSelection() const override { return false; }
  double GetDeEmphasisTransparency() const override { return 0.0; }
  bool GetHasSelectionTransparency() const override { return false; }
  double GetSelectionTransparency() const override { return 0.0; }
  void* GetDesignInstance() const override { return nullptr; }
  bool IsAnythingSelectedInView() const override { return false; }
  IView3D* GetIView3D() const override { return nullptr; }

 private:
  long m_viewID;
};
