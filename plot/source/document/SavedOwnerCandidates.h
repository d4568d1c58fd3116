#pragma once
// What each id of a read plot is, as far as its saved settings go: a stock axis, grid,
// legend, header, polar grid or circle axis, an eye part, a marker legend or table, a note, a
// curve, a sub-view, or a drawing of one of those. A settings block whose owner id was damaged
// can only belong to an id of the kind that keeps settings of its class; which kinds those
// are is written here, once, for the classes such ids keep.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kxcore/records/VelmarTypeInfo.h"
#include "kxcore/string/AString.h"

class IPlotAttribute;

class SavedOwnerCandidates {
 public:
  enum class Kind {
    Axis,
    Grid,
    Legend,
    Header,
    CircleAxis,
    PolarGrid,
    EyePart,
    Overlay,
    Note,
    Curve,
    SubView
  };

  // Stock names of one kind own attributes of the same classes: "AxisX", "BodeMag_AxisY2" and
  // "Stack6_AxisY1" are all "Axis", "Stack24_Grid" is a "Grid".
  static std::wstring StockKind(const AString& name);
  // The kind of a stock source by its name; false for a stock source that keeps none of the
  // classes written here ("Digital::Grid" is no grid of a row).
  static bool KindOfStockName(const AString& name, Kind& kind);
  // Whether some plot asks for a stock source by the name, a row's or half's prefix aside; a
  // name in a file that none asks for was damaged.
  static bool IsStockName(const AString& name);

  void AddSource(long id, Kind kind);
  // A source of the X axis row's band: the row's grid and Y axes. Once rows hold curves the row
  // is placed as a band, and their drawings have no layout of their own; a plot drawn without
  // data lays the row out whole.
  void AddBandSource(long id, Kind kind);
  // A drawing of a source added before or after; a drawing of a source of no kind is none.
  void AddDrawing(long sourceID, long drawingID);

  // A trace of the plot's curves. Its id is the host's, and may be any item's of the plot too.
  void AddTrace(long traceID);
  // Whether the plot keeps attributes of the class under the ids of its traces (a contour's
  // levels and colours), not under its items': the class tells nothing of the item an id is,
  // and the ids the plot hands out do not bound them.
  static bool KeptUnderTraceIDs(const std::type_info& type);

  // Whether only stock sources (axes, grids, legends, headers, polar grids and circle axes) keep
  // attributes of the class: an id holding one is no note's, marker's or x-marker's.
  static bool KeptByStockSources(const VelmarTypeInfo& type);
  // Whether only curves keep attributes of the class.
  static bool KeptByCurves(const VelmarTypeInfo& type);
  // Whether sources of the kind (not their drawings) keep attributes of the class.
  static bool KeptByKind(const VelmarTypeInfo& type, Kind kind);
  // Whether drawings of sources of the kind keep attributes of the class (a marker legend's or a
  // data table's place, which the source itself does not keep).
  static bool DrawnByKind(const VelmarTypeInfo& type, Kind kind);
  // Whether only sub-views keep attributes of the class (a group of curves' layout): no source
  // or drawing does.
  static bool KeptBySubViewsAlone(const VelmarTypeInfo& type);
  // Whether the class alone tells a kind of source or drawing that keeps it (a role tag does not).
  static bool TellsAKind(const VelmarTypeInfo& type);

  // The lists of ids, each ascending, of the kinds that keep attributes of the attribute's class
  // (and, for the role tags, of its content): all of them first, then, where the band's
  // drawings are among them, the list without those. None for a class any id may hold, the
  // plot's included.
  std::vector<std::vector<long>> For(const IPlotAttribute& attribute) const;
  // Whether the plot keeps attributes of the class under its own id (-1) or its view's only,
  // never under a source's or a drawing's: the polar chart's grid switches, the eye's display
  // settings and its layout.
  static bool KeptByPlotOrView(const std::type_info& type);
  // An item the file holds that keeps none of the classes written here, nor do its drawings: a
  // marker, a delta marker, an x-marker, a characteristic, a stock source of no kind.
  void AddItemOfNoKind(long id);
  // A view: it keeps its own layout, and no class that tells a kind.
  void AddView(long id);

  // Whether the owner id was damaged to another item's. Any item's but a view's, when the class
  // is kept by the plot or its view only. The header's, the first id, when the class is kept by
  // other kinds written here only. Another item's
  // (a source or drawing of another kind, or an item of no kind) when the class alone tells the
  // kinds that keep it, none of them the owner's, and an item of those kinds lacks the class
  // (holdsClass: whether an id holds one): that item is the one the settings were saved for.
  // Among the document's settings (`ofDocument`), settings a source or drawing of a known kind
  // never keeps, under an id no item that keeps them has, are another plot's as well.
  bool Misplaced(const IPlotAttribute& attribute, long ownerID,
                 const std::function<bool(long)>& holdsClass, bool ofDocument = false) const;

 private:
  struct Role {
    Kind kind;
    bool drawing;  // a drawing of a source of that kind, not the source
  };
  static std::vector<Role> RolesOf(const IPlotAttribute& attribute);
  // Whether attributes of the class play the role.
  static bool PlaysRole(const VelmarTypeInfo& type, Role wanted);
  // The roles of a class whatever its content (none for the role tags).
  static std::vector<Role> RolesOfClass(const std::type_info& type);
  // Misplaced for an owner other than the header.
  bool OfAnotherItem(const IPlotAttribute& attribute, long ownerID,
                     const std::function<bool(long)>& holdsClass, bool ofDocument) const;

  std::map<long, Kind> m_sources;
  std::set<long> m_bandSources;
  std::set<long> m_ofNoKind;
  std::set<long> m_views;
  std::set<long> m_traces;
  std::vector<std::pair<long, long>> m_drawings;  // source id, drawing id
};
