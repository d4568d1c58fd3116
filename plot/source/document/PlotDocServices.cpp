/*
 * Passes requests from the rest of the plot module on to the object that can answer them. Ids,
 * attributes and sources come from the data manager, curves and coordinates from the display-type
 * manager, and sweep columns from the plot owner. The sweep methods turn a source id into a trace
 * and curve, find that curve's stretch of the column, and convert between a position in it and a
 * value. The data manager is used without a null test, so it must be set before these services are
 * called; the other two are tested where they are used.
 */
#include "plot/PlotDoc.h"

// The document's services to the rest of the module: the data model (ids, attributes, sources,
// accumulate mode), the primary sweep of a curve, the coordinate bar, the host's messages and
// the interfaces the document answers for.
#include <algorithm>
#include <cmath>
#include <complex>
#include <list>
#include <memory>
#include <vector>

#include "document/CPlotCoordinateBar.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/message/DesktopMessage.h"
#include "kxface/prop/IPropOwner.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxscene/render/CoreVki.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotRenderAttribute.h"

// The coordinate bar is shared by every document of the process and goes with its last user.
std::unique_ptr<CPlotCoordinateBar> PlotDoc::m_pCoordinateBar;
unsigned PlotDoc::m_nCoordinateBarUser = 0;

// --- The faces of the document

IDocDrawing3DSink& PlotDoc::GetPlotDrawSink() const { return const_cast<PlotDoc&>(*this); }
IPlotDrawingSorter& PlotDoc::GetDrawingSorter() const { return const_cast<PlotDoc&>(*this); }
ISelectionManager& PlotDoc::GetSelectionManager() const { return const_cast<PlotDoc&>(*this); }
IHighlightManager& PlotDoc::GetHighlightManager() const { return const_cast<PlotDoc&>(*this); }

// --- The plain background

void PlotDoc::GetPlainBakColor(float rgb[3]) {
  const PlotRenderAttribute* pPRA = nullptr;
  // The attribute is read and written under the same key, -1, in both colour methods. If it is
  // missing, the base class supplies the colour.
  GetDocAttribServer().GetAttribute(&pPRA, -1);
  if (!KX_ASSERT(pPRA)) {
    Basic3DDoc::GetPlainBakColor(rgb);
    return;
  }
  core_vki::COLORREFToVkiColor(pPRA->GetBackgroundColor(), rgb);
}

// Edits the existing attribute in place, or creates one when the server has none to edit.
void PlotDoc::SetPlainBakColor(float rgb[3]) {
  bool created = false;
  PlotRenderAttribute* attribute = nullptr;
  if (!GetDocAttribServer().GetAttribForEdit(created, &attribute, -1) || attribute == nullptr) {
    auto fresh = std::make_unique<PlotRenderAttribute>();
    attribute = fresh.get();
    // Ownership passes to the server here, but the colour is written afterwards through the same
    // pointer, so the server has to keep this very object.
    GetDocAttribServer().SetAttrib(fresh.release(), -1);
  }
  attribute->SetBackgroundColor(core_vki::VkiColorToCOLORREF(rgb));
}

// --- Data model services

IIDServer& PlotDoc::GetDocIDServer() const { return m_pDataMgr->GetIDServer(); }
PlotAttributeServer& PlotDoc::GetDocAttribServer() const { return *m_pDataMgr->GetDocAttrServer(); }
PlotAttributeManager& PlotDoc::GetAttributeManager() const { return *m_pDataMgr->GetAttrManager(); }

// Curves are put after the other sources. They are collected in a list of their own because a list
// of curve pointers cannot be passed as a list of source pointers, though each element converts.
unsigned PlotDoc::GetAllSources(std::list<const IPlotDataSource*>& out, bool withCurves) const {
  out.clear();
  m_pDataMgr->GetAllSources(out);
  if (withCurves) {
    std::list<const ICurveDataSource*> curves;
    GetAllCurveDataSources(curves);
    for (const ICurveDataSource* curve : curves) out.push_back(curve);
  }
  return static_cast<unsigned>(out.size());
}

