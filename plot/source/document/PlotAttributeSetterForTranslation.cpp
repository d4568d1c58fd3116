/*
 * Reads and writes the display attributes of a plot, its curves and its axes for callers that know
 * curve numbers and axis types but not source IDs. Each curve or axis pair turns that address into
 * a source ID and passes it to the Get or Set template, which deals with the attribute manager.
 * Attributes are copied both ways, so a caller does not hold the manager's own object. False means
 * that nothing was read or stored.
 */
#include "plot/PlotAttributeSetterForTranslation.h"

#include <typeinfo>

#include "datamodel/PlotItemNames.h"
#include "datamodel/PlotMessagePoster.h"
#include "document/PlotBlockIOUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotRenderAttribute.h"
#include "stacked/BodeStackNames.h"

namespace {

// Rectangular and Nyquist axis operations take any axis.
bool AnyAxis(CartesianAxisType) { return true; }

// The Bode Y-axis operations address Y axes only.
bool IsBodeYAxis(CartesianAxisType axis) {
  // The assertion is used for its value: given AXIS_X it yields false, and the && in the callers
  // then stops before an ID is looked up.
  return KX_ASSERT(axis != AXIS_X && "A Bode Y-axis operation is given a Y axis");
}

// A translated setting refused because the item's own is of another kind; arguments: the saved
// name of the item's setting, that of the one given, the item's id.
constexpr int kSettingOfAnotherKind = 45173;

}  // namespace

IPlotAttributeSetterForTranslation::~IPlotAttributeSetterForTranslation() = default;

PlotAttributeSetterForTranslation::PlotAttributeSetterForTranslation(
    PlotDisplayDataManager& dataMgr, PlotAttributeManager& attrMgr)
    : m_dataMgr(dataMgr), m_attrMgr(attrMgr) {}

// A copy works on the same data manager and attribute manager, since both members are references;
// they must outlive the copy too.
PlotAttributeSetterForTranslation::PlotAttributeSetterForTranslation(
    const PlotAttributeSetterForTranslation& other)
    : IPlotAttributeSetterForTranslation(other),
      m_dataMgr(other.m_dataMgr),
      m_attrMgr(other.m_attrMgr) {}

PlotAttributeSetterForTranslation::~PlotAttributeSetterForTranslation() = default;

// An empty stack name gives the plain axis name, the form the Cartesian and Nyquist pairs use.
// Otherwise the two are joined by an underscore: stack "Stack2" and an item named "X" would give
// "Stack2_X".
AString PlotAttributeSetterForTranslation::AxisStockName(const AString& stackName,
                                                         CartesianAxisType axis) {
  const AString item = GetCartesianItemName(axis);
  return stackName.IsEmpty() ? item : stackName + L"_" + item;
}

// The lookup can add a curve to the plot although this method is const, so a caller that needs the
// earlier curve count must take it first.
long PlotAttributeSetterForTranslation::CurveID(long traceID, unsigned int curveID,
                                                long subID) const {
  return m_dataMgr.GetCurveDataSourceID(traceID, static_cast<long>(curveID), subID);
}

// The Get and Set of a pair reach the same attribute because both build the same stock name here.
long PlotAttributeSetterForTranslation::AxisID(const AString& stackName,
                                               CartesianAxisType axis) const {
  return m_dataMgr.GetIDForStockSource(AxisStockName(stackName, axis));
}

// Built anew on each call from the stack that holds the X axis at that moment; stack ID 2 gives
// "Stack2".
AString PlotAttributeSetterForTranslation::DigitalStackName() const {
  return AString::Format(L"Stack%d", static_cast<int>(m_dataMgr.GetXAxisStackID()));
}

