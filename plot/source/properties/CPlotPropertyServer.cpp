/*
 * Gives plot property servers their shared behaviour: joining the editor's tabs, naming themselves
 * and turning a batch of property changes into document edits. The default route applies the value
 * changes to a clone of the data source, then to clones of the attributes, and commits a changed
 * clone only once its checks pass, so a refused one leaves the live object alone.
 * ApplyPropChangesInPlace is the second route, for servers that write to live objects themselves.
 * Derived servers supply the content through the virtual hooks, whose defaults change nothing.
 */
#include "properties/CPlotPropertyServer.h"

#include <initializer_list>
#include <memory>

#include "engine/CPlotDataSourceValidator.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommandInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/undo/MUndoableObject.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/prop/IPropEditor.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/Property.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

namespace {

// The host's editor hands value changes only; the change kinds it reserves for rows inserted or
// removed are reported under the text the host's logs know them by, once per kind.
void ReportRefusedChangeKind(diag::AssertSite& site) {
  ProcessAssertFailure_G(__FILE__, __LINE__, "0", site);
}

}  // namespace

CPlotPropertyServer::CPlotPropertyServer(IPlotDoc* doc, IPlotDataSource* source,
                                         BasePlotDrawing* drawing)
    : m_pDoc(doc), m_pDataSource(source), m_pDrawing(drawing) {}

CPlotPropertyServer::~CPlotPropertyServer() {
  // The editor holds its servers by plain pointer: one still showing this server (its drawing
  // is going away on undo, a host update or Delete) is emptied before the server goes.
  IDesktop* desktop = GetGlobalIDesktop();
  if (!desktop) return;
  // The property window and the dialog are checked separately because either may be absent and
  // either may hold this server.
  for (IPropEditor* editor : {desktop->GetPropertyWindow(), desktop->GetPropertyDialog()})
    if (editor && editor->HoldsServer(this)) editor->Release(editor->GetCurrentOwner());
}

BasePlotDrawing* CPlotPropertyServer::DrawingOf(const IPlotDrawing* drawing) {
  // Null, or a drawing that is not a BasePlotDrawing, gives null; ApplyPropsToAttributes then
  // skips the drawing's own validity check.
  return dynamic_cast<BasePlotDrawing*>(const_cast<IPlotDrawing*>(drawing));
}

// --- Tabs

bool CPlotPropertyServer::AddToTabs(IPropEditor& editor) {
  std::vector<int> tabTypes;
  CollectTabTypes(tabTypes);
  bool all = true;
  // The call stands to the left of && so that the remaining tabs are still tried after one has
  // failed; the other order would stop at the first refusal.
  for (int tabType : tabTypes) all = editor.AddServerToTab(this, tabType) && all;
  return all;
}

int CPlotPropertyServer::AppendPropServerInfo(PropServerTabs& servers) {
  std::vector<int> tabTypes;
  CollectTabTypes(tabTypes);
  std::vector<PropTabInfo> infos;
  for (int tabType : tabTypes) {
    PropTabInfo info(tabType, PropTabFlags(), PropTypeFlags::GetBasePropTypes(), PropFlags(),
                     AString());
    // A server that answers true from OmitsTabFlag for a tab gets that tab without server
    // headings.
    if (!OmitsTabFlag(tabType)) info.m_tabFlags.Set(PropTabFlag::kServerHeadings);
    infos.push_back(info);
  }
  servers.emplace_back(this, std::move(infos));
  // This is the size of the whole list, entries from earlier servers included, not the number of
  // tabs added here.
  return static_cast<int>(servers.size());
}

bool CPlotPropertyServer::OmitsTabFlag(int) { return false; }

// --- Listing

bool CPlotPropertyServer::DoesPropExist(const AString& name) {
  // Existence is tested by listing into a throwaway list with a null editor context, so an
  // override of ListProps has to cope with null there.
  PropList list(1);
  ListProps(list, nullptr, false);
  return list.DoesPropExist(name);
}

AString CPlotPropertyServer::GetOwnerName() const {
  const IPlotOwner* owner = m_pDoc ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  return owner ? owner->GetOwnerName() : AString();
}

