/*
 * Supplies the layout manager and marker functions for the views of the rectangular family. A view
 * calls Make() while it is being constructed and Of() whenever it needs a layout manager, so that
 * it gets a usable reference even if Make() was not reached.
 */
#include "cartesian/CartesianViewLayout.h"

#include "cartesian/CartesianLayoutManager.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingLayoutManager.h"

namespace {

// What a view without layout manager lays out: nothing, and never valid.
class NoLayoutManager : public IPlotDrawingLayoutManager {
 public:
  void Invalidate() override {}
  void ResetKindLayout() override {}
  void OnDrawingsChanged(const DrawingList&) override {}
  bool IsSynchronized() const override { return false; }
  bool Layout(IDraw3DDevice*, const DrawingList&) override { return false; }
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}
  void ApplyLayout(IDraw3DDevice*, const DrawingList&) override {}
};

}  // namespace

void CartesianViewLayout::Make(std::unique_ptr<CartesianLayoutManager>& manager, IPlotDoc& doc,
                               IPlotRefreshContext& context, long groupID, long thumbAreaID) {
  // A repeated call keeps the first manager, even when the ids differ.
  if (manager) return;
  manager = std::make_unique<CartesianLayoutManager>(doc, context, groupID, thumbAreaID);
}

IPlotDrawingLayoutManager& CartesianViewLayout::Of(CartesianLayoutManager* manager) {
  if (KX_ASSERT_TEXT(manager, "m_pLayoutManager")) return *manager;
  // One instance serves all such views; it has no state, so sharing it cannot mix them up.
  static NoLayoutManager none;
  return none;
}

unsigned CartesianViewLayout::MarkerFuncs(const IPlotDoc& doc, bool xMarkers) {
  const IDisplayTypeManager* disMgr = doc.GetDisplayTypeManager();
  KX_ASSERT(disMgr);
  // The value is a set of bits: 15 is 8 + 4 + 2 + 1, and 11 lacks the 4, the x-marker function.
  // The document does not affect it.
  return xMarkers ? 15u : 11u;
}
