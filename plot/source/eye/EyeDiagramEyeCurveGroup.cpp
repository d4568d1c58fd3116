/*
 * Holds the eye sub-view's curve data and its stock sources, and converts between pixels,
 * normalized positions and axis values. Changes only mark the group stale; a later synchronisation
 * aggregates the curves, takes the axis details, decides which axes appear and rebuilds the
 * drawings. Conversions and ticks assert that the axes are synchronised. A pixel goes through the
 * grid rectangle and the view window to a normalized position, and from there through the axis
 * range to a value.
 */
#include "eye/EyeDiagramEyeCurveGroup.h"

#include <cmath>
#include <map>

#include "cartesian/CartesianCurveAggregate.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "engine/TickSequenceHelper.h"
#include "eye/EyeDiagramCompositePMFCurveDrawing.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/IEyeCurveDrawing.h"
#include "eyedata/EyeDiagramCompositePMFDataSource.h"
#include "eyedata/EyeHistogramDataSource.h"
#include "eyedata/EyeMaskDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/units/Value.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "plot/BasePlotView.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveProbe.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotType.h"
#include "probes/ProbeCurveHit.h"

namespace {

// A cloud this close to fully transparent is not seen, and not picked.
constexpr double kInvisibleCloudTolerance = 1e-6;
// CreateStockSources fills no axis slot beyond these, so code that walks m_axisDs up to kNumAxes
// has to test for null.
constexpr int kNumMadeAxes = 3;  // X, Y1 and Y2
constexpr int kGridItem = 5;
// Made in this order, so their ids ascend in it: a saved plot's damaged ids of these parts are
// found again by that.
enum EyeItem { kHistogramItem = 0, kMaskItem = 1, kCompositeItem = 2 };

bool IsEyeAxisIndex(int axis) { return axis >= AXIS_X && axis <= AXIS_Y4; }

// The prefix tells the eye's axes and grid from other stock sources that use the same Cartesian
// item names.
AString EyeStockName(const AString& item) {
  return AString::Format(L"%s_%s", L"EyeDiagramEye", item.c_str());
}

}  // namespace

EyeDiagramEyeCurveGroup::EyeDiagramEyeCurveGroup(IDisplayTypeManager* manager,
                                                 IViewSubViewProvider* subViews, IPlotDoc* doc,
                                                 long subViewID)
    : m_subViewID(subViewID),
      m_pSubViewOwner(subViews),
      m_pDoc(doc),
      m_pManager(manager),
      m_pProbe(std::make_unique<CurveProbe>()),
      m_data(this, doc) {}

EyeDiagramEyeCurveGroup::~EyeDiagramEyeCurveGroup() {
  for (auto& axisSource : m_axisDs)
    CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, axisSource);
  CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, m_pGridDS);
  CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, m_pHistDS);
  CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, m_pMaskDS);
  m_pCompositeDS.reset();
  m_pProbe.reset();
}

IPlotSubViewRenderController* EyeDiagramEyeCurveGroup::GetSubViewRenderController(
    const IPlotRefreshContext& view) const {
  return CartesianCurveGroupUtil::FindSubViewController(m_pSubViewOwner, m_subViewID, view);
}

IPlotSubViewRenderController* EyeDiagramEyeCurveGroup::GetSubViewRenderController() const {
  return CartesianCurveGroupUtil::FindOnlySubViewController(m_pSubViewOwner, m_subViewID);
}

void EyeDiagramEyeCurveGroup::GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                                            const IPlotRefreshContext& view) const {
  CartesianCurveGroupUtil::GetViewWindow(GetSubViewRenderController(view), x0, x1, y0, y1);
}

// --- Stock sources

const EyeDisplayTypeAttribute* EyeDiagramEyeCurveGroup::GetDisplayTypeAttribute() const {
  return m_pDoc != nullptr ? GetEyeDisplayTypeAttribute(*m_pDoc) : nullptr;
}

// A part is made only while its slot is empty, so calling this again keeps the existing sources
// and links and merely synchronises.
void EyeDiagramEyeCurveGroup::CreateStockSources() {
  if (m_pDoc == nullptr) return;
  PlotAttributeServer& server = m_pDoc->GetDocAttribServer();
  for (int axis = AXIS_X; axis < kNumMadeAxes; ++axis) {
    if (m_axisDs[axis]) continue;
    const long id = m_pDoc->GetIDForStockSource(EyeStockName(GetCartesianItemName(axis)));
    m_axisDs[axis] = std::make_unique<CartesianLineAxisDataSource>(
        id, static_cast<CartesianAxisType>(axis), this, &server);
    SetEyeSubPlot(server, id, kEyeSubPlotEye);
    bool created = false;
    LineAxisRenderAttribute* attr = nullptr;
    // Neither created nor attr is read afterwards; the call is made for the attribute it leaves in
    // the server under the axis's id.
    server.GetDocAttribForEditFromUserDefault(created, &attr, id, axis);
  }
  if (!m_pGridDS) {
    const long id = m_pDoc->GetIDForStockSource(EyeStockName(GetCartesianItemName(kGridItem)));
    m_pGridDS = std::make_unique<CartesianGridDataSource>(id, &server);
    // The tag has to stand before the link is made, because the link visitor finds a stock
    // source's group by it. The histogram, mask and composite below follow the same order.
    SetEyeSubPlot(server, id, kEyeSubPlotEye);
    bool created = false;
    CartesianGridDescAttribute* attr = nullptr;
    server.GetDocAttribForEditFromUserDefault(created, &attr, id, 0);
    if (m_pManager != nullptr) m_pManager->LinkDataSource(*m_pGridDS);
  }
  const EyeDisplayTypeAttribute* eye = GetDisplayTypeAttribute();
  if (!m_pHistDS) {
    m_pHistDS = std::make_unique<EyeHistogramDataSource>(
        m_pDoc->GetIDForStockSource(GetEyeItemName(kHistogramItem)));
    SetEyeSubPlot(server, m_pHistDS->GetID(), kEyeSubPlotEye);
    // Without the eye attribute the source still exists but stays unlinked, and FollowShowFlags
    // can link it later.
    LinkWhenShown(m_pHistDS.get(), eye && eye->GetHistogramAttribute().GetShowHistogram(),
                  m_bHistLinked);
  }
  if (!m_pMaskDS) {
    m_pMaskDS =
        std::make_unique<EyeMaskDataSource>(m_pDoc->GetIDForStockSource(GetEyeItemName(kMaskItem)));
    SetEyeSubPlot(server, m_pMaskDS->GetID(), kEyeSubPlotEye);
    LinkWhenShown(m_pMaskDS.get(), eye && eye->GetMaskAttribute().GetShowMask(), m_bMaskLinked);
  }
  const IPlotOwner* owner = m_pDoc->GetPlotOwner();
  // Other plot types leave the composite slot null, which GetCompositeDrawing answers with null.
  if (!m_pCompositeDS && owner != nullptr && owner->GetPlotType() == kPTPMFEyeDiagramPlot) {
    m_pCompositeDS = std::make_unique<EyeDiagramCompositePMFDataSource>(
        m_pDoc->GetIDForStockSource(GetEyeItemName(kCompositeItem)));
    SetEyeSubPlot(server, m_pCompositeDS->GetID(), kEyeSubPlotEye);
    if (m_pManager != nullptr) m_pManager->LinkDataSource(*m_pCompositeDS);
  }
  SynchronizeCurves(nullptr);
}

