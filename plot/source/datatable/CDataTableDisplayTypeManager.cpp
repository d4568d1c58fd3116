#include "datatable/CDataTableDisplayTypeManager.h"

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSourceLinkVisitor.h"
#include "datatable/CDataTableMultiSelectionPolicy.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/DataTablePropertyServers.h"
#include "engine/MediatorDisplayTypeManagerImpl.h"
#include "engine/PlotUtils.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/DataTableComplexFormats.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"

template class MediatorDisplayTypeManager<CDataTableCurveMediator>;

CDataTableDisplayTypeManager::CDataTableDisplayTypeManager(IPlotDoc& doc)
    : MediatorDisplayTypeManager(doc) {
  m_mediator = std::make_unique<CDataTableCurveMediator>(this, &doc);
  m_linkVisitor = std::make_unique<CDataTableDataSourceLinkVisitor>(doc, *this, m_mediator.get());
  m_policy = std::make_unique<CDataTableMultiSelectionPolicy>();
  if (auto make = DataTablePropertyServers::Installed().makeDisplayType)
    m_displayTypeProperty = make(&doc);
}

CDataTableDisplayTypeManager::~CDataTableDisplayTypeManager() {
  // The drawings go first: they show the mediator's stock sources and leave its column list.
  UnlinkAllDataSources();
  m_linkVisitor.reset();
  m_mediator.reset();
  m_policy.reset();
  m_displayTypeProperty.reset();
}

void CDataTableDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitDataTable(*this);
}

bool CDataTableDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  const bool drawings = BaseDisplayTypeManager::BroadcastToDrawings(command);
  const bool mediator = m_mediator && m_mediator->SynchronizeForCommand(command);
  return drawings || mediator;
}

bool CDataTableDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  const bool states = BaseDisplayTypeManager::SynchronizeTraceStates(command);
  const bool mediator = m_mediator && m_mediator->Synchronize(command);
  return states || mediator;
}

bool CDataTableDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return CompareTraceTexts(curveSourceID);
}

void CDataTableDisplayTypeManager::ClearColumnSelection(bool keep) {
  if (m_mediator) m_mediator->ClearColumnSelection(keep);
  GetPlotDoc().RefreshAllViews(false, false);
}

bool CDataTableDisplayTypeManager::CompareTraceTexts(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

const ICurveDrawing* CDataTableDisplayTypeManager::FindCurveDrawing(long id) const {
  return m_mediator ? m_mediator->FindCurveDrawingById(id) : nullptr;
}

ICurveDrawing* CDataTableDisplayTypeManager::FindCurveDrawingForEdit(long id) {
  return m_mediator ? m_mediator->FindCurveDrawingById(id) : nullptr;
}

void CDataTableDisplayTypeManager::GetDataTableTraceComplexFormat(
    DataTableComplexFormats& record, const std::vector<long>& sourceIDs) const {
  if (!m_mediator) return;
  // The export's codes: "Real Imaginary" 0, "Mag Angle" 2.
  auto exportCode = [](const CDataTableDataAttribute& attribute) {
    return attribute.m_complexFormat == CDataTableDataAttribute::kMagAngle ? 2 : 0;
  };
  const PlotAttributeServer& attributes = GetPlotDoc().GetDocAttribServer();
  const CDataTableDataAttribute* attribute = nullptr;
  if (const CDataTablePrimarySweepDataSource* sweep = m_mediator->GetPrimarySweepSource();
      sweep && attributes.GetAttrib(&attribute, sweep->GetID()) && attribute)
    record.m_primarySweepFormat = exportCode(*attribute);
  for (long id : sourceIDs) {
    attribute = nullptr;
    if (!attributes.GetAttrib(&attribute, id) || !attribute) break;
    record.m_traceFormats.push_back(exportCode(*attribute));
  }
}

std::unique_ptr<IPlotSubViewRenderController> CDataTableDisplayTypeManager::CreateSubViewController(
    long, IPlotView&) {
  return nullptr;
}

void CDataTableDisplayTypeManager::DoCreateStockSources() {
  if (m_mediator) m_mediator->CreateStockDataSources();
}
