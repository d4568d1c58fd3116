#include "document/SavedOwnerCandidates.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <set>
#include <typeinfo>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "attributes/HeaderRenderAttribute.h"
#include "attributes/MapAttribute.h"
#include "attributes/PolarLayoutAttribute.h"
#include "datamodel/PlotItemNames.h"
#include "kxcore/id/Ids.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "stacked/StackedUtil.h"

using Kind = SavedOwnerCandidates::Kind;

std::wstring SavedOwnerCandidates::StockKind(const AString& name) {
  std::wstring kind = name.str();
  if (const auto prefix = kind.rfind(L'_'); prefix != std::wstring::npos) kind.erase(0, prefix + 1);
  while (!kind.empty() && std::iswdigit(kind.back())) kind.pop_back();
  if (kind.starts_with(L"Axis")) kind = L"Axis";
  return kind;
}

bool SavedOwnerCandidates::KindOfStockName(const AString& name, Kind& kind) {
  static const std::map<std::wstring, Kind> kKinds = {
      {StockKind(GetCartesianItemName(0)), Kind::Axis},
      {GetCartesianItemName(5).str(), Kind::Grid},
      {GetPlotItemName(0).str(), Kind::Header},
      {GetPlotItemName(1).str(), Kind::Legend},
      {GetPlotItemName(3).str(), Kind::Overlay},
      {GetPlotItemName(4).str(), Kind::Overlay},
      {GetPolarItemName(1).str(), Kind::PolarGrid},
      {GetPolarItemName(2).str(), Kind::CircleAxis},
      {GetEyeItemName(0).str(), Kind::EyePart},
      {GetEyeItemName(1).str(), Kind::EyePart},
      {GetEyeItemName(2).str(), Kind::EyePart},
      {GetDataTableItemName(0).str(), Kind::Overlay}};
  const auto found = kKinds.find(StockKind(name));
  if (found == kKinds.end()) return false;
  kind = found->second;
  return true;
}

bool SavedOwnerCandidates::IsStockName(const AString& name) {
  Kind kind = Kind::Axis;
  if (KindOfStockName(name, kind)) return true;
  static const std::set<std::wstring> kOfNoKind = {GetCartesianItemName(kScrollerItemKind).str(),
                                                   kScrollerLayoutItemName,
                                                   kRangeMaskItemName,
                                                   kXMarkerIntersectionItemName,
                                                   kDigitalGridItemName,
                                                   kFullSignalOverlayItemName,
                                                   GetDataTableItemName(1).str()};
  return kOfNoKind.contains(StockKind(name));
}

void SavedOwnerCandidates::AddSource(long id, Kind kind) { m_sources[id] = kind; }

void SavedOwnerCandidates::AddDrawing(long sourceID, long drawingID) {
  m_drawings.emplace_back(sourceID, drawingID);
}

std::vector<SavedOwnerCandidates::Role> SavedOwnerCandidates::RolesOf(
    const IPlotAttribute& attribute) {
  if (const auto* tag = dynamic_cast<const MapAttribute*>(&attribute)) {
    // A stacked plot tags its sources with their row; the Bode and eye plots tag the axes and
    // grids of a half, and the drawings of what is drawn in either half.
    if (StackedUtil::IsRowTag(*tag))
      return {{.kind = Kind::Axis, .drawing = false},
              {.kind = Kind::Grid, .drawing = false},
              {.kind = Kind::Curve, .drawing = false}};
    return {{.kind = Kind::Axis, .drawing = false},
            {.kind = Kind::Grid, .drawing = false},
            {.kind = Kind::EyePart, .drawing = false},
            {.kind = Kind::Curve, .drawing = true},
            {.kind = Kind::EyePart, .drawing = true}};
  }
  return RolesOfClass(typeid(attribute));
}

bool SavedOwnerCandidates::KeptByStockSources(const VelmarTypeInfo& type) {
  if (type.Get() == nullptr) return false;
  const std::vector<Role> roles = RolesOfClass(*type.Get());
  return !roles.empty() && std::all_of(roles.begin(), roles.end(), [](const Role& role) {
    return !role.drawing && role.kind != Kind::Note && role.kind != Kind::Curve &&
           role.kind != Kind::SubView;
  });
}

bool SavedOwnerCandidates::KeptByCurves(const VelmarTypeInfo& type) {
  if (type.Get() == nullptr) return false;
  const std::vector<Role> roles = RolesOfClass(*type.Get());
  return !roles.empty() && std::all_of(roles.begin(), roles.end(), [](const Role& role) {
    return !role.drawing && role.kind == Kind::Curve;
  });
}

bool SavedOwnerCandidates::KeptByKind(const VelmarTypeInfo& type, Kind kind) {
  return PlaysRole(type, {.kind = kind, .drawing = false});
}

bool SavedOwnerCandidates::DrawnByKind(const VelmarTypeInfo& type, Kind kind) {
  return PlaysRole(type, {.kind = kind, .drawing = true});
}

