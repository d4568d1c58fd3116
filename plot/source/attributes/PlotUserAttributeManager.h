#pragma once
// The user's plot defaults as attributes: built from the stored plot defaults in the registry,
// one process-wide store that the attribute managers fall back to before the class defaults.
// Curves have fifteen indexed styles (keys 0 to 14) and Cartesian axes five ("X", "Y1" ...
// "Y4", keys 0 to 4); every other default is stored once, under id::invalidID.
//
// LoadAll (run by every new attribute manager) reloads everything from the registry; an
// attribute already stored takes the new values in place, so pointers handed out stay valid.
#include <map>
#include <typeindex>
#include <typeinfo>

#include "kxcore/id/Ids.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeStore.h"

class PlotUserDefaultsLoader;

class PLOT_API PlotUserAttributeManager : public PlotAttributeStore {
 public:
  // Fills the manager from the stored plot defaults. The registry of plot defaults sits above
  // the attributes and installs its loader when the module loads; without one, LoadAll
  // loads nothing and every lookup falls through to the class defaults.
  using Loader = void (*)(PlotUserAttributeManager&);
  static void SetLoader(Loader loader);

  static constexpr int kNumCurveDefaults = 15;
  static constexpr int kNumAxisDefaults = 5;

  static PlotUserAttributeManager& Instance();
  // Tests: drops the object (and every attribute it handed out).
  static void ResetForTests();

  PlotUserAttributeManager(const PlotUserAttributeManager&) = delete;
  PlotUserAttributeManager& operator=(const PlotUserAttributeManager&) = delete;
  ~PlotUserAttributeManager() override;

  // Reloads every stored default through the installed loader.
  void LoadAll();

  // The default of class T for the index. A class with indexed defaults takes any index but
  // id::invalidID modulo its count (the remainder keeps the index's sign); other classes are
  // found only with id::invalidID. A stored object of another class is reported
  // ("*ppFillThis") and the lookup fails.
  template <class T>
  bool GetUserAttrib(const T** ppFillThis, long index) const {
    const IPlotAttribute* found = FindUserAttrib(typeid(T), index);
    *ppFillThis = dynamic_cast<const T*>(found);
    return found != nullptr && KX_ASSERT(*ppFillThis);
  }
  // The non-template core of GetUserAttrib.
  const IPlotAttribute* FindUserAttrib(const std::type_info& type, long index) const;

  // The number of indexed defaults of the class, 0 when it has none.
  int GetDefaultCount(const std::type_info& type) const;

 private:
  friend class PlotUserDefaultsLoader;

  PlotUserAttributeManager();

  // Only the first registration of a class counts.
  void RegisterDefaultCount(const std::type_info& type, int count);

  std::map<std::type_index, int> m_defaultCounts;
};
