/*
 * Passes layout calls on to the parts from GetParts, skipping null ones. Calls that carry drawings
 * split them with SplitDrawings and pair share and part by index, so a missing part must keep its
 * place in both lists. Neither list is stored here; both are asked for again on each call.
 */
#include "engine/PartsLayoutManager.h"

#include <cstddef>

namespace {

// Calls `step` for every part present with the part's own drawings.
template <class Step>
void ForEachPart(const std::vector<IPlotDrawingLayoutManager*>& parts,
                 const std::vector<IPlotDrawingLayoutManager::DrawingList>& split, Step step) {
  // Stops at the shorter list: with three parts and two shares, the third part gets no call.
  for (std::size_t i = 0; i < parts.size() && i < split.size(); ++i)
    if (parts[i] != nullptr) step(*parts[i], split[i]);
}

}  // namespace

void PartsLayoutManager::Invalidate() {
  for (IPlotDrawingLayoutManager* part : GetParts())
    if (part != nullptr) part->Invalidate();
}

void PartsLayoutManager::ResetKindLayout() {
  for (IPlotDrawingLayoutManager* part : GetParts())
    if (part != nullptr) part->ResetKindLayout();
}

void PartsLayoutManager::OnDrawingsChanged(const DrawingList& drawings) {
  ForEachPart(
      GetParts(), SplitDrawings(drawings),
      [](IPlotDrawingLayoutManager& part, const DrawingList& own) { part.OnDrawingsChanged(own); });
}

bool PartsLayoutManager::IsSynchronized() const {
  // One part out of step is enough for false; with no part present the answer is true.
  for (const IPlotDrawingLayoutManager* part : GetParts())
    if (part != nullptr && !part->IsSynchronized()) return false;
  return true;
}

void PartsLayoutManager::ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  ForEachPart(GetParts(), SplitDrawings(drawings),
              [device](IPlotDrawingLayoutManager& part, const DrawingList& own) {
                part.ApplyKindLayout(device, own);
              });
}

void PartsLayoutManager::ApplySynchronizedParts(IDraw3DDevice* device,
                                                const DrawingList& drawings) {
  ForEachPart(GetParts(), SplitDrawings(drawings),
              [device](IPlotDrawingLayoutManager& part, const DrawingList& own) {
                // Tested part by part, so one that is out of step does not hold back the rest,
                // even while IsSynchronized of the whole is false.
                if (part.IsSynchronized()) part.ApplyLayout(device, own);
              });
}