// The linked flag remembers what the manager was last told, so asking for the state already in
// force does nothing and a source is not linked twice. Without a manager the flag stays as it was
// and the request can be repeated.
void EyeDiagramEyeCurveGroup::LinkWhenShown(IPlotDataSource* source, bool shown, bool& linked) {
  if (source == nullptr || m_pManager == nullptr || shown == linked) return;
  if (shown)
    m_pManager->LinkDataSource(*source);
  else
    m_pManager->UnlinkDataSource(*source);
  linked = shown;
}

void EyeDiagramEyeCurveGroup::FollowShowFlags(unsigned long ownerFlags) {
  // Each part follows its own bit: a command that changed only the histogram's display leaves the
  // mask's link alone, even where its setting reads differently.
  if ((ownerFlags & (kHistogramDisplayFlag | kMaskDisplayFlag)) == 0 || m_pManager == nullptr)
    return;
  const EyeDisplayTypeAttribute* pEDTA = GetDisplayTypeAttribute();
  if (!KX_ASSERT(pEDTA)) return;
  if ((ownerFlags & kHistogramDisplayFlag) && KX_ASSERT(m_pHistDS))
    LinkWhenShown(m_pHistDS.get(), pEDTA->GetHistogramAttribute().GetShowHistogram(),
                  m_bHistLinked);
  if ((ownerFlags & kMaskDisplayFlag) && KX_ASSERT(m_pMaskDS))
    LinkWhenShown(m_pMaskDS.get(), pEDTA->GetMaskAttribute().GetShowMask(), m_bMaskLinked);
}

// --- Synchronisation

void EyeDiagramEyeCurveGroup::SynchronizeAxes(IProgressMonitor* monitor) {
  // The aggregates are brought up to date on every call; the axis work below runs only while the
  // flag is down.
  m_data.SynchronizeCurveAggregates(
      m_pProbe.get(), m_pDoc != nullptr ? &m_pDoc->GetDocAttribServer() : nullptr, monitor);
  if (m_bAxisSynchronized) return;
  m_data.SynchronizeAxisDetails();
  // The flag goes up before the axis outputs are refreshed, since anything that reads axis details
  // during the refresh asserts it.
  m_bAxisSynchronized = true;
  std::array<bool, kNumAxes> used{};
  bool anyY = false;
  // An axis without a source answers false, so details for an axis that was not made do not count
  // as a visible Y axis.
  auto show = [this, &used](int axis) {
    if (!m_axisDs[axis]) return false;
    if (m_pDoc != nullptr) m_pDoc->RefreshOutput(*m_axisDs[axis], true);
    used[axis] = true;
    return true;
  };
  if (m_data.GetNumCurves() > 0) {
    show(AXIS_X);
    // The call to show stands left of the || on purpose. With anyY first, the short circuit would
    // skip Y2 as soon as Y1 had been shown.
    for (int axis = AXIS_Y1; axis < kNumAxes; ++axis)
      if (m_data.GetAxisDetails(static_cast<CartesianAxisType>(axis)) != nullptr)
        anyY = show(axis) || anyY;
  }
  // With no curves, or none on an axis that has a source, X and Y1 are shown so that the eye still
  // has a frame.
  if (!anyY) {
    show(AXIS_X);
    show(AXIS_Y1);
  }
  // Y axes that were not shown lose their drawings; X was shown above on either path. With curves
  // on Y2 only, X and Y2 remain and Y1 is unlinked.
  for (int axis = AXIS_Y1; axis < kNumAxes; ++axis)
    if (m_axisDs[axis] && !used[axis] && m_pManager != nullptr)
      m_pManager->UnlinkDataSource(*m_axisDs[axis]);
}

void EyeDiagramEyeCurveGroup::SynchronizeCurves(IProgressMonitor* monitor) {
  // Aggregates and axes come first, so that a drawing which asks for ranges while it rebuilds gets
  // the current ones.
  SynchronizeAxes(monitor);
  std::vector<IEyeCurveDrawing*> drawings;
  m_data.GetCurveDrawings(drawings);
  for (IEyeCurveDrawing* drawing : drawings) drawing->SynchronizeDLists();
  if (EyeDiagramCompositePMFCurveDrawing* composite = GetCompositeDrawing()) composite->Rebuild();
}

