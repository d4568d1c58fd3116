#include "cartesian/BaseCartesianGroupLayoutManager.h"

BaseCartesianGroupLayoutManager::BaseCartesianGroupLayoutManager(IPlotDoc& doc,
                                                                 IPlotRefreshContext& context,
                                                                 long groupID, long thumbAreaID)
    : BaseLayoutManager(&doc, &context), m_context(context), m_layoutData(groupID, thumbAreaID) {}

BaseCartesianGroupLayoutManager::~BaseCartesianGroupLayoutManager() = default;

void BaseCartesianGroupLayoutManager::OnInvalidate() {
  m_bLayoutDataInitialized = false;
  ResetKindLayout();
}

bool BaseCartesianGroupLayoutManager::IsKindLayoutValid() const {
  return m_bLayoutDataInitialized && m_bCurveDepLayoutDataInitialized;
}

void BaseCartesianGroupLayoutManager::OnLayoutValid() {
  m_bLayoutDataInitialized = true;
  m_bCurveDepLayoutDataInitialized = true;
}
