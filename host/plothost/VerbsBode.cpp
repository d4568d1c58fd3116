// Verbs of Bode plots: the gain in decibels or plain, switched by an undoable host command that
// edits the plot's Bode setting as its property page will.
#include <functional>
#include <string>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"

namespace {

using Error = ScenarioRunner::Error;

// The owner's change flag (its bit of value 0x4000) that has the magnitude half choose its
// component again.
constexpr std::size_t kGainInDBChangedBit = 14;

}  // namespace

void ScenarioRunner::AddBodeVerbs() {
  Add("gain-db", 2, 2, "gain-db NAME on|off", &ScenarioRunner::GainDB);
}

void ScenarioRunner::GainDB(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (doc == nullptr || doc->GetDisplayTypeManager() == nullptr)
    throw Error("plot '" + a[0] + "' has no plot type");
  if (a[1] != "on" && a[1] != "off") throw Error("usage: " + m_verbs.at("gain-db").usage);
  // Only a Bode plot draws a gain: on another kind the setting would change nothing shown.
  if (const long type = doc->GetDisplayTypeManager()->GetPlotType(); type != kPTBodePlot) {
    m_out << "gain-db " << a[0] << " " << a[1] << ": refused (plot type " << type
          << " is not a Bode plot)\n";
    return;
  }
  const bool inDB = a[1] == "on";
  // The setting of the whole plot is the document attribute of the default id.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      *doc, plot.report->owner, -1,
      std::function<void(BodeDisplayTypeAttribute&)>(
          [inDB](BodeDisplayTypeAttribute& setting) { setting.SetShowGainInDB(inDB); }),
      {kGainInDBChangedBit, id::invalidID, std::nullopt}, {L"EditBodeDisplay", L"Edit Bode"}));
  m_out << "gain-db " << a[0] << " " << a[1] << ": " << (ran ? "ok" : "not run") << "\n";
}
