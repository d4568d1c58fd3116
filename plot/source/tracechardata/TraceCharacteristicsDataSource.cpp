/*
 * Holds one characteristic's id and definition and lets commands change the definition. An edit
 * first hands the parameters object to the command's undo, then changes it in place, then notes
 * the id in the plot's change record. TraceCharacteristicsMgr::Synchronize reads that record to
 * drop the cached values, so the last step is what gets them computed again.
 */
#include "tracechardata/TraceCharacteristicsDataSource.h"

#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDisplayDataManager.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

TraceCharacteristicsDataSource::TraceCharacteristicsDataSource(
    long id, const TraceCharacteristicsParameters& params, TraceCharacteristicsMgr* mgr)
    : m_id(id), m_traceCharacteristicsParams(params), m_pMgr(mgr) {}

// The id stays invalid until DoDataExchange reads one or the manager sets it.
TraceCharacteristicsDataSource::TraceCharacteristicsDataSource(TraceCharacteristicsMgr* mgr)
    : m_id(id::invalidID), m_pMgr(mgr) {}

TraceCharacteristicsDataSource::~TraceCharacteristicsDataSource() = default;

AString TraceCharacteristicsDataSource::GetItemName() const {
  return L"TraceCharacteristicsDataSource";
}

io::ReadError TraceCharacteristicsDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  IPlotOwner* owner = nullptr;
  if (m_pMgr && m_pMgr->GetDisplayDataManager())
    owner = m_pMgr->GetDisplayDataManager()->GetIPlotOwner();
  io::CReadError result = io::DoDataExchange(block, reading, L"ID", m_id);
  // The parameters are exchanged even when the ID failed; both outcomes are summed into one
  // result.
  result += m_traceCharacteristicsParams.DoDataExchange(block, reading, owner);
  RecordError(result);
  return result;
}

void TraceCharacteristicsDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitTraceCharacteristics(*this);
}

void TraceCharacteristicsDataSource::GetParameters(TraceCharacteristicsParameters& params) const {
  KX_ASSERT(!m_traceCharacteristicsParams.UndoableIsNewObject());
  // The caller gets a copy; a change to it takes effect only when it comes back through
  // SetParameters.
  params = m_traceCharacteristicsParams;
}

void TraceCharacteristicsDataSource::SetName(IVelmarCommand* command, const AString& name) {
  if (!KX_ASSERT(command && "A characteristic is renamed under a command")) return;
  // Registered before the change, so that undo can go back to the old name.
  command->AddObjectToUndo(&m_traceCharacteristicsParams);
  m_traceCharacteristicsParams.SetName(name);
  RecordEdited(command, 2);
}

void TraceCharacteristicsDataSource::SetParameters(IVelmarCommand* command,
                                                   const TraceCharacteristicsParameters& params) {
  if (!KX_ASSERT(command && "A characteristic is edited under a command")) return;
  command->AddObjectToUndo(&m_traceCharacteristicsParams);
  // Changed in place, so the pointer just given to the undo still points at the live definition.
  m_traceCharacteristicsParams.Assign(&params);
  RecordEdited(command, 4);
  KX_ASSERT(m_traceCharacteristicsParams.IsAliveUndoable());
}

void TraceCharacteristicsDataSource::RecordEdited(IVelmarCommand* command, int infoSubType) {
  IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  // Without a display manager the edit stands but is not recorded.
  if (!displayMgr) return;
  if (CPlotVelmarCommandInfo* record =
          displayMgr->GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command)) {
    record->RecordEditedTraceCharacteristics(m_id, displayMgr->GetOwnerID());
    record->AddInfoSubType(infoSubType);
  }
}
