/*
 * Supplies the curves, axes and grid of one half of a Bode plot, the gain or the phase, as chosen
 * by a flag at construction. The document's gain setting is read afresh at each use: it decides
 * the curve component, the Y axis unit and the default title, and Synchronize repeats the choice
 * when a command changes it. The two halves meet through the mediator, from which the gain group
 * gets the phase group's X axis attribute and layout sub-view. The phase group's X axis must
 * therefore exist before the gain group's is created.
 */
#include "stacked/BodeCurveGroup.h"

#include <algorithm>

#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/BaseCurveBuilder.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Units.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeStackNames.h"
#include "stacked/BodeSubplotTag.h"

namespace {
// The component codes of the curve builder.
constexpr int kComponentMagnitude = 2;
constexpr int kComponentContinuousAngle = 4;
constexpr int kComponentDecibel = 5;
}  // namespace

BodeCurveGroup::BodeCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, bool magnitude,
                               BodeCurveMediator* mediator, IViewSubViewProvider* subViewOwner,
                               long subViewID)
    : CartesianCurveGroup(manager, doc, subViewOwner, subViewID,
                          magnitude ? kMagnitudeKind : kPhaseKind,
                          magnitude ? GetBodeMagYAxisStackName() : GetBodePhaseYAxisStackName()),
      m_bMagnitude(magnitude),
      m_pMediator(mediator) {
  // Clearing first leaves the builder with just these two kinds, whatever the base constructor set
  // up.
  GetCurveBuilder().ClearColumnKinds();
  GetCurveBuilder().AddColumnKind(1);
  GetCurveBuilder().AddColumnKind(2);
  ChooseYComponent();
}

BodeCurveGroup::~BodeCurveGroup() = default;

// Decibels are the fallback: without a document or a stored setting the answer is true.
bool BodeCurveGroup::IsGainInDB(const IPlotDoc* doc) {
  const BodeDisplayTypeAttribute* setting = nullptr;
  if (doc == nullptr || !doc->GetDocAttribServer().GetAttrib(&setting, -1) || setting == nullptr)
    return true;
  return setting->GetShowGainInDB();
}

// Phase ignores the gain setting and uses component 4; gain uses 5 in decibels and 2 otherwise.
// The plain branch must clear the unit overrides, or a switch away from decibels would leave the
// axes in dB.
void BodeCurveGroup::ChooseYComponent() {
  int component = kComponentContinuousAngle;
  if (m_bMagnitude) {
    const bool inDB = IsGainInDB(m_pDoc);
    component = inDB ? kComponentDecibel : kComponentMagnitude;
    // A gain in decibels is a ratio (to 1 in the trace's SI unit): its axis, read-outs and
    // characteristics are in dB, never scaled by the trace's unit; a plain gain is in it.
    for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
      const auto y = static_cast<CartesianAxisType>(axis);
      if (inDB)
        m_data.SetAxisUnitOverride(y, Units::kDecibel);
      else
        m_data.ClearAxisUnitOverride(y);
    }
  }
  GetCurveBuilder().SetComponentSources({0, 0}, {component, 1});
}

int BodeCurveGroup::RoleTag() const {
  return m_bMagnitude ? BodeSubplotTag::kMagnitude : BodeSubplotTag::kPhase;
}

bool BodeCurveGroup::Synchronize(IVelmarCommand* command) {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  // A null owner gives a null record, so the owner is dereferenced only when both exist.
  if (!m_bMagnitude || record == nullptr ||
      (record->GetOwnerChangeFlags(owner->GetID()).to_ulong() & kGainInDBChangedFlag) == 0)
    return CartesianCurveGroup::Synchronize(command);
  UpdateKind kind = GetUpdateKind(command);
  // Raises the update to level 3 at least: 1 becomes 3, while 5 stays 5.
  kind.second = std::max(kind.second, 3);
  // Must precede the update, so that the curves are rebuilt from the new component.
  ChooseYComponent();
  bool curveRefreshed = false;
  ApplyUpdateKind(kind, command, curveRefreshed);
  return curveRefreshed;
}

AString BodeCurveGroup::GetAxisTitleDefault(CartesianAxisType axis) const {
  if (axis != AXIS_Y1) return CartesianCurveGroup::GetAxisTitleDefault(axis);
  if (!m_bMagnitude) return L"Phase";
  return IsGainInDB(m_pDoc) ? L"Gain [dB]" : L"Gain";
}

// The X axis shows under the phase alone, whether or not there are curves.
bool BodeCurveGroup::ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const {
  if (axis == AXIS_X) return !m_bMagnitude;
  return CartesianCurveGroup::ShouldDisplay(axis, axisHasCurves, groupHasCurves);
}

// Places the gain's X axis in the phase's sub-view; without a mediator or phase group it falls
// back to its own.
long BodeCurveGroup::GetAxisLayoutSubViewID(CartesianAxisType axis) const {
  const BodeCurveGroup* phase = axis == AXIS_X && m_bMagnitude && m_pMediator != nullptr
                                    ? m_pMediator->GetPhaseGroup()
                                    : nullptr;
  return phase != nullptr ? phase->GetSubViewID() : GetSubViewID();
}

void BodeCurveGroup::OnGridSourceCreated(CartesianGridDataSource* source,
                                         CartesianGridDescAttribute*, IPlotDoc* doc, bool) {
  if (source != nullptr && doc != nullptr) BodeSubplotTag::Tag(*doc, source->GetID(), RoleTag());
}

void BodeCurveGroup::OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                                         LineAxisRenderAttribute* attribute, bool created) {
  if (source == nullptr || doc == nullptr) return;
  BodeSubplotTag::Tag(*doc, source->GetID(), RoleTag());
  const CartesianAxisType axis = source->GetAxisType();
  // A new Bode plot starts on a logarithmic frequency axis; a restored one keeps its scale.
  if (created && axis == AXIS_X && attribute != nullptr) attribute->SetAxisScale(AXIS_LOGARTHMIC);
  if (axis == AXIS_X && m_bMagnitude) {
    const BodeCurveGroup* phase = m_pMediator != nullptr ? m_pMediator->GetPhaseGroup() : nullptr;
    const LineAxisRenderAttribute* pAxisGrpXLARA =
        phase != nullptr ? phase->GetAxisAttribute(AXIS_X) : nullptr;
    // Leaving here keeps the gain axis tagged but with its own attribute.
    if (!KX_ASSERT(pAxisGrpXLARA && "pAxisGrpXLARA")) return;
    // The magnitude's X axis is the phase's: a saved one that differs is damage, and is said.
    if (!created && attribute != nullptr) PostSavedObjectReplaced(*attribute, *pAxisGrpXLARA);
    // Stores a copy under the gain axis's ID, replacing its former attribute, including a
    // logarithmic scale just set above.
    doc->GetDocAttribServer().SetAttrib(pAxisGrpXLARA->CloneAttribute(), source->GetID());
  }
  // Applies to restored axes as well as new ones.
  if (axis == AXIS_Y1 && !m_bMagnitude) SetAxisUnits(AXIS_Y1, Units::kDegree, false);
}
