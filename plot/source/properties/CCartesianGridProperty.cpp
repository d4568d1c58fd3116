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
#include "properties/UnservedCheck.h"

namespace {}  // namespace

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
  if (!server.GetAttribute(&desc, id) || !desc || !server.GetAttribute(&render, id) || !render)
    return;
  list.AddProp(kHeadingPropKind, L"Major grid", AString(), kHeading);
  list.AddColorProp(L"Grid border color", static_cast<long>(render->GetBorderColor()), kEditable);
  list.AddColorProp(L"Major grid line color", static_cast<long>(render->GetMajorGrid().GetColor()),
                    kEditable);
  AddLineStyleMenuProp(list, render->GetMajorGrid().GetStyle(), L"Major grid line style",
                       kEditable);
  list.AddCheckboxProp(L"Show major X grid", desc->GetShowXMajor(), kEditable);
  list.AddCheckboxProp(L"Show major Y grid", desc->GetShowYMajor(), kEditable);
  list.AddProp(kHeadingPropKind, L"Minor grid", AString(), kHeading);
  list.AddColorProp(L"Minor grid line color", static_cast<long>(render->GetMinorGrid().GetColor()),
                    kEditable);
  AddLineStyleMenuProp(list, render->GetMinorGrid().GetStyle(), L"Minor grid line style",
                       kEditable);
  list.AddCheckboxProp(L"Show minor X grid", desc->GetShowXMinor(), kEditable);
  list.AddCheckboxProp(L"Show minor Y grid", desc->GetShowYMinor(), kEditable);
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

bool ApplyGridShows(CartesianGridDescAttribute& desc, const CPlotPropertyServer::Props& props) {
  struct Show {
    const wchar_t* name;
    void (CartesianGridDescAttribute::*set)(bool);
  };
  static const Show kShows[] = {{L"Show major X grid", &CartesianGridDescAttribute::SetShowXMajor},
                                {L"Show major Y grid", &CartesianGridDescAttribute::SetShowYMajor},
                                {L"Show minor X grid", &CartesianGridDescAttribute::SetShowXMinor},
                                {L"Show minor Y grid", &CartesianGridDescAttribute::SetShowYMinor}};
  bool applied = false;
  for (const Property* row : props) {
    for (const Show& show : kShows) {
      if (row->PropertyName() != show.name) continue;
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
    const AString& name = row->PropertyName();
    LineRenderAttribute* line = nullptr;
    if (name == L"Major grid line color" || name == L"Major grid line style")
      line = &render.GetMajorGridForEdit();
    else if (name == L"Minor grid line color" || name == L"Minor grid line style")
      line = &render.GetMinorGridForEdit();
    else if (name != L"Grid border color")
      continue;
    if (name == L"Major grid line style" || name == L"Minor grid line style") {
      ELineStyle style = LINESTYLE_SOLID;
      const bool mp = CPlotPropertyServer::GetLineStyleFromMenuProp(style, *row);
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
  return PLOT_REPORT_UNSERVED();
}