EyeDiagramCompositePMFCurveDrawing* EyeDiagramEyeCurveGroup::GetCompositeDrawing() const {
  if (!m_pCompositeDS || m_pManager == nullptr) return nullptr;
  std::list<IPlotDrawing*> drList;
  m_pManager->GetDrawingsForEdit(m_pCompositeDS->GetID(), drList);
  // One composite drawing is expected. Should there be more, the assertion reports it and the
  // first of the right type is used.
  KX_ASSERT(drList.size() <= 1);
  for (IPlotDrawing* drawing : drList)
    if (auto* composite = dynamic_cast<EyeDiagramCompositePMFCurveDrawing*>(drawing))
      return composite;
  return nullptr;
}

// Drops the probe's contents and the drawings' data but rebuilds nothing. The group stays stale
// until SynchronizeCurves runs, for instance through EnsureValid or the next Synchronize.
void EyeDiagramEyeCurveGroup::Invalidate() {
  m_bAxisSynchronized = false;
  m_pProbe->ClearProbe();
  std::vector<IEyeCurveDrawing*> drawings;
  m_data.GetCurveDrawings(drawings);
  for (IEyeCurveDrawing* drawing : drawings) drawing->ClearRenderData();
  if (EyeDiagramCompositePMFCurveDrawing* composite = GetCompositeDrawing()) composite->Reset();
}

// Brings the stored bins to one or two unit intervals as the front-panel setting asks. Data
// already in the wanted form is skipped, so repeated calls do not convert it twice.
void EyeDiagramEyeCurveGroup::ApplyUnitIntervalMode() {
  const EyeDisplayTypeAttribute* eye = GetDisplayTypeAttribute();
  if (eye == nullptr) return;
  const bool twice = eye->GetFrontPanelEye();
  std::vector<EyeMeasurementData*> measurements;
  m_data.GetMeasurementsForEdit(measurements);
  for (EyeMeasurementData* eyeMeasData : measurements) {
    if (!KX_ASSERT(eyeMeasData)) continue;
    // The bins' state also stands for the inner eye's, which is not asked separately. Both must
    // therefore be converted together, as the branches below do.
    if (eyeMeasData->GetBinData().IsBinDataForTwiceUI() == twice) continue;
    if (twice) {
      eyeMeasData->GetBinDataForEdit().ConvertToBinDataForTwiceUI();
      eyeMeasData->GetInnerEyeForEdit().ConvertToTwiceUI();
    } else {
      eyeMeasData->GetBinDataForEdit().ConvertToBinDataForUI();
      eyeMeasData->GetInnerEyeForEdit().ConvertToUI();
    }
  }
  // For the composite only the bins are converted here.
  EyeMeasurementData* composite = m_data.GetCompositeMeasurementForEdit();
  if (composite == nullptr || composite->GetBinData().IsBinDataForTwiceUI() == twice) return;
  if (twice)
    composite->GetBinDataForEdit().ConvertToBinDataForTwiceUI();
  else
    composite->GetBinDataForEdit().ConvertToBinDataForUI();
}

bool EyeDiagramEyeCurveGroup::Synchronize(IVelmarCommand* command) {
  // The steps build on each other: stale data is dropped, histogram and mask are linked as set,
  // the bins are converted, and the rebuild comes last. Without a change record for the owner,
  // only the conversion and the rebuild run.
  long ownerID = 0;
  if (const CPlotVelmarCommandInfo* record =
          CartesianCurveGroupUtil::GetOwnersChangeRecord(m_pDoc, command, ownerID)) {
    std::map<long, IPlotVelmarCommandInfo::AxisChangeFlags> edited;
    record->GetEditedAxesWithFlags(edited, ownerID);
    bool invalidate = false;
    // Edits are matched by the source id of this group's own axes, so an edit to another group's
    // axis does not make the eye stale.
    for (const auto& [id, flags] : edited) {
      for (const auto& axisSource : m_axisDs)
        if (axisSource && axisSource->GetID() == id && (flags.to_ulong() & kAxisInvalidatingFlags))
          invalidate = true;
    }
    const unsigned long flags = record->GetOwnerChangeFlags(ownerID).to_ulong();
    if (flags & kOwnerInvalidatingFlag) invalidate = true;
    if (invalidate) Invalidate();
    // Undo and redo reach the plot only through this synchronisation: the histogram and the
    // mask are shown again, or hidden again, as the restored settings say.
    FollowShowFlags(flags);
  }
  // This must precede SynchronizeCurves, which would otherwise aggregate bins in the old
  // unit-interval form.
  ApplyUnitIntervalMode();
  SynchronizeCurves(nullptr);
  return true;
}

bool EyeDiagramEyeCurveGroup::UpdateForDisplayType(IVelmarCommand* command) {
  long ownerID = 0;
  const CPlotVelmarCommandInfo* record =
      CartesianCurveGroupUtil::GetOwnersChangeRecord(m_pDoc, command, ownerID);
  // Having no record is not a failure. This path only links or unlinks the histogram and mask and
  // leaves the curves alone.
  if (record == nullptr) return true;
  FollowShowFlags(record->GetOwnerChangeFlags(ownerID).to_ulong());
  return true;
}

// --- Membership

void EyeDiagramEyeCurveGroup::AddCurve(ICurveDrawing* curve) {
  AddCurveToData(curve);
  m_pProbe->ClearProbe();
}

void EyeDiagramEyeCurveGroup::RemoveCurve(ICurveDrawing* curve) {
  if (curve == nullptr) return;
  m_data.RemoveCurveDrawing(*curve, false);
  Invalidate();
}

void EyeDiagramEyeCurveGroup::AddCurveToData(ICurveDrawing* curve) {
  m_data.AddCurveDrawing(curve);
  Invalidate();
}

// The argument is ignored: the whole group is synchronised, whichever curve or index was meant.
void EyeDiagramEyeCurveGroup::EnsureValid(int) { SynchronizeCurves(nullptr); }

