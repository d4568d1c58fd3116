#include "plot/CCartesianAxisProperty.h"

#include "plot/ICurveGroupMember.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"

namespace {
const ICurveGroup* GroupOfDrawing(const IPlotDrawing* drawing) {
  const auto* member = dynamic_cast<const ICurveGroupMember*>(drawing);
  return member != nullptr ? member->GetCurveGroup() : nullptr;
}
}  // namespace

CCartesianAxisProperty::CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* axisDrawing,
                                               bool showInfinityRows, bool showScalingMenu)
    : CCartesianAxisProperty(doc, source, axisDrawing, false, showInfinityRows, showScalingMenu) {}

CCartesianAxisProperty::CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* axisDrawing, bool isXAxis,
                                               bool showInfinityRows, bool showScalingMenu)
    : m_pDoc(doc),
      m_pAxisDataSource(source),
      m_pDrawing(axisDrawing),
      m_pCurveGroup(GroupOfDrawing(axisDrawing)),
      m_isXAxis(isXAxis),
      m_showInfinityRows(showInfinityRows),
      m_showScalingMenu(showScalingMenu),
      m_windowWidthRowName(L"Window width") {}

CCartesianAxisProperty::~CCartesianAxisProperty() = default;

AString CCartesianAxisProperty::GetDisplayName() const {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetPlotOwner() : nullptr;
  const IPlotDataSource* source = m_pDrawing != nullptr ? m_pDrawing->GetDataSource() : nullptr;
  AString name = owner != nullptr ? owner->GetOwnerName() : AString();
  name += L":";
  if (source != nullptr) name += source->GetName();
  return name;
}

int CCartesianAxisProperty::AppendPropServerInfo(PropServerTabs& servers) {
  return static_cast<int>(servers.size());
}
