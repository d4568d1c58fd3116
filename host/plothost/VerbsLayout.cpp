// Verbs of a view's layout: what the host's owner reports for the header, the layout record of
// a plot's view with each drawing's stored place, and resizing the host's window.
#include <cstdio>
#include <list>
#include <memory>
#include <sstream>

#include "ScenarioRunner.h"
#include "mfc/core/CRect.h"
#include "mfc/wnd/CView.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseLayoutManager.h"
#include "plot/BasePlotView.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/BodePlotView.h"
#include "plot/CartesianTickFormat.h"
#include "plot/DigitalView.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/EyeDiagramPlotView.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/StackedView.h"

namespace {

// Indexed by the axis number that Layout counts from 0 to 4 and casts to CartesianAxisType, so the
// order here has to follow that type's values.
const char* const kAxisNames[] = {"X", "Y1", "Y2", "Y3", "Y4"};

// %g keeps six significant digits and drops trailing zeros: 0.5 prints as "0.5", 1234567 as
// "1.23457e+06". Spacings that differ only beyond the sixth digit print alike.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Rect(const RECT& r) {
  std::ostringstream s;
  s << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  return s.str();
}

// The place a view keeps for a drawing, or an empty text when it keeps none. A legend shows the
// place of its current dock mode.
std::string StoredPlace(const PlotDoc& doc, const PlotAttributeServer& server,
                        const IPlotDrawing& drawing) {
  // Three kinds of attribute are tried under the drawing's id, and the first one found decides the
  // text: basic, then dockable, then plain overlay. Both the return value and the pointer are
  // tested before use.
  const long id = drawing.GetDrawingID();
  const BasicLayoutAttribute* basic = nullptr;
  if (server.GetAttrib(&basic, id) && basic) return "layout " + Rect(basic->GetLayoutRect());
  const DockableOverlayLayoutAttribute* dockable = nullptr;
  if (server.GetAttrib(&dockable, id) && dockable) {
    // Indexed by dock mode, so the order has to stay that of DM_NONE, DM_RIGHT and DM_LEFT.
    static const char* const kModes[] = {"floating", "docked right", "docked left"};
    const LegendRenderAttribute* legend = nullptr;
    const IPlotDataSource* source = drawing.GetDataSource();
    // The mode and the place live apart: the mode sits in the document's attribute server under
    // the data source's id, the place in the view's server under the drawing's id. Without a
    // source or a legend attribute the mode falls back to DM_NONE, which prints as "floating". The
    // range test also keeps the index inside kModes.
    if (source) doc.GetDocAttribServer().GetAttrib(&legend, source->GetID());
    const int mode = legend && legend->GetDockMode() >= DM_NONE && legend->GetDockMode() <= DM_LEFT
                         ? legend->GetDockMode()
                         : DM_NONE;
    // The place is asked of a private clone, so the attribute held by the server is not touched.
    // The text is built before the clone is destroyed at the end of the block.
    std::unique_ptr<DockableOverlayLayoutAttribute> copy(dockable->CloneAttribute());
    return std::string(kModes[mode]) + " " + Rect(copy->GetLayoutForDockMode(mode).m_boundingRect);
  }
  const OverlayLayoutAttribute* overlay = nullptr;
  if (server.GetAttrib(&overlay, id) && overlay) {
    return "overlay " + Rect(overlay->m_boundingRect) + (overlay->m_modifySize ? " size" : "") +
           (overlay->m_modifyPosition ? " position" : "");
  }
  // Layout takes the empty text as the sign to print no line for this drawing.
  return std::string();
}

}  // namespace

void ScenarioRunner::AddLayoutVerbs() {
  // The two numbers bound the arguments after the verb word: "owner P title T" has 3, "owner P
  // mask 4 on" has 4. The handlers index their arguments relying on these bounds; Owner checks the
  // count again because its two forms share one range.
  Add("owner", 3, 4,
      "owner NAME title|design TEXT | owner NAME mask TRACE on|off | owner NAME color-key TRACE "
      "on|off",
      &ScenarioRunner::Owner);
  Add("layout", 1, 1, "layout NAME", &ScenarioRunner::Layout);
  Add("resize", 3, 3, "resize NAME WIDTH HEIGHT", &ScenarioRunner::Resize);
}

void ScenarioRunner::Owner(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  FakePlotOwner& owner = plot.report->owner;
  if (a[1] == "mask" || a[1] == "color-key") {
    // Whether the host says the trace's graph supports a mask, or shows the trace's key.
    if (a.size() != 4 || (a[3] != "on" && a[3] != "off"))
      throw Error("usage: owner NAME " + a[1] + " TRACE on|off");
    // The trace is changed in place through this pointer. The conditional on the left of the
    // assignment below selects the member itself, so one statement sets either hasMask or
    // colorKeyShown.
    FakePlotOwner::Trace* trace = owner.FindTrace(ToInt(a[2], "TRACE", 0, 1000000));
    if (!trace) throw Error("the report has no trace " + a[2]);
    (a[1] == "mask" ? trace->hasMask : trace->colorKeyShown) = a[3] == "on";
    m_out << "owner " << a[0] << " " << a[1] << " " << a[2] << ": " << a[3] << "\n";
    return;
  }
  // The four-argument forms have returned by now, so a fourth argument here is an error.
  if (a.size() != 3) throw Error("usage: owner NAME title|design TEXT");
  const AString text = AString::FromUtf8(a[2]);
  if (a[1] == "title")
    owner.m_title = text;
  else if (a[1] == "design")
    owner.DesignEditorInstance().m_design.m_name = text;
  else
    throw Error("the owner reports a title or a design, not '" + a[1] + "'");
  m_out << "owner " << a[0] << " " << a[1] << ": '" << a[2] << "'\n";
}

