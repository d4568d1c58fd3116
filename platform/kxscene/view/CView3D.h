#pragma once
// The 3D view library's view: keeps the drawings it shows, draws them in passes onto a device
// (the screen, a printer page, a picture), lays out and hit-tests colour keys, and prints.
//
// Drawing a device: `RefreshTo` sets the view's default transforms on the device's draw
// function (the whole device as viewport, a pixel projection, the view's look-at) and calls
// `Refresh2D`, which draws every shown drawing in the opaque pass, then the transparent pass,
// then the overlay pass, then the colour keys. A drawing with a sub-view controller is drawn
// under the context its controller sets up (and not at all when it sets up none).
//
// Zoom and pan: in those drag modes a button press over a sub-view (a shown drawing whose
// sub-view controller's viewport holds the point) begins an interactive drag through the view's
// IViewRenderController, and the view leaves its normal state until the release or Escape.
// Cameras change only through that controller. Zoom draws an XOR band on the screen's front
// buffer and, on release, zooms the sub-view to the band (an axis whose band side is at most 3
// pixels keeps its camera); pan moves the camera with the pointer, and Escape puts back the
// camera of the drag's start. The wheel is not used.
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "kxscene/view/CView3DContext.h"
#include "kxscene/view/IView3D.h"
#include "mfc/wnd/CView.h"

class Basic3DDoc;
class CMenu;
class CScreen3DDevice;
class CGDI3DDevice;
class IColorKey;
class IDraw3DDevice;
class IDrawing3D;
class ISubViewRenderController;

class CView3D : public CView, public IView3D {
  DECLARE_DYNAMIC(CView3D)

 public:
  CView3D();
  ~CView3D() override;

  Basic3DDoc* GetDocument3D() const;

  // IView3D
  int GetVisibleDrawings(std::list<const IDrawing3D*>& out) const override;
  int GetAllDrawings(std::list<const IDrawing3D*>& out) const override;
  bool IsDrawingShown(const IDrawing3D* drawing) const override;

  // Drawing the view.
  virtual bool RefreshTo(IDraw3DDevice* device);
  virtual bool Refresh2D(IDraw3DDevice* device);
  // Clears the device to the document's plain background colour (white without a document).
  void DrawBackground(IDraw3DDevice* device);
  // Re-sorts the drawings; `drawing` is the one that changed (null: any).
  void TriggerDrawingSorting(const IDrawing3D* drawing);
  void OnDraw(CDC* dc) override;

  // The screen device, sized to the client area; null while the view has no area.
  IDraw3DDevice* GetScreenDevice();
  // The screen's image after the last paint (PNG through the screen device).
  CScreen3DDevice* GetScreen3DDevice();
  // Copies the screen device's drawing state (modes, point size, line width) to a device.
  void InitializeDeviceAttributesFromScreen(IDraw3DDevice* device);
  // Hooks after sub-view layout changes and for the library's modeless dialogs; the stand-in
  // has nothing to update.
  void NotifyOnSubviewScreenLayoutChange() {}
  void RefreshModelessDialogs() {}

  // Camera of the whole view.
  void SetNeedLights(bool need) { m_bNeedLights = need; }
  bool GetNeedLights() const { return m_bNeedLights; }
  void SetProjectionTypeToOrtho() { m_bOrtho = true; }
  bool IsProjectionOrtho() const { return m_bOrtho; }
  void SetLookAt(const double eye[3], const double target[3], const double up[3]);
  void GetLookAt(double eye[3], double target[3], double up[3]) const;

  // Interaction state: not normal while the library runs a drag of its own (zoom, pan) or a
  // colour key is pressed. The drag mode is one of view3d::kCmdDrag*.
  bool IsInNormalState() const { return m_state == State::Normal; }
  UINT GetDragMode() const { return m_dragMode; }
  void SetDragMode(UINT commandId) { m_dragMode = commandId; }

  // Colour keys shown in the view (not owned), laid out down its right edge.
  bool AddColorKeyToView(IColorKey* key);
  bool RemoveColorKeyFromView(IColorKey* key);
  const std::vector<IColorKey*>& GetColorKeys() const { return m_colorKeys; }
  void SetColorKeyShown(IColorKey* key, bool shown);
  bool IsColorKeyShown(const IColorKey* key) const;
  // The shown key under a client point (pixels, y down), or null. A pressed key answers clicks
  // on its bar; a double click on it reaches the key at once.
  IColorKey* GetColorKeyHit(CPoint clientPoint) const;
  // The client rectangle (pixels, y down) of a shown key; false when it is not laid out.
  bool GetColorKeyRect(const IColorKey* key, RECT& out) const;
  // The width (client pixels) of the strip down the right edge that the shown keys take, with
  // their margins; 0 when no key is shown. A plot lays itself out beside it.
  long GetColorKeyStripWidth() const;

