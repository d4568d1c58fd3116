/*
 * Sets up a Cartesian curve group and answers questions about its curves, axes and markers, mostly
 * by passing them on to the group's data or to a utility. CreateStockSources has to run before
 * axis attributes can be edited, because the edits find the attribute through the axis's source.
 * Setters with an apply flag store an accepted change and then either resynchronise at once or
 * clear the validity flags for the next synchronisation. Adding or removing a curve clears the
 * flags too, and the value conversions assert that the aggregates are valid again.
 */
#include "cartesian/CartesianCurveGroup.h"

#include <cmath>

#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianCurveGroupMarkerOp.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianDataTransform.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianRangeMaskDataSource.h"
#include "cartesian/CartesianViewWindowPolicy.h"
#include "datamodel/PlotItemNames.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/CurveBuilder.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"

ICartesianGroupDisplayPolicy::~ICartesianGroupDisplayPolicy() = default;
ICartesianCurveGroupImpl::~ICartesianCurveGroupImpl() = default;

namespace {

// A constellation's automatic range reaches this share of the data's span beyond each end.
constexpr double kConstellationMargin = 0.05;

// Indexed by the axis number, so the order must follow AXIS_X, AXIS_Y1 to AXIS_Y4. The names
// become part of the stock names under which the document keeps its ids; renaming one would cut a
// saved plot off from that axis's attribute.
const wchar_t* const kAxisItemNames[] = {L"AxisX", L"AxisY1", L"AxisY2", L"AxisY3", L"AxisY4"};

// Takes an int so that a host's value can be tested before it is used as an index into the arrays
// kept per axis.
bool IsAxis(int axis) { return axis >= AXIS_X && axis <= AXIS_Y4; }

}  // namespace

// The class declares m_ownedBuilder before m_pCurveBuilder, so the builder exists when its address
// is taken here; swapping the declarations would read a member not yet built. m_data is declared
// last and gets a pointer to a group that is still under construction.
CartesianCurveGroup::CartesianCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                         IViewSubViewProvider* subViewOwner, long subViewID,
                                         int groupTag, const AString& name)
    : m_subViewID(subViewID),
      m_pSubViewOwner(subViewOwner),
      m_name(name),
      m_pDoc(doc),
      m_pManager(manager),
      m_pProbe(std::make_unique<CurveProbe>()),
      m_ownedBuilder(std::make_unique<CurveBuilder>()),
      m_pCurveBuilder(m_ownedBuilder.get()),
      m_groupTag(groupTag),
      m_data(this, this, doc) {
  // Cartesian curves plot the real part of the X column against the real part of the Y column.
  m_pCurveBuilder->ClearColumnKinds();
  m_pCurveBuilder->AddColumnKind(1);
  m_pCurveBuilder->AddColumnKind(2);
  m_pCurveBuilder->SetComponentSources({0, 0}, {0, 1});
}

// Leaves the builder's columns as the caller set them; only the other constructor sets them up.
// m_ownedBuilder stays null and the group keeps a bare pointer, so the caller must keep the
// builder alive while the group uses it.
CartesianCurveGroup::CartesianCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                         BaseCurveBuilder& builder,
                                         IViewSubViewProvider* subViewOwner, long subViewID,
                                         int groupTag, const AString& name)
    : m_subViewID(subViewID),
      m_pSubViewOwner(subViewOwner),
      m_name(name),
      m_pDoc(doc),
      m_pManager(manager),
      m_pProbe(std::make_unique<CurveProbe>()),
      m_pCurveBuilder(&builder),
      m_groupTag(groupTag),
      m_data(this, this, doc) {}

// The stock sources go first, through a utility that is given the manager, as CreateStockSources
// may have linked the grid and the range mask there. With a caller's builder m_ownedBuilder is
// null, so the last reset does nothing and that builder stays alive.
CartesianCurveGroup::~CartesianCurveGroup() {
  for (auto& axisSource : m_axisDs)
    CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, axisSource);
  CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, m_pGridDS);
  CartesianCurveGroupUtil::ReleaseStockSource(m_pManager, m_pRangeMaskDS);
  m_pProbe.reset();
  KX_ASSERT(m_pCurveBuilder);
  m_ownedBuilder.reset();
}

