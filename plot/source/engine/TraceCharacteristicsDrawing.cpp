/*
 * Connects a trace characteristic's data source to the plot's drawing machinery. Name and data
 * source come straight from the source pointer given at construction, and Accept hands the drawing
 * to the visitor's matching method. Property editing goes from the document's data model to the
 * characteristics manager, which looks the server up by the source's ID.
 */
#include "engine/TraceCharacteristicsDrawing.h"

#include "kxcore/diag/Assert.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "kxfacekit/prop/PropTypeFlags.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PropertyTabType.h"
#include "tracechardata/ITraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

TraceCharacteristicsDrawing::TraceCharacteristicsDrawing(long drawingID,
                                                         ITraceCharacteristicsDataSource* source,
                                                         IPlotDoc* doc)
    : UnpaintedPlotDrawing(drawingID, doc), m_pSource(source) {}

TraceCharacteristicsDrawing::~TraceCharacteristicsDrawing() = default;

AString TraceCharacteristicsDrawing::GetName() const {
  return m_pSource ? m_pSource->GetName() : AString();
}

const IPlotDataSource* TraceCharacteristicsDrawing::GetDataSource() const { return m_pSource; }

int TraceCharacteristicsDrawing::GetDrawingCategory() const {
  // The check reports but does not leave the function, so a category still has to be returned.
  KX_FAIL("A trace characteristic's drawing is not grouped by category");
  return kMarkersCategory;
}

void TraceCharacteristicsDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitTraceCharacteristicsDrawing(*this);
}

int TraceCharacteristicsDrawing::ForwardToPropertyServer(PropServerTabs& servers) {
  IPlotDoc* doc = GetPlotDoc();
  TraceCharacteristicsMgr* mgr =
      doc ? doc->GetDataModel().GetTraceCharacteristicsMgrForEdit() : nullptr;
  // The ID can only be read from a source that is present, so a missing source ends up in the same
  // branch as a missing document, manager or server.
  IPropServer* server = mgr && m_pSource ? mgr->GetPropServer(m_pSource->GetID()) : nullptr;
  // Until the manager has made the server there is nothing to edit: no tab rather than a tab
  // without a server.
  if (!server) return static_cast<int>(servers.size());
  servers.emplace_back(server, std::vector<PropTabInfo>{PropTabInfo(
                                   PropertyTab::kTraceCharacteristicsTab, PropTabFlags(),
                                   PropTypeFlags::GetBasePropTypes(), PropFlags(), AString())});
  // Both exits return the size of the whole list, including tabs that earlier callers put there,
  // not the number added here.
  return static_cast<int>(servers.size());
}
