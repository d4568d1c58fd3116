#include "plot/CCartesianAxisProperty.h"

#include "plot/BasePlotDrawing.h"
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
    : CPlotPropertyServer(doc, nullptr, DrawingOf(axisDrawing)),
      m_pAxisDataSource(source),
      m_pCurveGroup(GroupOfDrawing(axisDrawing)),
      m_isXAxis(isXAxis),
      m_showInfinityRows(showInfinityRows),
      m_showScalingMenu(showScalingMenu),
      m_windowWidthRowName(L"Window width") {}

CCartesianAxisProperty::~CCartesianAxisProperty() = default;

AString CCartesianAxisProperty::GetDisplayName() const {
  const IPlotDrawing* drawing = GetDrawing();
  const IPlotDataSource* source = drawing ? drawing->GetDataSource() : nullptr;
  AString name = GetOwnerName();
  name += L":";
  if (source) name += source->GetName();
  return name;
}

void CCartesianAxisProperty::GetProps(PropList& list, IDesignEditorInstance* context, int tabType,
                                      bool listAll) {
  if (tabType == kAxisTab || tabType == kScalingTab) ListProps(list, context, listAll);
}

void CCartesianAxisProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}

int CCartesianAxisProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(kAxisTab);
  tabTypes.push_back(kScalingTab);
  return static_cast<int>(tabTypes.size());
}
