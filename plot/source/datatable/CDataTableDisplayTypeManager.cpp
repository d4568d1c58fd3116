/*
 * Assembles the working parts of a data table plot and passes the plot's requests on to them. The
 * constructor builds the parts once and hands them to the base, from which GetDataTableMediator
 * fetches the mediator again for each call. Commands and trace state changes go to the drawings
 * first and then to the mediator, while lookups of column drawings go to the mediator alone. Since
 * the mediator can be null, the methods that use it test it first.
 */
#include "datatable/CDataTableDisplayTypeManager.h"

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSourceLinkVisitor.h"
#include "datatable/CDataTableMultiSelectionPolicy.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/DataTablePropertyServers.h"
#include "engine/PlotUtils.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/DataTableComplexFormats.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"

CDataTableDisplayTypeManager::CDataTableDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {
  SetParts(MakeParts(doc));
}

DisplayTypeParts CDataTableDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts;
  // The mediator comes first because the link visitor takes a raw pointer to it. Moving the unique
  // pointer into the parts at the end leaves the object where it is, so the visitor's pointer
  // stays good.
  auto mediator = std::make_unique<CDataTableCurveMediator>(this, &doc);
  parts.linkVisitor = std::make_unique<CDataTableDataSourceLinkVisitor>(doc, *this, mediator.get());
  parts.multiSelectionPolicy = std::make_unique<CDataTableMultiSelectionPolicy>();
  // The property server comes from an installed factory; with none installed, displayTypeProperty
  // is left as it was constructed.
  if (auto make = DataTablePropertyServers::Installed().makeDisplayType)
    parts.displayTypeProperty = make(&doc);
  parts.mediator = std::move(mediator);
  return parts;
}

CDataTableCurveMediator* CDataTableDisplayTypeManager::GetDataTableMediator() const {
  // The static cast relies on MakeParts, which puts a CDataTableCurveMediator in that slot.
  return static_cast<CDataTableCurveMediator*>(GetPartsMediator());
}

void CDataTableDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitDataTable(*this);
}

bool CDataTableDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  const bool drawings = TellDrawingsOfCommand(command);
  CDataTableCurveMediator* mediator = GetDataTableMediator();
  // The drawings' answer is already stored and is combined afterwards, so a true from them doesn't
  // keep the mediator from seeing the command.
  const bool told = mediator && mediator->SynchronizeForCommand(command);
  return drawings || told;
}

bool CDataTableDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  const bool states = SynchronizeDrawingTraceStates(command);
  CDataTableCurveMediator* mediator = GetDataTableMediator();
  const bool synchronized = mediator && mediator->Synchronize(command);
  return states || synchronized;
}

bool CDataTableDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return CompareTraceTexts(curveSourceID);
}

void CDataTableDisplayTypeManager::ClearColumnSelection(bool keep) {
  if (CDataTableCurveMediator* mediator = GetDataTableMediator())
    mediator->ClearColumnSelection(keep);
  GetPlotDoc().RefreshAllViews(false, false);
}

bool CDataTableDisplayTypeManager::CompareTraceTexts(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

const ICurveDrawing* CDataTableDisplayTypeManager::FindCurveDrawing(long id) const {
  CDataTableCurveMediator* mediator = GetDataTableMediator();
  return mediator ? mediator->FindCurveDrawingById(id) : nullptr;
}

ICurveDrawing* CDataTableDisplayTypeManager::FindCurveDrawingForEdit(long id) {
  CDataTableCurveMediator* mediator = GetDataTableMediator();
  return mediator ? mediator->FindCurveDrawingById(id) : nullptr;
}

void CDataTableDisplayTypeManager::GetDataTableTraceComplexFormat(
    DataTableComplexFormats& record, const std::vector<long>& sourceIDs) const {
  const CDataTableCurveMediator* mediator = GetDataTableMediator();
  if (!mediator) return;
  // The export's codes: "Real Imaginary" 0, "Mag Angle" 2.
  auto exportCode = [](const CDataTableDataAttribute& attribute) {
    return attribute.m_complexFormat == CDataTableDataAttribute::kMagAngle ? 2 : 0;
  };
  const PlotAttributeServer& attributes = GetPlotDoc().GetDocAttribServer();
  const CDataTableDataAttribute* attribute = nullptr;
  // Without a sweep source or its attribute the record keeps the sweep format it came with.
  if (const CDataTablePrimarySweepDataSource* sweep = mediator->GetPrimarySweepSource();
      sweep && attributes.GetAttrib(&attribute, sweep->GetID()) && attribute)
    record.m_primarySweepFormat = exportCode(*attribute);
  for (long id : sourceIDs) {
    attribute = nullptr;
    // Stopping instead of skipping keeps the added formats in step with sourceIDs: if the second
    // of three IDs has no attribute, just the first one's format is added.
    if (!attributes.GetAttrib(&attribute, id) || !attribute) break;
    record.m_traceFormats.push_back(exportCode(*attribute));
  }
}

std::unique_ptr<IPlotSubViewRenderController> CDataTableDisplayTypeManager::CreateSubViewController(
    long, IPlotView&) {
  return nullptr;
}

void CDataTableDisplayTypeManager::DoCreateStockSources() {
  if (CDataTableCurveMediator* mediator = GetDataTableMediator())
    mediator->CreateStockDataSources();
}