IPlotSubViewRenderController* CartesianCurveGroup::GetSubViewRenderController(
    const IPlotRefreshContext& view) const {
  return CartesianCurveGroupUtil::FindSubViewController(m_pSubViewOwner, m_subViewID, view);
}

IPlotSubViewRenderController* CartesianCurveGroup::GetSubViewRenderController() const {
  return CartesianCurveGroupUtil::FindOnlySubViewController(m_pSubViewOwner, m_subViewID);
}

void CartesianCurveGroup::GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                                        const IPlotRefreshContext& view) const {
  CartesianCurveGroupUtil::GetViewWindow(GetSubViewRenderController(view), x0, x1, y0, y1);
}

// The item AxisX of a group named Top becomes Top_AxisX; without a group name it stays AxisX. Two
// groups of one document with the same name would ask for the same ids and so share their axis
// attributes.
AString CartesianCurveGroup::GetStockSourceName(const AString& itemName) const {
  if (m_name.empty()) return itemName;
  return AString::Format(L"%s_%s", m_name.c_str(), itemName.c_str());
}

// --- Stock sources

void CartesianCurveGroup::CreateStockSources() {
  // The constructors do not call this method, so the group's creator has to: it calls virtual
  // hooks, and during construction those would not reach a derived class. Without a document there
  // are no ids or attributes to work with, and the group stays without sources.
  if (m_pDoc == nullptr) return;
  PlotAttributeServer& server = m_pDoc->GetDocAttribServer();
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    // Only missing sources are made, so a repeated call keeps the existing ones and their ids, and
    // still ends with a synchronisation.
    if (m_axisDs[axis]) continue;
    const long id = m_pDoc->GetIDForStockSource(GetStockSourceName(kAxisItemNames[axis]));
    m_axisDs[axis] = std::make_unique<CartesianLineAxisDataSource>(
        id, static_cast<CartesianAxisType>(axis), this, &server);
    bool created = false;
    LineAxisRenderAttribute* attr = nullptr;
    server.GetDocAttribForEditFromUserDefault(created, &attr, id, axis);
    // The hook is empty in this class. A derived group gets the new source together with its
    // editable attribute here, before the synchronisation at the end reads either.
    OnAxisSourceCreated(m_axisDs[axis].get(), m_pDoc, attr, created);
  }
  if (!m_pGridDS) {
    const long id = m_pDoc->GetIDForStockSource(GetStockSourceName(L"Grid"));
    m_pGridDS = std::make_unique<CartesianGridDataSource>(id, &server);
    bool created = false;
    CartesianGridDescAttribute* attr = nullptr;
    server.GetDocAttribForEditFromUserDefault(created, &attr, id, 0);
    OnGridSourceCreated(m_pGridDS.get(), attr, m_pDoc, created);
    // A group whose ShowsGrid is false still owns a grid source, but the manager is not told of
    // it. The hook runs before the link, so whatever it changes is in place when the manager takes
    // the source.
    if (ShowsGrid() && m_pManager != nullptr) m_pManager->LinkDataSource(*m_pGridDS);
  }
  if (!m_pRangeMaskDS) {
    m_pRangeMaskDS = std::make_unique<CartesianRangeMaskDataSource>(
        m_pDoc->GetIDForStockSource(GetStockSourceName(kRangeMaskItemName)), m_pDoc, this);
    OnRangeMaskSourceCreated(m_pRangeMaskDS.get());
    if (m_pManager != nullptr) m_pManager->LinkDataSource(*m_pRangeMaskDS);
  }
  // Comes last so that the synchronisation finds the axis, grid and mask sources in place.
  Resync(false, 0);
}

