/*
 * Lists and applies a digital plot's settings on two tabs: foreground colour, scroll bar and stack
 * heights on one, the grid's lines and border on the other. The values live in several attributes,
 * which GetAttributesForEdit collects; applying then takes one attribute clone at a time, picks
 * the tab's handler and finds by cast which rows that clone can take. Rows are recognised by the
 * IDs or labels they were listed with, so listing and applying must keep using the same tables and
 * name helpers. The grid rows depend on the grid source of the document's display type manager and
 * are left out without one.
 */
#include "properties/DigitalDisplayTypeProperty.h"

#include "attributes/CartesianGridRenderAttribute.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalGridDataSource.h"
#include "digital/IDigitalDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/ScrollerProps.h"
#include "properties/StackLayoutPropUtil.h"
#include "properties/UnservedCheck.h"

namespace {

// The digital plot's own rows (the scroll bar's are ScrollerRow, the stack layout's StackRow).
enum class DigitalPlotRow : int {
  // These IDs must stay below the block's base plus 100, where the stack height rows begin. A new
  // entry also needs its label in the table below.
  kLiteralForeground = kDigitalPlotRowBlock + 1,
  kLines,
  kLineVisibility,
  kLineColor,
  kLineStyle,
  kBorder,
  kBorderVisibility,
  kBorderColor,
};
constexpr auto kDigitalPlotRows = MakePropRows<DigitalPlotRow>({
    {DigitalPlotRow::kLiteralForeground, L"Literal Forground"},
    {DigitalPlotRow::kLines, L"Lines"},
    {DigitalPlotRow::kLineVisibility, L"Line Visibility"},
    {DigitalPlotRow::kLineColor, L"Line Color"},
    {DigitalPlotRow::kLineStyle, L"Line Style"},
    {DigitalPlotRow::kBorder, L"Border"},
    {DigitalPlotRow::kBorderVisibility, L"Border Visibility"},
    {DigitalPlotRow::kBorderColor, L"Border Color"},
});

// The listing loop, the ID test and the label search all stop at this count, so a new trace type
// needs it raised.
constexpr int kNumStackKinds = 4;  // DigitalTraceType 0 to 3

// "AnalogStack Height", or the trace type's name joined to "Stack Height" without a space.
AString StackHeightRowName(const AString& kind) {
  AString name = kind;
  name += L"Stack Height";
  return name;
}

AString TraceStackHeightRowName(int kind) {
  return StackHeightRowName(DigitalTraceTypeToString(kind));
}

// -1 lies just below trace type 0, which lets the analog stack and the trace types share one
// unbroken run of IDs; -2 falls outside that run and so cannot be mistaken for a kind.
constexpr int kAnalogStack = -1;
constexpr int kNotAStackRow = -2;

// The height rows' ids: the analog stack's, then one a trace type, after the plot's own rows.
constexpr int kStackHeightRowIds = kDigitalPlotRowBlock + 100;
// The added 1 lifts the analog stack's -1 to offset 0; trace types 0 to 3 get offsets 1 to 4.
int StackHeightRowId(int kind) { return kStackHeightRowIds + 1 + kind; }

// The row kind a height row sets (a trace type, the analog stack, or none), from its id; a row
// made from a label alone is known by the label the kind's row is listed with.
int StackKindOfRow(const Property& row) {
  // Reverses StackHeightRowId: offset 3 gives kind 2, while offset 5 gives 4, which is past the
  // last type and so no stack row. A row that has an ID is not tried by its label, even when the
  // ID does not fit.
  if (row.GetId() != kNoPropId) {
    const int kind = row.GetId() - kStackHeightRowIds - 1;
    return kind >= kAnalogStack && kind < kNumStackKinds ? kind : kNotAStackRow;
  }
  if (row.PropertyName() == StackHeightRowName(L"Analog")) return kAnalogStack;
  for (int kind = 0; kind < kNumStackKinds; ++kind)
    if (row.PropertyName() == TraceStackHeightRowName(kind)) return kind;
  return kNotAStackRow;
}

void RecordOwnerFlag(CPlotVelmarCommandInfo* record, long ownerID, unsigned flag) {
  if (record != nullptr) record->SetOwnerChangeFlag(ownerID, flag);
}

// The document whose attributes the layout rows edit: the mediator's, else the server's.
IPlotDoc* LayoutDoc(DigitalCurveMediator* mediator, IPlotDoc* doc) {
  // Listing and GetAttributesForEdit both choose the document here, so the layout that is shown
  // and the one that is edited come from the same place.
  if (mediator != nullptr && mediator->GetPlotDocForEdit() != nullptr)
    return mediator->GetPlotDocForEdit();
  return doc;
}

bool ApplyDigitalLayoutRows(CDigitalLayoutModeAttribute& layout,
                            const CPlotPropertyServer::Props& props, CPlotVelmarCommandInfo* record,
                            long ownerID) {
  bool applied = false;
  for (const Property* row : props) {
    bool autoFit = false;
    if (StackLayoutPropUtil::ReadAutoFitRow(*row, autoFit)) {
      layout.SetAutoFitMode(autoFit);
      // Auto-fit and the heights raise different bits, so whoever reads the record can tell a
      // switch of mode from a new height.
      RecordOwnerFlag(record, ownerID, StackLayoutPropUtil::kAutoFitChangedBit);
      applied = true;
      continue;
    }
    const int kind = StackKindOfRow(*row);
    if (kind == kNotAStackRow) continue;
    int height = 0;
    // A height that cannot be taken from the row is passed over without a flag, and the rows after
    // it still apply.
    if (!CPlotPropertyServer::GetSettingFromNumberProp(height, *row, SettingRanges::kStackHeight))
      continue;
    if (kind == kAnalogStack)
      layout.SetAnalogStackHeight(height);
    else
      layout.SetStackHeight(kind, height);
    RecordOwnerFlag(record, ownerID, StackLayoutPropUtil::kStackHeightChangedBit);
    applied = true;
  }
  return applied;
}

bool ApplyGridDescRows(CartesianGridDescAttribute& desc, const CPlotPropertyServer::Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const DigitalPlotRow id = kDigitalPlotRows.Of(*row);
    const bool lines = id == DigitalPlotRow::kLineVisibility;
    // Past this test the row is one of the two checkboxes, so when it is not the line row it must
    // be the border row.
    if (!lines && id != DigitalPlotRow::kBorderVisibility) continue;
    const auto* cp = dynamic_cast<const CheckboxProp*>(row);
    if (!KX_ASSERT_TEXT(cp, "cp")) continue;
    // "Line Visibility" stands for the X major lines, here as in ListGridRows.
    if (lines)
      desc.SetShowXMajor(cp->IsChecked());
    else
      desc.SetShowBorder(cp->IsChecked());
    applied = true;
  }
  return applied;
}