int EyeDiagramEyeCurveGroup::GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
  // The data fills vectors while the interface wants lists. The caller's list is replaced, not
  // extended, and its new size is returned.
  std::vector<const ICurveDrawing*> drawings;
  m_data.GetCurveDrawings(drawings);
  out.assign(drawings.begin(), drawings.end());
  return static_cast<int>(out.size());
}

int EyeDiagramEyeCurveGroup::GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) {
  std::vector<IEyeCurveDrawing*> drawings;
  m_data.GetCurveDrawings(drawings);
  out.assign(drawings.begin(), drawings.end());
  return static_cast<int>(out.size());
}

ICurveDrawing* EyeDiagramEyeCurveGroup::GetCurveDrawing(long drawingID) const {
  return m_data.GetCurveDrawing(drawingID);
}

ICurveDrawing* EyeDiagramEyeCurveGroup::GetCurveDrawingForSource(long sourceID) const {
  return m_data.GetCurveDrawingForSource(sourceID);
}

// Adding and editing refuse such a marker; one a saved file holds is not shown.
bool EyeDiagramEyeCurveGroup::IsMarkerValid(const IMarkerDataSource&) const { return false; }

bool EyeDiagramEyeCurveGroup::GetCurveData(long drawingID, CartesianCurveAggregate& out) const {
  return m_data.GetCurveDataRange(drawingID, out);
}

bool EyeDiagramEyeCurveGroup::GetCurveDataForSource(long sourceID,
                                                    CartesianCurveAggregate& out) const {
  return m_data.GetCurveDataRangeForSource(sourceID, out);
}

// --- Grid rectangle and screen mapping

void EyeDiagramEyeCurveGroup::GetGroupLayoutRect(CRect& rect,
                                                 const IPlotRefreshContext& view) const {
  // The rectangle stays empty if the grid source, its drawing or its layout is missing, and
  // callers take an empty one as no grid. The layout is read from the view's own attribute server
  // under the grid drawing's id, so two views can place the eye differently.
  rect = CRect(0, 0, 0, 0);
  if (!KX_ASSERT(m_pGridDS) || m_pDoc == nullptr) return;
  const IDisplayTypeManager* manager = m_pDoc->GetDisplayTypeManager();
  if (manager == nullptr) return;
  std::list<const IPlotDrawing*> drList;
  manager->GetDrawings(m_pGridDS->GetID(), drList);
  if (drList.empty()) return;
  const PlotAttributeServer* server = view.GetViewAttrServer();
  const BasicLayoutAttribute* layout = nullptr;
  if (server != nullptr && server->GetAttrib(&layout, drList.front()->GetDrawingID()) &&
      layout != nullptr)
    rect = CRect(layout->GetLayoutRect());
}

bool EyeDiagramEyeCurveGroup::GetPixelGridRect(CRect& rect, const IPlotRefreshContext& view) const {
  GetGroupLayoutRect(rect, view);
  const CScreen3DDevice* device = view.GetScreenDevice();
  // On false the rectangle is still in logical units or empty, so it must not be used as pixels.
  if (rect.IsRectEmpty() || device == nullptr) return false;
  view.LogicalToScreenRect(device, rect);
  return true;
}

bool EyeDiagramEyeCurveGroup::IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                                             const IDraw3DDevice*) const {
  // PtInRect leaves out the right and bottom edges: in a grid from 10 to 110, pixel 109 is inside
  // and pixel 110 is not.
  CRect gridRect;
  return GetPixelGridRect(gridRect, view) && gridRect.PtInRect(POINT{x, y});
}

double EyeDiagramEyeCurveGroup::ScreenToNormalized(int pixel, bool vertical,
                                                   const IPlotRefreshContext& view) const {
  // Failures answer 0.0, which is also a valid position, so a caller that must tell them apart has
  // to check the grid first.
  CRect gridRect;
  if (!GetPixelGridRect(gridRect, view)) return 0.0;
  if (!KX_ASSERT(gridRect.IsRectEmpty() == FALSE)) return 0.0;
  // One pixel across leaves no span to divide by: such a rectangle maps nothing.
  if (!KX_ASSERT(gridRect.right - gridRect.left > 1 && "gridRect.right - gridRect.left != 0"))
    return 0.0;
  if (!KX_ASSERT(gridRect.bottom - gridRect.top > 1 && "gridRect.bottom - gridRect.top != 0"))
    return 0.0;
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  GetViewWindow(x0, x1, y0, y1, view);
  // The span is one less than the width, so that the first and last pixel columns meet the
  // window's ends. With left 100, right 301 and a window of 0 to 1, pixel 100 gives 0, pixel 200
  // gives 0.5 and pixel 300 gives 1. Zoomed to 0.25 to 0.75, pixel 100 gives 0.25.
  if (!vertical)
    return x0 + static_cast<double>(pixel - gridRect.left) / (gridRect.right - gridRect.left - 1) *
                    (x1 - x0);
  // Screen pixels count downwards and values upwards, so the distance is taken from the bottom.
  // With top 100 and bottom 301, pixel 301 gives y0 and pixel 101 gives y1.
  return y0 + static_cast<double>(gridRect.bottom - pixel) / (gridRect.bottom - gridRect.top - 1) *
                  (y1 - y0);
}

double EyeDiagramEyeCurveGroup::NormalizedToScreen(double normalized, bool vertical,
                                                   const IPlotRefreshContext& view) const {
  // The inverse of ScreenToNormalized: in a grid from 100 to 301 with a window of 0 to 1, a
  // position of 0.5 returns 200. The result keeps its fraction and is not clamped, so positions
  // outside the window give pixels outside the grid.
  CRect gridRect;
  if (!GetPixelGridRect(gridRect, view)) return 0.0;
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  GetViewWindow(x0, x1, y0, y1, view);
  if (!vertical) {
    if (!KX_ASSERT((gridRect.right - gridRect.left) > 1 && "(gridRect.right - gridRect.left) > 0"))
      return 0.0;
    // A window of no width would mean a division by zero; it is reported and answered with 0.0.
    if (!KX_ASSERT(core::IsZero(x1 - x0) == false)) return 0.0;
    return (normalized - x0) / (x1 - x0) * (gridRect.right - gridRect.left - 1) + gridRect.left;
  }
  if (!KX_ASSERT(gridRect.bottom - gridRect.top > 1 && "gridRect.bottom - gridRect.top != 0"))
    return 0.0;
  if (!KX_ASSERT(core::IsZero(y1 - y0) == false)) return 0.0;
  return gridRect.bottom - (normalized - y0) / (y1 - y0) * (gridRect.bottom - gridRect.top - 1);
}