// Null stands both for a number that is no axis and for an axis whose source has not been created
// yet; the setters below use this one test for both cases.
CartesianLineAxisDataSource* CartesianCurveGroup::GetAxisSource(CartesianAxisType axis) const {
  return IsAxis(axis) ? m_axisDs[axis].get() : nullptr;
}

const LineAxisRenderAttribute* CartesianCurveGroup::GetAxisAttribute(CartesianAxisType axis) const {
  return CartesianCurveGroupUtil::GetAxisAttribute(m_pDoc, GetAxisSource(axis));
}

LineAxisRenderAttribute* CartesianCurveGroup::GetAxisAttributeForEdit(CartesianAxisType axis) {
  return CartesianCurveGroupUtil::GetAxisAttributeForEdit(m_pDoc, GetAxisSource(axis), axis);
}

// --- Membership

void CartesianCurveGroup::AddCurve(ICurveDrawing* curve) {
  // AddCurveToData alone leaves the probe as it is. Here the probe is cleared as well, since its
  // hit may belong to the earlier set of curves.
  AddCurveToData(curve);
  m_pProbe->ClearProbe();
}

void CartesianCurveGroup::RemoveCurve(ICurveDrawing* curve) {
  // A null curve removes nothing, yet the group is still invalidated and the probe cleared.
  if (curve != nullptr) m_data.RemoveCurve(*curve);
  Invalidate();
  m_pProbe->ClearProbe();
}

void CartesianCurveGroup::AddCurveToData(ICurveDrawing* curve) {
  // KX_ASSERT hands back the condition it tests, so a null curve is reported and then left out
  // rather than used.
  if (!KX_ASSERT(curve)) return;
  int axis = AXIS_Y1;
  const ICurveDataSource* source = curve->GetCurveDataSource();
  const CurveCartesianAttribute* pCCA = nullptr;
  if (source != nullptr && m_pDoc != nullptr)
    m_pDoc->GetDocAttribServer().GetCurveCartesianAttribute(&pCCA, source->GetID());
  // A curve without a data source, a group without a document and a source without the attribute
  // all end here with a null pCCA: this is reported, and the curve is still added, on AXIS_Y1.
  if (KX_ASSERT(pCCA)) axis = pCCA->GetYAxis();
  axis = OverrideYAxis(axis);
  // Tested after OverrideYAxis so that a derived group's answer is checked too: an axis of 7
  // becomes AXIS_Y1. AXIS_X passes this test, but a CartesianCurveDetails built with it changes it
  // to AXIS_Y1.
  if (axis < AXIS_X || axis > AXIS_Y4) axis = AXIS_Y1;
  m_data.AddCurve(curve, static_cast<CartesianAxisType>(axis));
  Invalidate();
}

void CartesianCurveGroup::AdjustAxisRange(double& currentMin, double& currentMax) {
  if (!CartesianAxisDrawUtil::IsConstellationPlot(m_pDoc)) return;
  // For data from -1 to 1 the span is 2 and the margin 0.1, so the axis runs from -1.1 to 1.1.
  const double margin = kConstellationMargin * (currentMax - currentMin);
  // Written as a negated comparison so that a NaN margin is caught along with an empty or reversed
  // range. The finite tests cover overflow: with ends near the largest doubles of either sign the
  // span becomes infinite, and the range is then left as it was.
  if (!(margin > 0.0) || !std::isfinite(currentMin - margin) || !std::isfinite(currentMax + margin))
    return;
  currentMin -= margin;
  currentMax += margin;
}

bool CartesianCurveGroup::ShowsComplexParts() const {
  return CartesianAxisDrawUtil::IsConstellationPlot(m_pDoc);
}

