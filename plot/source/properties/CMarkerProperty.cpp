/*
 * Shows one marker as property rows and writes edited rows back to clones of its data source and
 * its font attribute. ListProps builds the rows, and the two apply methods find them again by id
 * or, for the position rows, also by the sweep's name. An attached marker has a curve and one
 * position on it, while a free marker has two plot coordinates, so listing and applying both
 * branch on IsAttachedToDrawing. The name and the position belong to the data source, but the font
 * is a separate attribute kept under the marker's id.
 */
#include "properties/CMarkerProperty.h"

#include <array>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/TextProp.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/FontAttribute.h"
#include "plot/ICurveManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a marker. Its position rows are labelled with the sweeps' names (the primary sweep's
// of its curve when it is attached to one).
enum class MarkerRow : int {
  // The ids start one past the marker's row block, which lets the apply code tell these rows from
  // those of other servers.
  kName = kMarkerRowBlock + 1,
  kCurve,
  kDefinition,
  kPrimarySweep,
  kSecondarySweep,
  kFont,
};
// The two sweep labels here are not what the user sees, since AddValueRow puts the sweep's own
// name in their place.
constexpr auto kMarkerRows = MakePropRows<MarkerRow>({
    {MarkerRow::kName, L"Name"},
    {MarkerRow::kCurve, L"Curve"},
    {MarkerRow::kDefinition, L"Definition"},
    {MarkerRow::kPrimarySweep, L"Primary Sweep"},
    {MarkerRow::kSecondarySweep, L"Secondary Sweep"},
    {MarkerRow::kFont, L"Font"},
});

}  // namespace

namespace {

constexpr PropFlags kNameFlags = MakePropFlags(0);

// The curve views a marker can sit on, by definition index; histograms and the invalid view
// are neither offered nor accepted.
const std::array<const wchar_t*, 5> kCurveDefinitionNames = {L"Cartesian", L"Polar", L"Magnitude",
                                                             L"Phase", L"Eye"};

// Gives an empty name for an index outside the table: 2 gives "Magnitude", while -1 and 5 both
// give an empty string. The apply code relies on the same order to turn a name back into its
// index.
AString CurveDefinitionName(long definition) {
  if (definition < 0 || definition >= static_cast<long>(kCurveDefinitionNames.size()))
    return AString();
  return kCurveDefinitionNames[static_cast<std::size_t>(definition)];
}

// A sweep's position row, labelled with the sweep's name.
void AddValueRow(PropList& list, MarkerRow id, const AString& sweepName, const Value& value) {
  list.AddNumberProp(PropName(static_cast<int>(id), sweepName), value.GetValue(), false,
                     value.GetUnits(), kEditable);
}

// The row's id. A position row is labelled with its sweep's name, not with the table's label: a
// row made from a label alone is a position row when it carries the primary (or the secondary)
// sweep's name.
MarkerRow RowOf(const Property& row, const AString& primaryName,
                const AString& secondaryName = AString()) {
  // The table's answer is final for a row that has an id. A row without one is first compared with
  // the sweep names, which therefore win over a table label of the same text.
  const MarkerRow id = kMarkerRows.Of(row);
  if (row.GetId() != kNoPropId) return id;
  if (row.PropertyName() == primaryName) return MarkerRow::kPrimarySweep;
  // An attached marker passes no secondary name; without the check for an empty one, a row with an
  // empty label would count as the secondary position.
  if (!secondaryName.empty() && row.PropertyName() == secondaryName)
    return MarkerRow::kSecondarySweep;
  // The table can still match its own placeholder label. If the primary sweep is named "Freq", a
  // row that has only the label "Primary Sweep" is no position row, so it is turned into the id
  // for no row.
  const bool sweep = id == MarkerRow::kPrimarySweep || id == MarkerRow::kSecondarySweep;
  return sweep ? static_cast<MarkerRow>(kNoPropId) : id;
}

// The value a number row holds, with its unit; false for another kind of row.
bool ValueOfRow(Value& value, const Property& row) {
  const auto* np = dynamic_cast<const NumberProp*>(&row);
  // KX_ASSERT yields its condition, so a row of the wrong kind is also turned away here and the
  // value stays as the caller set it.
  if (!KX_ASSERT(np)) return false;
  value = Value(np->GetNumber(), np->GetUnits());
  return true;
}

}  // namespace