// --- Axis values

const CartesianAxisDetails* EyeDiagramEyeCurveGroup::GetAxisDetails(CartesianAxisType axis) const {
  KX_ASSERT(m_bAxisSynchronized);
  return m_data.GetAxisDetails(axis);
}

void EyeDiagramEyeCurveGroup::FormatAxisValue(AString& out, CartesianAxisType axis, double si,
                                              bool withUnits) const {
  KX_ASSERT(m_bAxisSynchronized);
  out.clear();
  // On an axis without a source the text stays empty, since out was cleared before.
  if (GetAxisSource(axis) == nullptr) {
    KX_FAIL("Only an axis with a source formats values");
    return;
  }
  const CartesianAxisDetails* det = m_data.GetAxisDetails(axis);
  // Without details the number is written with no unit rather than refused.
  const Units::FullUnitType unit = det != nullptr ? det->m_dataFut : Units::knone;
  out = PlotUtils::ReadoutValueText(Value(si, unit), m_pDoc, withUnits);
}

bool EyeDiagramEyeCurveGroup::ScreenToSI(int pixel, CartesianAxisType axis, const IDraw3DDevice*,
                                         const IPlotRefreshContext& view, double& si) const {
  KX_ASSERT(m_bAxisSynchronized);
  // An axis whose range cannot be had yields NaN, which becomes a false answer here; si then holds
  // that NaN and must not be used.
  si = NormalizedToSI(axis, ScreenToNormalized(pixel, axis != AXIS_X, view));
  return std::isfinite(si);
}

bool EyeDiagramEyeCurveGroup::SIToScreen(double si, CartesianAxisType axis, const IDraw3DDevice*,
                                         const IPlotRefreshContext& view, double& pixel) const {
  KX_ASSERT(m_bAxisSynchronized);
  const double n = SIToNormalized(axis, si);
  if (!std::isfinite(n)) return false;
  // A grid under two pixels along the axis (a window shrunk to a pixel or two) maps no value to
  // a pixel: what would stand there is not drawn.
  CRect gridRect;
  if (!GetPixelGridRect(gridRect, view)) return false;
  const long span =
      axis == AXIS_X ? gridRect.right - gridRect.left : gridRect.bottom - gridRect.top;
  // This is the same bound that NormalizedToScreen asserts. Testing it first turns a tiny window
  // into a plain false instead of a failed assertion.
  if (span < 2) return false;
  pixel = NormalizedToScreen(n, axis != AXIS_X, view);
  return true;
}

