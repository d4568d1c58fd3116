/*
 * Keeps plot attributes in one document store and one store per view id, and routes setting,
 * cloning, clearing, pasting and block exchange to them. A read files each view store under its
 * saved id and marks it unsettled, or puts it in a stray list when that id cannot stand.
 * SettleViewStores then matches views to stores one at a time, and DropStrayViewStores discards
 * what is left in the stray list. The steps share the store map, the stray list and the unsettled
 * ids, so their order decides which view gets which store.
 */
#include "plot/PlotAttributeManager.h"

#include <climits>
#include <memory>

#include "attributes/PlotUserAttributeManager.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

PlotAttributeManager::PlotAttributeManager()
    : m_pDocStore(std::make_unique<PlotAttributeStore>()),
      m_pDocDefaultStore(std::make_unique<PlotAttributeStore>()) {
  // Every new manager sees the registry's current user defaults.
  PlotUserAttributeManager::Instance().LoadAll();
}

PlotAttributeManager::~PlotAttributeManager() = default;

const IPlotAttribute* PlotAttributeManager::FindUserDefault(const std::type_info& type,
                                                            long index) const {
  return PlotUserAttributeManager::Instance().FindUserAttrib(type, index);
}

void PlotAttributeManager::SetDocAttribOfType(const std::type_info& type, IPlotAttribute* attrib,
                                              long id) {
  if (attrib == nullptr) {
    KX_ASSERT(!ACHAR("Ignoring null attributes. Use ClearDocAttrib to clear"));
    return;
  }
  // The store takes ownership. If the id already has an attribute of this type, the stored object
  // is assigned the new value and the given one is deleted, so a caller must not use its pointer
  // afterwards.
  m_pDocStore->SetAttribOfType(type, attrib, id);
}

void PlotAttributeManager::SetViewAttribOfType(const std::type_info& type, long viewID,
                                               IPlotAttribute* attrib, long id) {
  if (attrib == nullptr) {
    KX_ASSERT(!ACHAR("Ignoring null attributes"));
    return;
  }
  // The attribute itself decides where it goes: a document attribute set through a view still
  // lands in the document store. Asking for the view store with create set means it is made on
  // first use and is not null here.
  PlotAttributeStore* store =
      attrib->IsViewAttribute() ? GetViewAttribStore(viewID, true) : m_pDocStore.get();
  store->SetAttribOfType(type, attrib, id);
}

PlotAttributeStore* PlotAttributeManager::GetViewAttribStore(long viewID, bool create) {
  if (PlotAttributeStore* store = FindViewAttribStore(viewID)) return store;
  // Even without create, the lookup above may have adopted a stray store, so this call can change
  // the map.
  if (!create) return nullptr;
  return (m_viewStores[viewID] = std::make_unique<PlotAttributeStore>()).get();
}

// Const for callers, yet a miss can file a stray store under the asking view. With two strays
// waiting, the first valid view id without a store takes the first and the next such view takes
// the second, so the order of lookups matters.
PlotAttributeStore* PlotAttributeManager::FindViewAttribStore(long viewID) const {
  auto it = m_viewStores.find(viewID);
  if (it != m_viewStores.end()) return it->second.get();
  if (viewID < id::initialID || viewID > INT_MAX || m_strayViewStores.empty()) return nullptr;
  // The first view without settings of its own is the one a store of a damaged view id meant.
  StrayViewStore& stray = m_strayViewStores.front();
  PostSavedValueRepaired(L"ItemID", stray.saved, AString::Format(L"%ld", viewID));
  // The reference points into the list, so the message and the move must come before the erase.
  // Moving the unique_ptr leaves the store at its address, and the returned pointer stays good.
  PlotAttributeStore* adopted = (m_viewStores[viewID] = std::move(stray.store)).get();
  m_strayViewStores.erase(m_strayViewStores.begin());
  return adopted;
}

// Takes every store whose id is at or above the first unused one out of the map. With stores 3, 7
// and 12 and a first unused id of 8, only 12 is set aside, and its id is kept for the later
// message.
void PlotAttributeManager::SetAsideViewStoresFrom(long firstUnusedID) {
  for (auto it = m_viewStores.lower_bound(firstUnusedID); it != m_viewStores.end();) {
    m_strayViewStores.push_back(
        {.saved = io::CBlock_value(it->first), .store = std::move(it->second)});
    it = m_viewStores.erase(it);
  }
}

