// Verbs of plot attributes: what a plot's lookup chain answers for an attribute, and the plot
// defaults the host gives the data managers it makes.
#include <map>

#include "ScenarioRunner.h"
#include "fakes/FakePlotDefaults.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CartesianGridRenderAttribute.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// An attribute the lookup chain answered, and the level of the chain that held it.
struct Resolved {
  const IPlotAttribute* attribute = nullptr;
  const char* level = "none";
};

// The document chain of class T: the source's own attribute when `explicitID` names one, else
// the document default, the user default and the class default, in that order.
template <class T>
Resolved Resolve(const PlotAttributeManager& manager, const long* explicitID) {
  Resolved out;
  const T* found = nullptr;
  if (explicitID && manager.GetExplicitDocAttrib(&found, *explicitID)) {
    out.attribute = found;
    out.level = "explicit";
    return out;
  }
  bool isDocDefault = false;
  if (!manager.GetDocDefaultAttrib(isDocDefault, &found)) return out;
  out.attribute = found;
  const T* user = nullptr;
  if (isDocDefault)
    out.level = "document default";
  else if (manager.GetUserDefaultAttrib(&user, id::invalidID) && user == found)
    out.level = "user default";
  else
    out.level = "class default";
  return out;
}

using Resolver = Resolved (*)(const PlotAttributeManager&, const long*);

template <class T>
std::pair<const std::wstring, Resolver> Entry() {
  return {T::kItemName.str(), &Resolve<T>};
}

// The document attributes a host can ask for, by saved name.
const std::map<std::wstring, Resolver>& Resolvers() {
  static const std::map<std::wstring, Resolver> kTable = {
      Entry<BodeDisplayTypeAttribute>(),
      Entry<CartesianGridDescAttribute>(),
      Entry<CartesianGridRenderAttribute>(),
      Entry<CartesianHorizScrollerRenderAttribute>(),
      Entry<CartesianXMarkerGlobalRenderAttribute>(),
      Entry<CartesianXMarkerRenderAttribute>(),
      Entry<CurveCartesianAttribute>(),
      Entry<CurveDigitalAttribute>(),
      Entry<CurveRenderAttribute>(),
      Entry<FontAttribute>(),
      Entry<LineAxisRenderAttribute>(),
      Entry<LineRenderAttribute>(),
  };
  return kTable;
}

bool OnOff(const std::string& text, const char* what) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw ScenarioRunner::Error(std::string(what) + " must be on or off, not '" + text + "'");
}

const char* OnOffText(bool on) { return on ? "on" : "off"; }

}  // namespace

void ScenarioRunner::AddAttributeVerbs() {
  Add("attribute", 2, 3, "attribute NAME SAVED-NAME [SOURCE]", &ScenarioRunner::Attribute);
  Add("plot-defaults", 4, 4, "plot-defaults DOCK MINOR MAJOR TITLE", &ScenarioRunner::PlotDefaults);
}

// What the plot's document attribute server resolves for a stock source (none given: the
// document default), printed as the attribute's saved block.
void ScenarioRunner::Attribute(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const std::wstring savedName = AString::FromUtf8(a[1]).str();
  auto it = Resolvers().find(savedName);
  if (it == Resolvers().end())
    throw Error("SAVED-NAME '" + a[1] + "' is no document attribute the host reads");
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  PlotDisplayDataManager& data = doc->GetDisplayDataManager();
  const PlotAttributeManager* manager = data.GetAttrManager();
  if (!manager) throw Error("plot '" + a[0] + "' has no attribute manager");
  long sourceID = id::invalidID;
  if (a.size() > 2) {
    if (a[2].empty()) throw Error("SOURCE must not be empty");
    sourceID = data.GetIDForStockSource(AString::FromUtf8(a[2]));
  }
  const Resolved resolved = it->second(*manager, a.size() > 2 ? &sourceID : nullptr);
  m_out << "attribute " << a[0] << " " << a[1];
  if (a.size() > 2) m_out << " of " << a[2] << " (source id " << sourceID << ")";
  m_out << ": " << resolved.level << "\n";
  if (!resolved.attribute) return;
  io::CBlock block(L"Attribute");
  resolved.attribute->Write(block);
  m_out << io::CBlockText::Write(block);
}

void ScenarioRunner::PlotDefaults(const Args& a) {
  FakePlotDefaults& defaults = m_host.PlotDefaults();
  defaults.m_legendDockMode = ToInt(a[0], "DOCK", 0, 2);
  defaults.m_showMinorGrid = OnOff(a[1], "MINOR");
  defaults.m_showMajorGrid = OnOff(a[2], "MAJOR");
  defaults.m_showAxisTitle = OnOff(a[3], "TITLE");
  m_out << "plot-defaults: dock " << defaults.m_legendDockMode << ", minor grid "
        << OnOffText(defaults.m_showMinorGrid) << ", major grid "
        << OnOffText(defaults.m_showMajorGrid) << ", axis title "
        << OnOffText(defaults.m_showAxisTitle) << "\n";
}
