#include "contour/CContourDisplayTypeManager.h"

namespace {

constexpr int kCartesianContourPlot = 7;
constexpr int kCartesianCoordinates = 0;
constexpr int kSmithCoordinates = 2;

}  // namespace

CContourDisplayTypeManager::CContourDisplayTypeManager(IPlotDoc& doc, int plotType)
    : BaseDisplayTypeManager(doc), m_nPlotType(plotType) {}

CContourDisplayTypeManager::~CContourDisplayTypeManager() = default;

void CContourDisplayTypeManager::Accept(IDisplayTypeManagerVisitor&) {}

int CContourDisplayTypeManager::GetCoordinateKind() const {
  return m_nPlotType == kCartesianContourPlot ? kCartesianCoordinates : kSmithCoordinates;
}