AString CPlotPropertyServer::GetDrawingName() const {
  return m_pDrawing ? m_pDrawing->GetName() : AString();
}

AString CPlotPropertyServer::NameAfterOwner(const AString& name) const {
  // An owner "Plot 1" and a name "Note 2" give "Plot 1:Note 2"; without an owner the result is
  // ":Note 2", as the colon is added regardless.
  AString qualified = GetOwnerName();
  qualified += L":";
  qualified += name;
  return qualified;
}

AString CPlotPropertyServer::GetDisplayName() const {
  return NameAfterOwner(m_pDataSource ? m_pDataSource->GetName() : AString());
}

// --- Applying

CPlotPropertyServer::Props CPlotPropertyServer::ValueChanges(PropChanges& propChanges) {
  // Each refused kind has its own static site, so reporting removed rows does not use up the
  // report for inserted ones.
  static diag::AssertSite removedSite;
  static diag::AssertSite insertedSite;
  Props props;
  for (const PropChange& change : propChanges) {
    // The refused kinds are tested first, so a change that carries one of them is dropped even
    // when its value flag is set as well.
    if (change.m_flags & PropChange::kRowsRemoved) {
      ReportRefusedChangeKind(removedSite);
    } else if (change.m_flags & PropChange::kRowsInserted) {
      ReportRefusedChangeKind(insertedSite);
    } else if ((change.m_flags & PropChange::kValueChanged) && change.m_pProp) {
      props.push_back(change.m_pProp);
    }
  }
  return props;
}

bool CPlotPropertyServer::ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command,
                                           int tabType) {
  const Props props = ValueChanges(propChanges);
  // Both results are stored before they are combined. Calling the two steps inside the || would
  // skip the attributes whenever the data source had changed.
  const bool sourceChanged = ApplyPropsToDataSource(props, command, tabType);
  // A refused data-source change does not stop the attribute changes of the same batch.
  const bool attributesChanged = ApplyPropsToAttributes(props, command, tabType);
  return sourceChanged || attributesChanged;
}

bool CPlotPropertyServer::ApplyPropChangesInPlace(PropChanges& propChanges, IVelmarCommand* command,
                                                  int tabType, const ApplyOneProp& applyProp) {
  bool result = false;
  for (Property* prop : ValueChanges(propChanges)) result = applyProp(command, *prop, tabType);
  // This route bypasses ApplyPropsToAttributes, so the edit is marked here; the null record makes
  // MarkAttributesEdited fetch one for the command.
  if (result) MarkAttributesEdited(command, nullptr);
  return result;
}

bool CPlotPropertyServer::ApplyPropsToDataSource(const Props& props, IVelmarCommand* command,
                                                 int tabType) {
  // A null data source, or one without undo support, fails this cast, and the batch then goes to
  // the attributes alone.
  auto* undoable = dynamic_cast<MUndoableObject*>(m_pDataSource);
  if (!undoable || !m_pDoc) return false;
  const std::unique_ptr<MUndoableObject> cloneObject(undoable->Clone());
  auto* clone = dynamic_cast<IPlotDataSource*>(cloneObject.get());
  if (!KX_ASSERT(clone && "a data source's clone is a data source")) return false;

  // The hook can set this flag even when it returns false. The validator then still runs, but
  // CheckDataSourceClone does not.
  bool checkNames = false;
  const bool changed = ApplyToDataSourceCloneOfTab(checkNames, *clone, props, tabType);
  // An unchanged clone is committed too: every edit of an item with a data source marks that
  // source as edited, so that undo and redo re-synchronise the item.
  if (changed || checkNames) {
    IPlotDisplayDataManager& dataMgr = m_pDoc->GetDataModel();
    CPlotDataSourceValidator validator(&dataMgr.GetNameServer(), m_pDoc->GetPlotCoordinate(),
                                       m_pDoc->GetCurveManager(), nullptr, checkNames);
    clone->Accept(validator);
    bool valid = validator.IsValid();
    // The check is called before valid is tested, so it also runs on a clone the validator has
    // already refused.
    if (changed) valid = CheckDataSourceClone(*clone) && valid;
    if (!valid) return false;
  }
  // The unchanged clone marks the source edited but is no change of its own: an edit whose
  // every row was refused is not reported as done.
  return m_pDoc->GetDataModel().OnEditDataSource(undoable, *cloneObject, command) &&
         (changed || checkNames);
}

