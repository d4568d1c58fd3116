// Verbs of stacked plots: the rows' layout mode (fitted to the view or of a fixed height in
// pixels), an undoable host command that edits the plot's stack layout setting as its property
// page will; the top visible row shared with the docked legend; and the rows as laid out.
#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IStackedRows.h"
#include "plot/PlotDoc.h"
#include "plot/SettingRanges.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace {

using Error = ScenarioRunner::Error;

// The owner's change flags of the stack layout setting: auto-fit switched, height edited.
constexpr std::size_t kStackAutoFitChangedBit = 4;
constexpr std::size_t kStackHeightChangedBit = 5;

const char* const kStackAxisNames[] = {"X", "Y1", "Y2", "Y3", "Y4"};

std::string StackRowRect(const RECT& r) {
  std::ostringstream out;
  out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  return out.str();
}

}  // namespace

void ScenarioRunner::AddStackedVerbs() {
  Add("stack-mode", 2, 3, "stack-mode NAME auto | fixed PIXELS", &ScenarioRunner::StackMode);
  Add("scroll-rows", 2, 2, "scroll-rows NAME N", &ScenarioRunner::ScrollRows);
  Add("stacks", 1, 1, "stacks NAME", &ScenarioRunner::Stacks);
}

IStackedRows& ScenarioRunner::NeedStackedRows(const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(name).wrapper.get());
  IDisplayTypeManager* manager = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  auto* rows = manager != nullptr
                   ? static_cast<IStackedRows*>(manager->GetInterface(typeid(IStackedRows*)))
                   : nullptr;
  if (rows == nullptr) throw Error("plot '" + name + "' has no stacked rows");
  return *rows;
}

void ScenarioRunner::StackMode(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  NeedStackedRows(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  const std::string& usage = m_verbs.at("stack-mode").usage;
  bool autoFit = true;
  int pixels = 0;
  if (a[1] == "auto" && a.size() == 2) {
    autoFit = true;
  } else if (a[1] == "fixed" && a.size() == 3) {
    autoFit = false;
    // Any whole number: the setting refuses a height outside its range, with its message.
    pixels = ToInt(a[2], "PIXELS", INT_MIN, INT_MAX);
  } else {
    throw Error("usage: " + usage);
  }
  // A height outside the setting's range is refused with its message and leaves the setting as
  // it was, as the property editor drops such an edit.
  if (!autoFit && !SettingRanges::kStackHeight.Admits(pixels)) {
    SettingRanges::kStackHeight.Refuse(pixels);
    m_out << "stack-mode " << a[0] << " " << a[1] << " " << a[2] << ": refused\n";
    return;
  }
  // The setting of the whole plot is the document attribute of the default id.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      *doc, plot.report->owner, -1,
      std::function<void(StackedLayoutModeAttribute&)>(
          [autoFit, pixels](StackedLayoutModeAttribute& setting) {
            setting.SetAutoFitMode(autoFit);
            if (!autoFit) setting.SetStackHeightInPixels(pixels);
          }),
      {autoFit ? kStackAutoFitChangedBit : kStackHeightChangedBit, id::invalidID, std::nullopt},
      {L"EditStackLayout", L"Edit Stack Layout"}));
  m_out << "stack-mode " << a[0] << " " << a[1] << (a.size() == 3 ? " " + a[2] : "") << ": "
        << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::ScrollRows(const Args& a) {
  IStackedRows& rows = NeedStackedRows(a[0]);
  const int top = ToInt(a[1], "N", 0, 1000000);
  if (!rows.ScrollRowsTo(top))
    throw Error("plot '" + a[0] + "' has no data row " + a[1] + " to put on top");
  m_out << "scroll-rows " << a[0] << " " << top << ": ok\n";
}

void ScenarioRunner::Stacks(const Args& a) {
  IStackedRows& rows = NeedStackedRows(a[0]);
  CWnd* window = FindView(a[0]);
  auto* view = dynamic_cast<BasePlotView*>(window);
  // The rows as the next paint lays them out.
  if (view != nullptr) view->UpdateLayout(false);
  std::vector<StackedRowInfo> list;
  rows.GetStackedRows(list, view != nullptr ? view->GetViewID() : id::invalidID);
  m_out << "stacks " << a[0] << ": " << list.size() << " rows, top row " << rows.GetTopRowIdx()
        << "\n";
  for (const StackedRowInfo& row : list) {
    m_out << "  stack " << row.m_stackID << " " << row.m_name.ToUtf8() << " sub-view "
          << row.m_subViewID << ": ";
    if (row.m_bXAxisStack)
      m_out << "X axis";
    else
      m_out << "curve " << row.m_curveSourceID << " '" << row.m_curveName.ToUtf8() << "'";
    m_out << " rect " << (row.m_bHasRect ? StackRowRect(row.m_rect) : std::string("none"))
          << " axes";
    if (row.m_shownAxes.empty()) m_out << " none";
    for (int axis : row.m_shownAxes) m_out << " " << kStackAxisNames[axis];
    m_out << "\n";
  }
}