bool SavedOwnerCandidates::KeptBySubViewsAlone(const VelmarTypeInfo& type) {
  if (type.Get() == nullptr) return false;
  const std::vector<Role> roles = RolesOfClass(*type.Get());
  return !roles.empty() && std::all_of(roles.begin(), roles.end(), [](const Role& role) {
    return !role.drawing && role.kind == Kind::SubView;
  });
}

bool SavedOwnerCandidates::TellsAKind(const VelmarTypeInfo& type) {
  return type.Get() != nullptr && !RolesOfClass(*type.Get()).empty();
}

bool SavedOwnerCandidates::PlaysRole(const VelmarTypeInfo& type, Role wanted) {
  if (type.Get() == nullptr) return false;
  const std::vector<Role> roles = RolesOfClass(*type.Get());
  return std::any_of(roles.begin(), roles.end(), [wanted](const Role& role) {
    return role.drawing == wanted.drawing && role.kind == wanted.kind;
  });
}

std::vector<SavedOwnerCandidates::Role> SavedOwnerCandidates::RolesOfClass(
    const std::type_info& type) {
  auto is = [&type](const std::type_info& other) { return type == other; };
  if (is(typeid(CartesianGridDescAttribute)) || is(typeid(CartesianGridRenderAttribute)))
    return {{.kind = Kind::Grid, .drawing = false}};
  if (is(typeid(LineAxisRenderAttribute))) return {{.kind = Kind::Axis, .drawing = false}};
  if (is(typeid(LegendRenderAttribute))) return {{.kind = Kind::Legend, .drawing = false}};
  if (is(typeid(HeaderRenderAttribute))) return {{.kind = Kind::Header, .drawing = false}};
  if (is(typeid(PolarCircleAxisAttribute))) return {{.kind = Kind::CircleAxis, .drawing = false}};
  if (is(typeid(PolarGridAttribute)) || is(typeid(PolarRhoAxisAttribute)))
    return {{.kind = Kind::PolarGrid, .drawing = false}};
  if (is(typeid(NoteRenderAttribute))) return {{.kind = Kind::Note, .drawing = false}};
  if (is(typeid(CurveCartesianAttribute)) || is(typeid(CurveRenderAttribute)) ||
      is(typeid(CContourCurveRenderAttribute)) || is(typeid(CurveDigitalAttribute)))
    return {{.kind = Kind::Curve, .drawing = false}};
  if (is(typeid(BasicLayoutAttribute)))
    return {{.kind = Kind::SubView, .drawing = false},
            {.kind = Kind::Grid, .drawing = true},
            {.kind = Kind::Header, .drawing = true}};
  if (is(typeid(CartesianCurveGroupLayoutAttribute)))
    return {{.kind = Kind::SubView, .drawing = false}};
  if (is(typeid(CartesianAxisLayoutAttribute))) return {{.kind = Kind::Axis, .drawing = true}};
  if (is(typeid(DockableOverlayLayoutAttribute)) || is(typeid(DockableLegendSyncLayoutAttribute)))
    return {{.kind = Kind::Legend, .drawing = true}};
  if (is(typeid(OverlayLayoutAttribute)))
    return {{.kind = Kind::Overlay, .drawing = true}, {.kind = Kind::Note, .drawing = true}};
  if (is(typeid(PolarLayoutAttribute)))
    return {{.kind = Kind::Curve, .drawing = true},
            {.kind = Kind::CircleAxis, .drawing = true},
            {.kind = Kind::PolarGrid, .drawing = true}};
  return {};
}

void SavedOwnerCandidates::AddBandSource(long id, Kind kind) {
  m_sources[id] = kind;
  m_bandSources.insert(id);
}

void SavedOwnerCandidates::AddTrace(long traceID) {
  if (traceID != id::invalidID) m_traces.insert(traceID);
}

bool SavedOwnerCandidates::KeptUnderTraceIDs(const std::type_info& type) {
  return type == typeid(CContourAttribute);
}

std::vector<std::vector<long>> SavedOwnerCandidates::For(const IPlotAttribute& attribute) const {
  if (KeptUnderTraceIDs(typeid(attribute)))
    return m_traces.empty() ? std::vector<std::vector<long>>{}
                            : std::vector<std::vector<long>>{{m_traces.begin(), m_traces.end()}};
  const std::vector<Role> roles = RolesOf(attribute);
  auto plays = [&roles](Kind kind, bool drawing) {
    return std::any_of(roles.begin(), roles.end(), [&](const Role& role) {
      return role.kind == kind && role.drawing == drawing;
    });
  };
  std::set<long> ids;
  std::set<long> bandDrawings;
  for (const auto& [id, kind] : m_sources)
    if (plays(kind, false)) ids.insert(id);
  for (const auto& [sourceID, drawingID] : m_drawings) {
    const auto source = m_sources.find(sourceID);
    if (source == m_sources.end() || !plays(source->second, true)) continue;
    ids.insert(drawingID);
    if (m_bandSources.count(sourceID)) bandDrawings.insert(drawingID);
  }
  if (ids.empty()) return {};
  std::vector<std::vector<long>> lists = {{ids.begin(), ids.end()}};
  if (!bandDrawings.empty()) {
    std::vector<long> withoutBand;
    std::set_difference(ids.begin(), ids.end(), bandDrawings.begin(), bandDrawings.end(),
                        std::back_inserter(withoutBand));
    lists.push_back(std::move(withoutBand));
  }
  return lists;
}