void CartesianCurveGroup::AdjustAxisDetails(CartesianAxisDetails& details) {
  // Only an X axis that still has no name is touched, so a name already given wins over the
  // sweep's.
  if (details.m_axisType != AXIS_X || !details.m_name.IsEmpty() || m_pDoc == nullptr ||
      !CartesianAxisDrawUtil::IsConstellationPlot(m_pDoc))
    return;
  for (const auto& [id, det] : m_data.GetCurveDetailsMap()) {
    const ICurveDataSource* source = det.m_pCurve ? det.m_pCurve->GetCurveDataSource() : nullptr;
    if (source == nullptr) continue;
    // The first curve in the map's order whose sweep has a name decides, even if later curves have
    // another sweep. If none has one, the name stays empty.
    details.m_name = m_pDoc->GetPrimarySweepName(source->GetID());
    if (!details.m_name.IsEmpty()) return;
  }
}

int CartesianCurveGroup::GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
  // The list is replaced, not appended to. The pointers in it are not owned by the caller and are
  // only good while the curves exist.
  out.clear();
  for (const auto& [id, det] : m_data.GetCurveDetailsMap()) out.push_back(det.m_pCurve);
  return static_cast<int>(out.size());
}

int CartesianCurveGroup::GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) {
  out.clear();
  for (const auto& [id, det] : m_data.GetCurveDetailsMap()) out.push_back(det.m_pCurve);
  return static_cast<int>(out.size());
}

ICurveDrawing* CartesianCurveGroup::GetCurveDrawing(long drawingID) const {
  return m_data.GetCurve(drawingID);
}

// Looks the curve up by the id of its data source, whereas GetCurveDrawing takes the id of the
// drawing. The two are different keys and must not be exchanged.
ICurveDrawing* CartesianCurveGroup::GetCurveDrawingForSource(long sourceID) const {
  return m_data.FindCurveBySource(sourceID);
}

bool CartesianCurveGroup::IsCurveValid(const ICurveDrawing& curve) const {
  return m_data.IsCurveValid(curve);
}

bool CartesianCurveGroup::IsMarkerValid(const IMarkerDataSource& marker) const {
  // A marker that is attached to no drawing depends on no curve of the group, so nothing here can
  // make it invalid.
  if (!marker.IsAttachedToDrawing()) return true;
  const ICurveDrawing* curve = m_data.FindCurveBySource(marker.GetCurveID());
  // A marker on a curve outside the group is an ordinary case and gives false without a report.
  // Only a marker on one of the group's own curves whose definition differs from m_groupTag
  // reaches KX_FAIL.
  if (curve == nullptr) return false;
  if (marker.GetCurveDefinition() == m_groupTag) return IsCurveValid(*curve);
  return KX_FAIL("A marker of another curve definition is on this group's curve");
}

int CartesianCurveGroup::GetCurveYAxis(const ICurveDrawing& curve) const {
  return m_data.GetCurveYAxis(curve);
}

bool CartesianCurveGroup::GetCurveData(long drawingID, CartesianCurveAggregate& out) const {
  return m_data.GetCurveAggregate(drawingID, out);
}

bool CartesianCurveGroup::GetCurveDataForSource(long sourceID, CartesianCurveAggregate& out) const {
  // Goes from the source to its drawing first, because the aggregates are looked up by drawing id.
  // Without such a curve the result is false and out is left untouched.
  const ICurveDrawing* curve = m_data.FindCurveBySource(sourceID);
  return curve != nullptr && m_data.GetCurveAggregate(curve->GetDrawingID(), out);
}

Units::FullUnitType CartesianCurveGroup::GetCurveUnits(const ICurveDrawing* curve) const {
  if (curve == nullptr) return Units::knone;
  // Asks m_data directly rather than the group's GetAxisDetails, which asserts valid aggregates.
  // The unit can therefore be read while the group awaits synchronisation, and is then that of the
  // record as it stands.
  const CartesianAxisDetails* det = m_data.GetAxisDetails(m_data.GetCurveYAxis(*curve));
  return det != nullptr ? det->m_dataFut : Units::knone;
}

// With three curves on AXIS_Y1 and one on AXIS_Y3 the result is 2 and severalOnOne is true. The X
// axis is not counted.
int CartesianCurveGroup::GetNumUsedYAxes(bool& severalOnOne) const {
  severalOnOne = false;
  int used = 0;
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    const int n = m_data.GetNumCurvesOnAxis(static_cast<CartesianAxisType>(axis));
    if (n > 0) ++used;
    if (n > 1) severalOnOne = true;
  }
  return used;
}

