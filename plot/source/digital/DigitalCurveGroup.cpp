/*
 * Keeps one digital row at a fixed view and tells which value lies under a screen point or an
 * x-marker. Both read-outs turn their position into a normalised X and share LiteralAt, which
 * finds the sample in force and takes the text of the same index from the drawing's cache, so the
 * cache must match the segments. Stack behaviour is passed to the StackRow part, with the grid and
 * Y axes settled here. Questions about a record are answered from its children through AnyChild.
 */
#include "digital/DigitalCurveGroup.h"

#include <cmath>
#include <list>
#include <map>

#include "cartesian/CartesianCurveGroupMarkerOp.h"
#include "cartesian/CartesianRangeMaskDataSource.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "digital/IDigitalCurveDrawing.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/Column.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISourceDrawingMapper.h"

// The stack name is asked of the StackRow class and not of m_stackRow, because the base is built
// before that member exists.
DigitalCurveGroup::DigitalCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                     BaseCurveBuilder& builder, long stackID,
                                     IViewSubViewProvider* subViewOwner,
                                     BaseStackedCurveMediator* mediator, long subViewID)
    : CartesianCurveGroup(manager, doc, builder, subViewOwner, subViewID, 0,
                          StackRow::GetStackName(stackID)),
      m_stackRow(*this, stackID, mediator) {}

DigitalCurveGroup::~DigitalCurveGroup() = default;

// The window does not depend on the data. It is 1.2 high, so a normalised level 0 lies 0.1 / 1.2,
// about 8%, above the bottom edge and level 1 the same distance below the top.
bool DigitalCurveGroup::GetFitAllWindow(float& x0, float& x1, float& y0, float& y1) const {
  x0 = 0.0f, x1 = 1.0f, y0 = kFitY0, y1 = kFitY1;
  return true;
}

void DigitalCurveGroup::ApplyFitAllWindow(ISubViewRenderController* controller) {
  auto* svrc = dynamic_cast<IPlotSubViewRenderController*>(controller);
  if (svrc == nullptr) return;
  // The limits never change: a controller that has them already keeps the user's zoom and
  // scroll position through the synchronisation that follows every host command.
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  svrc->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  // The comparison can be exact because the call below hands over these same constants. While the
  // controller reports other limits the last argument is true and the view is reset; once it
  // reports these, the argument is false and the view stays. The Z limits play no part.
  const bool fitted = x0 == 0.0f && x1 == 1.0f && y0 == kFitY0 && y1 == kFitY1;
  svrc->SetFitAllCameraSettings(0.0f, 1.0f, kFitY0, kFitY1, !fitted);
}

void DigitalCurveGroup::OnGridSourceCreated(CartesianGridDataSource* source,
                                            CartesianGridDescAttribute* attribute, IPlotDoc* doc,
                                            bool created) {
  // The stack part goes first, so that for a new grid the settings below have the last word over
  // whatever it may set on the attribute.
  m_stackRow.OnGridSourceCreated(source, attribute, doc, created);
  if (!created || attribute == nullptr) return;
  attribute->SetShowYMajor(false);
  attribute->SetShowYMinor(false);
  attribute->SetShowXMajor(false);
  attribute->SetShowXMinor(false);
  attribute->SetShowBorder(false);
}

void DigitalCurveGroup::OnRangeMaskSourceCreated(CartesianRangeMaskDataSource* source) {
  if (source == nullptr) return;
  source->m_maskAbove = false;
  source->m_maskBelow = false;
}

bool DigitalCurveGroup::ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const {
  if (axis != AXIS_X) return false;
  return m_stackRow.ShouldDisplay(axis, axisHasCurves, groupHasCurves);
}

const ICurveDrawing* DigitalCurveGroup::GetRowDrawing() const {
  std::list<const ICurveDrawing*> drawings;
  GetCurveDrawings(drawings);
  return drawings.size() == 1 ? drawings.front() : nullptr;
}

bool DigitalCurveGroup::GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                                  const IPlotRefreshContext& view) const {
  // A dynamic_cast of null gives null, so a row with no drawing or several goes on to the
  // Cartesian read-out, like a row whose one drawing is not digital.
  if (dynamic_cast<const IDigitalCurveDrawing*>(GetRowDrawing()) != nullptr)
    return KX_FAIL(
        "GetPlotCoordinateByScreen (Value) is not implemented for Digital. Only string is");
  return CartesianCurveGroup::GetPlotCoordinateByScreen(out, x, y, view);
}

