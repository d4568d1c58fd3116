/*
 * Lists and applies the properties of one x-marker, whose values live in several places: the
 * position in its data source, its look and lock in its own render attribute, the shared settings
 * in a plot-wide attribute, and its role in the x-marker manager. ListProps gathers rows from all
 * of them. For an edit, each apply method gets a clone with a list of rows, picks its own rows by
 * id and passes over the rest. CheckDataSourceClone then judges the position that the clone holds.
 */
#include "properties/CXMarkerProperty.h"

#include <algorithm>
#include <cmath>

#include "cartesian/CartesianXMarkerDrawing.h"
#include "datamodel/PlotMessagePoster.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/AttributeMessages.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/UnservedCheck.h"

namespace {

// The rows of an x-marker: those all x-markers share, then the selected one's.
enum class XMarkerRow : int {
  // Ids count up from one past kXMarkerRowBlock. A new row needs an entry here, a label in the
  // table below and a case in both apply switches. Those switches name every enumerator and have
  // no default, so a compiler that warns about unhandled enumerators will point at the place that
  // was forgotten.
  kGlobal = kXMarkerRowBlock + 1,
  kSnap,
  kXMarkerDelta,
  kShowDeltaX,
  kDelXLineColor,
  kDelXLineStyle,
  kDelXLineWidth,
  kDelXFont,
  kSelected,
  kName,
  kMakeCurrent,
  kShowIntersections,
  kLockDrag,
  kMakeReference,
  kXValue,
  kBoxBackground,
  kFont,
  kLineColor,
  kLineWidth,
  kLineStyle,
};
// Each label occurs once: the rows of the delta line carry the "DelX" prefix, which keeps "DelX
// Line Color" apart from the "Line Color" of the x-marker's own line.
constexpr auto kXMarkerRows = MakePropRows<XMarkerRow>({
    {XMarkerRow::kGlobal, L"Global"},
    {XMarkerRow::kSnap, L"Snap"},
    {XMarkerRow::kXMarkerDelta, L"X Marker Delta"},
    {XMarkerRow::kShowDeltaX, L"Show Delta X"},
    {XMarkerRow::kDelXLineColor, L"DelX Line Color"},
    {XMarkerRow::kDelXLineStyle, L"DelX Line Style"},
    {XMarkerRow::kDelXLineWidth, L"DelX Line Width"},
    {XMarkerRow::kDelXFont, L"DelX Font"},
    {XMarkerRow::kSelected, L"Selected"},
    {XMarkerRow::kName, L"Name"},
    {XMarkerRow::kMakeCurrent, L"Make Current"},
    {XMarkerRow::kShowIntersections, L"Show Intersections"},
    {XMarkerRow::kLockDrag, L"Lock Drag"},
    {XMarkerRow::kMakeReference, L"Make Reference"},
    {XMarkerRow::kXValue, L"XValue"},
    {XMarkerRow::kBoxBackground, L"Box Background"},
    {XMarkerRow::kFont, L"Font"},
    {XMarkerRow::kLineColor, L"Line Color"},
    {XMarkerRow::kLineWidth, L"Line Width"},
    {XMarkerRow::kLineStyle, L"Line Style"},
});

}  // namespace

