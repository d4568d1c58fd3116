/*
 * Lists a polar grid's settings as property rows and writes edited rows back to the attribute that
 * holds them. Listing reads two attributes: the grid's own, found by the data source's ID, for the
 * values, and a plot-wide one that decides which blocks appear. Three tables tie this together:
 * row ids to labels, grid families to their rows, and headings to runs of families, so listing and
 * applying walk the same family indexes. An edited attribute that is not the grid's goes to the
 * rho axis helper, which also adds its rows and its attribute after the grid's.
 */
#include "properties/CPolarGridProperty.h"

#include <iterator>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "polar/PolarGridDataSource.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/CPolarRhoAxisProperty.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The ID under which the plot-wide render attribute is looked up, in place of a data source's ID.
constexpr long kGridPlotWide = -1;

// The rows of a polar grid: the label switch, then a heading a shown grid and its families'
// rows (the rho axis's rows follow, RhoAxisRow).
enum class PolarGridRow : int {
  // The ids count up by one from here: kCircleGrid is kPolarGridRowBlock + 2 and kBStyle is + 22.
  // A row inserted in the middle shifts the ids of the rows after it, and the block must have room
  // for the last one.
  kShowGridLabels = kPolarGridRowBlock + 1,
  kCircleGrid,
  kAngleLine,
  kImpedanceGrid,
  kAdmittanceGrid,
  kCircleFont,
  kCircleColor,
  kCircleStyle,
  kAngleColor,
  kAngleStyle,
  kRFont,
  kRColor,
  kRStyle,
  kXFont,
  kXColor,
  kXStyle,
  kGFont,
  kGColor,
  kGStyle,
  kBFont,
  kBColor,
  kBStyle,
};
constexpr auto kPolarGridRows = MakePropRows<PolarGridRow>({
    {PolarGridRow::kShowGridLabels, L"Show Grid Labels"},
    {PolarGridRow::kCircleGrid, L"Circle grid"},
    {PolarGridRow::kAngleLine, L"Angle line"},
    {PolarGridRow::kImpedanceGrid, L"Impedance grid"},
    {PolarGridRow::kAdmittanceGrid, L"Admittance grid"},
    {PolarGridRow::kCircleFont, L"Cic Lab. Font"},
    {PolarGridRow::kCircleColor, L"Cic Grid Color"},
    {PolarGridRow::kCircleStyle, L"Cic Grid Style"},
    {PolarGridRow::kAngleColor, L"Angle Line Color"},
    {PolarGridRow::kAngleStyle, L"Angle Line Style"},
    {PolarGridRow::kRFont, L"R Grid Font"},
    {PolarGridRow::kRColor, L"R Grid Color"},
    {PolarGridRow::kRStyle, L"R Grid Style"},
    {PolarGridRow::kXFont, L"X grid Font"},
    {PolarGridRow::kXColor, L"X Grid Color"},
    {PolarGridRow::kXStyle, L"X Grid Style"},
    {PolarGridRow::kGFont, L"G Grid Font"},
    {PolarGridRow::kGColor, L"G Grid Color"},
    {PolarGridRow::kGStyle, L"G Grid Style"},
    {PolarGridRow::kBFont, L"B Grid Font"},
    {PolarGridRow::kBColor, L"B Grid Color"},
    {PolarGridRow::kBStyle, L"B Grid Style"},
});
// A family without a font row.
constexpr auto kNoFontRow = static_cast<PolarGridRow>(kNoPropId);

// One grid family's rows: an optional label font, then the line's colour and style.
struct PolarGridRows {
  PolarGridRow font;  // kNoFontRow: none
  PolarGridRow color;
  PolarGridRow style;
};