AString CartesianCurveGroup::GetCurveAxisName(const ICurveDataSource& source) const {
  const ICurveDrawing* curve = m_data.FindCurveBySource(source.GetID());
  // A source without a curve here, like a curve whose axis has no record, gives an empty name
  // rather than a report.
  if (curve == nullptr) return AString();
  const CartesianAxisDetails* det = m_data.GetAxisDetails(m_data.GetCurveYAxis(*curve));
  return det != nullptr ? det->m_name : AString();
}

// --- Probe, sub-view and windows

const CurveProbe* CartesianCurveGroup::GetCurveProbe() const {
  KX_ASSERT(m_pProbe);
  return m_pProbe.get();
}

CurveProbe* CartesianCurveGroup::GetCurveProbeForEdit() {
  KX_ASSERT(m_pProbe);
  return m_pProbe.get();
}

void CartesianCurveGroup::InitializeSubViewController(IPlotSubViewRenderController& controller) {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  // A derived group's GetFitAllWindow may fail after writing some of the values, so all four are
  // set again. This class's own version always succeeds with the unit square.
  if (!GetFitAllWindow(x0, x1, y0, y1)) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  controller.SetFitAllCameraSettings(x0, x1, y0, y1, true);
}

bool CartesianCurveGroup::GetFitAllWindow(float& x0, float& x1, float& y0, float& y1) const {
  x0 = 0.0f;
  x1 = 1.0f;
  y0 = 0.0f;
  y1 = 1.0f;
  return true;
}

bool CartesianCurveGroup::UpdateForDisplayType(IVelmarCommand* command) {
  // The plain group reads the change record and leaves everything as it is.
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  (void)GetPlotVelmarCommandInfo(command, owner);
  return false;
}

// --- Visual scaling

const ICurveVisualYScalingContext* CartesianCurveGroup::GetVisualYScalingContext() const {
  // Hands out the address of the record inside m_data, not a copy, so the pointer must not be kept
  // longer than the group.
  return &m_data.GetVisualScaling();
}

// --- Value service

const CartesianAxisDetails* CartesianCurveGroup::GetAxisDetails(CartesianAxisType axis) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return m_data.GetAxisDetails(axis);
}

const CartesianAxisDetails* CartesianCurveGroup::GetShownAxisDetails(CartesianAxisType axis) const {
  return m_data.GetAxisDetails(axis);
}

namespace {

// The group's value-service answer of one conversion of the group's transform: 0 (reported)
// where it fails.
double Converted(const CartesianCurveGroup& group,
                 double (CartesianDataTransform::*convert)(double, int, int&) const,
                 CartesianAxisType axis, double value) {
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  // The member pointer lets four conversions share one way of handling errors. The transform is
  // made afresh from the group for each call, so none is kept across a synchronisation that
  // changes the axes.
  const double v = (CartesianDataTransform(group).*convert)(value, axis, err);
  if (err == CartesianDataTransform::NO_TRANSFORM_ERROR) return v;
  KX_FAIL("The axis cannot convert the value");
  // Zero can also be a true result. A caller that has to tell the two apart must use
  // CartesianDataTransform itself and read its error code.
  return 0.0;
}

}  // namespace

double CartesianCurveGroup::NormalizedToSI(CartesianAxisType axis, double n) const {
  // Only the aggregates are asserted here and in the conversions below, not the curve build:
  // converting a value needs the axis records, so it may be done while curves still wait to be
  // built.
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return Converted(*this, &CartesianDataTransform::NormalizedToSI, axis, n);
}

double CartesianCurveGroup::NormalizedToAxis(CartesianAxisType axis, double n) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return Converted(*this, &CartesianDataTransform::NormalizedToAxis, axis, n);
}