void ScenarioRunner::Layout(const Args& a) {
  // The cast gives null for a window that is no plot view. The casts below then give null too, and
  // the manager test throws before the view is used.
  auto* view = dynamic_cast<BasePlotView*>(&NeedView(a[0]));
  // Bode, stacked, digital and eye views lay their groups out beside the common items' manager.
  auto* bode = dynamic_cast<BodePlotView*>(view);
  auto* stacked = dynamic_cast<StackedView*>(view);
  auto* digital = dynamic_cast<DigitalView*>(view);
  auto* eye = dynamic_cast<EyeDiagramPlotView*>(view);
  // The four special views are tested first; another plot view is asked for its own layout
  // manager, which counts only if it is a BaseLayoutManager.
  const BaseLayoutManager* manager =
      bode      ? &bode->GetCommonLayoutManager()
      : stacked ? &stacked->GetCommonLayoutManager()
      : digital ? &digital->GetCommonLayoutManager()
      : eye     ? &eye->GetCommonLayoutManager()
      : view    ? dynamic_cast<BaseLayoutManager*>(&view->DoGetLayoutManager())
                : nullptr;
  if (!manager) throw Error("plot '" + a[0] + "' has no view layout");
  // The layout as the next paint would see it.
  view->UpdateLayout(false);
  const PlotLayoutData& d = manager->GetLayoutData();
  m_out << "layout " << a[0] << ": " << (d.m_valid ? "valid" : "invalid") << "\n"
        << "  plot " << Rect(d.m_plotRect) << " working " << Rect(d.m_workingRect) << "\n"
        << "  header " << Rect(d.m_headerRect) << " margin " << d.m_margin << "\n"
        << "  docked legend " << Rect(d.m_dockedLegendArea) << " scroll bar " << d.m_scrollBarSize
        << (d.m_needsVertScrollBar ? " vertical" : "")
        << (d.m_needsHorzScrollBar ? " horizontal" : "")
        << (d.m_legendTooNarrow ? " too narrow" : "") << "\n";
  // Without an attribute server or a document the listing ends after the general part, and no
  // error is raised.
  PlotAttributeServer* server = view->GetViewAttrServer();
  auto* doc = dynamic_cast<PlotDoc*>(&view->GetPlotDoc());
  if (!server || !doc) return;
  // Each Cartesian curve group: the data area its layout published under the group's id, and
  // the ticks each axis draws: the layout's spacing (SI) with the labels' field width and
  // precision (the layout's too, marked, where a manual format overrides them); a logarithmic
  // axis draws its decades.
  for (const ICartesianCurveGroup* cartesian : CartesianGroupsOf(a[0])) {
    // This id is the key of both the group's data area and its tick formats in the view's server.
    const long group = cartesian->GetSubViewID();
    const BasicLayoutAttribute* area = nullptr;
    if (server->GetAttrib(&area, group) && area)
      m_out << "  group " << group << ": layout " << Rect(area->GetLayoutRect()) << "\n";
    for (int axis = 0; axis < 5; ++axis) {
      CartesianTickFormat format;
      if (!GetCartesianTickFormat(*server, group, axis, format)) continue;
      // Seeded with the layout's values, so a group that overrides nothing leaves them equal and
      // the comparison below adds no remark.
      ICartesianCurveGroup::TickLabelFormat drawn{.width = format.m_fieldWidth,
                                                  .precision = format.m_precision};
      cartesian->GetTickLabelFormat(static_cast<CartesianAxisType>(axis),
                                    static_cast<const IPlotRefreshContext&>(*view), drawn);
      m_out << "  ticks " << kAxisNames[axis] << ": ";
      if (drawn.decades) {
        m_out << (drawn.decadeUnits ? "decades in their own units" : "decades") << "\n";
        continue;
      }
      m_out << "spacing " << Number(format.m_tickSpacing) << " width " << drawn.width
            << " precision " << drawn.precision;
      // With a layout width of 6 and a drawn width of 8, both at precision 2, the line ends "width
      // 8 precision 2 (layout width 6 precision 2)".
      if (drawn.width != format.m_fieldWidth || drawn.precision != format.m_precision)
        m_out << " (layout width " << format.m_fieldWidth << " precision " << format.m_precision
              << ")";
      m_out << "\n";
    }
  }
  ISourceDrawingMapper::DrawingMap bySource;
  doc->GetAllDrawings(bySource);
  for (const auto& [id, list] : bySource) {
    for (const IPlotDrawing* drawing : list) {
      const std::string place = StoredPlace(*doc, *server, *drawing);
      if (place.empty()) continue;
      m_out << "  drawing " << drawing->GetDrawingID() << " " << drawing->GetTypeName().ToUtf8()
            << ": " << place << "\n";
    }
  }
}

void ScenarioRunner::Resize(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const int width = ToInt(a[1], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[2], "HEIGHT", 1, kMaxWindowSide);
  if (!plot.window) throw Error("plot '" + a[0] + "' has no window");
  // The host window takes its new size before the plot is told of it. Both get the same size: 800
  // by 600 gives the wrapper the rectangle (0, 0, 800, 600), whose right and bottom equal the
  // width and height because it starts at 0.
  plot.window->MoveWindow(0, 0, width, height);
  RECT rect{0, 0, width, height};
  plot.wrapper->Move(&rect, 1);
  m_out << "resize " << a[0] << " " << width << "x" << height << ": ok\n";
}