// On success a digital row gives two entries, the time and then the value text. The time is added
// before the text is looked up, so after a false return the content of out must not be used.
bool DigitalCurveGroup::GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                                              const IPlotRefreshContext& view,
                                              bool allowOutside) const {
  out.clear();
  std::list<const ICurveDrawing*> allGrpDrawings;
  GetCurveDrawings(allGrpDrawings);
  KX_ASSERT(allGrpDrawings.size() <= 1);
  if (allGrpDrawings.empty()) return false;
  const auto* digital = dynamic_cast<const IDigitalCurveDrawing*>(allGrpDrawings.front());
  if (digital == nullptr)
    return CartesianCurveGroup::GetPlotCoordinateText(out, x, y, view, allowOutside);

  const CartesianScreenDataTransform transform(*this, view.GetScreenDevice(), view);
  if (!transform.IsInitialized()) return false;
  if (!allowOutside && !transform.IsPointInGroupRect(POINT{x, y})) return false;
  // A row not yet built, or one whose texts were dropped, simply has no read-out. Only a filled
  // cache whose size differs from the segments trips the assertion below.
  if (digital->GetSegmentData().empty() || digital->GetLiteralCache().empty()) return false;
  if (!KX_ASSERT(digital->GetLiteralCache().size() == digital->GetSegmentData().size()))
    return false;

  // The pixel is taken to the view's normalised X, then to the group's, then to SI. The error code
  // is handed through the three steps and tested once after them. Both later results are needed:
  // the SI value for the time text, and the group's normalised X for the sample search, since the
  // segments hold normalised values.
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  const double viewX = transform.DeviceToViewNormalized(x, false, err, 0);
  const double normX = transform.ViewNormalizedToNormalized(viewX, false, err);
  const double si = transform.NormalizedToSI(normX, AXIS_X, err);
  // No value there: the row has no room in a window too small for it.
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR || std::isnan(si)) return false;
  const CartesianAxisDetails* pAxisDet = GetAxisDetails(AXIS_X);
  if (!KX_ASSERT(pAxisDet)) return false;
  out.push_back(PlotUtils::ReadoutValueText(Value(si, pAxisDet->m_niceFut), GetPlotDoc(), false));

  AString literal;
  if (!LiteralAt(literal, *digital, normX)) return false;
  out.push_back(literal);
  return true;
}

bool DigitalCurveGroup::LiteralAt(AString& out, const IDigitalCurveDrawing& digital,
                                  double normX) const {
  const std::vector<CurveSegmentRenderData>& dwgSegVec = digital.GetSegmentData();
  const IDigitalCurveDrawing::LiteralStrings& dwgLiteralVec = digital.GetLiteralCache();
  if (dwgSegVec.empty() || dwgLiteralVec.size() != dwgSegVec.size()) return false;
  if (!KX_ASSERT(dwgSegVec.back().m_xVec.size() > 0)) return false;
  // The last X of the last segment serves as the scale for the search in each segment, which is
  // why that segment must not be empty.
  const double scale = dwgSegVec.back().m_xVec.back();
  for (std::size_t s = 0; s < dwgSegVec.size(); ++s) {
    const std::vector<double>& xs = dwgSegVec[s].m_xVec;
    const auto found = DataUtil::FindValueRange(xs.begin(), xs.end(), normX, scale,
                                                DataUtil::kSearchEqualOrPreviousSmaller);
    // No sample at or before the X in this segment, so the next one is tried. The first segment
    // with a hit whose texts match its samples decides.
    if (found == xs.end()) continue;
    const auto lbIdx = found - xs.begin();
    KX_ASSERT(lbIdx >= 0 && static_cast<std::size_t>(lbIdx) < xs.size());
    const std::vector<AString>& segLiteralStringVec = dwgLiteralVec[s];
    // The index comes from the X values but is used on the texts, so a segment whose counts differ
    // is passed over rather than read at a wrong place.
    if (!KX_ASSERT(segLiteralStringVec.size() == xs.size())) continue;
    out = segLiteralStringVec[static_cast<std::size_t>(lbIdx)];
    return true;
  }
  return false;
}

