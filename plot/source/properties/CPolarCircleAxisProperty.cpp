/*
 * Lists a polar plot's circle axis as property rows and writes edited rows back into a clone of
 * its attribute. Reading and writing share one table of row ids, so a listed row is recognised
 * again when it returns as a change. Listing, collecting attributes and applying each also call on
 * CPolarRhoAxisProperty, which makes the rho axis editable through the same server. The attributes
 * gathered by GetAttributesForEdit are of both kinds, and ApplyToAttribute tells them apart by the
 * type of the clone it receives.
 */
#include "properties/CPolarCircleAxisProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/SettingRanges.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/CPolarRhoAxisProperty.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a polar plot's circle axis.
enum class CircleAxisRow : int {
  // Ids count up from the block's base, ending with kFieldPrecision at base + 8. Inserting a row
  // in the middle shifts the ids after it, and the block must stay clear of those of other rows
  // listed in the same tab.
  kCircleAxis = kPolarCircleRowBlock + 1,
  kFont,
  kLineColor,
  kLineWidth,
  kMajorDivs,
  kMinorDivs,
  kFieldWidth,
  kFieldPrecision,
};
// ListProps takes names from here and ApplyToAttribute resolves rows through it, so every id above
// needs its entry.
constexpr auto kCircleAxisRows = MakePropRows<CircleAxisRow>({
    {CircleAxisRow::kCircleAxis, L"Circle axis"},
    {CircleAxisRow::kFont, L"Font"},
    {CircleAxisRow::kLineColor, L"Line Color"},
    {CircleAxisRow::kLineWidth, L"Line Width"},
    {CircleAxisRow::kMajorDivs, L"Major Divs."},
    {CircleAxisRow::kMinorDivs, L"Minor Divs."},
    {CircleAxisRow::kFieldWidth, L"Field Width"},
    {CircleAxisRow::kFieldPrecision, L"Field Precision"},
});

}  // namespace

namespace {

// The record's source flag of a changed label format.
constexpr std::size_t kCircleLabelFormatChanged = 5;

}  // namespace

CPolarCircleAxisProperty::CPolarCircleAxisProperty(IPlotDoc* doc, PolarCircleAxisDataSource* source,
                                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarCircleAxisProperty::~CPolarCircleAxisProperty() = default;

// Without document, data source or circle axis attribute nothing is listed, and that includes the
// rho axis rows, which are added last.
void CPolarCircleAxisProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  const PolarCircleAxisAttribute* axis = nullptr;
  if (GetPlotDoc() == nullptr || GetDataSource() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&axis, GetDataSource()->GetID()) || !axis)
    return;
  list.AddProp(kHeadingPropKind, kCircleAxisRows[CircleAxisRow::kCircleAxis], AString(), kHeading);
  AddFontButtonProp(list, axis->GetFontAttribute(), kCircleAxisRows[CircleAxisRow::kFont]);
  const LineRenderAttribute& line = axis->GetLineRenderAttribute();
  list.AddColorProp(kCircleAxisRows[CircleAxisRow::kLineColor], static_cast<long>(line.GetColor()),
                    kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()),
                   kCircleAxisRows[CircleAxisRow::kLineWidth], kEditable);
  AddIntNumberProp(list, axis->GetMajorDivCount(), kCircleAxisRows[CircleAxisRow::kMajorDivs],
                   kReadOnly);
  AddIntNumberProp(list, axis->GetMinorDivCount(), kCircleAxisRows[CircleAxisRow::kMinorDivs],
                   kEditable);
  // Width and precision are held as a pair and come from a single call, though they are shown as
  // two rows.
  int width = 0, precision = 0;
  axis->GetDecimalFieldParams(width, precision);
  AddIntNumberProp(list, width, kCircleAxisRows[CircleAxisRow::kFieldWidth], kEditable);
  AddIntNumberProp(list, precision, kCircleAxisRows[CircleAxisRow::kFieldPrecision], kEditable);
  CPolarRhoAxisProperty().GetProps(list, GetPlotDoc(), listAll);
}

