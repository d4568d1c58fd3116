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

namespace {

// The record's source flag of a changed label format.
constexpr std::size_t kCircleLabelFormatChanged = 5;

}  // namespace

CPolarCircleAxisProperty::CPolarCircleAxisProperty(IPlotDoc* doc, PolarCircleAxisDataSource* source,
                                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarCircleAxisProperty::~CPolarCircleAxisProperty() = default;

void CPolarCircleAxisProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  const PolarCircleAxisAttribute* axis = nullptr;
  if (GetPlotDoc() == nullptr || GetDataSource() == nullptr ||
      !GetPlotDoc()->GetDocAttribServer().GetAttribute(&axis, GetDataSource()->GetID()) || !axis)
    return;
  list.AddProp(kHeadingPropKind, L"Circle axis", AString(), kHeading);
  AddFontButtonProp(list, axis->GetFontAttribute(), L"Font");
  const LineRenderAttribute& line = axis->GetLineRenderAttribute();
  list.AddColorProp(L"Line Color", static_cast<long>(line.GetColor()), kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()), L"Line Width", kEditable);
  AddIntNumberProp(list, axis->GetMajorDivCount(), L"Major Divs.", kReadOnly);
  AddIntNumberProp(list, axis->GetMinorDivCount(), L"Minor Divs.", kEditable);
  int width = 0, precision = 0;
  axis->GetDecimalFieldParams(width, precision);
  AddIntNumberProp(list, width, L"Field Width", kEditable);
  AddIntNumberProp(list, precision, L"Field Precision", kEditable);
  CPolarRhoAxisProperty().GetProps(list, GetPlotDoc(), listAll);
}

int CPolarCircleAxisProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (GetDataSource() != nullptr)
    AppendAttributeForEdit<PolarCircleAxisAttribute>(GetPlotDoc(), GetDataSource()->GetID(),
                                                     attributes);
  return CPolarRhoAxisProperty().GetAttributesForEdit(attributes, GetPlotDoc());
}

bool CPolarCircleAxisProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                                CPlotVelmarCommandInfo* record, long ownerID) {
  auto* axis = dynamic_cast<PolarCircleAxisAttribute*>(&clone);
  if (axis == nullptr)
    return CPolarRhoAxisProperty().ApplyPropsToAttribute(clone, props, record, ownerID,
                                                         GetPlotDoc());
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    int number = 0;
    if (name == L"Font") {
      if (!ApplyFontButtonProp(axis->GetFontAttributeForEdit(), *row)) continue;
    } else if (name == L"Line Color") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT(cp)) continue;
      axis->GetLineRenderAttributeForEdit().SetColor(cp->GetColor());
    } else if (name == L"Line Width") {
      unsigned width = 1;
      if (!GetLineWidthFromNumberProp(width, *row)) return false;
      axis->GetLineRenderAttributeForEdit().SetWidth(width);
    } else if (name == L"Major Divs.") {
      if (!GetSettingFromNumberProp(number, *row, SettingRanges::kCircleMajorDivisions))
        return false;
      axis->SetMajorDivCount(number);
    } else if (name == L"Minor Divs.") {
      if (!GetSettingFromNumberProp(number, *row, SettingRanges::kCircleMinorDivisions))
        return false;
      axis->SetMinorDivCount(number);
    } else if (name == L"Field Width" || name == L"Field Precision") {
      const SettingRange& range =
          name == L"Field Width" ? SettingRanges::kFieldWidth : SettingRanges::kPrecision;
      if (!GetSettingFromNumberProp(number, *row, range)) return false;
      int width = 0, precision = 0;
      axis->GetDecimalFieldParams(width, precision);
      if (name == L"Field Width")
        width = number;
      else
        precision = number;
      axis->SetDecimalFieldParams(width, precision);
      if (record != nullptr && GetDataSource() != nullptr)
        record->RecordEditedDataSourceWithFlag(kCircleLabelFormatChanged, GetDataSource()->GetID(),
                                               ownerID);
    } else {
      continue;
    }
    applied = true;
  }
  return applied;
}
