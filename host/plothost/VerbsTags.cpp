// The intersection tags of a plot's x-markers as its view shows them: per x-marker
// and curve the tag's text, the side of its crossing it sits on and its box.
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/XMarkerTagRow.h"

void ScenarioRunner::AddTagsVerbs() { Add("tags", 1, 1, "tags NAME", &ScenarioRunner::Tags); }

void ScenarioRunner::Tags(const Args& a) {
  BasePlotView& view = NeedPlotView(a[0]);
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
