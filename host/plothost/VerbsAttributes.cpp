// Verbs of plot attributes: what a plot's lookup chain answers for an attribute, and the plot
// defaults the host gives the data managers it makes.
#include <charconv>
#include <memory>
#include <optional>

#include "ScenarioRunner.h"
#include "fakes/FakePlotDefaults.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "plot/IPlotAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/SavedAttributeRegistry.h"
#include "plot/SettingRanges.h"

namespace {

// An owner id written as a whole number (stock source names never are).
std::optional<long> ParseID(const std::string& text) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whether the module makes the class of the saved name, and whether it is kept per view.
struct SavedClass {
  bool known = false;
  bool isView = false;
};

SavedClass ClassOf(const AString& savedName) {
  std::unique_ptr<IPlotAttribute> made(CreateSavedAttribute(savedName));
  return made ? SavedClass{true, made->IsViewAttribute()} : SavedClass{};
}

bool OnOff(const std::string& text, const char* what) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw ScenarioRunner::Error(std::string(what) + " must be on or off, not '" + text + "'");
}

const char* OnOffText(bool on) { return on ? "on" : "off"; }

}  // namespace

void ScenarioRunner::AddAttributeVerbs() {
  Add("attribute", 2, 3, "attribute NAME SAVED-NAME [SOURCE|ID]", &ScenarioRunner::Attribute);
  Add("plot-defaults", 4, 4, "plot-defaults DOCK MINOR MAJOR TITLE", &ScenarioRunner::PlotDefaults);
}

// What the plot's document lookup chain answers for the class of a saved name, printed as the
// attribute's saved block with the step that answered. A stock source SOURCE (or none: the
// document default) takes document attribute classes; an owner ID takes every class of the
// module, layouts too (whose chain can answer nothing). The module resolves the name, so the
// host needs no header of the class.
void ScenarioRunner::Attribute(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const AString savedName = AString::FromUtf8(a[1]);
  const std::optional<long> ownerID = a.size() > 2 ? ParseID(a[2]) : std::nullopt;
  const SavedClass savedClass = ClassOf(savedName);
  if (ownerID) {
    if (!savedClass.known)
      throw Error("SAVED-NAME '" + a[1] + "' is no attribute class of the module");
  } else if (!savedClass.known || savedClass.isView) {
    throw Error("SAVED-NAME '" + a[1] + "' is no document attribute the host reads");
  }
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  PlotDisplayDataManager& data = doc->GetDisplayDataManager();
  const PlotAttributeManager* manager = data.GetAttrManager();
  if (!manager) throw Error("plot '" + a[0] + "' has no attribute manager");
  std::optional<long> id = ownerID;
  if (a.size() > 2 && !ownerID) {
    if (a[2].empty()) throw Error("SOURCE must not be empty");
    id = data.GetIDForStockSource(AString::FromUtf8(a[2]));
  }
  const IPlotAttribute* found = nullptr;
  const char* level = "none";
  LookUpSavedAttribute(*manager, savedName, id, found, level);
  m_out << "attribute " << a[0] << " " << a[1];
  if (ownerID)
    m_out << " for id " << *ownerID;
  else if (id)
    m_out << " of " << a[2] << " (source id " << *id << ")";
  m_out << ": " << level << "\n";
  if (!found) return;
  io::CBlock block(L"Attribute");
  found->Write(block);
  m_out << io::CBlockText::Write(block);
}

void ScenarioRunner::PlotDefaults(const Args& a) {
  FakePlotDefaults& defaults = m_host.PlotDefaults();
  defaults.m_legendDockMode = ToSetting(a[0], "DOCK", SettingRanges::kLegendDockMode);
  defaults.m_showMinorGrid = OnOff(a[1], "MINOR");
  defaults.m_showMajorGrid = OnOff(a[2], "MAJOR");
  defaults.m_showAxisTitle = OnOff(a[3], "TITLE");
  m_out << "plot-defaults: dock " << defaults.m_legendDockMode << ", minor grid "
        << OnOffText(defaults.m_showMinorGrid) << ", major grid "
        << OnOffText(defaults.m_showMajorGrid) << ", axis title "
        << OnOffText(defaults.m_showAxisTitle) << "\n";
}