// Circle grid, angle lines, then the Smith chart's R, X, G and B grids.
constexpr PolarGridRows kPolarGridFamilies[] = {
    {PolarGridRow::kCircleFont, PolarGridRow::kCircleColor, PolarGridRow::kCircleStyle},
    {kNoFontRow, PolarGridRow::kAngleColor, PolarGridRow::kAngleStyle},
    {PolarGridRow::kRFont, PolarGridRow::kRColor, PolarGridRow::kRStyle},
    {PolarGridRow::kXFont, PolarGridRow::kXColor, PolarGridRow::kXStyle},
    {PolarGridRow::kGFont, PolarGridRow::kGColor, PolarGridRow::kGStyle},
    {PolarGridRow::kBFont, PolarGridRow::kBColor, PolarGridRow::kBStyle},
};

// The label font of family f of kPolarGridFamilies (the angle lines have none: the circle
// grid's is answered and not listed), for a grid read or edited.
template <class Grid>
auto& PolarGridFont(Grid& grid, std::size_t f) {
  // The cases are positions in kPolarGridFamilies, so reordering that table means renumbering both
  // switches. The default serves family 0 and also family 1, which is why callers test for
  // kNoFontRow before asking for a font.
  switch (f) {
    case 2:
      return grid.GetImpedanceRGridFontAttribute();
    case 3:
      return grid.GetImpedanceXGridFontAttribute();
    case 4:
      return grid.GetAdmittanceGGridFontAttribute();
    case 5:
      return grid.GetAdmittanceBGridFontAttribute();
    default:
      return grid.GetCircleGridFontAttribute();
  }
}

// The line attribute of family f, by the same positions as PolarGridFont. Being a template over
// Grid, it answers a const line when listing and a writable one when applying.
template <class Grid>
auto& PolarGridLine(Grid& grid, std::size_t f) {
  switch (f) {
    case 1:
      return grid.GetAngleGridLineAttribute();
    case 2:
      return grid.GetImpedanceRGridLineAttribute();
    case 3:
      return grid.GetImpedanceXGridLineAttribute();
    case 4:
      return grid.GetAdmittanceGGridLineAttribute();
    case 5:
      return grid.GetAdmittanceBGridLineAttribute();
    default:
      return grid.GetCircleGridLineAttribute();
  }
}

// A heading and the run of consecutive families listed under it, so families sharing a heading
// must stay next to each other in kPolarGridFamilies.
struct PolarGridBlock {
  PolarGridRow heading;
  std::size_t first, count;  // families of kPolarGridFamilies
};

// The order must match the shown[] array in ListProps, which is read with the same index. The
// impedance block {2, 2}, for example, covers families 2 and 3, the R and X grids.
const PolarGridBlock kPolarGridBlocks[] = {
    {PolarGridRow::kCircleGrid, 0, 1},
    {PolarGridRow::kAngleLine, 1, 1},
    {PolarGridRow::kImpedanceGrid, 2, 2},
    {PolarGridRow::kAdmittanceGrid, 4, 2},
};

}  // namespace