namespace {

// The axis's current range in SI, or in its unit.
bool EyeAxisRange(const CartesianAxisDetails* det, bool si, double& min, double& max) {
  // The details keep their range in the axis's own unit: a minimum of -500 on a millivolt axis
  // comes back as -0.5 in SI and as -500 otherwise.
  if (det == nullptr) return false;
  min = si ? Units::ConvertToSI(det->m_dataMinUN, det->m_dataFut) : det->m_dataMinUN;
  max = si ? Units::ConvertToSI(det->m_dataMaxUN, det->m_dataFut) : det->m_dataMaxUN;
  return true;
}

// Marks a conversion that had no range; ScreenToSI and SIToScreen recognise it with isfinite.
constexpr double kEyeNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

bool EyeDiagramEyeCurveGroup::ConversionRange(CartesianAxisType axis, bool si, double& min,
                                              double& max) const {
  KX_ASSERT(m_bAxisSynchronized);
  // SI conversions are offered for X and Y1 only. Another axis is reported and its conversion
  // becomes NaN.
  if (si && !KX_ASSERT(axis == AXIS_X || axis == AXIS_Y1)) return false;
  if (EyeAxisRange(m_data.GetAxisDetails(axis), si, min, max)) return true;
  // Missing details are reported only for conversions in the axis's unit. In SI the caller just
  // gets NaN, as happens when the axis has no data behind it.
  if (!si) KX_FAIL("The axis has no details");
  return false;
}

double EyeDiagramEyeCurveGroup::FromNormalized(CartesianAxisType axis, bool si,
                                               double normalized) const {
  double min = 0, max = 0;
  if (!ConversionRange(axis, si, min, max)) return kEyeNaN;
  // Linear between the ends: on a range of -0.2 to 0.6, a position of 0.25 gives -0.2 + 0.25 * 0.8
  // = 0.
  return min + normalized * (max - min);
}

double EyeDiagramEyeCurveGroup::ToNormalized(CartesianAxisType axis, bool si, double value) const {
  double min = 0, max = 0;
  if (!ConversionRange(axis, si, min, max)) return kEyeNaN;
  // Values outside the range give positions below 0 or above 1. If both ends are equal the
  // division yields infinity or NaN, which SIToScreen refuses.
  return (value - min) / (max - min);
}

double EyeDiagramEyeCurveGroup::NormalizedToSI(CartesianAxisType axis, double normalized) const {
  return FromNormalized(axis, true, normalized);
}

double EyeDiagramEyeCurveGroup::SIToNormalized(CartesianAxisType axis, double si) const {
  return ToNormalized(axis, true, si);
}

double EyeDiagramEyeCurveGroup::NormalizedToAxis(CartesianAxisType axis, double normalized) const {
  return FromNormalized(axis, false, normalized);
}

double EyeDiagramEyeCurveGroup::AxisToNormalized(CartesianAxisType axis, double value) const {
  return ToNormalized(axis, false, value);
}

double EyeDiagramEyeCurveGroup::UnitIntervalToX(double unitIntervals) const {
  double min = 0.0, max = 1.0;
  m_data.GetAggregateXRange(min, max);
  const EyeDisplayTypeAttribute* eye = GetDisplayTypeAttribute();
  // The aggregate X range covers two unit intervals in the front-panel form and one otherwise.
  // Half an interval is thus 50 ps both on a range of 0 to 200 ps in that form and on 0 to 100 ps
  // in the single one.
  const double perRange = eye != nullptr && eye->GetFrontPanelEye() ? 2.0 : 1.0;
  return min + unitIntervals * (max - min) / perRange;
}

// --- Ticks

bool EyeDiagramEyeCurveGroup::GetTickValues(CartesianAxisType axis, const IPlotRefreshContext& view,
                                            std::vector<double>& minors,
                                            std::vector<double>& majors) const {
  KX_ASSERT(m_bAxisSynchronized);
  const CartesianAxisDetails* det = m_data.GetAxisDetails(axis);
  if (det == nullptr) return KX_FAIL("Ticks are given for axes with details");
  const CartesianLineAxisDataSource* pDs = GetAxisSource(axis);
  if (!KX_ASSERT(pDs != 0)) return false;
  const BasePlotView* pView = m_pDoc != nullptr ? m_pDoc->GetView(view.GetViewID()) : nullptr;
  KX_ASSERT(pView);
  double w0 = 0.0, w1 = 1.0;
  // w0 and w1 bound the visible part of the axis in normalized positions; ticks are made for that
  // part only.
  const bool holdsValues = CartesianCurveGroupUtil::GetAxisViewWindow(*this, axis, view, w0, w1);
  minors.clear();
  majors.clear();
  // A window past every value the axis holds shows no tick.
  if (!holdsValues) return true;
  double stepSI = 0;
  int count = 1;
  CartesianCurveGroupUtil::GetTickSpacingForView(stepSI, count, *m_pDoc, axis, *this, view);
  // The view's step comes in SI and has to be put into the axis's unit before it is combined with
  // the spacing kept in the details.
  const double spacingUN = CartesianCurveGroupUtil::NiceMultipleOf(
      det->m_tickSpacing, Units::ConvertFromSI(stepSI, det->m_dataFut));
  // Major ticks, and their labels, sit on whole multiples of the spacing the axis reports, also
  // where its range starts between two of them (levels of -0.1 V and 0.7 V).
  const double firstUN = CartesianCurveGroupUtil::FirstTickAtOrAbove(det->m_dataMinUN, spacingUN);
  const double origin = SIToNormalized(AXIS_X == axis ? AXIS_X : AXIS_Y1,
                                       Units::ConvertToSI(firstUN, det->m_dataFut));
  // Ticks are laid out in normalized positions. On -0.1 to 0.7 V with a spacing of 0.2 V the first
  // tick is 0 V, the origin is 0.1 / 0.8 = 0.125 and the step 0.2 / 0.8 = 0.25, so the ticks stand
  // for 0, 0.2, 0.4 and 0.6 V.
  double step = spacingUN / (det->m_dataMaxUN - det->m_dataMinUN);
  // Written as a negated comparison so that NaN fails too; an axis range of no width ends here
  // through an infinite or NaN step.
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(origin)) return false;
  if (!TickSequenceHelper::GenerateLinearTicks(origin, step, count + 1, minors, majors, w0, w1))
    return false;
  // Outside an interactive drag the ticks are final. The rest only thins them out while the view
  // is being dragged.
  const ISubViewRenderController* controller = GetSubViewRenderController(view);
  if (pView == nullptr || controller == nullptr || !pView->IsInInteractiveDrag(controller))
    return true;
  float d[6] = {0, 1, 0, 1, 0, 1};
  const_cast<BasePlotView*>(pView)->GetInteractiveDragCamera(d[0], d[1], d[2], d[3], d[4], d[5],
                                                             controller);
  std::vector<double> dragMinors, dragMajors;
  // Counts the ticks that fall in the drag camera's window at the same step; the first pair of
  // limits serves X, the second the Y axes.
  TickSequenceHelper::GenerateLinearTicks(origin, step, count + 1, dragMinors, dragMajors,
                                          axis == AXIS_X ? d[0] : d[2],
                                          axis == AXIS_X ? d[1] : d[3]);
  // The step doubles until at most two more major ticks remain than the drag window holds: 21
  // against 9 becomes about 11, and 11 is not more than 9 + 2. Origin and limit stay fixed, so the
  // remaining ticks keep their places on the axis.
  while (majors.size() > dragMajors.size() + 2) {
    step *= 2;
    minors.clear();
    majors.clear();
    if (!TickSequenceHelper::GenerateLinearTicks(origin, step, count + 1, minors, majors, w0, w1))
      return false;
  }
  return true;
}

// --- Axis sources and their settings

CartesianLineAxisDataSource* EyeDiagramEyeCurveGroup::GetAxisSource(CartesianAxisType axis) const {
  // The range is tested before indexing, so an axis type outside X to Y4 gets null instead of a
  // read past the array.
  return IsEyeAxisIndex(axis) ? m_axisDs[axis].get() : nullptr;
}

const LineAxisRenderAttribute* EyeDiagramEyeCurveGroup::GetAxisAttribute(
    CartesianAxisType axis) const {
  return CartesianCurveGroupUtil::GetAxisAttribute(m_pDoc, GetAxisSource(axis));
}

LineAxisRenderAttribute* EyeDiagramEyeCurveGroup::GetAxisAttributeForEdit(CartesianAxisType axis) {
  return CartesianCurveGroupUtil::GetAxisAttributeForEdit(m_pDoc, GetAxisSource(axis), axis);
}

