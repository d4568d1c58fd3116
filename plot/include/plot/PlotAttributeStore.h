#pragma once
// Owns attributes and finds them by class and owner id (the id of the data source they belong
// to, or -1 for a default of all ids). A stored object is never replaced while stored: setting
// a value for a class and id that exist copies it into the stored object (Assign), so pointers
// handed out stay valid until the entry is cleared or the store destroyed.
//
// Saved form: "PlotAttributeStoreMap" > one "MainMapItem" per class (in the order of the
// saved-type registry's rows) > one "SubMapItem" per id (ascending) holding "DataSourceID"
// and the attribute's own block. A read owner id that is no id of the plot, or that two
// attributes of one class share, cannot tell whose the attribute is: it is set aside. Once the
// plot is read, the ids of the kind that keeps its class take those of a class in the saved
// order (ascending ids) where as many are free as wait; any left go to the first id that finds
// no attribute of that class.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "plot/IPlotAttribute.h"
#include "plot/PlotApi.h"

class IPlotTracePasteContext;
namespace io {
class CBlock;
}

class PLOT_API PlotAttributeStore : public io::CStreamio_block_object {
 public:
  PlotAttributeStore();
  // Copies hold clones of every attribute of the source.
  PlotAttributeStore(const PlotAttributeStore& other);
  PlotAttributeStore& operator=(const PlotAttributeStore& other);
  ~PlotAttributeStore() override;

  // The attribute of class T for the id, cast to T (T may be const). A stored object of
  // another class is reported ("*ppFillThis") and the lookup fails.
  template <class T>
  bool GetAttrib(T** ppFillThis, long id) const {
    *ppFillThis = nullptr;
    IPlotAttribute* stored = FindAttrib(typeid(std::remove_cv_t<T>), id);
    if (stored == nullptr) return false;
    *ppFillThis = dynamic_cast<T*>(stored);
    return KX_ASSERT(*ppFillThis);
  }

  // Takes the attribute over. A new id stores it; an existing one takes its value by Assign
  // and the given object is deleted. A null attribute is reported and refused.
  template <class T>
  bool SetAttrib(T* attrib, long id) {
    return SetAttribOfType(typeid(T), attrib, id);
  }

  // Deletes the id's attribute of class T (a class left without attributes goes too); false
  // when there was none.
  template <class T>
  bool RemoveAttrib(long id) {
    return RemoveAttribOfType(typeid(T), id);
  }
  // Deletes the id's attribute of every class.
  void ClearAllAttribsForID(long id);
  // Moves the id's attribute of every class over to the other store, the objects themselves
  // (pointers to them stay valid); a class left without attributes goes. An attribute the other
  // store already keeps for the id takes the value.
  void MoveAttribsForID(long id, PlotAttributeStore& to);
  // Moves the attributes of the listed ids and classes over to the other store, the objects
  // themselves. One this store lacks, or the other already keeps, stays where it is.
  void MoveAttribsOfOwners(const std::map<long, std::set<VelmarTypeInfo>>& owners,
                           PlotAttributeStore& to);
  // Whether the store keeps no attribute.
  bool IsEmpty() const;
  // Gives the target id a clone of each attribute of the source id (equal ids are reported).
  void CloneAttribsForID(long sourceID, long targetID);
  // Re-keys every attribute by the paste context's id map; of two that meet on one new id the
  // one of the lower old id stays.
  // The id values of its named options are mapped as well (a stacked curve's row).
  void UpdateReferredIDs(const IPlotTracePasteContext* context);
  // Adds each id the named options of the stored attributes hold (not their owners).
  void GetReferredIdValues(std::set<long>& ids) const;
  // Adds each owner id the store holds, with the classes of its attributes.
  void GetOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const;
  // Writes the attributes of the ids (a "PlotAttributeStoreMap" appended to the block).
  int WriteAttribsOfIDs(io::CBlock& block, const std::vector<long>& ids);
  // Merges a "PlotAttributeStoreMap" of the block into the store; attributes already stored
  // stay.
  int PasteAttribs(const io::CBlock& block);

  // After a saved plot is read: the attributes of owner ids from firstUnusedID on (ids never
  // handed out) are set aside as those of a damaged owner id, and each attribute read under the
  // plot's id (-1) is held for the plot only until a source of a class the plot does not own
  // asks for it.
  // An attribute the `misplaced` test names (an owner id of a source that keeps no attribute of
  // its class) is set aside too; the test may ask which ids of the store hold one of the class.
  using MisplacedOwner = std::function<bool(const IPlotAttribute&, long ownerID,
                                            const std::function<bool(long)>& holdsClass)>;
  // Whether the plot keeps attributes of the class under ids the host gives (its traces'), which
  // the first unused id does not bound: the `misplaced` test alone judges them.
  using KeptUnderHostIDs = std::function<bool(const IPlotAttribute&)>;
  void JudgeReadOwners(long firstUnusedID, const MisplacedOwner& misplaced = {},
                       const KeptUnderHostIDs& underHostIDs = {});
  // The lists of ids, each ascending, that may own the attribute by the kind of source,
  // drawing or sub-view that keeps attributes of its class, the likeliest first; none for a
  // class that any id, the plot's included, may hold.
  using OwnerCandidates = std::function<std::vector<std::vector<long>>(const IPlotAttribute&)>;
  // After JudgeReadOwners: the attributes set aside, and one of a class the plot never owns
  // read under the plot's id, go to the candidates holding none of their class, in the saved
  // order (owner ids were saved ascending), by the first list with exactly as many free as
  // wait. Each is said with message 45181. The others wait for an id that asks, as before. A
  // block saved twice whole goes with its first when that is set aside, and is dropped with the
  // message when that stands.
  void HandOutStrays(const OwnerCandidates& candidatesOf);
  // Read as a view's store, which keeps view settings alone: settings of the document's classes
  // (another store's entry spliced or moved in) go to `doc` where it holds none of the class for
  // the owner id, else they are dropped; each said with message 45181 naming its class.
  void MoveDocSettingsTo(PlotAttributeStore& doc);

  // A new store read from the block, or null (and -1 added to the record) when the read fails.
  static PlotAttributeStore* CreateFromBlock(const io::CBlock& block, io::CReadError& record);

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

  // Non-template cores of the typed operations. An id that has no attribute of the class takes
  // the first one set aside of that class (said with message 45181).
  IPlotAttribute* FindAttrib(const std::type_info& type, long id) const;
  bool SetAttribOfType(const std::type_info& type, IPlotAttribute* attrib, long id);
  bool RemoveAttribOfType(const std::type_info& type, long id);
  // Removes the attributes of the class for every id, those set aside included; answers how
  // many stood under an id. With a test of the owner ids that may hold the class (a layout
  // made anew once drawn, dropped as the plot is read), each read under an id the test refuses,
  // or set aside, named nothing it may belong to: it is said with message 45181.
  int RemoveAllAttribsOfType(const std::type_info& type,
                             const std::function<bool(long ownerID)>& mayOwn = {});

 private:
  struct TypeMap;

  void Clear();
  void CopyFrom(const PlotAttributeStore& other);
  io::ReadError ReadStoreMap(const io::CBlock& mapBlock);
  // The attribute set aside for the class that the id takes, or null.
  IPlotAttribute* AdoptStray(const VelmarTypeInfo& type, long id) const;
  // Attributes set aside and never asked for are dropped, each said with message 45181.
  void DropStrays() const;

  std::unique_ptr<TypeMap> m_pMap;  // null until something is stored or read
};