double CartesianCurveGroup::SIToNormalized(CartesianAxisType axis, double si) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return Converted(*this, &CartesianDataTransform::SIToNormalized, axis, si);
}

double CartesianCurveGroup::AxisToNormalized(CartesianAxisType axis, double value) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return Converted(*this, &CartesianDataTransform::AxisToNormalized, axis, value);
}

int CartesianCurveGroup::CollectXValues(std::set<double>& out) const {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  return m_data.CollectXValues(out);
}

// --- Host axis settings

void CartesianCurveGroup::SetAxisTitle(CartesianAxisType axis, const AString& title, bool) {
  if (!IsAxis(axis)) return;
  // The title is only stored as an override in the group's data. The flag is not used, and the
  // validity stays as it is.
  m_data.SetAxisNameOverride(axis, title);
}

void CartesianCurveGroup::SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale,
                                       bool apply) {
  const LineAxisRenderAttribute* current = GetAxisAttribute(axis);
  // The attribute is read first and opened for editing only if the scale differs, so setting the
  // same scale again neither touches the document's attribute nor causes a rebuild.
  if (current == nullptr || current->GetAxisScale() == scale) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!KX_ASSERT(pLARA)) return;
  pLARA->SetAxisScale(scale);
  if (apply)
    Resync(false, 0);
  else
    Invalidate();
}

// The axes' labels are formatted when the group is synchronised: a format changed after the data
// came is applied now (or at the next synchronisation), or the labels would keep the old one until
// the data changed while the plot saved the new one.
void CartesianCurveGroup::AfterAxisFormatChange(bool apply) {
  if (apply)
    Resync(false, 0);
  else
    Invalidate();
}

void CartesianCurveGroup::SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format,
                                              bool apply) {
  // Without a source there is no id to find the attribute by. Leaving here keeps that ordinary
  // case apart from the assertion below, which reports a source whose attribute cannot be edited.
  if (GetAxisSource(axis) == nullptr) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!KX_ASSERT(pLARA)) return;
  pLARA->SetManualNumberFormat(format);
  AfterAxisFormatChange(apply);
}

void CartesianCurveGroup::SetAxisAutoUnits(CartesianAxisType axis, bool apply) {
  if (GetAxisSource(axis) == nullptr) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!KX_ASSERT(pLARA)) return;
  // The mode belongs to the attribute, while a unit from SetAxisUnits is an override in the
  // group's data, which this method does not touch.
  pLARA->SetAutoUnitsMode(true);
  AfterAxisFormatChange(apply);
}

void CartesianCurveGroup::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                       bool apply) {
  // The axis number is enough here: the override lives in m_data, not in an attribute, so a unit
  // can be set before CreateStockSources has run.
  if (!IsAxis(axis)) return;
  m_data.SetAxisUnitOverride(axis, unit);
  // Applied whole when asked: a format set just before without applying left the curves to be
  // built again, and the paint that follows must not find them stale.
  if (apply)
    Resync(false, 0);
  else
    Invalidate();
}

void CartesianCurveGroup::SetAxisNumberFormatFields(CartesianAxisType axis, int width,
                                                    int precision, bool apply) {
  if (GetAxisSource(axis) == nullptr) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!KX_ASSERT(pLARA)) return;
  pLARA->SetManualNumberFormatFields(width, precision);
  AfterAxisFormatChange(apply);
}

void CartesianCurveGroup::SetAxisAutoRange(CartesianAxisType axis, bool apply) {
  if (GetAxisSource(axis) == nullptr) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(axis);
  if (!KX_ASSERT(pLARA)) return;
  pLARA->SetAutoRangeMode(true);
  // As a manual range: taken at once when asked, so that the paint that follows reads the
  // axes of the new range (an eye's full waveform has no other refresh to wait for).
  if (apply)
    Resync(false, 0);
  else
    Invalidate();
}