// A unit or a range changed after the data came: the axes are taken again whether or not they
// were already out of date, as a format's change takes them.
void EyeDiagramEyeCurveGroup::AfterAxisChange(bool apply) {
  if (!apply) {
    Invalidate();
    return;
  }
  // The flag must be lowered first, since SynchronizeAxes returns early while it is up.
  m_bAxisSynchronized = false;
  SynchronizeAxes(nullptr);
}

// A format changed after the data came changes the axes' labels only: their details are taken
// again (now, or at the next synchronisation), the curves keep what they draw.
void EyeDiagramEyeCurveGroup::AfterAxisFormatChange(bool apply) {
  m_bAxisSynchronized = false;
  if (apply) SynchronizeAxes(nullptr);
}

void EyeDiagramEyeCurveGroup::SetAxisTitle(CartesianAxisType axis, const AString& title, bool) {
  m_data.SetAxisName(axis, title);
}

void EyeDiagramEyeCurveGroup::SetAxisScale(CartesianAxisType axis, ECartesianAxisScale, bool) {
  // The requested scale is ignored. The eye's axes are linear, and the call only asserts that the
  // stored setting agrees.
  const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
  if (pLARA != nullptr) KX_ASSERT(pLARA->GetAxisScale() == AXIS_LINEAR);
}

void EyeDiagramEyeCurveGroup::SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format,
                                                  bool apply) {
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  // Without an attribute nothing was changed, so the axes are not marked stale.
  if (!pLARA) return;
  pLARA->SetManualNumberFormat(format);
  AfterAxisFormatChange(apply);
}

void EyeDiagramEyeCurveGroup::SetAxisNumberFormatFields(CartesianAxisType axis, int width,
                                                        int precision, bool apply) {
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!pLARA) return;
  pLARA->SetManualNumberFormatFields(width, precision);
  AfterAxisFormatChange(apply);
}

void EyeDiagramEyeCurveGroup::SetAxisAutoUnits(CartesianAxisType axis, bool apply) {
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!pLARA) return;
  pLARA->SetAutoUnitsMode(true);
  AfterAxisFormatChange(apply);
}

void EyeDiagramEyeCurveGroup::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                           bool apply) {
  m_data.SetAxisUnits(axis, unit);
  AfterAxisChange(apply);
}

void EyeDiagramEyeCurveGroup::SetAxisAutoRange(CartesianAxisType axis, bool apply) {
  // A range request for X is dropped without making anything stale, here and in SetAxisRange.
  if (axis == AXIS_X) return;
  if (LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis)) pLARA->SetAutoRangeMode(true);
  AfterAxisChange(apply);
}

void EyeDiagramEyeCurveGroup::SetAxisRange(CartesianAxisType axis, double min, double max,
                                           bool apply) {
  if (axis == AXIS_X) return;
  m_data.SetAxisRange(axis, min, max);
  AfterAxisChange(apply);
}

void EyeDiagramEyeCurveGroup::SetXAxisViewWindow(EViewWindowMode, double) {
  KX_FAIL("The eye's X axis has no view window");
}

// Divisions are not taken, as GetTickValues derives the tick spacing from the axis details and the
// view.
void EyeDiagramEyeCurveGroup::SetAxisDivisions(CartesianAxisType, long, long) {}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> EyeDiagramEyeCurveGroup::ProbeForScreen(int x, int y,
                                                                       CScreen3DDevice* device,
                                                                       IPlotRefreshContext& view) {
  // The probe needs a curve, a screen device and a point inside the grid; otherwise there is no
  // hit.
  if (m_data.GetNumCurves() == 0 || view.GetScreenDevice() == nullptr) return nullptr;
  if (!IsPointInGroup(x, y, view, device)) return nullptr;
  long filtered = id::invalidID;
  bool filtering = false;
  // The filtering flag is kept apart from the id, so a filter whose answer matches no drawing lets
  // no curve be hit instead of letting through all of them.
  if (const EyeDisplayTypeAttribute* eye = GetDisplayTypeAttribute();
      eye != nullptr && eye->GetFilterFunction() != 0) {
    filtering = true;
    filtered =
        m_data.GetFilteredCurveDrawingID(eye->GetFilterCondition(), eye->GetFilterFunction());
  }
  std::list<CurveProbe::Result> records;
  {
    // The eye is registered in the sub-view's units, as it was drawn: the probe looks through
    // the same camera.
    IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
    // The context must live through the probe call and ends with this block, so its camera does
    // not reach the checks that follow. Without a controller the probe runs with no context of its
    // own.
    std::unique_ptr<IVelContext> context(controller ? controller->SetupDrawFun(device) : nullptr);
    m_pProbe->ProbeScreenPoint(records, device, x, y, CurveProbe::kPickReach);
  }
  const bool statisticalCloudShown = IsStatisticalCloudShown();
  // The first record that passes the tests wins, in the order the probe lists them; curves hidden
  // in this view are passed over.
  for (const CurveProbe::Result& r : records) {
    ICurveDrawing* curve = m_data.GetCurveDrawing(r.m_curveID);
    // A statistical eye's cloud cells are registered under its source's id: they answer as the
    // trace while a cloud is drawn over them.
    if (curve == nullptr && statisticalCloudShown)
      curve = m_data.GetCurveDrawingForSource(r.m_curveID);
    if (curve == nullptr) continue;
    if (filtering && curve->GetDrawingID() != filtered) continue;
    if (!view.IsDrawingVisibleInView(curve)) continue;
    return std::make_unique<ProbeCurveHit>(curve);
  }
  return nullptr;
}

