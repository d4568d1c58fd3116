/*
 * Lists the plot header's properties and applies edits to them. The values come from two objects:
 * the fonts from the HeaderRenderAttribute that the document's attribute server keeps under the
 * source's ID, the company name and design name switch from the source's CPlotHeaderData.
 * ListProps only reads both; ApplyProp fetches their editable forms, puts them into the command's
 * undo, changes one of them and refreshes the output.
 */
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
#include "properties/PropRows.h"

namespace {

// The rows of the plot's header.
enum class HeaderRow : int {
  // The ids run on from the header's own block, so kTitleFont is kHeaderRowBlock + 1 and
  // kShowDesignName is kHeaderRowBlock + 5. A row inserted in the middle shifts those after it.
  kTitleFont = kHeaderRowBlock + 1,
  kSubTitleFont,
  kSubTitle,
  kCompanyName,
  kShowDesignName,
};
constexpr auto kHeaderRows = MakePropRows<HeaderRow>({
    {HeaderRow::kTitleFont, L"Title Font"},
    {HeaderRow::kSubTitleFont, L"Sub Title Font"},
    {HeaderRow::kSubTitle, L"Sub Title"},
    {HeaderRow::kCompanyName, L"Company Name"},
    {HeaderRow::kShowDesignName, L"Show Design Name"},
});

}  // namespace

namespace {

constexpr int kHeadingKind = 11;

// The header's fonts take the chosen font as it comes, strike-out and all.
void SetFontFromButton(FontAttribute& font, const CFontButtonClient& client) {
  font.Set(client.GetLogFont());
  // A LOGFONT has no colour, so the colour is set separately from the client's three channels.
  font.SetColor(RGB(client.GetRed(), client.GetGreen(), client.GetBlue()));
}

}  // namespace

CHeaderProperty::CHeaderProperty(IPlotDoc* doc, IPlotHeaderDataSource* source,
                                 const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)), m_pHeaderSource(source) {}

CHeaderProperty::~CHeaderProperty() = default;

// Adds nothing when the source, the document or the header's attribute is missing.
void CHeaderProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const HeaderRenderAttribute* attribute = nullptr;
  if (!m_pHeaderSource || !GetPlotDoc() ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pHeaderSource->GetID()) ||
      !attribute)
    return;
  const CPlotHeaderData& data = m_pHeaderSource->GetHeaderData();
  AddFontButtonProp(list, attribute->GetTitleFontAttribute(), kHeaderRows[HeaderRow::kTitleFont]);
  AddFontButtonProp(list, attribute->GetSubtitleFontAttribute(),
                    kHeaderRows[HeaderRow::kSubTitleFont]);
  list.AddProp(kHeadingKind, kHeaderRows[HeaderRow::kSubTitle], AString(), kReadOnly);
  list.AddTextProp(kHeaderRows[HeaderRow::kCompanyName], data.GetCompanyName(), kEditable);
  list.AddCheckboxProp(kHeaderRows[HeaderRow::kShowDesignName], data.GetShowDesignName(),
                       kEditable);
}

// Passes ApplyProp as the callback, so edits land on the live header, unlike CLegendProperty,
// which edits a clone.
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
  // The tab is tested before the undo step, so an edit meant for another tab records and changes
  // nothing.
  if (!attribute || tabType != kHeaderTab) return false;
  // Both objects go into the undo before the switch, since it is not yet known which one the row
  // changes and the undo needs the state from before the edit. Without a command the edit is still
  // made, but not recorded.
  if (command) {
    command->AddObjectToUndo(attribute);
    command->AddObjectToUndo(&data);
  }

  const HeaderRow id = kHeaderRows.Of(prop);
  // An id that matches no case falls through to the refresh and still returns true.
  switch (id) {
    case HeaderRow::kTitleFont:
    case HeaderRow::kSubTitleFont: {
      const auto* button = dynamic_cast<const ButtonProp*>(&prop);
      // A property that is no button, or a button with another kind of client, gives null here;
      // the assert then skips the font change.
      const auto* pClient =
          button ? dynamic_cast<const CFontButtonClient*>(button->GetClient()) : nullptr;
      if (KX_ASSERT(pClient))
        SetFontFromButton(id == HeaderRow::kTitleFont
                              ? attribute->GetTitleFontAttributeForEdit()
                              : attribute->GetSubtitleFontAttributeForEdit(),
                          *pClient);
      break;
    }
    case HeaderRow::kShowDesignName: {
      const auto* cp = dynamic_cast<const CheckboxProp*>(&prop);
      if (KX_ASSERT(cp)) data.SetShowDesignName(cp->IsChecked());
      break;
    }
    case HeaderRow::kCompanyName: {
      // A property of another type is passed over here without an assert, unlike in the font and
      // check box cases.
      if (const auto* text = dynamic_cast<const TextProp*>(&prop))
        data.SetCompanyName(text->GetText());
      break;
    }
    case HeaderRow::kSubTitle:
      break;  // not a row this apply takes
  }
  GetPlotDoc()->RefreshOutput(*m_pHeaderSource, true);
  return true;
}