bool ApplyGridRenderRows(CartesianGridRenderAttribute& render,
                         const CPlotPropertyServer::Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const DigitalPlotRow id = kDigitalPlotRows.Of(*row);
    if (id == DigitalPlotRow::kLineStyle) {
      // The solid style is only a starting value; it is never applied, because a row that cannot
      // be read is skipped.
      ELineStyle style = LINESTYLE_SOLID;
      if (!KX_ASSERT_TEXT(CPlotPropertyServer::GetLineStyleFromMenuProp(style, *row), "mp"))
        continue;
      render.GetMajorGridForEdit().SetStyle(style);
      applied = true;
      continue;
    }
    const bool line = id == DigitalPlotRow::kLineColor;
    // Line colour goes to the major grid, like the style above, but the border's colour belongs to
    // the render attribute itself.
    if (!line && id != DigitalPlotRow::kBorderColor) continue;
    const auto* cp = dynamic_cast<const ColorProp*>(row);
    if (!KX_ASSERT_TEXT(cp, "cp")) continue;
    if (line)
      render.GetMajorGridForEdit().SetColor(cp->GetColor());
    else
      render.SetBorderColor(cp->GetColor());
    applied = true;
  }
  return applied;
}

}  // namespace

DigitalDisplayTypeProperty::DigitalDisplayTypeProperty(IPlotDoc* doc,
                                                       DigitalCurveMediator* mediator)
    : MediatorProperty(doc, mediator, L"DigitalDisplayTypeProperty") {}

DigitalDisplayTypeProperty::~DigitalDisplayTypeProperty() = default;

void DigitalDisplayTypeProperty::GetProps(PropList& list, IDesignEditorInstance* context,
                                          int tabType, bool listAll) {
  switch (tabType) {
    case kDigitalTab:
      ListDigitalRows(list, context, listAll);
      break;
    case kGridTab:
      ListGridRows(list);
      break;
    default:
      PLOT_REPORT_UNSERVED();
  }
}

bool DigitalDisplayTypeProperty::ApplyToAttributeOfTabWithCommand(IVelmarCommand* command,
                                                                  IPlotAttribute& clone,
                                                                  const Props& props,
                                                                  CPlotVelmarCommandInfo* record,
                                                                  long ownerID, int tabType) {
  // Unlike GetProps, a tab that is not served is turned down here without a report.
  if (tabType == kDigitalTab)
    return ApplyToDigitalTabAttribute(command, clone, props, record, ownerID);
  if (tabType == kGridTab) return ApplyToGridTabAttribute(command, clone, props, record, ownerID);
  return false;
}