// Without a data source only the rho axis gets to add attributes. The answer is the one given by
// the rho call, which receives the same vector after the circle axis has been appended.
int CPolarCircleAxisProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (GetDataSource() != nullptr)
    AppendAttributeForEdit<PolarCircleAxisAttribute>(GetPlotDoc(), GetDataSource()->GetID(),
                                                     attributes);
  return CPolarRhoAxisProperty().GetAttributesForEdit(attributes, GetPlotDoc());
}

// Font and colour rows of the wrong kind are skipped, but a number that is refused ends the call
// with false. Rows handled before it have already changed the clone: with a new font followed by a
// line width out of range, the clone holds the font while the result is false. A caller must
// therefore discard the clone on false.
bool CPolarCircleAxisProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                                CPlotVelmarCommandInfo* record, long ownerID) {
  auto* axis = dynamic_cast<PolarCircleAxisAttribute*>(&clone);
  // A clone that is no circle axis is taken to belong to the rho axis and gets the same rows.
  if (axis == nullptr)
    return CPolarRhoAxisProperty().ApplyPropsToAttribute(clone, props, record, ownerID,
                                                         GetPlotDoc());
  bool applied = false;
  for (const Property* row : props) {
    const CircleAxisRow id = kCircleAxisRows.Of(*row);
    // The batch can hold rho axis rows too, so a row missing from this table is passed over
    // without affecting the result.
    if (!kCircleAxisRows.Lists(id)) continue;  // a row of another server
    int number = 0;
    switch (id) {
      case CircleAxisRow::kFont: {
        // Inside the switch, continue moves on to the next row and so bypasses the line that sets
        // applied.
        if (!ApplyFontButtonProp(axis->GetFontAttributeForEdit(), *row)) continue;
        break;
      }
      case CircleAxisRow::kLineColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        axis->GetLineRenderAttributeForEdit().SetColor(cp->GetColor());
        break;
      }
      case CircleAxisRow::kLineWidth: {
        unsigned width = 1;
        if (!GetLineWidthFromNumberProp(width, *row)) return false;
        axis->GetLineRenderAttributeForEdit().SetWidth(width);
        break;
      }
      case CircleAxisRow::kMajorDivs: {
        if (!GetSettingFromNumberProp(number, *row, SettingRanges::kCircleMajorDivisions))
          return false;
        axis->SetMajorDivCount(number);
        break;
      }
      case CircleAxisRow::kMinorDivs: {
        if (!GetSettingFromNumberProp(number, *row, SettingRanges::kCircleMinorDivisions))
          return false;
        axis->SetMinorDivCount(number);
        break;
      }
      case CircleAxisRow::kFieldWidth:
      case CircleAxisRow::kFieldPrecision: {
        const SettingRange& range = id == CircleAxisRow::kFieldWidth ? SettingRanges::kFieldWidth
                                                                     : SettingRanges::kPrecision;
        if (!GetSettingFromNumberProp(number, *row, range)) return false;
        // The setter takes both numbers, so the current pair is read and one half replaced. From 8
        // and 2, a width row of 10 stores 10 and 2; a precision row of 4 after it reads that pair
        // and stores 10 and 4.
        int width = 0, precision = 0;
        axis->GetDecimalFieldParams(width, precision);
        if (id == CircleAxisRow::kFieldWidth)
          width = number;
        else
          precision = number;
        axis->SetDecimalFieldParams(width, precision);
        // Noted only when there is a record to write to and a data source to name; the attribute
        // is changed either way.
        if (record != nullptr && GetDataSource() != nullptr)
          record->RecordEditedDataSourceWithFlag(kCircleLabelFormatChanged,
                                                 GetDataSource()->GetID(), ownerID);
        break;
      }
      case CircleAxisRow::kCircleAxis:
        continue;  // not a row this apply takes
    }
    // Reached only through a break, that is, after a row has been written to the clone.
    applied = true;
  }
  // False as well when no row concerned the circle axis, for example when only rho axis rows were
  // edited.
  return applied;
}
