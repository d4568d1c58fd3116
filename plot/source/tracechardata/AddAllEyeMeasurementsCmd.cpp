/*
 * Adds one trace characteristic for each eye measurement function that TraceCharacteristicsUtils
 * finds for the manager's plot. DoIt checks the manager and the plot type before it collects any
 * names, then hands the manager one definition after another, each time with this same command.
 * The manager is used but not owned.
 */
#include "tracechardata/AddAllEyeMeasurementsCmd.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotFunctionCatalogue.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotType.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

AddAllEyeMeasurementsCmd::AddAllEyeMeasurementsCmd(const VelmarCommandContext& context,
                                                   TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_pMgr(mgr) {}

bool AddAllEyeMeasurementsCmd::DoIt() {
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return false;
  const long plotType = m_pMgr->GetPlotType();
  if (!KX_ASSERT_TEXT(plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot,
                      "Eye measurements are added to an eye diagram"))
    return false;
  std::vector<AString> names;
  TraceCharacteristicsUtils::GetEyeMeasurementFunctions(names, *m_pMgr);
  bool result = true;
  for (const AString& name : names) {
    const TraceCharacteristicsParameters definition(AString(), name, PropList(1),
                                                    TraceCharacteristicsRangeParameters());
    // The call stands left of the && so that a failed measurement does not keep the later ones
    // from being added; one failure still makes the whole result false. An empty list of names
    // succeeds.
    result = m_pMgr->AddTraceCharacteristic(this, definition) && result;
  }
  return result;
}

void AddAllEyeMeasurementsCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(TraceCharacteristicsUtils::GetPlotScriptName(m_pMgr));
}