namespace {
// The settings all x-markers share are kept plot-wide.
constexpr long kPlotWide = -1;
// Digital waveform plots keep one current x-marker instead of a reference: clearing "Make
// Current" hands the role to another x-marker, and with none the row is refused with this
// message (argument: the x-marker's name).
constexpr int kOnlyXMarkerStaysCurrent = 45185;

// Whether the x-marker is the current one and no other could take the role from it.
bool IsOnlyCurrent(const IXMarkerMgr& xMarkers, const CartesianXMarkerDataSource& xMarker) {
  // The others are told apart by id, not by address. If 7 is current and the manager lists 7 and
  // 9, the 9 differs and the result is false; if it lists 7 alone, or nothing, none_of holds and
  // the result is true.
  if (!xMarkers.IsXMarkerCurrent(xMarker)) return false;
  IXMarkerMgr::XMarkerList all;
  xMarkers.GetAllXMarkers(all);
  return std::none_of(all.begin(), all.end(), [&](const CartesianXMarkerDataSource* other) {
    return other->GetID() != xMarker.GetID();
  });
}

void AddHeading(PropList& list, const PropName& name) {
  list.AddProp(kHeadingPropKind, name, AString(), kHeading);
}

// The line rows of the marker line and of the delta line: colour, width and style. A line is
// as wide as GetLineWidthFromNumberProp takes; another width is refused with its message.
bool ApplyLineRow(LineRenderAttribute& line, const Property& row, XMarkerRow colorRow,
                  XMarkerRow widthRow, XMarkerRow styleRow) {
  // The caller names the three row ids of its line, which lets one function serve both lines. A
  // row that matches none of them returns false and leaves the line alone.
  const XMarkerRow id = kXMarkerRows.Of(row);
  if (id == colorRow) {
    const auto* cp = dynamic_cast<const ColorProp*>(&row);
    if (!cp) return false;
    line.SetColor(cp->GetColor());
    return true;
  }
  if (id == widthRow) {
    // The 1 is just a starting value: the line is written only after the helper has accepted the
    // row, so a refused width keeps the old one.
    unsigned width = 1;
    if (!CPlotPropertyServer::GetLineWidthFromNumberProp(width, row)) return false;
    line.SetWidth(width);
    return true;
  }
  if (id == styleRow) {
    ELineStyle style = LINESTYLE_SOLID;
    if (!CPlotPropertyServer::GetLineStyleFromMenuProp(style, row)) return false;
    line.SetStyle(style);
    return true;
  }
  return false;
}

// A check box row's value; false (reported) for another kind of row.
bool CheckedOf(const Property& row, bool& checked) {
  const auto* cp = dynamic_cast<const CheckboxProp*>(&row);
  // KX_ASSERT yields its condition, so a failed cast is reported and also ends the function. The
  // caller's variable is then left untouched.
  if (!KX_ASSERT(cp)) return false;
  checked = cp->IsChecked();
  return true;
}
}  // namespace

// The cast gives null for a missing drawing or one of another class. The server still works then:
// ListProps shows the stored position without a unit, and CheckDataSourceClone accepts any
// position.
CXMarkerProperty::CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source,
                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)),
      m_pXMarkerSource(source),
      m_pXMarkerDrawing(dynamic_cast<const CartesianXMarkerDrawing*>(drawing)) {}

CXMarkerProperty::~CXMarkerProperty() = default;

void CXMarkerProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  IPlotDoc* doc = GetPlotDoc();
  if (!doc || !m_pXMarkerSource) return;
  const PlotAttributeServer& server = doc->GetDocAttribServer();
  const CartesianXMarkerGlobalRenderAttribute* global = nullptr;
  const CartesianXMarkerRenderAttribute* own = nullptr;
  // Both attributes are fetched before the first row is added, so a missing one cannot leave the
  // list with the shared half alone. The shared attribute is kept under id -1, the other under the
  // x-marker's own id.
  if (!server.GetAttribute(&global, kPlotWide) || !global ||
      !server.GetAttribute(&own, m_pXMarkerSource->GetID()) || !own)
    return;

  AddHeading(list, kXMarkerRows[XMarkerRow::kGlobal]);
  list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kSnap], global->GetSnapToV(), kEditable);
  AddHeading(list, kXMarkerRows[XMarkerRow::kXMarkerDelta]);
  list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kShowDeltaX], global->GetShow(), kEditable);
  // The look of the delta line is listed only while that line is shown, unless the caller asks for
  // all rows.
  if (global->GetShow() || listAll) {
    const LineRenderAttribute& line = global->GetLine();
    list.AddColorProp(kXMarkerRows[XMarkerRow::kDelXLineColor], static_cast<long>(line.GetColor()),
                      kEditable);
    AddLineStyleMenuProp(list, line.GetStyle(), kXMarkerRows[XMarkerRow::kDelXLineStyle],
                         kEditable);
    AddIntNumberProp(list, static_cast<int>(line.GetWidth()),
                     kXMarkerRows[XMarkerRow::kDelXLineWidth], kEditable);
    AddFontButtonProp(list, global->GetFont(), kXMarkerRows[XMarkerRow::kDelXFont]);
  }

  AddHeading(list, kXMarkerRows[XMarkerRow::kSelected]);
  // The name carries the heading flags instead of kEditable, and no apply method here takes its
  // row.
  list.AddTextProp(kXMarkerRows[XMarkerRow::kName], m_pXMarkerSource->GetName(), kHeading, nullptr);
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  // A plot without a display type manager counts as not digital. Digital plots get "Make Current";
  // the others get "Show Intersections" in its place and "Make Reference" after "Lock Drag".
  const bool digital = manager && manager->GetPlotType() == kPTDigitalPlot;
  const IXMarkerMgr& xMarkers = doc->GetDataModel().GetXMarkerMgr();
  if (digital)
    list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kMakeCurrent],
                         xMarkers.IsXMarkerCurrent(*m_pXMarkerSource), kEditable);
  else
    list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kShowIntersections],
                         own->GetShowCurveIntersectionsOnScreen(), kEditable);
  list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kLockDrag], own->GetMarkerIsLocked(), kEditable);
  if (!digital)
    list.AddCheckboxProp(kXMarkerRows[XMarkerRow::kMakeReference],
                         xMarkers.IsXMarkerReference(*m_pXMarkerSource), kEditable);
  // The position as drawn: the stored one clamped into the X range, in the X axis's unit.
  const Value shown = m_pXMarkerDrawing ? m_pXMarkerDrawing->GetDisplayedXValue()
                                        : Value(m_pXMarkerSource->GetXValue(), Units::knone);
  // With an X range of 0 to 10, a stored position of 12 is listed as 10 when there is a drawing,
  // and as 12 when there is none.
  list.AddNumberProp(kXMarkerRows[XMarkerRow::kXValue], shown.GetValue(), false, shown.GetUnits(),
                     kEditable);
  list.AddColorProp(kXMarkerRows[XMarkerRow::kBoxBackground],
                    static_cast<long>(own->GetCursorBoxBg()), kEditable);
  AddFontButtonProp(list, own->GetFont(), kXMarkerRows[XMarkerRow::kFont]);
  const LineRenderAttribute& line = own->GetCursorOutline();
  list.AddColorProp(kXMarkerRows[XMarkerRow::kLineColor], static_cast<long>(line.GetColor()),
                    kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()), kXMarkerRows[XMarkerRow::kLineWidth],
                   kEditable);
  AddLineStyleMenuProp(list, line.GetStyle(), kXMarkerRows[XMarkerRow::kLineStyle], kEditable);
}

// Entries already in the vector are kept, and the returned count includes them: with one entry on
// entry and both attributes appended, the result is 3.
int CXMarkerProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  IPlotDoc* doc = GetPlotDoc();
  if (!doc || !m_pXMarkerSource) return static_cast<int>(attributes.size());
  AppendAttributeForEdit<CartesianXMarkerRenderAttribute>(doc, m_pXMarkerSource->GetID(),
                                                          attributes);
  AppendAttributeForEdit<CartesianXMarkerGlobalRenderAttribute>(doc, kPlotWide, attributes);
  return static_cast<int>(attributes.size());
}

// The first "XValue" row decides and ends the loop. Without one the clone stays as it was and the
// result is false. The checkNames argument is not touched.
bool CXMarkerProperty::ApplyToDataSourceClone(bool&, IPlotDataSource& clone, const Props& props) {
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(&clone);
  if (!xMarker) return false;
  for (const Property* row : props) {
    if (kXMarkerRows.Of(*row) != XMarkerRow::kXValue) continue;
    const auto* np = dynamic_cast<const NumberProp*>(row);
    if (!KX_ASSERT(np)) return false;
    xMarker->SetXValue(np->GetNumber());
    return true;
  }
  return false;
}

