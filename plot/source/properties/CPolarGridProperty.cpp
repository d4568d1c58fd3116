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

namespace {

constexpr long kGridPlotWide = -1;

// One grid family's rows: an optional label font, then the line's colour and style.
struct PolarGridRows {
  const wchar_t* font;  // null: no font row
  const wchar_t* color;
  const wchar_t* style;
};

// Circle grid, angle lines, then the Smith chart's R, X, G and B grids.
constexpr PolarGridRows kPolarGridFamilies[] = {
    {L"Cic Lab. Font", L"Cic Grid Color", L"Cic Grid Style"},
    {nullptr, L"Angle Line Color", L"Angle Line Style"},
    {L"R Grid Font", L"R Grid Color", L"R Grid Style"},
    {L"X grid Font", L"X Grid Color", L"X Grid Style"},
    {L"G Grid Font", L"G Grid Color", L"G Grid Style"},
    {L"B Grid Font", L"B Grid Color", L"B Grid Style"},
};

// The label font of family f of kPolarGridFamilies (the angle lines have none: the circle
// grid's is answered and not listed), for a grid read or edited.
template <class Grid>
auto& PolarGridFont(Grid& grid, std::size_t f) {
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

struct PolarGridBlock {
  const wchar_t* heading;
  std::size_t first, count;  // families of kPolarGridFamilies
};

const PolarGridBlock kPolarGridBlocks[] = {
    {L"Circle grid", 0, 1},
    {L"Angle line", 1, 1},
    {L"Impedance grid", 2, 2},
    {L"Admittance grid", 4, 2},
};

}  // namespace

CPolarGridProperty::CPolarGridProperty(IPlotDoc* doc, PolarGridDataSource* source,
                                       const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarGridProperty::~CPolarGridProperty() = default;

void CPolarGridProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  const PolarGridAttribute* grid = nullptr;
  if (GetPlotDoc() == nullptr || GetDataSource() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&grid, GetDataSource()->GetID()) || !grid)
    return;
  list.AddCheckboxProp(L"Show Grid Labels", grid->GetShowGridLabels(), kEditable);
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  GetPlotDoc()->GetDocAttribServer().GetAttribute(&pPPRA, kGridPlotWide);
  if (KX_ASSERT(pPPRA)) {
    const bool smith = grid->GetPlotType() == kPTSmithChartPlot;
    const bool shown[] = {pPPRA->GetShowCircleGrid(), pPPRA->GetShowAngleGrid(),
                          smith && pPPRA->GetShowImpedanceGrid(),
                          smith && pPPRA->GetShowAdmittanceGrid()};
    for (std::size_t b = 0; b < std::size(kPolarGridBlocks); ++b) {
      if (!shown[b]) continue;
      const PolarGridBlock& block = kPolarGridBlocks[b];
      list.AddProp(kHeadingPropKind, block.heading, AString(), kHeading);
      for (std::size_t f = block.first; f < block.first + block.count; ++f) {
        const PolarGridRows& rows = kPolarGridFamilies[f];
        if (rows.font != nullptr) AddFontButtonProp(list, PolarGridFont(*grid, f), rows.font);
        const LineRenderAttribute& line = PolarGridLine(*grid, f);
        list.AddColorProp(rows.color, static_cast<long>(line.GetColor()), kEditable);
        AddLineStyleMenuProp(list, line.GetStyle(), rows.style, kEditable);
      }
    }
  }
  CPolarRhoAxisProperty().GetProps(list, GetPlotDoc(), listAll);
}

int CPolarGridProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (GetDataSource() != nullptr)
    AppendAttributeForEdit<PolarGridAttribute>(GetPlotDoc(), GetDataSource()->GetID(), attributes);
  return CPolarRhoAxisProperty().GetAttributesForEdit(attributes, GetPlotDoc());
}

bool CPolarGridProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                          CPlotVelmarCommandInfo* record, long ownerID) {
  auto* grid = dynamic_cast<PolarGridAttribute*>(&clone);
  if (grid == nullptr)
    return CPolarRhoAxisProperty().ApplyPropsToAttribute(clone, props, record, ownerID,
                                                         GetPlotDoc());
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Show Grid Labels") {
      const auto* cp = dynamic_cast<const CheckboxProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      grid->SetShowGridLabels(cp->IsChecked());
      applied = true;
      continue;
    }
    for (std::size_t f = 0; f < std::size(kPolarGridFamilies); ++f) {
      const PolarGridRows& rows = kPolarGridFamilies[f];
      if (rows.font != nullptr && name == rows.font) {
        applied |= ApplyFontButtonProp(PolarGridFont(*grid, f), *row);
      } else if (name == rows.color) {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) break;
        PolarGridLine(*grid, f).SetColor(cp->GetColor());
        applied = true;
      } else if (name == rows.style) {
        ELineStyle style = LINESTYLE_SOLID;
        if (!GetLineStyleFromMenuProp(style, *row)) break;
        PolarGridLine(*grid, f).SetStyle(style);
        applied = true;
      }
    }
  }
  return applied;
}
