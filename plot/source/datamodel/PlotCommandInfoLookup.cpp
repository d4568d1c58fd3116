/*
 * Finds the plot-specific information attached to a command and narrows it to the wanted type.
 * Null means no command, no information under the key, or information of another type, since
 * dynamic_cast passes null through.
 */
#include "plot/PlotCommandInfoLookup.h"

#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommandInfo.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotOwner.h"
#include "plot/IReportDefinitionCmdInfo.h"

CPlotVelmarCommandInfo* GetPlotVelmarCommandInfo(IVelmarCommand* command, IPlotOwner* owner) {
  if (!command) return nullptr;
  VelmarCommandInfo* info = owner ? owner->GetCommandInfo(command, kPlotVelmarCommandInfoKey)
                                  : command->GetInfo(kPlotVelmarCommandInfoKey);
  return dynamic_cast<CPlotVelmarCommandInfo*>(info);
}

rep::IReportDefinitionCmdInfo* GetReportDefinitionCmdInfo(IVelmarCommand* command,
                                                          IPlotOwner* owner) {
  // An owner is required here, unlike above, because the key itself comes from it.
  if (!command || !owner) return nullptr;
  VelmarCommandInfo* info = owner->GetCommandInfo(command, owner->GetReportDefinitionInfoKey());
  return dynamic_cast<rep::IReportDefinitionCmdInfo*>(info);
}