// To be called once the views have had their chance to adopt: a view that asks later finds nothing
// to take over.
void PlotAttributeManager::DropStrayViewStores() {
  for (const StrayViewStore& stray : m_strayViewStores)
    PostSavedValueRepaired(L"ItemID", stray.saved, AString(L"dropped"));
  m_strayViewStores.clear();
}

// Deleting or reassigning a store leaves its id in the unsettled set, so ids without a store are
// filtered out here.
std::set<long> PlotAttributeManager::GetUnsettledViewIDs() const {
  std::set<long> ids;
  for (long viewID : m_unsettledViewIDs)
    if (m_viewStores.contains(viewID)) ids.insert(viewID);
  return ids;
}

void PlotAttributeManager::SettleViewStores(long viewID, bool read) {
  // The stores of the other views a shared data manager serves stand under ids of their own,
  // and wait for their plots (a report's plots are read one after the other, and a plot read
  // alone with its report keeps them as read). Only a view read without a store of its own
  // lost the id of its store: it takes a store read under an id that cannot stand first, else
  // the first store no view has settled on. A new view takes only a store that cannot stand.
  m_unsettledViewIDs.erase(viewID);
  if (!read || m_viewStores.contains(viewID) || !m_strayViewStores.empty()) {
    // Called for its side effect: a view without a store adopts the first stray one, while a view
    // that has its own is left as it is.
    FindViewAttribStore(viewID);
    return;
  }
  const std::set<long> unsettled = GetUnsettledViewIDs();
  if (unsettled.empty()) return;
  // The set is sorted, so this is the lowest unsettled id. If stores 4 and 9 are unsettled and
  // view 6 was read without one, the store of 4 moves to 6 and 9 keeps waiting.
  const long other = *unsettled.begin();
  PostSavedValueRepaired(L"ItemID", io::CBlock_value(other), AString::Format(L"%ld", viewID));
  auto it = m_viewStores.find(other);
  // Inserting into a std::map does not invalidate iterators, so the old entry can still be erased
  // through it.
  m_viewStores[viewID] = std::move(it->second);
  m_viewStores.erase(it);
  m_unsettledViewIDs.erase(other);
}

void PlotAttributeManager::JudgeReadOwners(
    long firstUnusedID, const PlotAttributeStore::OwnerCandidates& candidatesOf,
    const PlotAttributeStore::MisplacedOwner& misplaced,
    const PlotAttributeStore::MisplacedOwner& ofDocument,
    const PlotAttributeStore::KeptUnderHostIDs& underHostIDs) {
  // Judging sets misplaced attributes aside, and only then can the hand-out give them to candidate
  // owners.
  auto judge = [&](PlotAttributeStore& store, const PlotAttributeStore::MisplacedOwner& rule) {
    store.JudgeReadOwners(firstUnusedID, rule, underHostIDs);
    store.HandOutStrays(candidatesOf);
  };
  // The document store has a rule of its own only when one is passed; otherwise it shares the
  // views' rule.
  judge(*m_pDocStore, ofDocument ? ofDocument : misplaced);
  for (auto& [viewID, store] : m_viewStores) judge(*store, misplaced);
  // Stray stores are judged as well, since a view may still adopt them.
  for (StrayViewStore& stray : m_strayViewStores) judge(*stray.store, misplaced);
}

void PlotAttributeManager::DeleteViewAttribStore(long viewID) {
  auto it = m_viewStores.find(viewID);
  if (it == m_viewStores.end()) return;
  m_viewStores.erase(it);
}

void PlotAttributeManager::ReassignID(long viewID, long withThisID) {
  KX_ASSERT(withThisID != id::invalidID);
  if (viewID == withThisID) return;
  auto it = m_viewStores.find(viewID);
  if (it == m_viewStores.end()) return;
  // Map keys cannot be changed, so the store is taken out and filed again. Reassigning 5 to 8
  // deletes the former store of 8; if 5 has no store, 8 keeps its own.
  std::unique_ptr<PlotAttributeStore> moved = std::move(it->second);
  m_viewStores.erase(it);
  DeleteViewAttribStore(withThisID);
  m_viewStores[withThisID] = std::move(moved);
}