bool CXMarkerProperty::CheckDataSourceClone(IPlotDataSource& clone) {
  const auto* xMarker = dynamic_cast<const CartesianXMarkerDataSource*>(&clone);
  double lo = 0.0, hi = 0.0;
  // With no drawing or no shown range there is nothing to measure against, so the position passes,
  // even one that is not finite.
  if (!xMarker || !m_pXMarkerDrawing || !m_pXMarkerDrawing->GetShownXRange(lo, hi)) return true;
  // The tests below are negated because a comparison with NaN is false. With lo NaN and hi 10, x =
  // 5 passes and x = 12 is refused; written as x >= lo, the NaN would refuse both. A NaN position
  // would slip through both negated tests, which is why isfinite is asked as well. The ends of the
  // range are themselves allowed.
  const double x = xMarker->GetXValue();
  // A NaN end bounds nothing on its side, as in the drawing.
  if (!(x < lo) && !(x > hi) && std::isfinite(x)) return true;
  PlotUtils::PostMessage(
      1, AttributeMessages::kNumberOutOfRange, -1,
      {PlotUtils::MessageNumber(x), PlotUtils::MessageNumber(lo), PlotUtils::MessageNumber(hi)},
      GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr);
  return false;
}

bool CXMarkerProperty::ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                                   const Props& props, CPlotVelmarCommandInfo*,
                                                   long) {
  // Both steps get the whole list of rows and skip those of the other. Only the x-marker's step
  // receives the command, which it needs for the role changes in the manager.
  if (auto* own = dynamic_cast<CartesianXMarkerRenderAttribute*>(&clone))
    return ApplyMarkerProps(command, *own, props);
  if (auto* global = dynamic_cast<CartesianXMarkerGlobalRenderAttribute*>(&clone))
    return ApplyGlobalProps(*global, props);
  return PLOT_REPORT_UNSERVED();
}

// Returns true if at least one row was taken. A row that is refused or has the wrong class is
// skipped without undoing the rows before it, so true does not mean that all of them went in.
bool CXMarkerProperty::ApplyMarkerProps(IVelmarCommand* command,
                                        CartesianXMarkerRenderAttribute& attribute,
                                        const Props& props) {
  IPlotDoc* doc = GetPlotDoc();
  bool applied = false;
  for (const Property* row : props) {
    const XMarkerRow id = kXMarkerRows.Of(*row);
    bool checked = false;
    switch (kXMarkerRows.Of(*row)) {
      case XMarkerRow::kFont: {
        // The call stands to the left of || so that it runs for each font row. With applied first,
        // short-circuiting would skip the call as soon as an earlier row had succeeded.
        applied = ApplyFontButtonProp(attribute.GetFontForEdit(), *row) || applied;
        break;
      }
      case XMarkerRow::kLineColor:
      case XMarkerRow::kBoxBackground: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT(cp)) continue;
        // Both colour rows need the same cast, so they share a case and the id picks the target.
        if (id == XMarkerRow::kBoxBackground)
          attribute.SetCursorBoxBg(cp->GetColor());
        else
          attribute.GetCursorOutlineForEdit().SetColor(cp->GetColor());
        applied = true;
        break;
      }
      case XMarkerRow::kLineWidth:
      case XMarkerRow::kLineStyle: {
        // The line colour has its own case above, so the colour id only fills the parameter here
        // and does not match.
        applied = ApplyLineRow(attribute.GetCursorOutlineForEdit(), *row, XMarkerRow::kLineColor,
                               XMarkerRow::kLineWidth, XMarkerRow::kLineStyle) ||
                  applied;
        break;
      }
      case XMarkerRow::kShowIntersections:
      case XMarkerRow::kLockDrag: {
        if (!CheckedOf(*row, checked)) continue;
        if (id == XMarkerRow::kLockDrag)
          attribute.SetMarkerIsLocked(checked);
        else
          attribute.SetShowCurveIntersectionsOnScreen(checked);
        applied = true;
        break;
      }
      case XMarkerRow::kMakeReference:
      case XMarkerRow::kMakeCurrent: {
        // The document is needed for the role rows only, so it is tested here and not at the top:
        // without it the look and the lock can still be applied.
        if (!CheckedOf(*row, checked) || !doc || !m_pXMarkerSource) continue;
        IXMarkerMgr& xMarkers = doc->GetDataModel().GetXMarkerMgrForEdit();
        // Only clearing "Make Current" is tested. Setting it, and either change of "Make
        // Reference", goes straight to the manager. The test comes before the manager is called,
        // so a refused row changes no role and does not count as applied.
        if (id == XMarkerRow::kMakeCurrent && !checked &&
            IsOnlyCurrent(xMarkers, *m_pXMarkerSource)) {
          PlotUtils::PostMessage(1, kOnlyXMarkerStaysCurrent, -1, {m_pXMarkerSource->GetName()},
                                 doc->GetPlotOwner());
          continue;
        }
        if (id == XMarkerRow::kMakeReference)
          xMarkers.SetXMarkerReference(command, *m_pXMarkerSource, checked);
        else
          xMarkers.SetXMarkerCurrent(command, *m_pXMarkerSource, checked);
        applied = true;
        break;
      }
      case XMarkerRow::kDelXFont:
      case XMarkerRow::kDelXLineColor:
      case XMarkerRow::kDelXLineStyle:
      case XMarkerRow::kDelXLineWidth:
      case XMarkerRow::kGlobal:
      case XMarkerRow::kName:
      case XMarkerRow::kSelected:
      case XMarkerRow::kShowDeltaX:
      case XMarkerRow::kSnap:
      case XMarkerRow::kXMarkerDelta:
      case XMarkerRow::kXValue:
        break;  // not a row this apply takes
    }
  }
  return applied;
}

