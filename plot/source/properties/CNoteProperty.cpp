#include "properties/CNoteProperty.h"

#include "datamodel/CUndoableAString.h"
#include "datamodel/INoteDataSource.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "plot/IPlotDoc.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "properties/CNoteButtonClient.h"
#include "properties/PropRowFlags.h"

namespace {

// The client of a button row, when it is of that class.
template <class Client>
const Client* ClientOf(const Property& prop) {
  const auto* button = dynamic_cast<const ButtonProp*>(&prop);
  return button ? dynamic_cast<const Client*>(button->GetClient()) : nullptr;
}

}  // namespace

CNoteProperty::CNoteProperty(IPlotDoc* doc, INoteDataSource* source, const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)), m_pNoteSource(source) {}

CNoteProperty::~CNoteProperty() = default;

void CNoteProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const NoteRenderAttribute* attribute = nullptr;
  if (!m_pNoteSource || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pNoteSource->GetID()) ||
      !attribute)
    return;
  const OverlayRenderAttribute& overlay = attribute->GetOverlayAttribute();
  list.AddTextProp(L"Name", m_pNoteSource->GetName(), kReadOnly);
  list.AddButtonProp(L"Note Text", new CNoteButtonClient(m_pNoteSource->GetText().GetString()),
                     AString(), kEditable);
  AddFontButtonProp(list, attribute->GetFontAttribute(), L"Note Font");
  list.AddColorProp(L"Back Color", static_cast<long>(overlay.GetBackgroundColor()), kEditable);
  list.AddCheckboxProp(L"Background Visibility", overlay.GetShowBackground(), kEditable);
  list.AddColorProp(L"Border Color", static_cast<long>(overlay.GetBorderColor()), kEditable);
  list.AddCheckboxProp(L"Border Visibility", overlay.GetShowBorder(), kEditable);
  AddIntNumberProp(list, overlay.GetBorderLineWidth(), L"Border Width", kEditable);
}

bool CNoteProperty::ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command,
                                     int tabType) {
  return ApplyPropChangesInPlace(
      propChanges, command, tabType,
      [this](IVelmarCommand* cmd, Property& prop, int tab) { return ApplyProp(cmd, prop, tab); });
}

bool CNoteProperty::ApplyProp(IVelmarCommand* command, Property& prop, int tabType) {
  if (!m_pNoteSource || !GetPlotDoc()) return false;
  CUndoableAString& text = m_pNoteSource->GetTextForEdit();
  NoteRenderAttribute* attribute = nullptr;
  bool created = false;
  GetPlotDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, m_pNoteSource->GetID());
  if (!attribute || tabType != kNoteTab) return false;
  // A border width no line takes is refused, with its message, before anything is changed.
  unsigned borderWidth = 1;
  if (prop.PropertyName() == L"Border Width") {
    const auto* np = dynamic_cast<const NumberProp*>(&prop);
    if (!KX_ASSERT(np) || !GetLineWidthFromNumberProp(borderWidth, *np)) return false;
  }
  OverlayRenderAttribute& overlay = attribute->GetOverlayAttributeForEdit();
  if (command) {
    command->AddObjectToUndo(attribute);
    command->AddObjectToUndo(&text);
    command->AddObjectToUndo(&overlay);
  }

  const AString& name = prop.PropertyName();
  if (name == L"Note Font") {
    const auto* pClient = ClientOf<CFontButtonClient>(prop);
    // Note texts are drawn level and plain: the font button's own reader clears the rest.
    if (KX_ASSERT(pClient)) ApplyFontButtonProp(attribute->GetFontAttributeForEdit(), prop);
  } else if (name == L"Note Text") {
    const auto* pClient = ClientOf<CNoteButtonClient>(prop);
    if (KX_ASSERT(pClient)) text.SetString(pClient->GetNoteText());
  } else if (name == L"Back Color" || name == L"Border Color") {
    if (const auto* color = dynamic_cast<const ColorProp*>(&prop)) {
      if (name == L"Back Color")
        overlay.SetBackgroundColor(color->GetColor());
      else
        overlay.SetBorderColor(color->GetColor());
    }
  } else if (name == L"Background Visibility" || name == L"Border Visibility") {
    const auto* cp = dynamic_cast<const CheckboxProp*>(&prop);
    if (KX_ASSERT(cp)) {
      if (name == L"Background Visibility")
        overlay.SetShowBackground(cp->IsChecked());
      else
        overlay.SetShowBorder(cp->IsChecked());
    }
  } else if (name == L"Border Width") {
    overlay.SetBorderLineWidth(static_cast<int>(borderWidth));
  }
  GetPlotDoc()->RefreshOutput(*m_pNoteSource, true);
  return true;
}
