/*
 * Connects the base stacked layout to one plot's own objects. The curve mediator is looked up
 * through the document's display-type manager once, in the constructor, and the stored pointer is
 * what both mediator getters return. The display-type manager itself is not stored but fetched
 * from the document at each call.
 */
#include "stacked/StackedLayoutManager.h"

#include "kxcore/diag/Assert.h"
#include "plot/IPlotDoc.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/BaseStackedDisplayTypeManager.h"

StackedLayoutManager::StackedLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : BaseStackedLayoutManager(doc, context) {
  // The document needs its display-type manager before this constructor runs: the mediator is not
  // looked up again, so a failed cast here leaves it null for the object's whole life.
  auto* manager = dynamic_cast<BaseStackedDisplayTypeManager*>(doc.GetDisplayTypeManager());
  m_pCurveMediator =
      manager != nullptr
          ? dynamic_cast<BaseStackedCurveMediator*>(manager->GetCurveMediatorForEdit())
          : nullptr;
  KX_ASSERT_TEXT(m_pCurveMediator, "A stacked plot's layout has the plot's stacked mediator");
}

StackedLayoutManager::~StackedLayoutManager() = default;

const BaseStackedCurveMediator* StackedLayoutManager::GetMediator() const {
  return m_pCurveMediator;
}

BaseStackedCurveMediator* StackedLayoutManager::GetMediatorForEdit() { return m_pCurveMediator; }

BaseStackedDisplayTypeManager* StackedLayoutManager::GetDisplayTypeManagerForEdit() {
  auto* pMgr = dynamic_cast<BaseStackedDisplayTypeManager*>(GetPlotDoc().GetDisplayTypeManager());
  KX_ASSERT_TEXT(pMgr, "A stacked plot's layout has the plot's stacked display-type manager");
  return pMgr;
}

const BaseStackedDisplayTypeManager* StackedLayoutManager::GetDisplayTypeManager() const {
  const IPlotDoc& doc = GetPlotDoc();
  auto* pMgr = dynamic_cast<const BaseStackedDisplayTypeManager*>(doc.GetDisplayTypeManager());
  KX_ASSERT_TEXT(pMgr, "A stacked plot's layout has the plot's stacked display-type manager");
  return pMgr;
}
