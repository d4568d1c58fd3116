// The plot module: registry root, UI resources flag, plot-kind overrides, user defaults,
// stored defaults and the curve style counter (one reset, kept by the module itself); the
// property tab types; the cursor manager with its coloured cursors; the point where the marker
// modes last showed their snap tooltip; the data table's find dialog and its value histories.
#include "datatable/CDataTableFindDlg.h"
#include "document/PlotModuleState.h"
#include "interaction/CBaseMarkerMode.h"
#include "plot/CursorManager.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("plot module", TestStateResets::kModule,
                              &ResetPlotModuleStateForTests) &&
    TestStateResets::Register("plot property tab types", TestStateResets::kModule,
                              &ResetPropertyTabTypesForTests) &&
    TestStateResets::Register("cursor manager and coloured cursors", TestStateResets::kModule,
                              &CursorManager::ResetForTests) &&
    TestStateResets::Register("marker modes' snap tooltip point", TestStateResets::kModule,
                              &CBaseMarkerMode::ResetLastSnapTooltipPoint) &&
    TestStateResets::Register("data table find dialog and its histories", TestStateResets::kModule,
                              &CDataTableFindDlg::ResetForTests);
}  // namespace