// Fills the attribute from the first place that has one: the item's explicit setting, then the
// user default, then whatever the manager resolves for the ID. On false the caller's object keeps
// the values it had.
template <class T>
bool PlotAttributeSetterForTranslation::Get(T& attribute, long id, long userDefaultIndex) const {
  T* pAttr = nullptr;
  if (m_attrMgr.GetExplicitDocAttrib(&pAttr, id)) {
    if (!KX_ASSERT(pAttr && "an explicit attribute the manager reports is there")) return false;
    attribute = *pAttr;
    return true;
  }
  const T* userDefault = nullptr;
  // A user default reported without a pointer is passed over and the search goes on, whereas the
  // steps before and after assert on a null pointer and give up.
  if (m_attrMgr.GetUserDefaultAttrib(&userDefault, userDefaultIndex) && userDefault) {
    attribute = *userDefault;
    return true;
  }
  const T* resolved = nullptr;
  if (!m_attrMgr.GetDocAttrib(&resolved, id)) return false;
  if (!KX_ASSERT(resolved && "pAttr")) return false;
  attribute = *resolved;
  return true;
}

// Stores a copy of the attribute for the ID. An invalid attribute is refused without a message,
// one of another kind with a message, and in both cases the existing setting stays.
template <class T>
bool PlotAttributeSetterForTranslation::Set(const T& attribute, long id) {
  if (!attribute.IsValid()) return false;
  // An item whose setting is of a kind of its own (a contour graph's lines) keeps it: a setting
  // of the plain kind would take its place and lose what only that kind holds.
  T* existing = nullptr;
  // The run-time types are compared, not T, so a derived kind stored where a plain one is given
  // counts as different. The null test has to come before typeid, which throws on a dereferenced
  // null pointer of polymorphic type.
  if (m_attrMgr.GetExplicitDocAttrib(&existing, id) && existing &&
      typeid(*existing) != typeid(attribute)) {
    PlotUtils::PostMessage(
        1, kSettingOfAnotherKind, -1,
        {existing->GetItemName(), attribute.GetItemName(), AString::Format(L"%ld", id)},
        m_dataMgr.GetIPlotOwner());
    return false;
  }
  // The manager gets a clone, so later changes to the caller's object do not reach the plot.
  m_attrMgr.SetDocAttrib(attribute.CloneAttribute(), id);
  return true;
}

// The plot's own attribute belongs to no single curve or axis, so id::invalidID serves as both its
// ID and its user default index.
bool PlotAttributeSetterForTranslation::GetPlotRenderAttribute(
    PlotRenderAttribute& attribute) const {
  return Get(attribute, id::invalidID, id::invalidID);
}

bool PlotAttributeSetterForTranslation::SetPlotRenderAttribute(
    const PlotRenderAttribute& attribute) {
  return Set(attribute, id::invalidID);
}

// A curve attribute is addressed by its curve's source id; its user default is the one after
// every curve the plot counts before the id is looked up (a new id adds a curve).

bool PlotAttributeSetterForTranslation::GetCurveRenderAttribute(CurveRenderAttribute& attribute,
                                                                long traceID, unsigned int curveID,
                                                                long subID) const {
  // With 3 curves counted and a new one addressed, the index is 3, although the lookup below may
  // raise the count to 4.
  const long userDefaultIndex = m_dataMgr.GetTotalNumCurves();
  return Get(attribute, CurveID(traceID, curveID, subID), userDefaultIndex);
}
bool PlotAttributeSetterForTranslation::SetCurveRenderAttribute(
    const CurveRenderAttribute& attribute, long traceID, unsigned int curveID, long subID) {
  // The ID is looked up before Set examines the attribute, so a new curve can be added even when
  // the attribute is then refused.
  return Set(attribute, CurveID(traceID, curveID, subID));
}

bool PlotAttributeSetterForTranslation::GetCurveCartesianAttribute(
    CurveCartesianAttribute& attribute, long traceID, unsigned int curveID, long subID) const {
  const long userDefaultIndex = m_dataMgr.GetTotalNumCurves();
  return Get(attribute, CurveID(traceID, curveID, subID), userDefaultIndex);
}
bool PlotAttributeSetterForTranslation::SetCurveCartesianAttribute(
    const CurveCartesianAttribute& attribute, long traceID, unsigned int curveID, long subID) {
  return Set(attribute, CurveID(traceID, curveID, subID));
}

bool PlotAttributeSetterForTranslation::GetCurveDigitalAttribute(CurveDigitalAttribute& attribute,
                                                                 long traceID, unsigned int curveID,
                                                                 long subID) const {
  // Taken in a statement of its own because C++ does not fix the order in which the arguments of
  // the Get call are evaluated.
  const long userDefaultIndex = m_dataMgr.GetTotalNumCurves();
  return Get(attribute, CurveID(traceID, curveID, subID), userDefaultIndex);
}
bool PlotAttributeSetterForTranslation::SetCurveDigitalAttribute(
    const CurveDigitalAttribute& attribute, long traceID, unsigned int curveID, long subID) {
  return Set(attribute, CurveID(traceID, curveID, subID));
}