CPolarGridProperty::CPolarGridProperty(IPlotDoc* doc, PolarGridDataSource* source,
                                       const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarGridProperty::~CPolarGridProperty() = default;

void CPolarGridProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  const PolarGridAttribute* grid = nullptr;
  // The tests run left to right, so the document and the source are known to exist before the
  // lookup uses them.
  if (GetPlotDoc() == nullptr || GetDataSource() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&grid, GetDataSource()->GetID()) || !grid)
    return;
  list.AddCheckboxProp(kPolarGridRows[PolarGridRow::kShowGridLabels], grid->GetShowGridLabels(),
                       kEditable);
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  GetPlotDoc()->GetDocAttribServer().GetAttribute(&pPPRA, kGridPlotWide);
  // Without the plot-wide attribute the grid blocks are skipped, but the label switch above and
  // the rho rows below are still listed.
  if (KX_ASSERT(pPPRA)) {
    const bool smith = grid->GetPlotType() == kPTSmithChartPlot;
    // One entry for each block of kPolarGridBlocks, in that order. The last two also need a Smith
    // chart, so on another plot type they stay hidden even when their switches are on.
    const bool shown[] = {pPPRA->GetShowCircleGrid(), pPPRA->GetShowAngleGrid(),
                          smith && pPPRA->GetShowImpedanceGrid(),
                          smith && pPPRA->GetShowAdmittanceGrid()};
    for (std::size_t b = 0; b < std::size(kPolarGridBlocks); ++b) {
      if (!shown[b]) continue;
      const PolarGridBlock& block = kPolarGridBlocks[b];
      list.AddProp(kHeadingPropKind, kPolarGridRows[block.heading], AString(), kHeading);
      // For the admittance block, first 4 and count 2 give f = 4 and 5, the G and then the B rows.
      for (std::size_t f = block.first; f < block.first + block.count; ++f) {
        const PolarGridRows& rows = kPolarGridFamilies[f];
        if (rows.font != kNoFontRow)
          AddFontButtonProp(list, PolarGridFont(*grid, f), kPolarGridRows[rows.font]);
        const LineRenderAttribute& line = PolarGridLine(*grid, f);
        list.AddColorProp(kPolarGridRows[rows.color], static_cast<long>(line.GetColor()),
                          kEditable);
        AddLineStyleMenuProp(list, line.GetStyle(), kPolarGridRows[rows.style], kEditable);
      }
    }
  }
  // The helper finds the rho attribute through the document, so a temporary object is enough here.
  CPolarRhoAxisProperty().GetProps(list, GetPlotDoc(), listAll);
}

int CPolarGridProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  // The grid's attribute goes in before the rho axis's. The value returned is the size of the
  // whole list, not the number added here.
  if (GetDataSource() != nullptr)
    AppendAttributeForEdit<PolarGridAttribute>(GetPlotDoc(), GetDataSource()->GetID(), attributes);
  return CPolarRhoAxisProperty().GetAttributesForEdit(attributes, GetPlotDoc());
}

bool CPolarGridProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                          CPlotVelmarCommandInfo* record, long ownerID) {
  // The clone may be of either attribute that GetAttributesForEdit collects, and its type decides
  // who applies the rows. Anything that is not a grid attribute goes to the rho axis helper with
  // the same rows.
  auto* grid = dynamic_cast<PolarGridAttribute*>(&clone);
  if (grid == nullptr)
    return CPolarRhoAxisProperty().ApplyPropsToAttribute(clone, props, record, ownerID,
                                                         GetPlotDoc());
  // Becomes true with the first row that takes effect and is not reset by a later row that fails.
  bool applied = false;
  for (const Property* row : props) {
    const PolarGridRow id = kPolarGridRows.Of(*row);
    if (id == PolarGridRow::kShowGridLabels) {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      grid->SetShowGridLabels(cp->IsChecked());
      applied = true;
      continue;
    }
    for (std::size_t f = 0; f < std::size(kPolarGridFamilies); ++f) {
      const PolarGridRows& rows = kPolarGridFamilies[f];
      // The angle lines' font entry is only a marker. Without this test a row carrying that id
      // would match family 1, and PolarGridFont would then change the circle grid's font.
      if (rows.font != kNoFontRow && id == rows.font) {
        applied |= ApplyFontButtonProp(PolarGridFont(*grid, f), *row);
      } else if (id == rows.color) {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        // This break leaves the family loop only, so a row of the wrong property type is dropped
        // and the next row is still tried.
        if (!KX_ASSERT(cp)) break;
        PolarGridLine(*grid, f).SetColor(cp->GetColor());
        applied = true;
      } else if (id == rows.style) {
        ELineStyle style = LINESTYLE_SOLID;
        // A menu row that yields no style leaves the line's style alone and does not count as
        // applied. LINESTYLE_SOLID is just the starting value and is not written in that case.
        if (!GetLineStyleFromMenuProp(style, *row)) break;
        PolarGridLine(*grid, f).SetStyle(style);
        applied = true;
      }
    }
  }
  return applied;
}