// Puts both tabs' rows into one list, in the order in which CollectTabTypes names the tabs.
void DigitalDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance* context,
                                           bool listAll) {
  ListDigitalRows(list, context, listAll);
  ListGridRows(list);
}

int DigitalDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  // A missing layout trips the check and is left out, so no null pointer enters the vector and the
  // other attributes are still collected.
  if (CDigitalLayoutModeAttribute* layout =
          AttributeForEdit<CDigitalLayoutModeAttribute>(LayoutDoc(GetMediator(), GetPlotDoc()), -1);
      KX_ASSERT_TEXT(layout, "pDLMA"))
    attributes.push_back(layout);
  if (IPlotDoc* doc = GetPlotDoc()) {
    DigitalDisplayTypeAttribute* digital = AttributeForEdit<DigitalDisplayTypeAttribute>(doc, -1);
    if (KX_ASSERT_TEXT(digital, "pDDTA")) attributes.push_back(digital);
  }
  ScrollerProps::AppendScrollerAttributeForEdit(GetMediator(), attributes);
  // The grid's two attributes are kept under the grid source's ID, where the calls above pass -1.
  // A grid source is found only through the document, so the document is known to exist inside
  // this block.
  if (const IPlotDataSource* grid = GridSource()) {
    AppendAttributeForEdit<CartesianGridDescAttribute>(GetPlotDoc(), grid->GetID(), attributes);
    AppendAttributeForEdit<CartesianGridRenderAttribute>(GetPlotDoc(), grid->GetID(), attributes);
  }
  // Counts the whole vector, including anything the caller had already put in it.
  return static_cast<int>(attributes.size());
}

int DigitalDisplayTypeProperty::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.push_back(kDigitalTab);
  tabTypes.push_back(kGridTab);
  return static_cast<int>(tabTypes.size());
}

// The rows may cover the whole tab while the clone is a single attribute, so each part below takes
// only what fits the clone's class, and rows meant for another attribute are left for that
// attribute's own call.
bool DigitalDisplayTypeProperty::ApplyToDigitalTabAttribute(IVelmarCommand* command,
                                                            IPlotAttribute& clone,
                                                            const Props& props,
                                                            CPlotVelmarCommandInfo* record,
                                                            long ownerID) {
  bool applied = false;
  if (auto* digital = dynamic_cast<DigitalDisplayTypeAttribute*>(&clone)) {
    for (const Property* row : props) {
      if (kDigitalPlotRows.Of(*row) != DigitalPlotRow::kLiteralForeground) continue;
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT_TEXT(cp, "cp")) continue;
      digital->SetLiteralFGColor(cp->GetColor());
      applied = true;
    }
  }
  // The layout call comes before "|| applied" so that an earlier success cannot keep it from
  // running.
  if (auto* layout = dynamic_cast<CDigitalLayoutModeAttribute*>(&clone))
    applied = ApplyDigitalLayoutRows(*layout, props, record, ownerID) || applied;
  // Offered every clone without a cast here, and kept in its own variable so that the final ||
  // cannot skip the call.
  const bool scroller =
      ScrollerProps::ApplyScrollerProps(command, GetMediator(), clone, props, record, ownerID);
  return applied || scroller;
}

// Grid edits go into the clone alone: the command, the record and the owner ID stay unnamed
// because no owner flag is raised for them here.
bool DigitalDisplayTypeProperty::ApplyToGridTabAttribute(IVelmarCommand*, IPlotAttribute& clone,
                                                         const Props& props,
                                                         CPlotVelmarCommandInfo*, long) {
  if (auto* desc = dynamic_cast<CartesianGridDescAttribute*>(&clone))
    return ApplyGridDescRows(*desc, props);
  if (auto* render = dynamic_cast<CartesianGridRenderAttribute*>(&clone))
    return ApplyGridRenderRows(*render, props);
  return false;
}

