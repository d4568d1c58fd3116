#pragma once
// Every attribute of one display data manager: the explicit document store ("DocAttributes",
// keyed by owner id), the document defaults ("DocDefaultAttributes", under -1) and one store
// per view. A lookup falls back from the owner id's own attribute to the document default,
// then the user default, then the class default (T::GetDefault). Edits never touch a
// fallback: a for-edit lookup first stores a clone of the inherited attribute for the id.
//
// Attributes handed out belong to their store (or class); callers never delete them.
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeStore.h"

class IPlotTracePasteContext;
class IVelmarCommand;

class PLOT_API PlotAttributeManager : public io::CStreamio_block_object {
 public:
  PlotAttributeManager();
  PlotAttributeManager(const PlotAttributeManager&) = delete;
  PlotAttributeManager& operator=(const PlotAttributeManager&) = delete;
  ~PlotAttributeManager() override;

  // The document chain for the id; isExplicit tells whether the id's own attribute answered.
  template <class T>
  bool GetDocAttrib(const T** ppFillThis, long id, bool& isExplicit) const {
    *ppFillThis = nullptr;
    isExplicit = true;
    if (GetExplicitDocAttrib(ppFillThis, id)) return true;
    isExplicit = false;
    bool isDocDefault = false;
    return GetDocDefaultAttrib(isDocDefault, ppFillThis);
  }
  template <class T>
  bool GetDocAttrib(const T** ppFillThis, long id) const {
    bool isExplicit = false;
    return GetDocAttrib(ppFillThis, id, isExplicit);
  }

  // Only the id's own attribute.
  template <class T>
  bool GetExplicitDocAttrib(T** ppFillThis, long id) const {
    return m_pDocStore->GetAttrib(ppFillThis, id);
  }

  // Deletes the id's own attribute of class T; false when it had none.
  template <class T>
  bool RemoveExplicitDocAttrib(long id) {
    return m_pDocStore->RemoveAttrib<T>(id);
  }

  // Only the user default of that index (id::invalidID for the plot-wide one).
  template <class T>
  bool GetUserDefaultAttrib(const T** ppFillThis, long index) const {
    const IPlotAttribute* found = FindUserDefault(typeid(T), index);
    *ppFillThis = dynamic_cast<const T*>(found);
    return found != nullptr && KX_ASSERT(*ppFillThis);
  }

  // The chain without the id's own step: document default, user default, class default.
  template <class T>
  bool GetDocDefaultAttrib(bool& isDocDefault, const T** ppFillThis) const {
    *ppFillThis = nullptr;
    isDocDefault = true;
    if (m_pDocDefaultStore->GetAttrib(ppFillThis, id::invalidID)) return true;
    isDocDefault = false;
    if (GetUserDefaultAttrib(ppFillThis, id::invalidID)) return true;
    *ppFillThis = T::GetDefault();
    return *ppFillThis != nullptr;
  }

  // The view's own attribute of the id when its store holds one, else the document chain.
  // No store is created.
  template <class T>
  bool GetViewAttrib(long viewID, const T** ppFillThis, long id, bool& fromView) const {
    *ppFillThis = nullptr;
    fromView = false;
    if (const PlotAttributeStore* store = FindViewAttribStore(viewID)) {
      if (store->GetAttrib(ppFillThis, id)) {
        fromView = true;
        return true;
      }
    }
    return GetDocAttrib(ppFillThis, id);
  }
  template <class T>
  bool GetViewAttrib(long viewID, const T** ppFillThis, long id) const {
    bool fromView = false;
    return GetViewAttrib(viewID, ppFillThis, id, fromView);
  }

  // The id's own attribute, first created as a clone of the inherited one (created true).
  template <class T>
  bool GetDocAttribForEdit(bool& created, T** ppFillThis, long id) {
    *ppFillThis = nullptr;
    created = false;
    if (GetExplicitDocAttrib(ppFillThis, id)) return true;
    const T* inherited = nullptr;
    if (!GetDocAttrib(&inherited, id)) return false;
    return StoreClone(created, ppFillThis, inherited, id, kDocStore, 0);
  }

