// The intersection tags of a rectangular plot's x-markers as its view shows them: per x-marker
// and curve the tag's text, the side of its crossing it sits on and its box.
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/XMarkerTagRow.h"

void ScenarioRunner::AddTagsVerbs() { Add("tags", 1, 1, "tags NAME", &ScenarioRunner::Tags); }

void ScenarioRunner::Tags(const Args& a) {
  BasePlotView& view = NeedPlotView(a[0]);
  // The list reads a rectangular plot's one curve group; Bode and stacked plots draw their tags
  // in groups of their own, which it does not read: no list is better than a list of none.
  const IDisplayTypeManager* manager = view.GetPlotDoc().GetDisplayTypeManager();
  const long type = manager != nullptr ? manager->GetPlotType() : -1;
  if (type != 1 && type != 6) {
    m_out << "tags " << a[0] << ": refused (plot type " << type
          << ": only a rectangular plot's tags are listed)\n";
    return;
  }
  auto& context = static_cast<IPlotRefreshContext&>(view);
  IDraw3DDevice* screen = context.GetScreenDevice();
  if (!screen || !screen->GetDrawFun()) throw Error("plot '" + a[0] + "' has no screen");
  // The picture first, so that the layout the tags are placed in is the screen's.
  view.DrawBackground(screen);
  view.RefreshTo(screen);
  const std::vector<XMarkerTagRow> rows = ListXMarkerTags(view.GetPlotDoc(), context);
  m_out << "tags " << a[0] << ": " << rows.size() << " tag(s)\n";
  for (const XMarkerTagRow& row : rows) {
    m_out << "  " << row.xMarker.ToUtf8() << " / " << row.curve.ToUtf8() << ": '"
          << row.text.ToUtf8() << "' " << (row.side == 1 ? "right" : "left") << ", box "
          << row.box.left << " " << row.box.bottom << " " << row.box.right << " " << row.box.top
          << (row.shown ? "" : ", not shown") << "\n";
  }
}