CMarkerProperty::CMarkerProperty(IPlotDoc* doc, IMarkerDataSource* source,
                                 const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CMarkerProperty::~CMarkerProperty() = default;

// Lists nothing unless the source is a marker and there is a document. Which rows follow the name
// depends on whether the marker is attached.
void CMarkerProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(GetDataSource());
  IPlotDoc* doc = GetPlotDoc();
  if (!marker || !doc) return;
  list.AddTextProp(kMarkerRows[MarkerRow::kName], marker->GetName(), kNameFlags);

  if (marker->IsAttachedToDrawing()) {
    const ICurveManager* pCurveMgr = doc->GetCurveManager();
    if (KX_ASSERT(pCurveMgr)) {
      const long curveID = marker->GetCurveID();
      std::vector<AString> curves;
      pCurveMgr->GetAllCurveNames(curves);
      list.AddMenuProp(kMarkerRows[MarkerRow::kCurve], curves, pCurveMgr->GetCurveName(curveID),
                       kEditable);
      std::vector<long> definitions;
      // The view is offered only when the curve has more than one, since a menu with a single
      // entry would leave nothing to choose.
      if (pCurveMgr->GetCurveDefinitions(definitions, curveID) > 1) {
        std::vector<AString> choices;
        for (long definition : definitions) choices.push_back(CurveDefinitionName(definition));
        list.AddMenuProp(kMarkerRows[MarkerRow::kDefinition], choices,
                         CurveDefinitionName(marker->GetCurveDefinition()), kEditable);
      }
      // ApplyToDataSourceClone asks for the same sweep name to recognise this row, so the two must
      // go on taking it from the same call.
      AddValueRow(list, MarkerRow::kPrimarySweep, doc->GetPrimarySweepName(curveID),
                  marker->GetPrimarySweepValue());
    }
  } else {
    std::vector<CartesianCoordinateName> names;
    const IPlotCoordinate* coordinate = doc->GetPlotCoordinate();
    // Both names are needed to label the rows. With fewer than two coordinates a free marker gets
    // no position rows, and the apply code refuses such a plot in the same way.
    if (coordinate && coordinate->GetCoordinateNames(names) >= 2) {
      AddValueRow(list, MarkerRow::kPrimarySweep, names[0].m_name, marker->GetPrimarySweepValue());
      AddValueRow(list, MarkerRow::kSecondarySweep, names[1].m_name,
                  marker->GetSecondarySweepValue());
    }
  }

  // The attribute server picks the attribute by the pointer's type as well as by the id, so this
  // asks for the marker's FontAttribute.
  const FontAttribute* font = nullptr;
  if (doc->GetDocAttribServer().GetAttribute(&font, marker->GetID()) && font)
    AddFontButtonProp(list, *font, kMarkerRows[MarkerRow::kFont]);
}

int CMarkerProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (const IPlotDataSource* source = GetDataSource())
    AppendAttributeForEdit<FontAttribute>(GetPlotDoc(), source->GetID(), attributes);
  // Counts the whole vector, including entries the caller had already put there.
  return static_cast<int>(attributes.size());
}

// Works in two passes: the first takes the name, the second the curve, view and position. The
// answer speaks for the second pass alone; a rename is reported through checkNames.
bool CMarkerProperty::ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone,
                                             const Props& props) {
  auto* marker = dynamic_cast<IMarkerDataSource*>(&clone);
  IPlotDoc* doc = GetPlotDoc();
  if (!marker || !doc) return false;
  for (const Property* row : props) {
    // The first name row wins and ends the pass, so a second one in the same batch has no effect.
    if (kMarkerRows.Of(*row) != MarkerRow::kName) continue;
    marker->SetName(row->GetValueText());
    checkNames = true;
    break;
  }

  bool applied = false;
  if (marker->IsAttachedToDrawing()) {
    const ICurveManager* iCurveMgr = doc->GetCurveManager();
    // The position row is named after the sweep of the curve the marker had before the batch.
    const AString sweepName = doc->GetPrimarySweepName(marker->GetCurveID());
    for (const Property* row : props) {
      switch (RowOf(*row, sweepName)) {
        case MarkerRow::kCurve: {
          const auto* mp = dynamic_cast<const MenuProp*>(row);
          // Inside the switch, continue moves on to the next row, so a row that fails its check
          // changes nothing and does not count as applied.
          if (!KX_ASSERT(iCurveMgr) || !KX_ASSERT(mp)) continue;
          marker->SetCurveID(iCurveMgr->GetCurveSourceIDByName(mp->GetSelectedText()));
          applied = true;
          break;
        }
        case MarkerRow::kDefinition: {
          const auto* mp = dynamic_cast<const MenuProp*>(row);
          if (!KX_ASSERT(mp)) continue;
          const AString chosen = mp->GetSelectedText();
          // Looks the chosen text up in the name table, the reverse of CurveDefinitionName:
          // "Phase" is found at index 3, and 3 is stored. A text that is not in the table, such as
          // an empty one, leaves the view as it was.
          for (std::size_t i = 0; i < kCurveDefinitionNames.size(); ++i) {
            if (chosen != kCurveDefinitionNames[i]) continue;
            marker->SetCurveDefinition(static_cast<int>(i));
            applied = true;
            break;
          }
          break;
        }
        case MarkerRow::kPrimarySweep: {
          Value value;
          if (!ValueOfRow(value, *row)) continue;
          marker->SetPrimarySweepValue(value);
          applied = true;
          break;
        }
        case MarkerRow::kFont:
        case MarkerRow::kName:
        case MarkerRow::kSecondarySweep:
          break;  // not a row this apply takes
      }
    }
  } else {
    std::vector<CartesianCoordinateName> names;
    const IPlotCoordinate* coordinate = doc->GetPlotCoordinate();
    // Any rename has already been made on the clone by now, and checkNames still tells the caller
    // about it.
    if (!coordinate || coordinate->GetCoordinateNames(names) < 2) return false;
    for (const Property* row : props) {
      const MarkerRow id = RowOf(*row, names[0].m_name, names[1].m_name);
      const bool primary = id == MarkerRow::kPrimarySweep;
      // Both coordinates are handled alike from here on; every other kind of row is passed over.
      if (!primary && id != MarkerRow::kSecondarySweep) continue;
      Value value;
      if (!ValueOfRow(value, *row)) continue;
      if (primary)
        marker->SetPrimarySweepValue(value);
      else
        marker->SetSecondarySweepValue(value);
      applied = true;
    }
  }
  return applied;
}

bool CMarkerProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                       CPlotVelmarCommandInfo*, long) {
  // The first font row settles the answer, and rows after it are not looked at. A clone that is no
  // FontAttribute gives false.
  for (const Property* row : props) {
    if (kMarkerRows.Of(*row) != MarkerRow::kFont) continue;
    auto* font = dynamic_cast<FontAttribute*>(&clone);
    return font && ApplyFontButtonProp(*font, *row);
  }
  return false;
}
