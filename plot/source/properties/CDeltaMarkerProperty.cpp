/*
 * Shows a delta marker's two end markers as menus of marker names and turns the chosen names back
 * into marker ids. Listing reads the ids from the data source, applying writes new ones into a
 * clone, and the check then runs one validator over both referenced markers and that clone.
 */
#include "properties/CDeltaMarkerProperty.h"

#include <vector>

#include "engine/CPlotDataSourceValidator.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a delta marker.
enum class DeltaMarkerRow : int {
  kName = kDeltaMarkerRowBlock + 1,
  kFirstMarker,
  kSecondMarker,
};
constexpr auto kDeltaMarkerRows = MakePropRows<DeltaMarkerRow>({
    {DeltaMarkerRow::kName, L"Name"},
    {DeltaMarkerRow::kFirstMarker, L"First Marker"},
    {DeltaMarkerRow::kSecondMarker, L"Second Marker"},
});

}  // namespace

namespace {

constexpr PropFlags kNotApplicableOrReadOnly = MakePropFlags(264);

}  // namespace

CDeltaMarkerProperty::CDeltaMarkerProperty(IPlotDoc* doc, IDeltaMarkerDataSource* source,
                                           const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CDeltaMarkerProperty::~CDeltaMarkerProperty() = default;

void CDeltaMarkerProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(GetDataSource());
  if (!delta || !GetPlotDoc()) return;
  list.AddTextProp(kDeltaMarkerRows[DeltaMarkerRow::kName], delta->GetName(),
                   kNotApplicableOrReadOnly);
  long first = 0;
  long second = 0;
  delta->GetMarkerIDs(first, second);
  const IMarkerMgr& markers = GetPlotDoc()->GetDataModel().GetMarkerMgr();
  // Both menus share this one list, so nothing at this stage keeps the same marker from being
  // chosen twice.
  std::vector<AString> names;
  markers.GetMarkers(names);
  list.AddMenuProp(kDeltaMarkerRows[DeltaMarkerRow::kFirstMarker], names,
                   markers.GetMarkerNameByID(first), kEditable);
  list.AddMenuProp(kDeltaMarkerRows[DeltaMarkerRow::kSecondMarker], names,
                   markers.GetMarkerNameByID(second), kEditable);
}

bool CDeltaMarkerProperty::ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone,
                                                  const Props& props) {
  // An edit here only changes marker ids; the name row is not taken back, so there is no name to
  // check.
  checkNames = false;
  auto* delta = dynamic_cast<IDeltaMarkerDataSource*>(&clone);
  if (!delta || !GetPlotDoc()) return false;
  const IMarkerMgr& markers = GetPlotDoc()->GetDataModel().GetMarkerMgr();
  long first = 0;
  long second = 0;
  // Starting from the clone's present ids keeps the end that is not edited: with ids 4 and 7, a
  // lone second row naming marker 9 gives 4 and 9.
  delta->GetMarkerIDs(first, second);
  bool met = false;
  for (const Property* row : props) {
    const DeltaMarkerRow id = kDeltaMarkerRows.Of(*row);
    const bool isFirst = id == DeltaMarkerRow::kFirstMarker;
    if (!isFirst && id != DeltaMarkerRow::kSecondMarker) continue;
    const auto* mp = dynamic_cast<const MenuProp*>(row);
    if (!KX_ASSERT(mp)) continue;
    (isFirst ? first : second) = markers.GetMarkerIDByName(mp->GetSelectedText());
    // Stored after each row, so when both rows arrive the first call still holds the old second id
    // and the last call leaves the final pair.
    delta->SetMarkerIDs(first, second);
    met = true;
  }
  return met;
}

bool CDeltaMarkerProperty::CheckDataSourceClone(IPlotDataSource& clone) {
  auto* delta = dynamic_cast<IDeltaMarkerDataSource*>(&clone);
  IPlotDoc* doc = GetPlotDoc();
  if (!delta || !doc) return false;
  long first = 0;
  long second = 0;
  // The ids come from the clone, so the check sees the pair as edited, not the one still in the
  // document.
  delta->GetMarkerIDs(first, second);
  IPlotDisplayDataManager& dataMgr = doc->GetDataModel();
  CPlotDataSourceValidator validator(&dataMgr.GetNameServer(), doc->GetPlotCoordinate(),
                                     doc->GetCurveManager(), &dataMgr, false);
  // A name that no marker carries leaves nothing to measure: the edit is dropped quietly.
  IPlotDataSource* firstMarker = dataMgr.GetPlotDataSource(first);
  IPlotDataSource* secondMarker = dataMgr.GetPlotDataSource(second);
  if (!firstMarker || !secondMarker) return false;
  // One validator visits all three objects, so its single verdict covers the markers and the
  // edited delta marker together.
  firstMarker->Accept(validator);
  secondMarker->Accept(validator);
  clone.Accept(validator);
  return validator.IsValid();
}
