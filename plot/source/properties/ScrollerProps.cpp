/*
 * Lists and applies the property rows of a plot's horizontal scroll bar. Two kinds of state lie
 * behind the rows: visibility, colours and transparency belong to the scroller's attribute, while
 * the window's start and width belong to a view and are reached through the mediator. Listing
 * reads both and turns the window's normalised positions into axis values. Applying writes the
 * first kind into the clone it is given and sends the second straight to the active view. The
 * append function supplies the editable attribute for such an edit.
 */
#include "properties/ScrollerProps.h"

#include <cmath>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/TransparencyBtnClient.h"

namespace {

// The rows of the X scroll bar, listed by the plots that show one.
enum class ScrollerRow : int {
  // The ids count up from the block's base. Listing and applying both identify a row through the
  // table below, so a row added here needs its entry there too.
  kXScrollbar = kScrollerRowBlock + 1,
  kShowXScrollbar,
  kBackgroundColor,
  kThumbColor,
  kThumbTransparency,
  kThumbStart,
  kThumbWidth,
};
constexpr auto kScrollerRows = MakePropRows<ScrollerRow>({
    {ScrollerRow::kXScrollbar, L"X Scrollbar"},
    {ScrollerRow::kShowXScrollbar, L"Show X Scrollbar"},
    {ScrollerRow::kBackgroundColor, L"Background color"},
    {ScrollerRow::kThumbColor, L"Thumb color"},
    {ScrollerRow::kThumbTransparency, L"Thumb trans"},
    {ScrollerRow::kThumbStart, L"Thumb start"},
    {ScrollerRow::kThumbWidth, L"Thumb width"},
});

}  // namespace

