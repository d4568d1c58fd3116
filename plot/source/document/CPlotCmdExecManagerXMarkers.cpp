// The executor's x-marker operations.
#include <memory>

#include "cartesian/CCartesianDataSourceValidator.h"
#include "datamodel/PlotMessagePoster.h"
#include "document/AddCartesianXMarkerCmd.h"
#include "document/CEditXMarkerCmd.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/XMarkerMgr.h"

namespace {

// X-marker names keep rising: MX1, MX2, delete MX1, next MX3.
constexpr int kXMarkerNameMode = 0;
constexpr int kUnknownNameMessage = 45122;

void PostUnknownName(const AString& name) {
  PlotUtils::PostMessage(1, kUnknownNameMessage, -1, {name}, nullptr);
}

}  // namespace

VelmarCommandError CPlotCmdExecManager::AddCartesianXMarker(AString& error, double x) {
  return AddCartesianXMarker(error, m_dataMgr.GetUniqueName(L"MX", kXMarkerNameMode), x);
}

VelmarCommandError CPlotCmdExecManager::AddCartesianXMarker(AString& error, const AString& name,
                                                            double x) {
  auto xMarker = std::make_unique<CartesianXMarkerDataSource>(m_dataMgr.GetIDServer().GetNewID());
  xMarker->SetName(name);
  xMarker->SetXValue(x);
  return ExecuteAddXMarker(error, std::move(xMarker)) ? velmar_cmd::kSuccess : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteAddXMarker(AString& error,
                                            std::unique_ptr<CartesianXMarkerDataSource> xMarker) {
  if (!xMarker) return false;
  if (xMarker->GetName().empty())
    xMarker->SetName(m_dataMgr.GetUniqueName(L"MX", kXMarkerNameMode));
  CCartesianDataSourceValidator validator(&m_dataMgr, true);
  xMarker->Accept(validator);
  bool ran = false;
  if (validator.IsValid()) {
    // An owner that does not run the command added nothing: the caller must hear so.
    ran = Run(new AddCartesianXMarkerCmd(std::move(xMarker), m_dataMgr));
  }
  if (!ran) error = GetCommandErrorText();
  ShowMessagesForOwner();
  return ran;
}

VelmarCommandError CPlotCmdExecManager::EditCartesianXMarker(AString& error, const AString& name,
                                                             double x) {
  // An unknown name is refused with message 45122 that names it (ExecuteEditXMarker).
  const long id = m_dataMgr.GetXMarkerMgr().GetXMarkerIDByName(name);
  CartesianXMarkerDataSource state(id);
  state.SetName(name);
  state.SetXValue(x);
  return ExecuteEditXMarker(error, name, state) ? velmar_cmd::kSuccess : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteEditXMarker(AString& error, const AString& name,
                                             CartesianXMarkerDataSource& newState) {
  bool ran = false;
  const long id = m_dataMgr.GetXMarkerMgr().GetXMarkerIDByName(name);
  const auto* current =
      id == id::invalidID
          ? nullptr
          : dynamic_cast<const CartesianXMarkerDataSource*>(m_dataMgr.GetPlotDataSource(id));
  if (id == id::invalidID) {
    PostUnknownName(name);
  } else if (current && current->GetName() == newState.GetName() &&
             current->GetXValue() == newState.GetXValue()) {
    // An edit that changes nothing (a snapped drag back to where it started, say) is done
    // without a command: nothing to undo.
    ran = true;
  } else {
    CCartesianDataSourceValidator validator(&m_dataMgr, false);
    newState.Accept(validator);
    if (validator.IsValid()) ran = Run(new CEditXMarkerCmd(m_dataMgr, id, newState));
  }
  if (!ran) error = GetCommandErrorText();
  ShowMessagesForOwner();
  return ran;
}