// An axis attribute is addressed by the stock source of its stack and axis, its user default by
// the axis. The pairs that take an axis first ask whether they accept it.

bool PlotAttributeSetterForTranslation::GetCartesianLineAxisRenderAttribute(
    LineAxisRenderAttribute& attribute, CartesianAxisType axis) const {
  // The axis value does two jobs here: it forms the stock name behind the ID and is itself the
  // user default index.
  return AnyAxis(axis) && Get(attribute, AxisID(AString(), axis), axis);
}
bool PlotAttributeSetterForTranslation::SetCartesianLineAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute, CartesianAxisType axis) {
  return AnyAxis(axis) && Set(attribute, AxisID(AString(), axis));
}

bool PlotAttributeSetterForTranslation::GetBodeMagPlotYAxisRenderAttribute(
    LineAxisRenderAttribute& attribute, CartesianAxisType axis) const {
  // Magnitude and phase axes are kept apart by their stack names alone. The user default index is
  // just the axis, so both pairs fall back to the same user default.
  return IsBodeYAxis(axis) && Get(attribute, AxisID(GetBodeMagYAxisStackName(), axis), axis);
}
bool PlotAttributeSetterForTranslation::SetBodeMagPlotYAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute, CartesianAxisType axis) {
  return IsBodeYAxis(axis) && Set(attribute, AxisID(GetBodeMagYAxisStackName(), axis));
}

bool PlotAttributeSetterForTranslation::GetBodePhasePlotYAxisRenderAttribute(
    LineAxisRenderAttribute& attribute, CartesianAxisType axis) const {
  return IsBodeYAxis(axis) && Get(attribute, AxisID(GetBodePhaseYAxisStackName(), axis), axis);
}
bool PlotAttributeSetterForTranslation::SetBodePhasePlotYAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute, CartesianAxisType axis) {
  // False can mean an X axis, an invalid attribute or an existing setting of another kind; Set
  // posts its message only for the last.
  return IsBodeYAxis(axis) && Set(attribute, AxisID(GetBodePhaseYAxisStackName(), axis));
}

bool PlotAttributeSetterForTranslation::GetNyquistAxisRenderAttribute(
    LineAxisRenderAttribute& attribute, CartesianAxisType axis) const {
  // Uses the same plain stock names as the Cartesian pair, so within one plot both pairs reach the
  // same axis attributes.
  return AnyAxis(axis) && Get(attribute, AxisID(AString(), axis), axis);
}
bool PlotAttributeSetterForTranslation::SetNyquistAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute, CartesianAxisType axis) {
  return AnyAxis(axis) && Set(attribute, AxisID(AString(), axis));
}

// The X axis of a stack, which the pair names without taking an axis.

bool PlotAttributeSetterForTranslation::GetDigitalXAxisRenderAttribute(
    LineAxisRenderAttribute& attribute) const {
  // Since the stack name is worked out at the time of the call, a Get and a later Set address the
  // same axis only while the X axis stays in the same stack.
  return Get(attribute, AxisID(DigitalStackName(), AXIS_X), AXIS_X);
}
bool PlotAttributeSetterForTranslation::SetDigitalXAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute) {
  return Set(attribute, AxisID(DigitalStackName(), AXIS_X));
}

bool PlotAttributeSetterForTranslation::GetBodeXAxisRenderAttribute(
    LineAxisRenderAttribute& attribute) const {
  // AXIS_X is fixed here, so there is no axis to refuse, and the stack name is not taken from the
  // data manager as it is for the digital pair.
  return Get(attribute, AxisID(GetBodeXAxisStackName(), AXIS_X), AXIS_X);
}
bool PlotAttributeSetterForTranslation::SetBodeXAxisRenderAttribute(
    const LineAxisRenderAttribute& attribute) {
  return Set(attribute, AxisID(GetBodeXAxisStackName(), AXIS_X));
}