  // The document default (-1), first created as a clone of the user or class default.
  template <class T>
  bool GetDocDefaultAttribForEdit(T** ppFillThis) {
    *ppFillThis = nullptr;
    if (m_pDocDefaultStore->GetAttrib(ppFillThis, id::invalidID)) return true;
    bool isDocDefault = false;
    const T* inherited = nullptr;
    if (!GetDocDefaultAttrib(isDocDefault, &inherited)) return false;
    bool created = false;
    return StoreClone(created, ppFillThis, inherited, id::invalidID, kDocDefaultStore, 0);
  }

  // Like GetDocAttribForEdit, through the view chain; the clone goes where SetViewAttrib puts
  // it. An attribute already kept there is handed out itself.
  template <class T>
  bool GetViewAttribForEdit(bool& created, long viewID, T** ppFillThis, long id) {
    *ppFillThis = nullptr;
    created = false;
    if (PlotAttributeStore* store = FindViewAttribStore(viewID)) {
      if (store->GetAttrib(ppFillThis, id)) return true;
    }
    bool isExplicit = false;
    const T* inherited = nullptr;
    if (!GetDocAttrib(&inherited, id, isExplicit)) return false;
    if (isExplicit && !inherited->IsViewAttribute()) return GetExplicitDocAttrib(ppFillThis, id);
    return StoreClone(created, ppFillThis, inherited, id, kViewStore, viewID);
  }

  // The id's own attribute, or a clone of the user default of that index stored for it; with
  // no such default, GetDocAttribForEdit.
  template <class T>
  bool GetDocAttribForEditFromUserDefault(bool& created, T** ppFillThis, long id, long index) {
    *ppFillThis = nullptr;
    created = false;
    if (GetExplicitDocAttrib(ppFillThis, id)) return true;
    const T* userDefault = nullptr;
    if (GetUserDefaultAttrib(&userDefault, index)) {
      return StoreClone(created, ppFillThis, userDefault, id, kDocStore, 0);
    }
    return GetDocAttribForEdit(created, ppFillThis, id);
  }

  // Takes the attribute over into the explicit store (an existing one takes its value).
  template <class T>
  void SetDocAttrib(T* attrib, long id) {
    SetDocAttribOfType(typeid(T), attrib, id);
  }
  // A view attribute goes to the view's store (made when missing), any other to the explicit
  // document store.
  template <class T>
  void SetViewAttrib(long viewID, T* attrib, long id) {
    SetViewAttribOfType(typeid(T), viewID, attrib, id);
  }
  template <class T>
  void SetAttrib(long viewID, T* attrib, long id) {
    SetViewAttrib(viewID, attrib, id);
  }

  // The view's store; made when absent and `create` is set, else null.
  PlotAttributeStore* GetViewAttribStore(long viewID, bool create);
  PlotAttributeStore* FindViewAttribStore(long viewID) const;
  void DeleteViewAttribStore(long viewID);
  // Sets the stores of view ids from this one on aside, as read under ids never handed out.
  void SetAsideViewStoresFrom(long firstUnusedID);
  // Drops the stores set aside that no view took, saying so for each (45181).
  void DropStrayViewStores();
  // The view ids the stores read with the plot stand under, that no view has settled yet.
  std::set<long> GetUnsettledViewIDs() const;
  // A plot's view settles on its id. The stores read under other ids stay, for the other views
  // of a shared data manager; a view without a store of its own takes the first store set
  // aside, else, when the view was read, the first one read that no view settled on (45181).
  void SettleViewStores(long viewID, bool read);
  // The document's and the views' attributes of owner ids from this one on are set aside, and
  // those set aside go to the candidates of their class where they can be told apart (see
  // PlotAttributeStore::JudgeReadOwners and HandOutStrays); the rest wait for the sources that
  // ask for their classes. The document's store is judged by `ofDocument` where given.
  void JudgeReadOwners(long firstUnusedID, const PlotAttributeStore::OwnerCandidates& candidatesOf,
                       const PlotAttributeStore::MisplacedOwner& misplaced = {},
                       const PlotAttributeStore::MisplacedOwner& ofDocument = {},
                       const PlotAttributeStore::KeptUnderHostIDs& underHostIDs = {});
  // Moves a view's store to another view id; a store already there is replaced.
  void ReassignID(long viewID, long withThisID);