void DigitalDisplayTypeProperty::ListDigitalRows(PropList& list, IDesignEditorInstance* context,
                                                 bool listAll) {
  // Without a document of the server's own only the colour row is lost; the layout below may still
  // come from the mediator's document.
  if (IPlotDoc* doc = GetPlotDoc()) {
    const DigitalDisplayTypeAttribute* digital = nullptr;
    doc->GetDocAttribServer().GetAttribute(&digital, -1);
    if (KX_ASSERT_TEXT(digital, "pDDTA"))
      list.AddColorProp(kDigitalPlotRows[DigitalPlotRow::kLiteralForeground],
                        static_cast<long>(digital->GetLiteralFGColor()), kEditable);
  }
  ScrollerProps::AddScrollerProps(list, GetMediator(), context, listAll, true);
  // Read as the plot inherits it: listing makes no attribute of the plot's own.
  const CDigitalLayoutModeAttribute* layout = nullptr;
  if (const IPlotDoc* doc = LayoutDoc(GetMediator(), GetPlotDoc()))
    doc->GetDocAttribServer().GetAttribute(&layout, -1);
  // The colour and scroll bar rows are already in the list by now; a plot with no layout attribute
  // just gets no stack rows.
  if (layout == nullptr) return;
  list.AddProp(kHeadingPropKind,
               StackLayoutPropUtil::kStackRows[StackLayoutPropUtil::StackRow::kStackLayout],
               AString(), kHeading);
  list.AddCheckboxProp(
      StackLayoutPropUtil::kStackRows[StackLayoutPropUtil::StackRow::kAutoFitStacks],
      layout->GetAutoFitMode(), kEditable);
  // While auto-fit is on, the fixed heights are hidden unless everything is asked for. With it
  // off, five height rows follow: the analog stack's and one for each of the four trace types.
  if (layout->GetAutoFitMode() && !listAll) return;
  const int analog = layout->GetAnalogStackHeight();
  KX_ASSERT_TEXT(analog > 0, "stackHt > 0");
  AddIntNumberProp(list, analog,
                   PropName(StackHeightRowId(kAnalogStack), StackHeightRowName(L"Analog")),
                   kEditable);
  // The ID and the label are both made from the kind, which lets StackKindOfRow find the kind
  // again from either.
  for (int kind = 0; kind < kNumStackKinds; ++kind)
    AddIntNumberProp(list, layout->GetStackHeight(kind),
                     PropName(StackHeightRowId(kind), TraceStackHeightRowName(kind)), kEditable);
}

void DigitalDisplayTypeProperty::ListGridRows(PropList& list) {
  const IPlotDataSource* grid = GridSource();
  if (grid == nullptr) return;
  // The document needs no test of its own: GridSource returns null without one, and that case has
  // already left.
  const PlotAttributeServer& server = GetPlotDoc()->GetDocAttribServer();
  const CartesianGridDescAttribute* desc = nullptr;
  server.GetAttribute(&desc, grid->GetID());
  if (!KX_ASSERT_TEXT(desc, "pCGDA")) return;
  const CartesianGridRenderAttribute* render = nullptr;
  server.GetAttribute(&render, grid->GetID());
  // Both attributes are fetched before the first row is added, so the grid rows appear together or
  // not at all. A missing description trips a check, a missing render attribute ends the listing
  // quietly.
  if (render == nullptr) return;
  list.AddProp(kHeadingPropKind, kDigitalPlotRows[DigitalPlotRow::kLines], AString(), kHeading);
  list.AddCheckboxProp(kDigitalPlotRows[DigitalPlotRow::kLineVisibility], desc->GetShowXMajor(),
                       kEditable);
  list.AddColorProp(kDigitalPlotRows[DigitalPlotRow::kLineColor],
                    static_cast<long>(render->GetMajorGrid().GetColor()), kEditable);
  AddLineStyleMenuProp(list, render->GetMajorGrid().GetStyle(),
                       kDigitalPlotRows[DigitalPlotRow::kLineStyle], kEditable);
  list.AddProp(kHeadingPropKind, kDigitalPlotRows[DigitalPlotRow::kBorder], AString(), kHeading);
  list.AddCheckboxProp(kDigitalPlotRows[DigitalPlotRow::kBorderVisibility], desc->GetShowBorder(),
                       kEditable);
  list.AddColorProp(kDigitalPlotRows[DigitalPlotRow::kBorderColor],
                    static_cast<long>(render->GetBorderColor()), kEditable);
}

// Null has three causes: no document, a display type manager that is not a digital one, or a
// digital manager without a grid. Only the last trips the check, since the first two are ordinary
// states in which the grid rows are simply left out.
IPlotDataSource* DigitalDisplayTypeProperty::GridSource() const {
  IPlotDoc* doc = GetPlotDoc();
  if (doc == nullptr) return nullptr;
  const auto* manager =
      dynamic_cast<const IDigitalDisplayTypeManager*>(doc->GetDisplayTypeManager());
  if (manager == nullptr) return nullptr;
  IPlotDataSource* grid = manager->GetGridDataSource();
  KX_ASSERT_TEXT(grid, "pGridDS");
  return grid;
}