long PlotDoc::GetIDForStockSource(const AString& name) {
  return m_pDataMgr->GetIDForStockSource(name);
}

long PlotDoc::GetDrawingIDForSource(const IPlotDataSource& source, long key) const {
  return m_pDataMgr->GetDrawingIDForSource(GetPlotType(), source, key);
}

long PlotDoc::GetCurveDataSourceID(long traceID, long curveID, long subID) {
  return m_pDataMgr->GetCurveDataSourceID(traceID, curveID, subID);
}

long PlotDoc::GetCurveDataSourceID(long traceID, long curveID) {
  return m_pDataMgr->GetCurveDataSourceID(traceID, curveID);
}

bool PlotDoc::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID, long& subID,
                                                      long sourceID) const {
  return m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID);
}

bool PlotDoc::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                      long sourceID) const {
  // The look-up without a sub-curve id is not meant for digital plots; callers that must serve
  // those use the overload with subID.
  if (m_pIPlotOwner) KX_ASSERT(m_pIPlotOwner->GetPlotType() != kPTDigitalPlot);
  return m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID);
}

bool PlotDoc::GetAccumulateMode() const { return m_pDataMgr->GetAccumulateMode(); }

// Turning the mode off first deletes the accumulated curves and synchronizes the document while
// the mode is still on; the flag flips last. Turning it on needs no preparation.
bool PlotDoc::ToggleAccumulateMode() {
  if (m_pDataMgr->GetAccumulateMode()) {
    DeleteAllAccumulatedCurves();
    DoSynchronize(nullptr);
  }
  return m_pDataMgr->ToggleAccumulateMode();
}

bool PlotDoc::IsAccumulateCurve(long sourceID) const {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  // Asks the data manager directly, so the plot type assertion of the document's own look-up does
  // not apply here. An unknown source is not an accumulated curve.
  if (!m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID))
    return false;
  return IsAccumulatedCurve(traceID, curveID, sourceID);
}

int PlotDoc::GetActiveCurveDataSourceIDs(std::vector<long>& out) const {
  // The qualified name is needed: without it the method would call itself without end. The same
  // holds for MakeNewCurveAttributes below.
  return PlotDocPlotWrapperV2Impl::GetActiveCurveDataSourceIDs(out);
}

void PlotDoc::MakeNewCurveAttributes(long sourceID) {
  PlotDocPlotWrapperV2Impl::MakeNewCurveAttributes(sourceID);
}

// --- Sources linked into the display-type manager

void PlotDoc::LinkDataSource(const IPlotDataSource& source) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr())
    mgr->LinkDataSource(source);
  else
    KX_FAIL("No display-type manager to link the source to");
}

void PlotDoc::UnlinkDataSource(const IPlotDataSource& source) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr())
    mgr->UnlinkDataSource(source);
  else
    KX_FAIL("No display-type manager to unlink the source from");
}

// Refreshes the source in this document first, then invalidates the layout of its drawings in
// every document of the data manager. A source with no drawings here skips the second step.
void PlotDoc::RefreshOutput(const IPlotDataSource& source, bool notify) {
  IDisplayTypeManager* mgr = GetDisplayMgr();
  if (!mgr) {
    KX_FAIL("A source's output is refreshed by the display-type manager");
    return;
  }
  mgr->RefreshOutput(source, notify);
  // Drawings shown by the other documents of the data manager change with it.
  std::list<const IPlotDrawing*> drawings;
  if (mgr->GetDrawings(source.GetID(), drawings) > 0)
    m_pDataMgr->InvalidateLayoutInAllManagedDocs(drawings, true);
}

// --- Curve manager and coordinates

