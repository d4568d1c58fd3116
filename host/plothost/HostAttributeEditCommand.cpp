/*
 * Carries out one attribute edit as a command: DoIt runs the stored editor first, and only when
 * that succeeds fills a plot change record from m_change and attaches it with AddInfo.
 */
#include "HostAttributeEditCommand.h"

#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

HostAttributeEditCommand::HostAttributeEditCommand(IPlotDoc& doc, IPlotOwner& owner,
                                                   const Change& change, Names names, Editor editor)
    : VelmarCommand(nullptr, nullptr, L"plothost"),
      m_doc(doc),
      m_owner(owner),
      m_change(change),
      m_names(std::move(names)),
      m_editor(std::move(editor)) {}

bool HostAttributeEditCommand::DoIt() {
  // The record is allocated after this check, so a failed edit leaves none behind.
  if (!m_editor(m_doc.GetDocAttribServer(), *this)) return false;
  const long owner = m_owner.GetID();
  auto* record = new CPlotVelmarCommandInfo();
  if (m_change.ownerFlagBit) record->SetOwnerChangeFlag(owner, *m_change.ownerFlagBit);
  for (std::size_t bit : m_change.moreOwnerFlagBits) record->SetOwnerChangeFlag(owner, bit);
  // A source flag counts only together with an edited source: while editedSourceID is
  // id::invalidID, sourceFlagBit is ignored.
  if (m_change.editedSourceID != id::invalidID) {
    if (m_change.sourceFlagBit) {
      record->RecordEditedDataSourceWithFlag(*m_change.sourceFlagBit, m_change.editedSourceID,
                                             owner);
    } else {
      record->RecordEditedSource(m_change.editedSourceID, owner);
    }
  }
  AddInfo(kPlotVelmarCommandInfoKey, record);
  return true;
}
