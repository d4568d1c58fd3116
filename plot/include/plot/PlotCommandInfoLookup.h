#pragma once
// Reading the info records a host command carries. With a plot owner the owner is asked (it
// may keep records apart from the command); without one, the command itself. A record of
// another class, or none, answers null; so does a null command.
#include "plot/PlotApi.h"

class CPlotVelmarCommandInfo;
class IPlotOwner;
class IVelmarCommand;
namespace rep {
class IReportDefinitionCmdInfo;
}

// The plot's change record, under kPlotVelmarCommandInfoKey.
PLOT_API CPlotVelmarCommandInfo* GetPlotVelmarCommandInfo(IVelmarCommand* command,
                                                          IPlotOwner* owner);
// The host's report-definition record, under the key the owner names; null without an owner.
PLOT_API rep::IReportDefinitionCmdInfo* GetReportDefinitionCmdInfo(IVelmarCommand* command,
                                                                   IPlotOwner* owner);
