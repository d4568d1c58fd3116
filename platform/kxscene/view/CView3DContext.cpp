/*
 * Answers a drawing's questions about its view: the emphasis settings come from stored values, the
 * selection is looked up in the view's document on each call, and selection transparency and
 * design instance have fixed answers.
 */
#include "kxscene/view/CView3DContext.h"

#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/CView3D.h"

bool CView3DContext::GetIsEmphasizedSelection() const { return m_bEmphasize; }
double CView3DContext::GetDeEmphasisTransparency() const { return m_deEmphasis; }
bool CView3DContext::GetHasSelectionTransparency() const { return false; }
double CView3DContext::GetSelectionTransparency() const { return 0.0; }
void* CView3DContext::GetDesignInstance() const { return nullptr; }

bool CView3DContext::IsAnythingSelectedInView() const {
  if (!m_pView3D) return false;
  Basic3DDoc* doc = m_pView3D->GetDocument3D();
  return doc && doc->IsAnythingSelected();
}

IView3D* CView3DContext::GetIView3D() const { return m_pView3D; }
