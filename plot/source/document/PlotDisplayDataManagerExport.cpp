// The exports, the mouse's marker commands and the regression dump of the data manager: each a
// single call.
#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "document/PlotDataDumpBuilder.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/PlotDisplayDataManager.h"

// Passes each request on to a helper. Exports and marker commands go to a CPlotCmdExecManager
// built on this manager for that one call, while the dump queries go to the member m_dumpBuilder.
// Marker commands first narrow the interface they receive to CMarkerDataSource, and a marker of
// another class ends the command with false.
VelmarCommandError PlotDisplayDataManager::ExportTableToFile(AString& error, const AString& table,
                                                             const AString& file) {
  // The executor takes the file before the table, the reverse of this signature; both are AString,
  // so the compiler would not notice a swap.
  return CPlotCmdExecManager(*this).ExportTableToFile(error, file, table);
}

VelmarCommandError PlotDisplayDataManager::ExportTable(AString& error, const AString& file,
                                                       int kind) {
  return CPlotCmdExecManager(*this).ExportTable(error, file, kind);
}

namespace {

// The markers the interaction states hand back are the ones CreateMarker made.
CMarkerDataSource* AsMarkerSource(IMarkerDataSource& marker) {
  // Casting the address rather than the reference gives null on a mismatch instead of throwing
  // std::bad_cast.
  auto* source = dynamic_cast<CMarkerDataSource*>(&marker);
  KX_ASSERT(source && "a marker handed to a marker command comes from CreateMarker");
  return source;
}

}  // namespace

std::unique_ptr<IMarkerDataSource> PlotDisplayDataManager::CreateMarker(
    const IMarkerDataSource* copyOf) {
  // A null copyOf also fails this cast, so it gets a new marker, just as a source of another class
  // does.
  if (const auto* source = dynamic_cast<const CMarkerDataSource*>(copyOf))
    return std::make_unique<CMarkerDataSource>(*source);
  return std::make_unique<CMarkerDataSource>(id::invalidID, this);
}

bool PlotDisplayDataManager::ExecuteAddMarker(AString& error, IMarkerDataSource& marker) {
  CMarkerDataSource* source = AsMarkerSource(marker);
  // When the cast gave null, no command runs and error is left as the caller passed it.
  return source && CPlotCmdExecManager(*this).ExecuteAddMarker(error, *source);
}

bool PlotDisplayDataManager::ExecuteEditMarker(AString& error, const AString& name,
                                               IMarkerDataSource& newState) {
  CMarkerDataSource* source = AsMarkerSource(newState);
  return source && CPlotCmdExecManager(*this).ExecuteEditMarker(error, name, *source);
}

bool PlotDisplayDataManager::ExecuteAddDeltaMarker(AString& error, IMarkerDataSource& first,
                                                   IMarkerDataSource& second) {
  CMarkerDataSource* a = AsMarkerSource(first);
  CMarkerDataSource* b = AsMarkerSource(second);
  // Both markers must convert before the command starts, so a mismatched pair adds nothing.
  return a && b && CPlotCmdExecManager(*this).ExecuteAddDeltaMarker(error, *a, *b);
}

VelmarCommandError PlotDisplayDataManager::ExportEyeMaskViolation(AString& error,
                                                                  const LongFileName& file) {
  return CPlotCmdExecManager(*this).ExportEyeMaskViolation(error, file);
}

bool PlotDisplayDataManager::GetPlotInfoForDataDump(PlotInfoDataDump& dump) const {
  // m_dumpBuilder must be set before this is called.
  return m_dumpBuilder->GetPlotInfoForDataDump(dump);
}

AString PlotDisplayDataManager::GetCurveNameForMarkers(const long& traceID,
                                                       const long& curveID) const {
  return m_dumpBuilder->GetCurveNameForMarkers(traceID, curveID);
}
