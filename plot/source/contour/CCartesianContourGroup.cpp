/*
 * Adapts the Cartesian curve group to contours. The constructor sets up the builder that the group
 * owns and the base also works with; the overrides then adjust the update kind and the default Y
 * title on top of the Cartesian answers.
 */
#include "contour/CCartesianContourGroup.h"

#include <algorithm>
#include <list>

#include "contour/CCartesianContourCurveBuilder.h"
#include "kxpost/column/Column.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotCommandInfoLookup.h"

namespace {

constexpr int kResetUpdateKind = 3;

}  // namespace

CCartesianContourGroup::CCartesianContourGroup(
    BaseDisplayTypeManager* manager, IPlotDoc* doc,
    std::unique_ptr<CCartesianContourCurveBuilder> builder, IViewSubViewProvider* subViewOwner,
    long subViewID)
    : CartesianCurveGroup(manager, doc, *builder, subViewOwner, subViewID, 0, AString()),
      m_pContourBuilder(std::move(builder)) {
  // The base is initialised before the members, so it gets *builder while the pointer is still
  // set; the move afterwards changes the owner, not the object.
  m_pContourBuilder->SetOptionFlag(false);
  m_pContourBuilder->ClearDataReduction();
  m_pContourBuilder->WholeCurveInterpolationOff();
}

CCartesianContourGroup::~CCartesianContourGroup() = default;

void CCartesianContourGroup::CreateStockSources() { CartesianCurveGroup::CreateStockSources(); }

CartesianCurveGroup::UpdateKind CCartesianContourGroup::GetUpdateKind(
    IVelmarCommand* command) const {
  UpdateKind kind = CartesianCurveGroup::GetUpdateKind(command);
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  const IPlotVelmarCommandInfo* face = record;
  // Only the second part of the kind is raised, and max keeps a higher Cartesian answer: 1 becomes
  // 3, while 4 stays 4.
  if (face != nullptr && face->HasContourColorKeyScaleChanged() == 1)
    kind.second = std::max(kind.second, kResetUpdateKind);
  return kind;
}

AString CCartesianContourGroup::GetAxisTitleDefault(CartesianAxisType axis) const {
  if (axis != AXIS_Y1) return CartesianCurveGroup::GetAxisTitleDefault(axis);
  std::list<const ICurveDrawing*> curves;
  GetCurveDrawings(curves);
  AString name;
  for (const ICurveDrawing* curve : curves) {
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    const Column* y = source ? source->GetYColumn() : nullptr;
    // Curves without a Y column or with an unnamed one have no say. Names "f", "" and "f" give the
    // title "f"; "f" and "g" disagree and give an empty title.
    if (y == nullptr || y->GetName().empty()) continue;
    if (!name.empty() && name != y->GetName()) return AString();
    name = y->GetName();
  }
  return name;
}

void* CCartesianContourGroup::GetInterface(const std::type_info& type) {
  if (type == typeid(ICurveGroup*)) return static_cast<ICurveGroup*>(this);
  return nullptr;
}