  // Per-view stores, then the explicit store; the document defaults are not touched.
  void CloneAttribsForID(long sourceID, long targetID);
  void ClearAllAttribsForID(long id);
  // The attributes of owners that are out of the plot for now (a source an undo or a delete
  // took away, and its drawings): kept aside, unsaved, until the owners come back.
  struct AttribsAside {
    PlotAttributeStore doc;
    std::map<long, PlotAttributeStore> views;
  };
  // Moves the ids' attributes of the document store and of every view's store aside.
  void SetAttribsAside(const std::vector<long>& ids, AttribsAside& into);
  // Moves them back; those of a view that is gone meanwhile are dropped.
  void TakeAttribsBack(AttribsAside& from);
  // The owner ids of the explicit document store, with the classes of their attributes.
  void GetDocOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const;
  // Moves the listed owners' attributes of the listed classes from the document store to
  // another store, and back; one the receiving store already keeps stays where it is.
  void SetDocAttribsOfOwnersAside(const std::map<long, std::set<VelmarTypeInfo>>& owners,
                                  PlotAttributeStore& into);
  void TakeDocAttribsOfOwners(const std::map<long, std::set<VelmarTypeInfo>>& owners,
                              PlotAttributeStore& from);
  // The owner ids of the views' stores (places and layouts of drawings), with the classes of
  // their attributes.
  void GetViewOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const;
  // Every id the manager holds: the document store's owners, the views' owners and, when
  // asked, the views.
  void GetAllIDs(std::set<long>& ids, bool withViewIDs) const;
  // The ids of the views that have stores.
  std::set<long> GetViewIDs() const;

  int PasteAttribs(IVelmarCommand* command, const io::CBlock& block);
  int WriteAttribsOfIDs(io::CBlock& block, const std::vector<long>& ids);
  void UpdateReferredIDs(const IPlotTracePasteContext* context);
  void GetReferredIdValues(std::set<long>& ids) const;

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  enum EStore { kDocStore, kDocDefaultStore, kViewStore };

  // Clones `inherited`, stores the clone for the id and hands out the stored object.
  template <class T>
  bool StoreClone(bool& created, T** ppFillThis, const T* inherited, long id, EStore where,
                  long viewID) {
    T* clone = inherited->CloneAttribute();
    switch (where) {
      case kDocStore:
        SetDocAttrib(clone, id);
        return (created = GetExplicitDocAttrib(ppFillThis, id));
      case kDocDefaultStore:
        m_pDocDefaultStore->SetAttrib(clone, id::invalidID);
        return (created = m_pDocDefaultStore->GetAttrib(ppFillThis, id::invalidID));
      case kViewStore:
        SetViewAttrib(viewID, clone, id);
        if (clone->IsViewAttribute()) {
          return (created = GetViewAttribStore(viewID, false)->GetAttrib(ppFillThis, id));
        }
        return (created = GetExplicitDocAttrib(ppFillThis, id));
    }
    return false;
  }

  void SetDocAttribOfType(const std::type_info& type, IPlotAttribute* attrib, long id);
  void SetViewAttribOfType(const std::type_info& type, long viewID, IPlotAttribute* attrib,
                           long id);
  // The user defaults of the registry (index id::invalidID: the plot-wide one). This is the
  // one place where the process-wide user defaults plug into every lookup.
  const IPlotAttribute* FindUserDefault(const std::type_info& type, long index) const;

  std::unique_ptr<PlotAttributeStore> m_pDocStore;
  std::unique_ptr<PlotAttributeStore> m_pDocDefaultStore;
  // A store read under a view id that cannot stand is handed, on the first lookup of a view
  // without one, to that view: lookups may move it, hence mutable.
  struct StrayViewStore {
    io::CBlock_value saved;
    std::unique_ptr<PlotAttributeStore> store;
  };
  mutable std::map<long, std::unique_ptr<PlotAttributeStore>> m_viewStores;
  mutable std::vector<StrayViewStore> m_strayViewStores;
  // The ids of the stores read with the data manager that no view has settled on.
  std::set<long> m_unsettledViewIDs;
};