namespace ScrollerProps {

namespace {

// The window rows of a logarithmic X axis.
constexpr PropFlags kLogWindow = MakePropFlags(11);

IPlotDoc* DocOf(BaseCartesianCurveMediator* mediator) {
  // A null mediator gives a null document, so callers need one test for both cases.
  return mediator ? mediator->GetMediatorBase().GetPlotDocForEdit() : nullptr;
}

const CartesianHorizScrollerRenderAttribute* GetScrollerAttribute(
    BaseCartesianCurveMediator* mediator) {
  // The attribute is stored in the document's attribute server under the scroller's id, so a
  // missing mediator, document, scroller or stored attribute all end in null. The pointer returned
  // is read-only; edits go through a clone.
  IPlotDoc* doc = DocOf(mediator);
  const CartesianHorizScrollerDataSource* scroller =
      mediator ? mediator->GetScrollerSource() : nullptr;
  const CartesianHorizScrollerRenderAttribute* attribute = nullptr;
  if (!doc || !scroller || !doc->GetDocAttribServer().GetAttribute(&attribute, scroller->GetID()))
    return nullptr;
  return attribute;
}

// The active view as a refresh context, else the plot's first view (a host that never
// activates a view still edits the one it shows); null without any.
const IPlotRefreshContext* ActiveViewOf(IPlotDoc& doc) {
  return dynamic_cast<const IPlotRefreshContext*>(doc.GetActiveView(true));
}

// The view's X window (normalised positions, 0 and 1 when the target cannot tell).
void GetWindow(const BaseCartesianCurveMediator& mediator, const IPlotRefreshContext& view,
               float& start, float& end) {
  // Set before the call because its outcome is not checked: whatever it leaves unwritten still
  // describes the full range.
  start = 0.0f;
  end = 1.0f;
  mediator.GetScrollWindow(start, end, view);
}

// The X window rows: its start and width in X axis values.
void AddWindowProps(PropList& list, BaseCartesianCurveMediator& mediator, IPlotDoc& doc,
                    const IPlotRefreshContext& view) {
  float start = 0.0f, end = 1.0f;
  GetWindow(mediator, view, start, end);
  const ICartesianCurveGroup* group = mediator.GetScrollCurveGroup();
  // Without a curve group there is nothing to convert positions to axis values with, so the window
  // rows are left out.
  if (!group) return;
  const CartesianAxisDetails* pXDet = group->GetAxisDetails(AXIS_X);
  if (!KX_ASSERT(pXDet)) return;
  const CartesianLineAxisDataSource* xAxis = group->GetAxisSource(AXIS_X);
  if (!xAxis) return;
  // Stays null when the axis has no stored attribute, and the rows then get the flags of a linear
  // axis.
  const LineAxisRenderAttribute* axis = nullptr;
  doc.GetDocAttribServer().GetAttribute(&axis, xAxis->GetID());
  const PropFlags flags = axis && axis->GetAxisScale() != AXIS_LINEAR ? kLogWindow : kEditable;
  // Both ends are converted before subtracting, because on a logarithmic axis a difference of
  // positions is not a difference of values. On a linear axis from 0 to 200, the window 0.25 to
  // 0.75 lists a start of 50 and a width of 100.
  const double startX = group->NormalizedToSI(AXIS_X, start);
  const double endX = group->NormalizedToSI(AXIS_X, end);
  list.AddNumberProp(kScrollerRows[ScrollerRow::kThumbStart], startX, false, pXDet->m_niceFut,
                     flags);
  list.AddNumberProp(kScrollerRows[ScrollerRow::kThumbWidth], endX - startX, false,
                     pXDet->m_niceFut, flags);
}

// A window edit: the start moves the window keeping its width, the width keeps the start. The
// width is X axis values: the new end is the position of the start's value plus the width.
bool ApplyWindowRow(BaseCartesianCurveMediator& mediator, ICartesianCurveGroup& group,
                    const IPlotRefreshContext& view, const Property& row) {
  const auto* pNp = dynamic_cast<const NumberProp*>(&row);
  if (!KX_ASSERT(pNp)) return false;
  // The window is read again for each row, so when start and width are edited together the second
  // row works from what the mediator reports after the first.
  float start = 0.0f, end = 1.0f;
  GetWindow(mediator, view, start, end);
  // Both begin at the current window, so the width branch can leave the start untouched.
  double newStart = start;
  double newEnd = end;
  if (kScrollerRows.Of(row) == ScrollerRow::kThumbStart) {
    newStart = group.SIToNormalized(AXIS_X, pNp->GetNumber());
    // The width kept is the one in normalised positions: a window of 0.2 to 0.5 whose start moves
    // to 0.4 ends at 0.7. On a logarithmic axis the width in axis values therefore changes with
    // the start.
    newEnd = newStart + (end - start);
  } else {
    // The sum is made in axis values and only then turned into a position. With a start value of
    // 10, a width of 90 puts the end at the position of 100. The sign of the width is dropped, so
    // -90 gives the same end and the window does not turn round.
    const double startX = group.NormalizedToSI(AXIS_X, start);
    newEnd = group.SIToNormalized(AXIS_X, startX + std::fabs(pNp->GetNumber()));
  }
  // A value the axis cannot place (off a logarithmic axis, not a number) moves nothing.
  if (!std::isfinite(newStart) || !std::isfinite(newEnd)) return false;
  mediator.SetScrollWindow(view, static_cast<float>(newStart), static_cast<float>(newEnd), true);
  return true;
}

}  // namespace

void AddScrollerProps(PropList& list, BaseCartesianCurveMediator* mediator, IDesignEditorInstance*,
                      bool listAll, bool heading) {
  const CartesianHorizScrollerRenderAttribute* attribute = GetScrollerAttribute(mediator);
  // Past this point the mediator is known to be non-null, since a null one gives no attribute; the
  // dereference at the end relies on that.
  if (!attribute) return;
  if (heading)
    list.AddProp(kHeadingPropKind, kScrollerRows[ScrollerRow::kXScrollbar], AString(),
                 MakePropFlags(8));
  list.AddCheckboxProp(kScrollerRows[ScrollerRow::kShowXScrollbar], attribute->GetVisibility(),
                       kEditable);
  // A hidden bar lists just its check box, enough to switch it on again, unless the caller wants
  // all rows.
  if (!attribute->GetVisibility() && !listAll) return;
  list.AddColorProp(kScrollerRows[ScrollerRow::kBackgroundColor],
                    static_cast<long>(attribute->GetBackgroundColor()), kEditable);
  list.AddColorProp(kScrollerRows[ScrollerRow::kThumbColor],
                    static_cast<long>(attribute->GetThumbColor()), kEditable);
  list.AddButtonProp(kScrollerRows[ScrollerRow::kThumbTransparency],
                     new TransparencyBtnClient(attribute->GetThumbTransparency()), AString(),
                     kEditable);
  IPlotDoc* doc = DocOf(mediator);
  const IPlotRefreshContext* view = doc ? ActiveViewOf(*doc) : nullptr;
  // The attribute's rows are already listed by now, so without a view just the window rows are
  // missing.
  if (!view) return;
  AddWindowProps(list, *mediator, *doc, *view);
}

bool ApplyScrollerProps(IVelmarCommand*, BaseCartesianCurveMediator* mediator,
                        IPlotAttribute& clone, const std::vector<Property*>& props,
                        CPlotVelmarCommandInfo* record, long ownerID) {
  // A caller may offer clones of other attribute types; they are turned away here before any row
  // is looked at.
  auto* attribute = dynamic_cast<CartesianHorizScrollerRenderAttribute*>(&clone);
  if (!attribute || !mediator) return false;
  ICartesianCurveGroup* group = mediator->GetScrollCurveGroupForEdit();
  IPlotDoc* doc = DocOf(mediator);
  const IPlotRefreshContext* pActiveView = doc ? ActiveViewOf(*doc) : nullptr;
  // Required even when just a colour was edited, because the view is checked before the rows are
  // read.
  if (!KX_ASSERT(pActiveView)) return false;

  bool changed = false;
  for (const Property* row : props) {
    switch (kScrollerRows.Of(*row)) {
      case ScrollerRow::kShowXScrollbar: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        attribute->SetVisibility(cp->IsChecked());
        if (record) record->SetOwnerChangeFlag(ownerID, kScrollerShownFlag);
        // Applying this row counts as a change even if the box matches the stored state, unlike
        // the colours below.
        changed = true;
        break;
      }
      case ScrollerRow::kBackgroundColor:
      case ScrollerRow::kThumbColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!cp) continue;
        const bool background = kScrollerRows.Of(*row) == ScrollerRow::kBackgroundColor;
        const COLORREF old =
            background ? attribute->GetBackgroundColor() : attribute->GetThumbColor();
        // An unchanged colour is skipped, so a list holding nothing else makes the function return
        // false.
        if (cp->GetColor() == old) continue;
        if (background)
          attribute->SetBackgroundColor(cp->GetColor());
        else
          attribute->SetThumbColor(cp->GetColor());
        changed = true;
        break;
      }
      case ScrollerRow::kThumbTransparency: {
        const auto* button = dynamic_cast<const ButtonProp*>(row);
        if (!button) continue;
        // The edited transparency travels in the button's client, not in the row itself.
        const auto* pClient = dynamic_cast<const TransparencyBtnClient*>(button->GetClient());
        if (!KX_ASSERT(pClient)) continue;
        attribute->SetThumbTransparency(static_cast<float>(pClient->GetTransparency()));
        changed = true;
        break;
      }
      case ScrollerRow::kThumbStart:
      case ScrollerRow::kThumbWidth: {
        // This acts on the view's window at once and leaves the clone alone, yet still counts as a
        // change. Without a curve group the row is passed over.
        if (group && ApplyWindowRow(*mediator, *group, *pActiveView, *row)) changed = true;
        break;
      }
      case ScrollerRow::kXScrollbar:
        break;  // not a row this apply takes
    }
  }
  return changed;
}

void AppendScrollerAttributeForEdit(BaseCartesianCurveMediator* mediator,
                                    std::vector<MUndoableObject*>& attributes) {
  const CartesianHorizScrollerDataSource* scroller =
      mediator ? mediator->GetScrollerSource() : nullptr;
  // Without a scroller the list is left exactly as it came, so entries added earlier by the caller
  // stay.
  if (scroller)
    AppendAttributeForEdit<CartesianHorizScrollerRenderAttribute>(DocOf(mediator),
                                                                  scroller->GetID(), attributes);
}

}  // namespace ScrollerProps
