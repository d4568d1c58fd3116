/*
 * Holds a plain pointer to the view and two emphasis settings; the setters only store, so a
 * changed value shows at the next drawing that asks.
 */
#pragma once
// The view context every 3D view hands its drawings: selection emphasis and the view.
#include "kxscene/view/IView3DContext.h"

class CView3D;

class CView3DContext : public virtual IView3DContext {
 public:
  explicit CView3DContext(CView3D* view) : m_pView3D(view) {}

  bool GetIsEmphasizedSelection() const override;
  double GetDeEmphasisTransparency() const override;
  bool GetHasSelectionTransparency() const override;
  double GetSelectionTransparency() const override;
  void* GetDesignInstance() const override;
  bool IsAnythingSelectedInView() const override;
  IView3D* GetIView3D() const override;

  void SetIsEmphasizedSelection(bool on) { m_bEmphasize = on; }
  void SetDeEmphasisTransparency(double t) { m_deEmphasis = t; }

 private:
  // Not owned. Null is allowed: IsAnythingSelectedInView then answers false and GetIView3D gives
  // null.
  CView3D* m_pView3D;
  bool m_bEmphasize = false;
  double m_deEmphasis = 0.75;
};