void CartesianCurveGroup::SetAxisRange(CartesianAxisType axis, double min, double max, bool apply) {
  if (!IsAxis(axis)) return;
  // A range the axis cannot draw is refused with its message; the axis keeps its range.
  const LineAxisRenderAttribute* attribute = GetAxisAttribute(axis);
  // An axis without an attribute is judged as a linear one.
  const bool log = attribute != nullptr && attribute->GetAxisScale() == AXIS_LOGARTHMIC;
  // Zero means that the range can be used; another value says what is wrong and picks the message.
  // Without a document the range is refused all the same, but no message is given. This stands
  // before the override is written, so a refused range leaves no trace.
  if (const int problem = PlotUtils::AxisRangeProblem(min, false, max, false, log)) {
    if (m_pDoc != nullptr) PlotUtils::RefuseAxisRange(*m_pDoc, axis, problem);
    return;
  }
  m_data.SetAxisRangeOverride(axis, min, max);
  // Applied at once when asked, so that the refresh that follows draws the new range rather
  // than reading stale axes.
  if (apply)
    Resync(false, 0);
  else
    Invalidate();
}

bool CartesianCurveGroup::GetAxisRange(CartesianAxisType axis, double& min, double& max) const {
  if (!IsAxis(axis)) return false;
  const CartesianAxisOverride& given = m_data.GetAxisOverride(axis);
  // Answers only for a range given through SetAxisRange. On an axis without one the result is
  // false and min and max keep the caller's values; the automatic range is not reported here.
  if (!given.m_hasRange) return false;
  min = given.m_rangeMin;
  max = given.m_rangeMax;
  return true;
}

void CartesianCurveGroup::SetXAxisViewWindow(EViewWindowMode mode, double width) {
  if (GetAxisSource(AXIS_X) == nullptr) return;
  LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(AXIS_X);
  if (!KX_ASSERT(pLARA)) return;
  // Mode 0 needs no width, so it is taken without a check and leaves the stored width as it was.
  if (static_cast<int>(mode) == 0) {
    pLARA->SetViewWindowMode(mode);
    return;
  }
  // A width the axis cannot show is refused with its message, not taken to draw nothing.
  // A group without curves has no data to judge the width by yet: it is judged when shown.
  const CartesianAxisDetails* details = GetNumCurves() > 0 ? GetAxisDetails(AXIS_X) : nullptr;
  // Both settings are written only after the width has passed, so a refusal keeps the earlier mode
  // and width together. For a group with curves, the details come from GetAxisDetails, which
  // asserts valid aggregates: a change made without applying has to be synchronised before this
  // call.
  if (!CartesianViewWindowPolicy::TakeWindowWidth(mode, width, details, nullptr)) return;
  pLARA->SetViewWindowMode(mode);
  pLARA->SetViewWindowWidth(width);
}

// The host sends division counts with every range (SetAxisRescaleInfo); a Cartesian group
// places its ticks at nice values inside the range, so the counts are not used. An ordinary
// request, not a fault.
void CartesianCurveGroup::SetAxisDivisions(CartesianAxisType, long, long) {}

// --- X-markers

void CartesianCurveGroup::MoveXMarker(int, double, int) { KX_ASSERT(m_validity.IsValid()); }

void CartesianCurveGroup::DrawXMarkerIntersections(IDraw3DDevice* device,
                                                   const std::list<const IPlotDrawing*>& xMarkers,
                                                   IPlotRefreshContext* view, Plot2DProbe* probe,
                                                   int) {
  // Asserts both flags, where the conversions ask for the aggregates alone, so the curves must
  // have been built since the last change. The marker operation is made for this one call and
  // keeps no state between paints.
  KX_ASSERT(m_validity.IsValid());
  CartesianCurveGroupMarkerOp(*this).DrawXMarkerIntersections(device, xMarkers, view, probe);
}

long CartesianCurveGroup::GetSubViewIDOfCurve(long drawingID) const {
  // Every curve of the group lies in the same sub-view, so belonging to the group settles the
  // answer. The invalid id tells the caller that the curve is not in this group.
  return m_data.GetCurve(drawingID) != nullptr ? m_subViewID : id::invalidID;
}
