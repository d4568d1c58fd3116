/*
 * Makes the fake manager and view and swaps them in for one plot type. Constructing a
 * ScopedFakePlotKind clears the shared counts and pointers and registers two maker functions; each
 * run of a maker counts itself and notes its object as the latest. A fake that is destroyed while
 * still the latest clears that note, so tests find null there and not a dead object.
 */
#include "FakePlotKind.h"

#include "engine/PlotKinds.h"
#include "kxcore/io/CBlock.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"

int ScopedFakePlotKind::s_managersMade = 0;
int ScopedFakePlotKind::s_viewsMade = 0;
FakeDisplayTypeManager* ScopedFakePlotKind::s_lastManager = nullptr;
FakePlotView* ScopedFakePlotKind::s_lastView = nullptr;

FakeDisplayTypeManager::~FakeDisplayTypeManager() {
  // The comparison matters when a newer manager already exists: destroying the older one must
  // leave the pointer to the newer one alone.
  if (ScopedFakePlotKind::s_lastManager == this) ScopedFakePlotKind::s_lastManager = nullptr;
}

bool FakeDisplayTypeManager::ReadDisplayTypeBlock(io::CBlock& parent) {
  io::CBlock dispType(L"DispType");
  parent >> dispType;
  // Found has to be read before ResetFound, which clears the result so that it does not carry over
  // into the next read from the parent.
  m_readDispType = parent.Found();
  parent.ResetFound();
  return m_readDispType;
}

bool FakeDisplayTypeManager::WriteDisplayTypeBlock(io::CBlock& parent) const {
  // An empty block is enough, because the reader above checks only that it is there.
  parent << io::CBlock(L"DispType");
  return true;
}

void FakeDisplayTypeManager::CreateCoordinateBar(CWnd* parent) {
  m_doc.CreateCoordinateBar(parent);
}

FakePlotView::~FakePlotView() {
  if (ScopedFakePlotKind::s_lastView == this) ScopedFakePlotKind::s_lastView = nullptr;
}

std::unique_ptr<IPlotProbeHit> FakePlotView::ProbeHit(int, int) { return nullptr; }
std::unique_ptr<IPlotProbeHit> FakePlotView::ProbeTableHit(int, int) { return nullptr; }

void FakePlotView::ReadViewInfo(const io::CBlock* block) {
  // The call and the presence of a block are noted apart, so a test can tell a call with null from
  // no call.
  m_readViewInfo = true;
  m_readViewInfoBlock = block != nullptr;
}

void FakePlotView::WriteViewInfo(io::CBlock& block) const { block << io::CBlock(L"FakeView"); }

namespace {
IDisplayTypeManager* MakeManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  ++ScopedFakePlotKind::s_managersMade;
  ScopedFakePlotKind::s_lastManager = new FakeDisplayTypeManager(doc, plotType);
  return ScopedFakePlotKind::s_lastManager;
}
CView* MakeView(IPlotDoc& doc) {
  ++ScopedFakePlotKind::s_viewsMade;
  ScopedFakePlotKind::s_lastView = new FakePlotView(doc);
  return ScopedFakePlotKind::s_lastView;
}
}  // namespace

ScopedFakePlotKind::ScopedFakePlotKind(int plotType) : m_plotType(plotType) {
  // The counters are static, so a second object made while the first still lives wipes the first
  // one's counts.
  s_managersMade = 0;
  s_viewsMade = 0;
  s_lastManager = nullptr;
  s_lastView = nullptr;
  const PlotKindMakers makers{&MakeManager, &MakeView};
  SetPlotKindOverride(plotType, &makers);
}

// Passing null takes the override away. The counts are left as they are and can still be read
// afterwards.
ScopedFakePlotKind::~ScopedFakePlotKind() { SetPlotKindOverride(m_plotType, nullptr); }

void FakeDisplayTypeManager::LinkDataSource(const IPlotDataSource& source) {
  m_linked.push_back(source.GetID());
}

void FakeDisplayTypeManager::UnlinkDataSource(const IPlotDataSource& source) {
  // Removes every equal id, so a source linked twice is gone after one unlink.
  std::erase(m_linked, source.GetID());
}

void FakeDisplayTypeManager::RefreshOutput(const IPlotDataSource& source, bool) {
  m_refreshed.push_back(source.GetID());
}
