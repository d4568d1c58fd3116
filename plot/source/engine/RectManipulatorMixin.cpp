/*
 * Never edits the attribute in effect: SetRect clones it, changes the clone and hands that over to
 * be stored, and only then tells the listener.
 */
#include "engine/RectManipulatorMixin.h"

#include "kxcore/diag/Assert.h"
#include "plot/OverlayLayoutAttribute.h"

RectManipulatorMixin::~RectManipulatorMixin() = default;

// Without a current attribute the rectangle is dropped: nothing is stored and the listener is not
// called.
void RectManipulatorMixin::SetRect(IPlotRefreshContext* context, IDraw3DDevice* device,
                                   const RECT& rect, bool positionChanged, bool sizeChanged) {
  const OverlayLayoutAttribute* pOrigBLA = GetCurrentOverlayLayoutAttribute(context, m_pDrawing);
  if (!KX_ASSERT(pOrigBLA)) return;
  std::unique_ptr<OverlayLayoutAttribute> copy(pOrigBLA->CloneAttribute());
  // Once the user placed or sized the item, it keeps its own place or size.
  const bool modifyPosition = copy->m_modifyPosition || positionChanged;
  const bool modifySize = copy->m_modifySize || sizeChanged;
  copy->SetLayout(rect, modifySize, modifyPosition);
  StoreOverlayLayoutAttribute(std::move(copy), context, m_pDrawing);
  if (m_pListener) m_pListener->OnSizeChanged(device, this, context);
}
