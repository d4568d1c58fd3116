/*
 * Deletes data sources by id through the data manager, having noted the names of the markers among
 * them beforehand.
 */
#include "document/CDeleteDataSourceCmd.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "plot/IBaseMarkerDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDisplayDataManager.h"

CDeleteDataSourceCmd::CDeleteDataSourceCmd(const std::vector<long>& ids, IPlotOwner* owner,
                                           PlotDisplayDataManager& dataMgr)
    : VelmarCommand(nullptr, owner ? owner->GetDesignEditorInstance() : nullptr,
                    owner ? owner->GetName() : AString()),
      m_dataMgr(dataMgr),
      m_ids(ids) {
  for (long id : m_ids) {
    const IPlotDataSource* source = m_dataMgr.GetPlotDataSource(id);
    // The cast gives null for an unknown id as well as for other kinds of source. Such ids add no
    // name but are still passed on for deletion.
    if (dynamic_cast<const IBaseMarkerDataSource*>(source))
      m_markerNames.push_back(source->GetName());
  }
}

bool CDeleteDataSourceCmd::DoIt() {
  m_dataMgr.OnDeleteDataSource(m_ids, this);
  return true;
}

// All names form one list argument, which is empty when no marker was selected.
void CDeleteDataSourceCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  ScriptArgInfo names;
  for (const AString& name : m_markerNames) names.AddElement(ScriptArgInfo(name));
  args.push_back(names);
}
