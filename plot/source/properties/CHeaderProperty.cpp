#include "properties/CHeaderProperty.h"

#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/CPlotHeaderData.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/TextProp.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/PropRowFlags.h"

namespace {

constexpr int kHeadingKind = 11;

// The header's fonts take the chosen font as it comes, strike-out and all.
void SetFontFromButton(FontAttribute& font, const CFontButtonClient& client) {
  font.Set(client.GetLogFont());
  font.SetColor(RGB(client.GetRed(), client.GetGreen(), client.GetBlue()));
}

}  // namespace

CHeaderProperty::CHeaderProperty(IPlotDoc* doc, IPlotHeaderDataSource* source,
                                 const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)), m_pHeaderSource(source) {}

CHeaderProperty::~CHeaderProperty() = default;

void CHeaderProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const HeaderRenderAttribute* attribute = nullptr;
  if (!m_pHeaderSource || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pHeaderSource->GetID()) ||
      !attribute)
    return;
  const CPlotHeaderData& data = m_pHeaderSource->GetHeaderData();
  AddFontButtonProp(list, attribute->GetTitleFontAttribute(), L"Title Font");
  AddFontButtonProp(list, attribute->GetSubtitleFontAttribute(), L"Sub Title Font");
  list.AddProp(kHeadingKind, L"Sub Title", AString(), kReadOnly);
  list.AddTextProp(L"Company Name", data.GetCompanyName(), kEditable);
  list.AddCheckboxProp(L"Show Design Name", data.GetShowDesignName(), kEditable);
}

bool CHeaderProperty::ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command,
                                       int tabType) {
  return ApplyPropChangesInPlace(
      propChanges, command, tabType,
      [this](IVelmarCommand* cmd, Property& prop, int tab) { return ApplyProp(cmd, prop, tab); });
}

bool CHeaderProperty::ApplyProp(IVelmarCommand* command, Property& prop, int tabType) {
  if (!m_pHeaderSource || !GetPlotDoc()) return false;
  CPlotHeaderData& data = m_pHeaderSource->GetHeaderDataForEdit();
  HeaderRenderAttribute* attribute = nullptr;
  bool created = false;
  GetPlotDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                      m_pHeaderSource->GetID());
  if (!attribute || tabType != kHeaderTab) return false;
  if (command) {
    command->AddObjectToUndo(attribute);
    command->AddObjectToUndo(&data);
  }

  const AString& name = prop.PropertyName();
  if (name == L"Title Font" || name == L"Sub Title Font") {
    const auto* button = dynamic_cast<const ButtonProp*>(&prop);
    const auto* pClient =
        button ? dynamic_cast<const CFontButtonClient*>(button->GetClient()) : nullptr;
    if (KX_ASSERT(pClient))
      SetFontFromButton(name == L"Title Font" ? attribute->GetTitleFontAttributeForEdit()
                                              : attribute->GetSubtitleFontAttributeForEdit(),
                        *pClient);
  } else if (name == L"Show Design Name") {
    const auto* cp = dynamic_cast<const CheckboxProp*>(&prop);
    if (KX_ASSERT(cp)) data.SetShowDesignName(cp->IsChecked());
  } else if (name == L"Company Name") {
    if (const auto* text = dynamic_cast<const TextProp*>(&prop))
      data.SetCompanyName(text->GetText());
  }
  GetPlotDoc()->RefreshOutput(*m_pHeaderSource, true);
  return true;
}