bool EyeDiagramEyeCurveGroup::IsStatisticalCloudShown() const {
  const EyeDisplayTypeAttribute* eye = GetDisplayTypeAttribute();
  if (eye == nullptr || !eye->GetShowComp()) return false;
  // Without a filter the composite stands for the traces, receding behind several of them.
  const double transparency = eye->GetFilterFunction() == 0 && m_data.GetNumCurves() > 1
                                  ? eye->GetCompDeEmphTrans()
                                  : eye->GetCloudRenderAttribute().GetCloudTransparency();
  // A transparency of 1 means that nothing is seen. The tolerance absorbs rounding: 0.9999999
  // counts as invisible, 0.99 as shown.
  return std::fabs(transparency - 1.0) > kInvisibleCloudTolerance;
}

// Both snapping calls answer a default-constructed result whatever the point, so an eye offers no
// curve point to snap to.
CPlotSnappedData EyeDiagramEyeCurveGroup::Snap(int, int, IPlotRefreshContext&) {
  return CPlotSnappedData();
}

CPlotSnappedData EyeDiagramEyeCurveGroup::SnapToXInScreenCoords(int, int, IPlotRefreshContext&) {
  return CPlotSnappedData();
}

// --- Coordinates

bool EyeDiagramEyeCurveGroup::GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                                        const IPlotRefreshContext& view) const {
  out.clear();
  // An axis without details adds no entry, so positions in the result follow the axes present
  // rather than the axis numbers. GetCoordinateIndicesForCurve counts in the same way.
  auto add = [&](CartesianAxisType axis, int pixel) {
    const CartesianAxisDetails* det = m_data.GetAxisDetails(axis);
    if (det == nullptr) return;
    double si = 0;
    ScreenToSI(pixel, axis, view.GetScreenDevice(), view, si);
    out.emplace_back(si, det->m_dataFut);
  };
  add(AXIS_X, x);
  add(AXIS_Y1, y);
  add(AXIS_Y2, y);
  return true;
}

bool EyeDiagramEyeCurveGroup::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                    const IPlotRefreshContext& view,
                                                    bool allowOutside) const {
  if (allowOutside)
    return KX_FAIL("EyeDiagramCurveGroup doesn't implement out of grid coord probes");
  std::vector<Value> values;
  GetPlotCoordinateByScreen(values, x, y, view);
  if (m_pDoc != nullptr) PlotUtils::FormatAxisValues(texts, values, *m_pDoc);
  return true;
}

bool EyeDiagramEyeCurveGroup::GetScreenCoordinateByPlot(int& x, int& y,
                                                        const std::vector<Value>& values, long,
                                                        const IPlotRefreshContext& view) const {
  // Exactly two values are expected, X and then Y1, both in SI.
  if (values.size() != 2) return false;
  double px = 0, py = 0;
  if (!SIToScreen(values[0].GetValue(), AXIS_X, view.GetScreenDevice(), view, px) ||
      !SIToScreen(values[1].GetValue(), AXIS_Y1, view.GetScreenDevice(), view, py))
    return false;
  // Written only after both conversions succeeded, so a failure leaves x and y untouched. The cast
  // drops the fraction: 57.9 becomes 57.
  x = static_cast<int>(px);
  y = static_cast<int>(py);
  return true;
}

int EyeDiagramEyeCurveGroup::GetCoordinateNames(std::vector<AString>& out) const {
  out.push_back(L"X");
  out.push_back(L"Y1");
  return static_cast<int>(out.size());
}

int EyeDiagramEyeCurveGroup::GetCoordinateIndicesForCurve(std::vector<int>& out,
                                                          long drawingID) const {
  out.clear();
  CartesianCurveAggregate curveData;
  // A curve the group holds but has no data range for is accepted. Only one unknown in both ways
  // is reported and answered with 0.
  if (!m_data.GetCurveDataRange(drawingID, curveData) && GetCurveDrawing(drawingID) == nullptr) {
    KX_FAIL("The group does not hold the curve");
    return 0;
  }
  KX_ASSERT(curveData.m_yAxis != AXIS_X);
  out.push_back(AXIS_X);
  // The index counts only the Y axes that have details. A curve on Y2 gets 0 and 2 when Y1 has
  // details as well, but 0 and 1 when Y2 is the only one.
  int index = 0;
  for (int axis = AXIS_Y1; axis < kNumAxes; ++axis) {
    if (m_data.GetAxisDetails(static_cast<CartesianAxisType>(axis)) == nullptr) continue;
    ++index;
    if (axis == curveData.m_yAxis) out.push_back(index);
  }
  return static_cast<int>(out.size());
}

long EyeDiagramEyeCurveGroup::GetSubViewIDOfCurve(long drawingID) const {
  return GetCurveDrawing(drawingID) != nullptr ? m_subViewID : id::invalidID;
}

long EyeDiagramEyeCurveGroup::GetSubViewIDAtScreen(int x, int y,
                                                   const IPlotRefreshContext& view) const {
  return IsPointInGroup(x, y, view, view.GetScreenDevice()) ? m_subViewID : id::invalidID;
}

int EyeDiagramEyeCurveGroup::GetCoordinateFormats(std::vector<AString>& out, long subViewID) const {
  out.clear();
  if (subViewID != m_subViewID) return 0;
  const bool hasCurves = m_data.GetNumCurves() > 0;
  for (int axis = AXIS_X; axis <= AXIS_Y2; ++axis) {
    const auto type = static_cast<CartesianAxisType>(axis);
    // Without curves X and Y1 are listed, the same pair SynchronizeAxes shows for an empty eye.
    // With curves the list is X and those of Y1 and Y2 that have details.
    const bool listed =
        hasCurves ? (axis == AXIS_X || m_data.GetAxisDetails(type) != nullptr) : axis != AXIS_Y2;
    const CartesianLineAxisDataSource* source = GetAxisSource(type);
    if (!listed || source == nullptr) continue;
    ENumberFormat format{};
    int width = 0, precision = 0;
    source->GetNumberFormat(format, width, precision, nullptr);
    out.push_back(DataUtil::MakeFloatFormat(static_cast<int>(format) == 2, width, precision));
  }
  return static_cast<int>(out.size());
}