void PlotAttributeManager::CloneAttribsForID(long sourceID, long targetID) {
  // The stores raise a failure when both ids are equal, so that case ends here.
  if (sourceID == targetID) return;
  for (auto& [viewID, store] : m_viewStores) store->CloneAttribsForID(sourceID, targetID);
  m_pDocStore->CloneAttribsForID(sourceID, targetID);
}

void PlotAttributeManager::GetDocOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const {
  m_pDocStore->GetOwners(owners);
}

void PlotAttributeManager::SetDocAttribsOfOwnersAside(
    const std::map<long, std::set<VelmarTypeInfo>>& owners, PlotAttributeStore& into) {
  // Moves just the listed classes of each listed id. Where the target already holds that class and
  // id, the attribute stays in its source.
  m_pDocStore->MoveAttribsOfOwners(owners, into);
}

void PlotAttributeManager::TakeDocAttribsOfOwners(
    const std::map<long, std::set<VelmarTypeInfo>>& owners, PlotAttributeStore& from) {
  from.MoveAttribsOfOwners(owners, *m_pDocStore);
}

void PlotAttributeManager::GetViewOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const {
  for (const auto& [viewID, store] : m_viewStores) store->GetOwners(owners);
}

void PlotAttributeManager::GetAllIDs(std::set<long>& ids, bool withViewIDs) const {
  std::map<long, std::set<VelmarTypeInfo>> owners;
  m_pDocStore->GetOwners(owners);
  GetViewOwners(owners);
  if (withViewIDs)
    for (const auto& [viewID, store] : m_viewStores) ids.insert(viewID);
  for (const auto& [id, types] : owners) ids.insert(id);
}

std::set<long> PlotAttributeManager::GetViewIDs() const {
  std::set<long> ids;
  for (const auto& [viewID, store] : m_viewStores) ids.insert(viewID);
  return ids;
}

void PlotAttributeManager::ClearAllAttribsForID(long id) {
  for (auto& [viewID, store] : m_viewStores) store->ClearAllAttribsForID(id);
  m_pDocStore->ClearAllAttribsForID(id);
}

void PlotAttributeManager::SetAttribsAside(const std::vector<long>& ids, AttribsAside& into) {
  for (long id : ids) {
    m_pDocStore->MoveAttribsForID(id, into.doc);
    for (auto& [viewID, store] : m_viewStores) {
      // Indexing creates an entry even for a view with nothing under this id. The empty ones are
      // removed again, so only views with something set aside remain listed.
      PlotAttributeStore& aside = into.views[viewID];
      store->MoveAttribsForID(id, aside);
      if (aside.IsEmpty()) into.views.erase(viewID);
    }
  }
}

void PlotAttributeManager::TakeAttribsBack(AttribsAside& from) {
  // The ids are collected first because the moves below erase entries from the stores being read.
  std::map<long, std::set<VelmarTypeInfo>> owners;
  from.doc.GetOwners(owners);
  for (auto& [viewID, aside] : from.views) aside.GetOwners(owners);
  for (const auto& [id, types] : owners) {
    from.doc.MoveAttribsForID(id, *m_pDocStore);
    for (auto& [viewID, aside] : from.views) {
      auto it = m_viewStores.find(viewID);
      // An attribute set in the meantime takes the value that was set aside. A view whose store is
      // gone gets nothing back, and its part is discarded below.
      if (it != m_viewStores.end()) aside.MoveAttribsForID(id, *it->second);
    }
  }
  from.doc = PlotAttributeStore();
  from.views.clear();
}

int PlotAttributeManager::PasteAttribs(IVelmarCommand*, const io::CBlock& block) {
  io::CBlockPtr docBlock(L"DocAttributes");
  block >> docBlock;
  // A block may wrap the map in DocAttributes or hold it directly; the second form is tried when
  // the first is not found.
  if (block.Found()) return m_pDocStore->PasteAttribs(*docBlock);
  block.ResetFound(true);
  return m_pDocStore->PasteAttribs(block);
}

int PlotAttributeManager::WriteAttribsOfIDs(io::CBlock& block, const std::vector<long>& ids) {
  return m_pDocStore->WriteAttribsOfIDs(block, ids);
}