  // The library's input handling (client pixels, y down).
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point) { OnMouseMove2(flags, point, false); }
  void OnMouseMove2(UINT flags, CPoint point, bool fromProbe);
  void OnLButtonDblClk(UINT flags, CPoint point) { OnButtonDblClick(flags, point); }
  // True when the library used the double click (a colour key).
  bool OnButtonDblClick(UINT flags, CPoint point);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  // The library's own keys (Escape cancels its drag); false when it declines the key.
  bool ProcessKey(UINT ch, UINT repeat, UINT flags);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnSize(UINT type, int cx, int cy);

  // Printing: a printer device over the print DC while the job runs (a PDF of one page per
  // printed page when the DC is a CPdfPrinterDC).
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  virtual int GetNumPagesForPrinting();
  IDraw3DDevice* GetPrinterDevice() const;

 protected:
  // Hooks for derived views.
  // Whether the library's rotate and spin drags are offered.
  virtual bool AllowsRotation() const { return true; }
  // The drag modes offered (view3d::kDrag*Bit).
  virtual unsigned GetSupportedDragModes() const;
  // Orders a drawing list; `drawing` is the one that changed. Default: stable by priority.
  virtual void SortDrawingList(std::list<const IDrawing3D*>& drawings, const IDrawing3D* drawing);
  // The shown drawings changed: `added` became visible, `removed` stopped being visible.
  virtual void OnDrawingListChanged(const std::list<const IDrawing3D*>& added,
                                    const std::list<const IDrawing3D*>& removed);
  // Lets a derived view change the library's context menu before it is shown.
  virtual void UpdateContextMenu(CMenu* menu);
  // The view context given to drawings; the view's own by default.
  virtual IView3DContext* GetView3DContext();

  // List changes; each reports the visible changes to OnDrawingListChanged.
  bool AddDrawings(const std::list<const IDrawing3D*>& drawings, bool refresh);
  bool RemoveDrawings(const std::list<const IDrawing3D*>& drawings, bool refresh);
  bool RemoveAllDrawings(bool refresh);
  bool SetDrawingsShown(const std::list<const IDrawing3D*>& drawings, bool shown, bool refresh);
  void Repaint();

  DECLARE_MESSAGE_MAP()

 private:
  enum class State { Normal, Dragging, KeyPressed };
  // A zoom or pan drag of the library over one sub-view.
  struct Drag {
    UINT mode = 0;
    ISubViewRenderController* svrc = nullptr;
    CPoint start;
    CPoint last;
    bool bandShown = false;  // the XOR band from start to last is on the screen
  };
  void DrawPass(IDraw3DDevice* device, IView3DContext* context, int pass);
  void DrawColorKeys(IDraw3DDevice* device);
  bool ClientSize(long& width, long& height) const;
  // The sub-view under a client point whose controller allows interaction, or null; its
  // viewport (bottom-up device pixels: left, bottom, right, top) in `viewport`.
  ISubViewRenderController* SubViewAt(CPoint point, double viewport[4]);
  bool SubViewViewport(ISubViewRenderController* svrc, double viewport[4]);
  bool BeginDrag(CPoint point);
  void PanTo(CPoint point);
  void FinishZoom(CPoint point);
  // Ends the drag: the band goes, the controller ends the drag; with `restore` a pan's start
  // camera is put back first.
  void EndDrag(bool restore);
  // Draws the zoom band from the drag's start to `to` in XOR on the screen's front buffer;
  // drawn twice it leaves no trace.
  void XorBand(CPoint to);

  CView3DContext m_context;
  std::list<const IDrawing3D*> m_drawings;
  std::set<const IDrawing3D*> m_hidden;
  std::vector<IColorKey*> m_colorKeys;
  std::set<const IColorKey*> m_hiddenKeys;
  std::unique_ptr<CScreen3DDevice> m_pScreen;
  std::unique_ptr<CGDI3DDevice> m_pPrinter;
  int m_printedPages = 0;
  bool m_bNeedLights = true;
  bool m_bOrtho = false;
  double m_eye[3] = {0, 0, 1};
  double m_target[3] = {0, 0, 0};
  double m_up[3] = {0, 1, 0};
  State m_state = State::Normal;
  UINT m_dragMode;
  IColorKey* m_pPressedKey = nullptr;
  Drag m_drag;
};