void SavedOwnerCandidates::AddItemOfNoKind(long id) { m_ofNoKind.insert(id); }

void SavedOwnerCandidates::AddView(long id) {
  m_ofNoKind.insert(id);
  m_views.insert(id);
}

bool SavedOwnerCandidates::Misplaced(const IPlotAttribute& attribute, long ownerID,
                                     const std::function<bool(long)>& holdsClass,
                                     bool ofDocument) const {
  // What is kept under a trace's id says nothing of the item of the plot that has the same id:
  // it stands under any trace's, and under another id only while every trace has its own (a
  // trace deleted keeps its settings for when it is given again).
  if (KeptUnderTraceIDs(typeid(attribute)))
    return holdsClass && !m_traces.contains(ownerID) &&
           std::any_of(m_traces.begin(), m_traces.end(), [&](long id) { return !holdsClass(id); });
  const auto source = m_sources.find(ownerID);
  // What the plot or its view keeps under its own id is no other item's: under the id of a
  // source, a drawing, a sub-view or an item of no kind, it waits for the plot or the view to ask.
  const bool drawing = std::any_of(m_drawings.begin(), m_drawings.end(),
                                   [ownerID](const auto& each) { return each.second == ownerID; });
  if (KeptByPlotOrView(typeid(attribute)) && !m_views.contains(ownerID) &&
      (source != m_sources.end() || m_ofNoKind.contains(ownerID) || drawing))
    return true;
  if (source == m_sources.end() || source->second != Kind::Header)
    return OfAnotherItem(attribute, ownerID, holdsClass, ofDocument);
  // An id that is also a drawing's may keep what the drawing keeps.
  if (std::any_of(m_drawings.begin(), m_drawings.end(),
                  [ownerID](const auto& drawing) { return drawing.second == ownerID; }))
    return false;
  const std::vector<Role> roles = RolesOf(attribute);
  if (roles.empty()) return KeptByPlotOrView(typeid(attribute));
  return std::none_of(roles.begin(), roles.end(), [&](const Role& role) {
    return role.kind == source->second && !role.drawing;
  });
}

bool SavedOwnerCandidates::KeptByPlotOrView(const std::type_info& type) {
  return type == typeid(PolarPlotRenderAttribute) || type == typeid(EyeDisplayTypeAttribute) ||
         type == typeid(EyeDiagramLayoutAttribute);
}

bool SavedOwnerCandidates::OfAnotherItem(const IPlotAttribute& attribute, long ownerID,
                                         const std::function<bool(long)>& holdsClass,
                                         bool ofDocument) const {
  // A tag tells the kinds it tags by its content.
  const std::vector<Role> roles = RolesOf(attribute);
  if (roles.empty() || !holdsClass) return false;
  // The roles the owner plays: a source's, a drawing's of its source's kind, or none at all
  // for an item of no kind. An id the file does not hold is judged elsewhere.
  std::vector<Role> played;
  bool ofNoKind = m_ofNoKind.contains(ownerID);
  if (const auto source = m_sources.find(ownerID); source != m_sources.end())
    played.push_back({.kind = source->second, .drawing = false});
  const bool keptByADrawing =
      std::any_of(roles.begin(), roles.end(), [](const Role& role) { return role.drawing; });
  for (const auto& [sourceID, drawingID] : m_drawings) {
    if (drawingID != ownerID) continue;
    const auto source = m_sources.find(sourceID);
    if (source != m_sources.end()) {
      played.push_back({.kind = source->second, .drawing = true});
      continue;
    }
    // A drawing of a source not written here may keep what such a drawing keeps, but never a
    // class only sources keep (a curve's look under the x-marker crossing's drawing); the
    // drawing of a marker, an x-marker, a characteristic or a stock source of no kind (a range
    // mask, a scroller) keeps none.
    if (keptByADrawing && !m_ofNoKind.contains(sourceID)) return false;
    ofNoKind = true;
  }
  if (played.empty() && !ofNoKind) return false;
  const bool plays = std::any_of(played.begin(), played.end(), [&](const Role& mine) {
    return std::any_of(roles.begin(), roles.end(), [&mine](const Role& role) {
      return role.kind == mine.kind && role.drawing == mine.drawing;
    });
  });
  if (plays) return false;
  const std::vector<std::vector<long>> lists = For(attribute);
  // Of the document's settings, an item of a kind that never keeps the class, and is no
  // candidate for it, holds none: they came from elsewhere (another plot's file), and go to an
  // item that lacks them or are dropped, said. A view's layouts are asked for by what its
  // drawings show, which the kinds do not tell.
  if (ofDocument && !played.empty())
    return lists.empty() ||
           std::find(lists.front().begin(), lists.front().end(), ownerID) == lists.front().end();
  // Only where an item of a kind that keeps the class lacks one was its id damaged away.
  return !lists.empty() && std::any_of(lists.front().begin(), lists.front().end(),
                                       [&](long id) { return id != ownerID && !holdsClass(id); });
}
