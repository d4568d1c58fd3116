/*
 * Lists one note's settings as property rows and writes changed rows straight into the live note.
 * The look is found in the document's attribute server under the data source's ID, while the text
 * belongs to the data source itself. ApplyPropChanges passes value changes to ApplyProp through
 * the base class's in-place route, which makes no clone, so ApplyProp has to refuse a bad value
 * and fill the undo before it writes.
 */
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
#include "properties/PropRows.h"

namespace {

// The rows of a note.
enum class NoteRow : int {
  // The values run from kNoteRowBlock + 1 to kNoteRowBlock + 8; a row inserted in the middle
  // shifts the numbers of those after it.
  kName = kNoteRowBlock + 1,
  kNoteText,
  kNoteFont,
  kBackColor,
  kBackgroundVisibility,
  kBorderColor,
  kBorderVisibility,
  kBorderWidth,
};
constexpr auto kNoteRows = MakePropRows<NoteRow>({
    {NoteRow::kName, L"Name"},
    {NoteRow::kNoteText, L"Note Text"},
    {NoteRow::kNoteFont, L"Note Font"},
    {NoteRow::kBackColor, L"Back Color"},
    {NoteRow::kBackgroundVisibility, L"Background Visibility"},
    {NoteRow::kBorderColor, L"Border Color"},
    {NoteRow::kBorderVisibility, L"Border Visibility"},
    {NoteRow::kBorderWidth, L"Border Width"},
});

}  // namespace

namespace {

// The client of a button row, when it is of that class.
template <class Client>
const Client* ClientOf(const Property& prop) {
  // Two casts are needed: the row must be a button, and its client must be of the wanted class. A
  // miss at either step gives null, which the callers assert on.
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
  list.AddTextProp(kNoteRows[NoteRow::kName], m_pNoteSource->GetName(), kReadOnly);
  // The client holds its own copy of the text. Editing it in the dialog leaves the note alone
  // until ApplyProp reads the client back.
  list.AddButtonProp(kNoteRows[NoteRow::kNoteText],
                     new CNoteButtonClient(m_pNoteSource->GetText().GetString()), AString(),
                     kEditable);
  AddFontButtonProp(list, attribute->GetFontAttribute(), kNoteRows[NoteRow::kNoteFont]);
  list.AddColorProp(kNoteRows[NoteRow::kBackColor], static_cast<long>(overlay.GetBackgroundColor()),
                    kEditable);
  list.AddCheckboxProp(kNoteRows[NoteRow::kBackgroundVisibility], overlay.GetShowBackground(),
                       kEditable);
  list.AddColorProp(kNoteRows[NoteRow::kBorderColor], static_cast<long>(overlay.GetBorderColor()),
                    kEditable);
  list.AddCheckboxProp(kNoteRows[NoteRow::kBorderVisibility], overlay.GetShowBorder(), kEditable);
  AddIntNumberProp(list, overlay.GetBorderLineWidth(), kNoteRows[NoteRow::kBorderWidth], kEditable);
}

bool CNoteProperty::ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command,
                                     int tabType) {
  // The base drops changes that are not value changes and calls back with the rest, one row at a
  // time.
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
  // The width is read ahead of the undo entries and kept in borderWidth until the switch uses it.
  // For other rows it stays at 1 and is not read.
  if (kNoteRows.Of(prop) == NoteRow::kBorderWidth) {
    const auto* np = dynamic_cast<const NumberProp*>(&prop);
    if (!KX_ASSERT(np) || !GetLineWidthFromNumberProp(borderWidth, *np)) return false;
  }
  OverlayRenderAttribute& overlay = attribute->GetOverlayAttributeForEdit();
  // The setters below write into live objects, so undo has to take them first. All three are
  // recorded whichever row changed; with a null command the edit goes ahead without undo entries.
  if (command) {
    command->AddObjectToUndo(attribute);
    command->AddObjectToUndo(&text);
    command->AddObjectToUndo(&overlay);
  }

  const NoteRow id = kNoteRows.Of(prop);
  switch (id) {
    case NoteRow::kNoteFont: {
      // The pointer only proves that the button carries a font client; ApplyFontButtonProp reads
      // the font from the row itself.
      const auto* pClient = ClientOf<CFontButtonClient>(prop);
      // Note texts are drawn level and plain: the font button's own reader clears the rest.
      if (KX_ASSERT(pClient)) ApplyFontButtonProp(attribute->GetFontAttributeForEdit(), prop);
      break;
    }
    case NoteRow::kNoteText: {
      const auto* pClient = ClientOf<CNoteButtonClient>(prop);
      if (KX_ASSERT(pClient)) text.SetString(pClient->GetNoteText());
      break;
    }
    case NoteRow::kBackColor:
    case NoteRow::kBorderColor: {
      // A row that is not a colour property is passed over without an assertion, unlike the
      // checkbox rows below.
      if (const auto* color = dynamic_cast<const ColorProp*>(&prop)) {
        if (id == NoteRow::kBackColor)
          overlay.SetBackgroundColor(color->GetColor());
        else
          overlay.SetBorderColor(color->GetColor());
      }
      break;
    }
    case NoteRow::kBackgroundVisibility:
    case NoteRow::kBorderVisibility: {
      const auto* cp = dynamic_cast<const CheckboxProp*>(&prop);
      if (KX_ASSERT(cp)) {
        if (id == NoteRow::kBackgroundVisibility)
          overlay.SetShowBackground(cp->IsChecked());
        else
          overlay.SetShowBorder(cp->IsChecked());
      }
      break;
    }
    case NoteRow::kBorderWidth: {
      overlay.SetBorderLineWidth(static_cast<int>(borderWidth));
      break;
    }
    case NoteRow::kName:
      break;  // not a row this apply takes
  }
  // Reached for the name row too, and for a row whose class did not fit: the output is refreshed
  // and true returned, on which the base marks the edit in the command's record.
  GetPlotDoc()->RefreshOutput(*m_pNoteSource, true);
  return true;
}