// The plot kind's display-type manager answers the curve and coordinate queries.
const ICurveManager* PlotDoc::GetCurveManager() const {
  // After a failed assertion the result is still null, so callers have to allow for a plot without
  // a manager.
  const IDisplayTypeManager* mgr = GetDisplayTypeManager();
  KX_ASSERT(mgr && "curves are managed by the plot kind's display-type manager");
  return mgr;
}
ICurveManager* PlotDoc::GetCurveManagerForEdit() {
  IDisplayTypeManager* mgr = GetDisplayTypeManager();
  KX_ASSERT(mgr && "curves are managed by the plot kind's display-type manager");
  return mgr;
}
const IPlotCoordinate* PlotDoc::GetPlotCoordinate() const { return GetDisplayTypeManager(); }

// --- Primary sweep

namespace {

constexpr double kSweepTolerance = 1e-14;

// The slack grows with scale: for a scale of 1e9 it is 1e-5. With a scale of zero just exact
// equality passes.
bool NearlyEqual(double a, double b, double scale) {
  return std::fabs(a - b) <= kSweepTolerance * std::fabs(scale);
}

}  // namespace

// The curve's sweep column and where its points lie in it; false when any is missing.
static bool FindSweep(const PlotDoc& doc, IPlotOwner* owner, long sourceID, const Column*& col,
                      long& start, long& count) {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  // The look-up with the sub-curve serves every plot type, digital signals included.
  if (!owner || !doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID))
    return false;
  col = owner->GetPrimarySweepColumn(traceID);
  if (!col) return false;
  if (!owner->GetCurveRange(traceID, curveID, start, count)) return false;
  return start >= 0 && count >= 0;
}

AString PlotDoc::GetPrimarySweepName(long sourceID) const {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  if (!m_pIPlotOwner || !GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID))
    return AString();
  return m_pIPlotOwner->GetPrimarySweepName(traceID);
}

// The index counts from the curve's first point, not from the top of the column: with start 200,
// index 3 reads row 203. An index at or past count fails, as does a column that is neither real
// nor complex.
bool PlotDoc::GetPrimarySweepValueFromDataIndex(Value& value, unsigned index, long sourceID) const {
  const Column* col = nullptr;
  long start = 0;
  long count = 0;
  if (!FindSweep(*this, m_pIPlotOwner, sourceID, col, start, count)) return false;
  if (index >= static_cast<unsigned long>(count)) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  const std::size_t at = static_cast<std::size_t>(start) + index;
  if (auto* real = dynamic_cast<const DoubleColumn*>(col)) {
    double v = 0.0;
    if (!real->GetValue(at, v)) return false;
    value = Value(v, col->GetUnits());
    return true;
  }
  if (auto* cplx = dynamic_cast<const ComplexColumn*>(col)) {
    AComplex<double> c;
    if (!cplx->GetValue(at, c)) return false;
    value = Value(std::complex<double>(c.Real(), c.Imag()), col->GetUnits());
    return true;
  }
  return false;
}

// Inverse of the look-up above; the index again counts from the curve's first point. For a real
// sweep of 1, 2, 3, 4 the value 3 gives index 2. The value 2.6 gives index 1 with nearest set, as
// the last point below it is taken even though 3 is closer, and fails without it. The value 9
// gives index 3 with nearest set, and 0.5 fails either way.
bool PlotDoc::GetDataIndexFromPrimarySweepValue(unsigned& index, const Value& value, long sourceID,
                                                bool nearest) const {
  const Column* col = nullptr;
  long start = 0;
  long count = 0;
  if (!FindSweep(*this, m_pIPlotOwner, sourceID, col, start, count)) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  if (auto* real = dynamic_cast<const DoubleColumn*>(col)) {
    const std::vector<double>& all = real->GetValues();
    // The range is cut to the values present: with 100 values, start 90 and count 20, the points
    // 90 to 99 are searched.
    const std::size_t first = std::min(all.size(), static_cast<std::size_t>(start));
    const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(count));
    // An empty range has to leave here, because the scale below reads the last point.
    if (first == last) return false;
    const double v = value.GetValue();
    // One scale for the whole curve, so that points near zero get some slack as well.
    const double scale = all[last - 1];
    std::size_t found = last;
    for (std::size_t i = first; i < last && found == last; ++i)
      if (NearlyEqual(all[i], v, scale)) found = i;
    if (found == last) {
      // No point matched, so the last stored point below the value is kept; in a rising sweep that
      // is its lower neighbour.
      for (std::size_t i = first; i < last; ++i)
        if (all[i] < v) found = i;
    }
    if (found == last) return false;  // below the first point
    // Without nearest the match must also hold against the value's own size. A sweep ending at 100
    // allows 1e-12 in the search above, but this test allows 1e-14 at a value of 1 and nothing at
    // 0.
    if (!nearest && !NearlyEqual(all[found], v, v)) return false;
    index = static_cast<unsigned>(found - first);
    return true;
  }
  if (auto* cplx = dynamic_cast<const ComplexColumn*>(col)) {
    const std::vector<AComplex<double>>& all = cplx->GetValues();
    const std::size_t first = std::min(all.size(), static_cast<std::size_t>(start));
    const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(count));
    const std::complex<double> v = value.GetComplexValue();
    // Complex points have no order to fall back on, so nearest has no effect here. Both parts must
    // match, each measured against its own size, and a part that is zero must match exactly.
    for (std::size_t i = first; i < last; ++i) {
      if (NearlyEqual(all[i].Real(), v.real(), v.real()) &&
          NearlyEqual(all[i].Imag(), v.imag(), v.imag())) {
        index = static_cast<unsigned>(i - first);
        return true;
      }
    }
  }
  return false;
}

