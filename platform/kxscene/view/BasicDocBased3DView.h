#pragma once
// A 3D view bound to a Basic3DDoc: the sink the document hands drawings and colour keys to,
// showing and hiding of drawings, the library's context menu, and the copy of the view to the
// clipboard (an SVG picture as the metafile, and a PNG image).
#include <list>
#include <vector>

#include "kxscene/drawing/IDrawing3DSink.h"
#include "kxscene/view/CView3D.h"
#include "kxscene/view/ISubViewRenderController.h"

class INamedDrawing3D;

class BasicDocBased3DView : public CView3D, public IDrawing3DSink, public ISubViewRenderController {
  DECLARE_DYNAMIC(BasicDocBased3DView)

 public:
  BasicDocBased3DView();
  ~BasicDocBased3DView() override;

  // IDrawing3DSink
  bool AddDrawObject(const IDrawing3D* drawing, bool refresh) override;
  bool AddDrawObject(const std::list<const IDrawing3D*>& drawings, bool refresh) override;
  bool RemoveDrawObject(const IDrawing3D* drawing, bool refresh) override;
  bool RemoveAllDrawObjects(bool refresh) override;
  bool ReplaceDrawObject(const IDrawing3D* oldDrawing, const IDrawing3D* newDrawing,
                         bool refresh) override;
  bool AddColorKey(IColorKey* key) override;
  bool RemoveColorKey(IColorKey* key) override;

  // ISubViewRenderController: the whole view as one area (no camera of its own).
  void* GetInterface(const std::type_info& type) override;
  long GetControllerViewID() const override { return 0; }
  long GetSubViewID() const override { return 0; }
  IVelContext* SetupDrawFun(IDraw3DDevice* device) override;
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override;
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override;
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const override;
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return true; }

  // The shown drawings, in drawing order.
  void GetVisibleDrawingList(std::list<const IDrawing3D*>& out) const;
  void HideDrawing(const std::vector<INamedDrawing3D*>& drawings);
  void ShowDrawing(const std::vector<INamedDrawing3D*>& drawings);
  // Repaints the view now.
  void RefreshView();

  // The library's context menu at a screen point: menu 4039 (the drag modes the view supports,
  // the current one checked, and Fit All), a separator and Copy Image.
  afx_msg void OnContextMenu(CWnd* wnd, CPoint screenPoint);
  // Copies the view, as shown, to the clipboard.
  afx_msg void OnCopyToClipboard();
  // Commands 41001 to 41003 choose the drag mode; 41004 fits all sub-views.
  afx_msg void OnDragMode(UINT commandId);
  afx_msg void OnFitAll();

 protected:
  DECLARE_MESSAGE_MAP()
};
