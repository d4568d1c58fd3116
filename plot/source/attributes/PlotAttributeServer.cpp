/*
 * Gives access to a PlotAttributeManager on behalf of either the document or a single view, and
 * forwards cloning, clearing and deletion to it. The constructor used fixes which of the two a
 * server is, and reading a block leaves that unchanged while the view id is exchanged. Deleting
 * view attributes is accepted only from a view's server.
 */
#include "plot/PlotAttributeServer.h"

#include <climits>
#include <memory>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/LineAxisRenderAttribute.h"

PlotAttributeServer::PlotAttributeServer(PlotAttributeManager* manager)
    : m_pManager(manager), m_bIsViewAttribServer(false), m_viewID(id::invalidID) {}

PlotAttributeServer::PlotAttributeServer(PlotAttributeManager* manager, long viewID)
    : m_pManager(manager), m_bIsViewAttribServer(true), m_viewID(viewID) {}

PlotAttributeServer::~PlotAttributeServer() = default;

PlotAttributeServer* PlotAttributeServer::CreateFromBlock(PlotAttributeManager* manager,
                                                          const io::CBlock& block,
                                                          io::CReadError& record) {
  // Built with the document constructor, so the result is a document server whatever the block
  // says. The caller owns the returned pointer; on a failed read the server is freed, the failure
  // recorded and null returned.
  auto server = std::make_unique<PlotAttributeServer>(manager);
  if (server->Read(block) == io::kReadFailed) {
    record += io::kReadFailed;
    return nullptr;
  }
  return server.release();
}

bool PlotAttributeServer::GetLineAxisRenderAttribute(const LineAxisRenderAttribute** ppFillThis,
                                                     long id) const {
  return GetAttrib(ppFillThis, id);
}

bool PlotAttributeServer::GetCurveCartesianAttribute(const CurveCartesianAttribute** ppFillThis,
                                                     long id) const {
  return GetAttrib(ppFillThis, id);
}

void PlotAttributeServer::CloneAttribsForID(long sourceID, long targetID) {
  if (sourceID == targetID) return;
  // Reaches the document store and the stores of all views in the manager's map, even when called
  // on the server of one view.
  m_pManager->CloneAttribsForID(sourceID, targetID);
}

void PlotAttributeServer::ClearAllAttribsForID(long id) { m_pManager->ClearAllAttribsForID(id); }

void PlotAttributeServer::DeleteViewAttribs() {
  if (!m_bIsViewAttribServer) {
    KX_FAIL("Only a view attribute server has view attributes to delete");
    return;
  }
  // Removes the view's whole store, not single attributes; a view without one is no error.
  m_pManager->DeleteViewAttribStore(m_viewID);
}

AString PlotAttributeServer::GetItemName() const { return AString(L"PlotAttributeServer"); }

io::ReadError PlotAttributeServer::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError err;
  // Whether the server is a view's is where it was made, not what the file says: a file that
  // says otherwise is damaged, and the server stays what it is.
  bool isViewServer = m_bIsViewAttribServer;
  err += DoDataExchangeFlag(block, reading, L"IsViewAttribServer", isViewServer,
                            m_bIsViewAttribServer);
  // No view, or a view's id (an int wherever the host passes it on).
  err += DoDataExchangeInRange(block, reading, L"ViewID", m_viewID,
                               {.min = id::invalidID, .max = INT_MAX});
  return err;
}