void PlotAttributeManager::UpdateReferredIDs(const IPlotTracePasteContext* context) {
  // Renumbers owners as well as the ids held in named values. If old ids 4 and 7 both map to 20,
  // the attribute of 4 is kept and that of 7 is dropped.
  m_pDocStore->UpdateReferredIDs(context);
}

void PlotAttributeManager::GetReferredIdValues(std::set<long>& ids) const {
  m_pDocStore->GetReferredIdValues(ids);
}

AString PlotAttributeManager::GetItemName() const { return AString(L"PlotAttributeManager"); }

io::ReadError PlotAttributeManager::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError err;
  if (!reading) {
    io::CBlockPtr docBlock(L"DocAttributes");
    err += m_pDocStore->DoDataExchange(*docBlock, false);
    block << docBlock;
    io::CBlockPtr defaultBlock(L"DocDefaultAttributes");
    err += m_pDocDefaultStore->DoDataExchange(*defaultBlock, false);
    block << defaultBlock;
    io::CBlockPtr viewsBlock(L"PerViewPlotAttributeStoreMap");
    for (auto& [viewID, store] : m_viewStores) {
      io::CBlockPtr item(L"MapItem");
      // The exchange takes a variable it could write to, and the map key is const, hence the copy.
      long itemID = viewID;
      err += io::DoDataExchange(*item, false, L"ItemID", itemID);
      err += store->DoDataExchange(*item, false);
      *viewsBlock << item;
    }
    block << viewsBlock;
    return err;
  }

  io::CBlockPtr docBlock(L"DocAttributes");
  block >> docBlock;
  if (block.Found()) {
    err += m_pDocStore->DoDataExchange(*docBlock, true);
  } else {
    // Older projects keep the explicit store's map directly in the block.
    block.ResetFound(true);
    err += m_pDocStore->DoDataExchange(block, true);
  }

  io::CBlockPtr defaultBlock(L"DocDefaultAttributes");
  block >> defaultBlock;
  if (block.Found()) {
    err += m_pDocDefaultStore->DoDataExchange(*defaultBlock, true);
  } else {
    // A missing defaults block is no error; the default store stays as it is.
    block.ResetFound(true);
  }

  m_strayViewStores.clear();
  m_unsettledViewIDs.clear();
  io::CBlockPtr viewsBlock(L"PerViewPlotAttributeStoreMap");
  block >> viewsBlock;
  if (!block.Found()) {
    block.ResetFound(false);
    return err;
  }
  for (const auto& entry : *viewsBlock) {
    const io::CBlock* itemBlock = entry->AsBlock();
    // A damaged file may leave a value among the stores (a line out of place): it is none, and
    // is dropped with the message.
    if (itemBlock == nullptr) {
      PostSavedValueRepaired(entry->GetName(), io::CBlock_value(viewsBlock->GetName()),
                             AString(L"dropped"));
      err += io::kReadNotTaken;
      continue;
    }
    io::CBlock item(*itemBlock);
    std::unique_ptr<PlotAttributeStore> store(PlotAttributeStore::CreateFromBlock(item, err));
    // The failure is already in err, and the remaining items are still read.
    if (store == nullptr) continue;
    // Relies on the document store having been read above: its own settings win, and a document
    // setting found in a view's store is moved there only if that class and id are free.
    store->MoveDocSettingsTo(*m_pDocStore);
    // A store of no view id, or of one another store has, waits for the view it meant.
    const io::CBlock_named_value* saved = item.FindValue(L"ItemID");
    // Of two items both saved with id 4, the first is filed under 4 and the second becomes a stray
    // that remembers 4.
    long viewID = id::invalidID;
    if (!saved || !saved->GetValue(viewID) || viewID < id::initialID || viewID > INT_MAX ||
        m_viewStores.contains(viewID)) {
      m_strayViewStores.push_back(
          {.saved = saved ? saved->GetBlockValue() : io::CBlock_value(AString(L"?")),
           .store = std::move(store)});
      err += io::kReadNotTaken;
      continue;
    }
    m_viewStores[viewID] = std::move(store);
    m_unsettledViewIDs.insert(viewID);
  }
  return err;
}