// Works row by row like ApplyMarkerProps, but writes to the one plot-wide attribute: an edit made
// through this x-marker holds for all x-markers of the plot.
bool CXMarkerProperty::ApplyGlobalProps(CartesianXMarkerGlobalRenderAttribute& attribute,
                                        const Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const XMarkerRow id = kXMarkerRows.Of(*row);
    bool checked = false;
    switch (id) {
      case XMarkerRow::kSnap:
      case XMarkerRow::kShowDeltaX: {
        if (!CheckedOf(*row, checked)) continue;
        if (id == XMarkerRow::kSnap)
          attribute.SetSnapToV(checked);
        else
          attribute.SetShow(checked);
        applied = true;
        break;
      }
      case XMarkerRow::kDelXFont: {
        applied = ApplyFontButtonProp(attribute.GetFontForEdit(), *row) || applied;
        break;
      }
      case XMarkerRow::kDelXLineColor:
      case XMarkerRow::kDelXLineWidth:
      case XMarkerRow::kDelXLineStyle: {
        // The colour goes through ApplyLineRow here, so a colour row of the wrong class is passed
        // over without the assertion that ApplyMarkerProps raises for its own colour rows.
        applied = ApplyLineRow(attribute.GetLineForEdit(), *row, XMarkerRow::kDelXLineColor,
                               XMarkerRow::kDelXLineWidth, XMarkerRow::kDelXLineStyle) ||
                  applied;
        break;
      }
      case XMarkerRow::kBoxBackground:
      case XMarkerRow::kFont:
      case XMarkerRow::kGlobal:
      case XMarkerRow::kLineColor:
      case XMarkerRow::kLineStyle:
      case XMarkerRow::kLineWidth:
      case XMarkerRow::kLockDrag:
      case XMarkerRow::kMakeCurrent:
      case XMarkerRow::kMakeReference:
      case XMarkerRow::kName:
      case XMarkerRow::kSelected:
      case XMarkerRow::kShowIntersections:
      case XMarkerRow::kXMarkerDelta:
      case XMarkerRow::kXValue:
        break;  // not a row this apply takes
    }
  }
  return applied;
}
