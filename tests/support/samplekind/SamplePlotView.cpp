#include "support/samplekind/SamplePlotView.h"

#include "kxcore/io/CBlock.h"
#include "plot/IPlotProbeHit.h"

namespace {
long NextViewID() {
  static long next = 1;
  return next++;
}
}  // namespace

SamplePlotView::SamplePlotView(IPlotDoc& doc) : m_doc(doc), m_viewID(NextViewID()) {}

SamplePlotView::~SamplePlotView() = default;

std::unique_ptr<IPlotProbeHit> SamplePlotView::ProbeHit(int, int) { return nullptr; }

std::unique_ptr<IPlotProbeHit> SamplePlotView::ProbeTableHit(int, int) { return nullptr; }

void SamplePlotView::WriteViewInfo(io::CBlock& block) const { block << io::CBlock(L"SampleView"); }