// --- Coordinate bar

void PlotDoc::CreateCoordinateBar(CWnd*) {
  // The bar is made once, by the first document that has a display-type manager. The user is
  // counted even if no bar could be made yet.
  if (!m_pCoordinateBar && GetDisplayMgr())
    m_pCoordinateBar = std::make_unique<CPlotCoordinateBar>();
  // A document is one user, however often its plot is initialised.
  if (!m_bCoordinateBarUser) {
    m_bCoordinateBarUser = true;
    ++m_nCoordinateBarUser;
  }
}

void PlotDoc::ResetCoordinateBar() {
  if (m_pCoordinateBar) m_pCoordinateBar->Reset();
}

void PlotDoc::SetScreenXYToCoordinateBar(int x, int y, const IPlotRefreshContext& context,
                                         const IPlotCoordinate* coordinate) {
  if (m_pCoordinateBar) m_pCoordinateBar->SetScreenXY(x, y, &context, coordinate, *this);
}

void PlotDoc::SetValueToCoordinateBar(const std::vector<Value>& values, long sourceID,
                                      const IPlotCoordinate* coordinate) {
  if (!m_pCoordinateBar) return;
  // The edit of each value comes from the plot's own coordinate services.
  const IPlotCoordinate* own = GetPlotCoordinate();
  std::vector<int> indices;
  // The plot's own coordinate object gives the indices, while the caller's is what the bar
  // receives. Without indices the bar keeps what it shows.
  if (!own || own->GetCoordinateIndicesForCurve(indices, sourceID) <= 0) return;
  m_pCoordinateBar->SetValues(values, indices, sourceID, coordinate, *this);
}

// --- Host messages

void PlotDoc::AddMessage(MessageSeverity severity, const std::vector<AString>& args, int a, int b,
                         int c) const {
  KX_ASSERT(!args.empty() && "A message names what it is about");
  IDesktop* desktop = GetGlobalIDesktop();
  IMessageManager* manager = desktop ? desktop->GetMessageManager() : nullptr;
  if (!manager) {
    KX_FAIL("No message manager to post the message to");
    return;
  }
  if (!m_pIPlotOwner) return;
  IDesignEditorInstance* instance = m_pIPlotOwner->GetDesignEditorInstance();
  IProject* project = instance ? instance->GetProject() : nullptr;
  if (!project) return;
  // The constructor call takes b ahead of a, so the order differs from this method's parameter
  // list.
  DesktopMessage message(static_cast<int>(severity), b, a, c, project, nullptr, nullptr, AString(),
                         6, AString(), AString(), false);
  for (std::size_t i = 0; i < args.size(); ++i) message.AddArg(static_cast<int>(i), args[i]);
  manager->AddMessage(message);
}