// Takes one of two paths by the Y type. A row of doubles gets the text of the marker's
// intersection with the curve; a digital drawing gets the literal in force at the marker's X.
// Another drawing, or a row without exactly one, gives false.
bool DigitalCurveGroup::GetXCursorValue(AString& out, const CartesianXMarkerDrawing& xMarker,
                                        const IPlotRefreshContext& view) const {
  std::list<const ICurveDrawing*> curveDwgs;
  GetCurveDrawings(curveDwgs);
  KX_ASSERT(curveDwgs.size() <= 1);
  if (curveDwgs.size() != 1) return false;
  const ICurveDataSource* source = curveDwgs.front()->GetCurveDataSource();
  const Column* yColumn = source ? source->GetYColumn() : nullptr;
  if (yColumn != nullptr && yColumn->GetParameterType() == val::kDoubleParam) {
    std::map<long, AString> dwgIntersectionTextMap;
    // The marker operation takes its group and context as non-const, while this read-out is const,
    // hence the two casts.
    CartesianCurveGroupMarkerOp(const_cast<DigitalCurveGroup&>(*this))
        .GetXMarkerIntersections(dwgIntersectionTextMap, view.GetScreenDevice(), &xMarker,
                                 const_cast<IPlotRefreshContext*>(&view));
    // No tag: the row has no room in a window too small for it.
    if (dwgIntersectionTextMap.size() != 1) return false;
    out = dwgIntersectionTextMap.begin()->second;
    return true;
  }
  const auto* digital = dynamic_cast<const IDigitalCurveDrawing*>(curveDwgs.front());
  if (digital == nullptr) return false;
  const CartesianScreenDataTransform transform(*this, view.GetScreenDevice(), view);
  if (!transform.IsInitialized()) return false;
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  // The value in force at the x-marker's own X, found among the row's samples: a pixel column
  // would round a marker a fraction of a pixel before a transition onto the next value.
  const double normX =
      transform.SIToNormalized(xMarker.GetDisplayedXValue().GetValue(), AXIS_X, err);
  // No place: the row has no room in a window too small for it.
  if (err != CartesianDataTransform::NO_TRANSFORM_ERROR ||
      transform.GetGroupDeviceRect().IsRectEmpty())
    return false;
  // LiteralAt itself turns down missing segments and a cache of another size, an empty one
  // included, so neither is tested here.
  return LiteralAt(out, *digital, normX);
}

// The count is asked of each signal alone and not added up: with minCount 2, a record of two
// signals with one point each has no data. A nested record comes back through this method, and a
// source that is neither record nor curve has none.
bool DigitalCurveGroup::HasData(const IPlotDataSource& source, unsigned minCount) const {
  const auto* record = dynamic_cast<const DigitalRecordDataSource*>(&source);
  if (record == nullptr) {
    const auto* curve = dynamic_cast<const ICurveDataSource*>(&source);
    return curve != nullptr && curve->GetPointCount() >= minCount;
  }
  return AnyChild(*record, [&](const IPlotDataSource& child) { return HasData(child, minCount); });
}

// A child that is itself a record comes back through this method, so the question reaches signals
// at any depth. A child that is no curve source does not call for a rebuild.
bool DigitalCurveGroup::NeedsRebuildOnViewChange(const ICurveDataSource& source,
                                                 int screenWidth) const {
  const auto* record = dynamic_cast<const DigitalRecordDataSource*>(&source);
  if (record == nullptr) return CartesianCurveGroup::NeedsRebuildOnViewChange(source, screenWidth);
  return AnyChild(*record, [&](const IPlotDataSource& child) {
    const auto* curve = dynamic_cast<const ICurveDataSource*>(&child);
    return curve != nullptr && NeedsRebuildOnViewChange(*curve, screenWidth);
  });
}

// Stops at the first child that passes the test. A record without children, or a missing manager
// or document, gives false. Only direct children are listed, so a test that must go deeper has to
// recurse, as both callers do.
bool DigitalCurveGroup::AnyChild(const DigitalRecordDataSource& record,
                                 const std::function<bool(const IPlotDataSource&)>& test) const {
  const DigitalHeirarchyMgr* mgr = record.GetDigitalMgr();
  const IPlotDoc* doc = GetPlotDoc();
  if (mgr == nullptr || doc == nullptr) return false;
  std::vector<long> children;
  mgr->GetChildIDs(children, record.GetID(), false);
  const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(doc);
  for (long childID : children) {
    // A signal's source is the one its row draws.
    const IPlotDataSource* pChildDS = mgr->GetRecord(childID);
    std::list<const IPlotDrawing*> drawings;
    // The manager is asked for a record first; when it has none under this ID, the source is taken
    // from the first drawing of that ID. A child found neither way trips the assertion and is
    // skipped, leaving the others to decide.
    if (pChildDS == nullptr && mapper != nullptr && mapper->GetDrawings(childID, drawings) > 0)
      pChildDS = drawings.front()->GetDataSource();
    if (!KX_ASSERT(pChildDS)) continue;
    if (test(*pChildDS)) return true;
  }
  return false;
}
