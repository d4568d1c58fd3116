#include "contour/CCartesianContourGroup.h"

#include <algorithm>

#include "contour/CCartesianContourCurveBuilder.h"
#include "plot/CPlotVelmarCommandInfo.h"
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
  if (face != nullptr && face->HasContourColorKeyScaleChanged() == 1)
    kind.second = std::max(kind.second, kResetUpdateKind);
  return kind;
}

void* CCartesianContourGroup::GetInterface(const std::type_info& type) {
  if (type == typeid(ICurveGroup*)) return static_cast<ICurveGroup*>(this);
  return nullptr;
}
