#pragma once
// Named options that a plot kind attaches to any data source id without a class of its own:
// one map of booleans, one of integers and one of ids, each keyed by a name compared without
// regard to letter case. Neither a document nor a view attribute class; stores keep it as a
// document attribute. A name set once keeps its value: callers store a fresh attribute with
// the one value instead, which replaces every map of the kept one. Saved as "MapAttribute"
// with the function items "BoolMap", "IntMap" and "IdMap".
#include <functional>
#include <map>

#include "kxcore/string/AString.h"
#include "plot/BasePlotAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PlotAttributeServer;

class PLOT_API MapAttribute
    : public PlotAttributeImpl<MapAttribute, BasePlotAttribute, L"MapAttribute"> {
 public:
  MapAttribute();  // three empty maps
  ~MapAttribute() override;

  bool IsViewAttribute() const override { return false; }

  // True and the value when the map has the name; false and the value untouched otherwise.
  bool GetBoolValue(const AString& name, bool& value) const;
  bool GetIntValue(const AString& name, int& value) const;
  bool GetIdValue(const AString& name, long& value) const;
  // Adds the entry; a name already there keeps its value.
  void SetBoolValue(const AString& name, bool value) { m_boolMap.emplace(name, value); }
  void SetIntValue(const AString& name, int value) { m_intMap.emplace(name, value); }
  void SetIdValue(const AString& name, long value) { m_idMap.emplace(name, value); }
  // Unlike SetIdValue, an existing entry takes the new value.
  void ReplaceIdValue(const AString& name, long value) { m_idMap[name] = value; }
  // Every id value, for a paste that renumbers what the copied ids name.
  void ForEachIdValue(const std::function<void(long)>& visit) const;
  void MapIdValues(const std::function<long(long)>& map);

  MapAttribute* CloneAttribute() const override { return NewCopy(); }

  // Stores for the id a fresh attribute holding only the integer; another value the id held
  // under that name (a damaged file's, since an id keeps its role) is said with message 45181.
  static void TagInt(PlotAttributeServer& server, long id, const AString& name, int value);

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  std::map<AString, bool, AStringLessNoCase> m_boolMap;
  std::map<AString, int, AStringLessNoCase> m_intMap;
  std::map<AString, long, AStringLessNoCase> m_idMap;
};
