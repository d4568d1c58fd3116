/*
 * Lists and applies the plot's background colours and the number format of its read-outs, all held
 * in one PlotRenderAttribute under the plot-wide owner id. ListProps reads the attribute in place,
 * while GetAttributesForEdit gathers it for editing and ApplyToAttribute changes the clone it is
 * given. A change to the number format is also noted in the command record, because read-outs
 * already formatted depend on it.
 */
#include "properties/CMiscPlotProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of the plot's general tab.
enum class MiscPlotRow : int {
  // Numbered from the block's base plus one; the other rows follow on from it.
  kBackColor = kMiscPlotRowBlock + 1,
  kPlotAreaColor,
  kNumberFormat,
  kFieldWidth,
  kPrecision,
  kUseScientificNotation,
};
constexpr auto kMiscPlotRows = MakePropRows<MiscPlotRow>({
    {MiscPlotRow::kBackColor, L"Back Color"},
    {MiscPlotRow::kPlotAreaColor, L"Plot Area Color"},
    {MiscPlotRow::kNumberFormat, L"Marker/Other Number Format"},
    {MiscPlotRow::kFieldWidth, L"Field Width"},
    {MiscPlotRow::kPrecision, L"Precision"},
    {MiscPlotRow::kUseScientificNotation, L"Use Scientific Notation"},
});

}  // namespace

namespace {
// The plot-wide settings' owner id.
constexpr long kPlotWide = -1;
// Tells undo and redo that read-outs (the legend among them) need formatting again.
constexpr std::size_t kNumberFormatChanged = 3;
// Read-outs are formatted into fields of this many characters at most; a negative width or
// precision would be taken as a huge one.
}  // namespace

// The null source and drawing are intended: the settings belong to the whole plot, so the methods
// here use only the document.
CMiscPlotProperty::CMiscPlotProperty(IPlotDoc* doc)
    : CSingleTabPlotPropertyServer(doc, nullptr, nullptr) {}

CMiscPlotProperty::~CMiscPlotProperty() = default;

AString CMiscPlotProperty::GetDisplayName() const { return NameAfterOwner(L"General"); }

// Lists nothing when there is no document or the plot-wide attribute is not found, so the rows
// below can use the attribute freely.
void CMiscPlotProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  const PlotRenderAttribute* attribute = nullptr;
  if (!GetPlotDoc() || !GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, kPlotWide) ||
      !attribute)
    return;
  list.AddColorProp(kMiscPlotRows[MiscPlotRow::kBackColor],
                    static_cast<long>(attribute->GetBackgroundColor()), kEditable);
  // The plot area colour is kept under the name contrast color in the attribute; the apply code
  // uses the matching setter.
  list.AddColorProp(kMiscPlotRows[MiscPlotRow::kPlotAreaColor],
                    static_cast<long>(attribute->GetContrastColor()), kEditable);
  // A heading with an empty value, placed ahead of the three number format rows it introduces.
  list.AddProp(kHeadingPropKind, kMiscPlotRows[MiscPlotRow::kNumberFormat], AString(),
               MakePropFlags(8));
  AddIntNumberProp(list, attribute->GetFieldWidth(), kMiscPlotRows[MiscPlotRow::kFieldWidth],
                   kEditable);
  AddIntNumberProp(list, attribute->GetPrecision(), kMiscPlotRows[MiscPlotRow::kPrecision],
                   kEditable);
  list.AddCheckboxProp(kMiscPlotRows[MiscPlotRow::kUseScientificNotation],
                       attribute->GetUseScientificNotation(), kEditable);
}

// Uses the same owner id as ListProps, so the attribute edited is the one shown.
int CMiscPlotProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  AppendAttributeForEdit<PlotRenderAttribute>(GetPlotDoc(), kPlotWide, attributes);
  return static_cast<int>(attributes.size());
}

bool CMiscPlotProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                         CPlotVelmarCommandInfo* record, long ownerID) {
  auto* attribute = dynamic_cast<PlotRenderAttribute*>(&clone);
  if (!attribute) return false;
  // The record may be null, in which case the edit is still made and just no flag is set. The two
  // colour rows do not call this, since they leave the text of read-outs alone.
  auto numberFormatChanged = [&] {
    if (record) record->SetOwnerChangeFlag(ownerID, kNumberFormatChanged);
  };
  bool applied = false;
  for (const Property* row : props) {
    const MiscPlotRow id = kMiscPlotRows.Of(*row);
    if (!kMiscPlotRows.Lists(id)) continue;  // a row of another server
    switch (id) {
      case MiscPlotRow::kBackColor:
      case MiscPlotRow::kPlotAreaColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        // A refused row uses continue, which skips the line that marks the batch as applied.
        if (!KX_ASSERT(cp)) continue;
        if (id == MiscPlotRow::kBackColor)
          attribute->SetBackgroundColor(cp->GetColor());
        else
          attribute->SetContrastColor(cp->GetColor());
        break;
      }
      case MiscPlotRow::kFieldWidth:
      case MiscPlotRow::kPrecision: {
        int value = 0;
        // Each setting is read against its own range. A row that the reader refuses leaves the
        // attribute, the change flag and the answer as they were.
        const SettingRange& range =
            id == MiscPlotRow::kFieldWidth ? SettingRanges::kFieldWidth : SettingRanges::kPrecision;
        if (!GetSettingFromNumberProp(value, *row, range)) continue;
        if (id == MiscPlotRow::kFieldWidth)
          attribute->SetFieldWidth(value);
        else
          attribute->SetPrecision(value);
        numberFormatChanged();
        break;
      }
      case MiscPlotRow::kUseScientificNotation: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        attribute->SetUseScientificNotation(cp->IsChecked());
        numberFormatChanged();
        break;
      }
      case MiscPlotRow::kNumberFormat:
        continue;  // not a row this apply takes
    }
    // Reached only from a case that ended in break, and so only after a setter has run. A batch
    // holding nothing but the heading row answers false, and one valid colour row is enough for
    // true.
    applied = true;
  }
  return applied;
}
