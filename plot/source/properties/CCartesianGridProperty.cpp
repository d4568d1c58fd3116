/*
 * Lists a grid's colours, line styles and visibility switches as property rows, and writes edited
 * rows back. The values sit in two attributes kept under the grid source's ID: one holds the four
 * show switches, the other the border colour and the look of the major and minor lines. Listing
 * needs both at once, while applying gets one clone at a time and picks a helper by the clone's
 * class. Each helper passes over the rows that belong to the other attribute, so the same batch
 * can be offered to both. The row table joins the two directions, since a row is listed and later
 * recognised through the same id.
 */
#include "properties/CCartesianGridProperty.h"

#include "attributes/CartesianGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/UnservedCheck.h"

namespace {

// The rows of a Cartesian grid.
enum class GridRow : int {
  // The ids count up from the block base, so kBorderColor is base + 2 and kShowMinorY is base +
  // 11. A row inserted in the middle shifts the ids of all rows after it.
  kMajorGrid = kCartesianGridRowBlock + 1,
  kBorderColor,
  kMajorLineColor,
  kMajorLineStyle,
  kShowMajorX,
  kShowMajorY,
  kMinorGrid,
  kMinorLineColor,
  kMinorLineStyle,
  kShowMinorX,
  kShowMinorY,
};
constexpr auto kGridRows = MakePropRows<GridRow>({
    {GridRow::kMajorGrid, L"Major grid"},
    {GridRow::kBorderColor, L"Grid border color"},
    {GridRow::kMajorLineColor, L"Major grid line color"},
    {GridRow::kMajorLineStyle, L"Major grid line style"},
    {GridRow::kShowMajorX, L"Show major X grid"},
    {GridRow::kShowMajorY, L"Show major Y grid"},
    {GridRow::kMinorGrid, L"Minor grid"},
    {GridRow::kMinorLineColor, L"Minor grid line color"},
    {GridRow::kMinorLineStyle, L"Minor grid line style"},
    {GridRow::kShowMinorX, L"Show minor X grid"},
    {GridRow::kShowMinorY, L"Show minor Y grid"},
});

}  // namespace

namespace {}  // namespace

// The source is given to the base and also kept here under its own type, so its ID can be read
// without a cast. It is a plain pointer that this class doesn't delete, and it may be null, which
// is why the methods using it check first.
CCartesianGridProperty::CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                                               const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)), m_pGridDataSource(source) {}

CCartesianGridProperty::~CCartesianGridProperty() = default;

void CCartesianGridProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  if (!GetPlotDoc() || !m_pGridDataSource) return;
  const PlotAttributeServer& server = GetPlotDoc()->GetDocAttribServer();
  const long id = m_pGridDataSource->GetID();
  const CartesianGridDescAttribute* desc = nullptr;
  const CartesianGridRenderAttribute* render = nullptr;
  // Both attributes are fetched before the first row is added, so a grid lacking either one lists
  // nothing instead of half its rows.
  if (!server.GetAttribute(&desc, id) || !desc || !server.GetAttribute(&render, id) || !render)
    return;
  // The heading carries no value, and neither apply helper has a case for it, so it is skipped if
  // it comes back in a batch.
  list.AddProp(kHeadingPropKind, kGridRows[GridRow::kMajorGrid], AString(), kHeading);
  list.AddColorProp(kGridRows[GridRow::kBorderColor], static_cast<long>(render->GetBorderColor()),
                    kEditable);
  list.AddColorProp(kGridRows[GridRow::kMajorLineColor],
                    static_cast<long>(render->GetMajorGrid().GetColor()), kEditable);
  AddLineStyleMenuProp(list, render->GetMajorGrid().GetStyle(), kGridRows[GridRow::kMajorLineStyle],
                       kEditable);
  list.AddCheckboxProp(kGridRows[GridRow::kShowMajorX], desc->GetShowXMajor(), kEditable);
  list.AddCheckboxProp(kGridRows[GridRow::kShowMajorY], desc->GetShowYMajor(), kEditable);
  list.AddProp(kHeadingPropKind, kGridRows[GridRow::kMinorGrid], AString(), kHeading);
  list.AddColorProp(kGridRows[GridRow::kMinorLineColor],
                    static_cast<long>(render->GetMinorGrid().GetColor()), kEditable);
  AddLineStyleMenuProp(list, render->GetMinorGrid().GetStyle(), kGridRows[GridRow::kMinorLineStyle],
                       kEditable);
  list.AddCheckboxProp(kGridRows[GridRow::kShowMinorX], desc->GetShowXMinor(), kEditable);
  list.AddCheckboxProp(kGridRows[GridRow::kShowMinorY], desc->GetShowYMinor(), kEditable);
}

int CCartesianGridProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  attributes.clear();
  if (!GetPlotDoc() || !m_pGridDataSource) return 0;
  const long id = m_pGridDataSource->GetID();
  AppendAttributeForEdit<CartesianGridDescAttribute>(GetPlotDoc(), id, attributes);
  AppendAttributeForEdit<CartesianGridRenderAttribute>(GetPlotDoc(), id, attributes);
  return static_cast<int>(attributes.size());
}

namespace {

// Returns true once a check box row has been written, even when the switch already had that value.
// Rows with other ids leave the result alone.
bool ApplyGridShows(CartesianGridDescAttribute& desc, const CPlotPropertyServer::Props& props) {
  struct Show {
    GridRow id;
    void (CartesianGridDescAttribute::*set)(bool);
  };
  // Pairs each row with the setter it drives: a kShowMinorX row matches the third entry and calls
  // SetShowXMinor. A new switch needs an entry here as well as a row in ListProps.
  static const Show kShows[] = {{GridRow::kShowMajorX, &CartesianGridDescAttribute::SetShowXMajor},
                                {GridRow::kShowMajorY, &CartesianGridDescAttribute::SetShowYMajor},
                                {GridRow::kShowMinorX, &CartesianGridDescAttribute::SetShowXMinor},
                                {GridRow::kShowMinorY, &CartesianGridDescAttribute::SetShowYMinor}};
  bool applied = false;
  for (const Property* row : props) {
    for (const Show& show : kShows) {
      if (kGridRows.Of(*row) != show.id) continue;
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      (desc.*show.set)(cp->IsChecked());
      applied = true;
    }
  }
  return applied;
}

bool ApplyGridLines(CartesianGridRenderAttribute& render, const CPlotPropertyServer::Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const GridRow id = kGridRows.Of(*row);
    // Stays null for the border colour row alone, because every other row either picks a line
    // below or is skipped. The colour branch relies on this to tell a line colour from the border
    // colour.
    LineRenderAttribute* line = nullptr;
    if (id == GridRow::kMajorLineColor || id == GridRow::kMajorLineStyle)
      line = &render.GetMajorGridForEdit();
    else if (id == GridRow::kMinorLineColor || id == GridRow::kMinorLineStyle)
      line = &render.GetMinorGridForEdit();
    else if (id != GridRow::kBorderColor)
      continue;
    if (id == GridRow::kMajorLineStyle || id == GridRow::kMinorLineStyle) {
      ELineStyle style = LINESTYLE_SOLID;
      const bool mp = CPlotPropertyServer::GetLineStyleFromMenuProp(style, *row);
      // An unreadable style skips just this row, and the rest of the batch is still applied. The
      // line can't be null here, as both style ids chose one above.
      if (!KX_ASSERT(mp)) continue;
      line->SetStyle(style);
    } else {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      if (line)
        line->SetColor(cp->GetColor());
      else
        render.SetBorderColor(cp->GetColor());
    }
    applied = true;
  }
  return applied;
}

}  // namespace

bool CCartesianGridProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                              CPlotVelmarCommandInfo*, long) {
  if (auto* desc = dynamic_cast<CartesianGridDescAttribute*>(&clone))
    return ApplyGridShows(*desc, props);
  if (auto* render = dynamic_cast<CartesianGridRenderAttribute*>(&clone))
    return ApplyGridLines(*render, props);
  // Reached only for a clone of neither grid class; the macro's value becomes the result.
  return PLOT_REPORT_UNSERVED();
}
