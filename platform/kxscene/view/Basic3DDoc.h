#pragma once
// The 3D view library's document: keeps the colour keys, answers the views' questions about
// background, lights and selection, and hides the selection in the active view or all views.
#include <vector>

#include "mfc/wnd/CDocument.h"
#include "win32/WinTypes.h"

class CView;
class CView3D;
class IColorKey;
class INamedDrawing3D;

class Basic3DDoc : public CDocument {
  DECLARE_DYNAMIC(Basic3DDoc)

 public:
  Basic3DDoc();
  ~Basic3DDoc() override;

  // Hooks of the document's kind (non-const, as derived documents override them).
  virtual HACCEL GetDefaultAccelerator() { return nullptr; }
  virtual bool IsPlainBackground() { return true; }
  virtual bool GetNeedLights() { return true; }
  virtual void GetPlainBakColor(float rgb[3]);
  virtual void SetPlainBakColor(float rgb[3]);
  // The 3D view behind an MFC view; null when it is none.
  virtual CView3D* Get3DViewFromActiveView(CView* view);
  // The view the user works in: the frame's active view when it is one of ours, else the
  // first 3D view of the document.
  CView3D* GetActive3DView();

  // Selection (none in the base document).
  virtual bool IsAnythingSelected() { return false; }
  virtual bool IsAnythingSelectedInAnyView() { return IsAnythingSelected(); }
  virtual bool IsAnythingHideableSelected();
  virtual void DeselectAll() {}
  // Every named drawing of the document (none in the base document).
  virtual void GetAllDrawings(std::vector<INamedDrawing3D*>& out) { out.clear(); }

  // Colour keys (not owned): false for null or a key already kept.
  bool AddColorKey(IColorKey* key);
  bool RemoveColorKey(IColorKey* key);
  void GetAllColorKeys(std::vector<IColorKey*>& out) const { out = m_colorKeys; }

  // Repaints every view.
  void InvalidateAllViews(bool erase);

  // Hiding the selected, hideable drawings.
  void OnHideSelectionActiveView();
  void OnHideSelectionAllViews();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void HideSelectionIn(CView3D* view);
  float m_bakColor[3] = {1, 1, 1};
  std::vector<IColorKey*> m_colorKeys;
};