bool CPlotPropertyServer::ApplyPropsToAttributes(const Props& props, IVelmarCommand* command,
                                                 int tabType) {
  std::vector<MUndoableObject*> attributes;
  // With nothing to edit, the return comes before a plot record is created and added to the
  // command.
  if (GetAttributesForEdit(attributes) == 0 || !m_pDoc) return false;
  IPlotDisplayDataManager& dataMgr = m_pDoc->GetDataModel();
  CPlotVelmarCommandInfo* pPlotCmdInfo =
      dataMgr.GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  KX_ASSERT(pPlotCmdInfo);
  const long ownerID = dataMgr.GetOwnerID();

  bool assigned = false;
  // Attributes succeed or fail one by one: a refused clone is skipped and the next is tried, so a
  // batch may be applied in part. True means at least one attribute was assigned.
  for (MUndoableObject* attribute : attributes) {
    if (!KX_ASSERT(attribute && "the attributes for edit are attributes")) continue;
    const std::unique_ptr<MUndoableObject> cloneObject(attribute->Clone());
    auto* clone = dynamic_cast<IPlotAttribute*>(cloneObject.get());
    if (!KX_ASSERT(clone && "an attribute's clone is an attribute")) continue;
    if (!ApplyToAttributeOfTabWithCommand(command, *clone, props, pPlotCmdInfo, ownerID, tabType))
      continue;
    if (!clone->IsValid()) continue;
    if (m_pDrawing && !m_pDrawing->IsAttributeValid(clone)) continue;
    // Undo has to take the attribute while it still holds its old values, hence after the last
    // check and before Assign.
    if (command) command->AddObjectToUndo(attribute);
    attribute->Assign(clone);
    MarkAttributesEdited(command, pPlotCmdInfo);
    assigned = true;
  }
  return assigned;
}

void CPlotPropertyServer::MarkAttributesEdited(IVelmarCommand* command,
                                               CPlotVelmarCommandInfo* record) {
  if (!m_pDoc) return;
  IPlotDisplayDataManager& dataMgr = m_pDoc->GetDataModel();
  if (!record) record = dataMgr.GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  if (!record) return;
  record->AddInfoType(VelmarCommandInfo::kObjectChange);
  record->AddInfoSubType(VelmarCommandInfo::kObjectEdited);
  // Without a data source the record still says that an object was edited, but names no source.
  if (m_pDataSource) record->RecordEditedDataSource(m_pDataSource, dataMgr.GetOwnerID());
}

// --- Defaults of what item servers fill in

bool CPlotPropertyServer::ApplyToDataSourceCloneOfTab(bool&, IPlotDataSource&, const Props&, int) {
  // False with the name flag untouched means the unchanged clone skips validation and is still
  // committed, which marks the source as edited.
  return false;
}

bool CPlotPropertyServer::ApplyToAttributeOfTab(IPlotAttribute&, const Props&,
                                                CPlotVelmarCommandInfo*, long, int) {
  return false;
}

bool CPlotPropertyServer::ApplyToAttributeOfTabWithCommand(IVelmarCommand*, IPlotAttribute& clone,
                                                           const Props& props,
                                                           CPlotVelmarCommandInfo* record,
                                                           long ownerID, int tabType) {
  // The default drops the command and forwards the rest. A server that needs the command while
  // applying overrides this method instead of ApplyToAttributeOfTab.
  return ApplyToAttributeOfTab(clone, props, record, ownerID, tabType);
}

int CPlotPropertyServer::GetAttributesForEdit(std::vector<MUndoableObject*>&) { return 0; }

// Called for changed clones only. An override that returns false stops the data source's commit,
// while the attribute changes of the batch still go ahead.
bool CPlotPropertyServer::CheckDataSourceClone(IPlotDataSource&) { return true; }
