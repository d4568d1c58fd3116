/*
 * Adds a line colour and a line style to the property rows of a Cartesian grid. Listing,
 * collecting and applying each handle the NyquistGridRenderAttribute here and leave the rest to
 * the base class. The extra attribute is looked up under the grid data source's ID, and an edit
 * reaches ApplyToAttribute as a clone of one attribute plus the batch of changed rows.
 */
#include "properties/CNyquistGridProperty.h"

#include "attributes/NyquistGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of the Nyquist grid's extent lines.
enum class NyquistGridRow : int {
  kNyquistGrid = kNyquistGridRowBlock + 1,
  kLineColor,
  kLineStyle,
};
constexpr auto kNyquistGridRows = MakePropRows<NyquistGridRow>({
    {NyquistGridRow::kNyquistGrid, L"Nyquist grid"},
    {NyquistGridRow::kLineColor, L"Line color"},
    {NyquistGridRow::kLineStyle, L"Line style"},
});

}  // namespace

CNyquistGridProperty::CNyquistGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                                           const IPlotDrawing* drawing)
    : CCartesianGridProperty(doc, source, drawing) {}

CNyquistGridProperty::~CNyquistGridProperty() = default;

void CNyquistGridProperty::ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) {
  if (!GetPlotDoc() || !GetGridDataSource()) return;
  const NyquistGridRenderAttribute* render = nullptr;
  if (!GetPlotDoc()->GetDocAttribServer().GetAttribute(&render, GetGridDataSource()->GetID()) ||
      !render)
    return;
  const LineRenderAttribute& line = render->GetGridLine();
  list.AddProp(kHeadingPropKind, kNyquistGridRows[NyquistGridRow::kNyquistGrid], AString(),
               kHeading);
  list.AddColorProp(kNyquistGridRows[NyquistGridRow::kLineColor],
                    static_cast<long>(line.GetColor()), kEditable);
  AddLineStyleMenuProp(list, line.GetStyle(), kNyquistGridRows[NyquistGridRow::kLineStyle],
                       kEditable);
  CCartesianGridProperty::ListProps(list, context, listAll);
}

int CNyquistGridProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  // The base's count is dropped because both append to the same vector; the result is the vector's
  // final size, including anything it held on entry.
  CCartesianGridProperty::GetAttributesForEdit(attributes);
  if (GetGridDataSource())
    AppendAttributeForEdit<NyquistGridRenderAttribute>(GetPlotDoc(), GetGridDataSource()->GetID(),
                                                       attributes);
  return static_cast<int>(attributes.size());
}

bool CNyquistGridProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                            CPlotVelmarCommandInfo* record, long ownerID) {
  auto* render = dynamic_cast<NyquistGridRenderAttribute*>(&clone);
  // The clone's class picks the branch. Without this hand-over, edits of the Cartesian rows would
  // be lost, since the loop below only knows the extent line.
  if (!render) return CCartesianGridProperty::ApplyToAttribute(clone, props, record, ownerID);
  LineRenderAttribute& line = render->GetGridLineForEdit();
  bool applied = false;
  // The batch can also hold rows meant for the Cartesian attributes. Only a colour or style row
  // that was read sets applied, so a batch with neither returns false and the caller drops this
  // clone.
  for (const Property* row : props) {
    switch (kNyquistGridRows.Of(*row)) {
      case NyquistGridRow::kLineColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        // This continue belongs to the for loop, not the switch: a row of the wrong class is
        // skipped and the rows after it are still applied.
        if (!KX_ASSERT(cp)) continue;
        line.SetColor(cp->GetColor());
        applied = true;
        break;
      }
      case NyquistGridRow::kLineStyle: {
        // Solid is only a starting value for the out parameter; it is not written to the line when
        // the row cannot be read.
        ELineStyle style = LINESTYLE_SOLID;
        const bool mp = GetLineStyleFromMenuProp(style, *row);
        if (!KX_ASSERT(mp)) continue;
        line.SetStyle(style);
        applied = true;
        break;
      }
      case NyquistGridRow::kNyquistGrid:
        break;  // not a row this apply takes
    }
  }
  return applied;
}
