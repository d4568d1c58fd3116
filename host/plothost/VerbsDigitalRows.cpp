// Verbs of a digital plot's rows: an undoable edit of one item's digital setting as its property
// page will make it, the value texts a row holds, and the texts where the current x-marker
// crosses the rows.
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "kxcore/id/Ids.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalRowAccess.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotDoc.h"
#include "plot/PlotNameTables.h"

namespace {

using Error = ScenarioRunner::Error;

// The change flags of a source's digital setting, as the plot's digital mediator reads them.
constexpr std::size_t kTraceTypeChangedBit = 6;
constexpr std::size_t kRepresentationChangedBit = 7;

PlotDoc& DigitalDocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (doc == nullptr || doc->GetDisplayTypeManager() == nullptr)
    throw Error("plot '" + name + "' has no plot type");
  return *doc;
}

// The index of `text` among the names (any case); an error naming the choices otherwise.
int NameIndex(const std::string& text, const AString* names, int count, const char* what) {
  std::string choices;
  for (int i = 0; i < count; ++i) {
    const std::string name = names[i].ToUtf8();
    if (name.size() == text.size() &&
        std::equal(name.begin(), name.end(), text.begin(),
                   [](char l, char r) { return std::tolower(l) == std::tolower(r); }))
      return i;
    choices += (i > 0 ? "|" : "") + name;
  }
  throw Error(std::string(what) + " must be one of " + choices + ", not '" + text + "'");
}

}  // namespace

void ScenarioRunner::AddDigitalRowVerbs() {
  Add("digital-set", 4, 4,
      "digital-set NAME ITEM trace-type Digital|Event|Literal|Enum | representation REPR | "
      "symbol SYMBOL",
      &ScenarioRunner::DigitalSet);
  Add("digital-texts", 2, 2, "digital-texts NAME ITEM", &ScenarioRunner::DigitalTexts);
  Add("xmarker-texts", 1, 1, "xmarker-texts NAME", &ScenarioRunner::XMarkerTexts);
}

void ScenarioRunner::DigitalSet(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DigitalDocOf(plot, a[0]);
  const long item = ToInt(a[1], "ITEM", 0, kMaxID);
  const ICurveDataSource* source = doc.GetDisplayTypeManager()->GetCurveSource(item);
  if (source == nullptr) throw Error("plot '" + a[0] + "' has no item " + a[1]);
  const std::string& what = a[2];
  IPlotOwner& owner = plot.report->owner;
  const HostAttributeEditCommand::Names names{L"EditDigitalCurve", L"Edit Digital Trace"};
  bool ran = false;
  if (what == "trace-type") {
    const auto type = static_cast<DigitalTraceType>(
        NameIndex(a[3], PlotNameTables::DigitalTraceTypeNames(),
                  PlotNameTables::kNumDigitalTraceTypeNames, "the trace type"));
    ran = owner.ExecuteCommand(new HostAttributeEditCommand(
        doc, owner, item,
        std::function<void(CurveDigitalAttribute&)>([type, source](CurveDigitalAttribute& setting) {
          setting.SetDigitalTraceType(type, *source);
        }),
        {std::nullopt, item, kTraceTypeChangedBit}, names));
  } else if (what == "representation") {
    const auto representation = static_cast<DataRepresentationType>(
        NameIndex(a[3], PlotNameTables::DigitalRepresentationNames(),
                  PlotNameTables::kNumDigitalRepresentationNames, "the representation"));
    const Column* y = source->GetYColumn();
    const val::ParameterType type = y != nullptr ? y->GetParameterType() : val::kUnknownParam;
    ran = owner.ExecuteCommand(
        new HostAttributeEditCommand(doc, owner, item,
                                     std::function<void(CurveDigitalAttribute&)>(
                                         [representation, type](CurveDigitalAttribute& setting) {
                                           setting.SetDataRepresentation(representation, type);
                                         }),
                                     {std::nullopt, item, kRepresentationChangedBit}, names));
  } else if (what == "symbol") {
    const auto symbol =
        static_cast<ECurveSymbol>(NameIndex(a[3], PlotNameTables::CurveSymbolNames(),
                                            PlotNameTables::kNumCurveSymbolNames, "the symbol"));
    ran = owner.ExecuteCommand(new HostAttributeEditCommand(
        doc, owner, item,
        std::function<void(CurveRenderAttribute&)>(
            [symbol](CurveRenderAttribute& look) { look.SetCurveSymbol(symbol); }),
        {std::nullopt, item, std::nullopt}, names));
  } else {
    throw Error("usage: " + m_verbs.at("digital-set").usage);
  }
  m_out << "digital-set " << a[0] << " " << item << " " << what << " " << a[3] << ": "
        << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::DigitalTexts(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DigitalDocOf(plot, a[0]);
  const long item = ToInt(a[1], "ITEM", 0, kMaxID);
  std::vector<std::vector<AString>> texts;
  if (!DigitalRowAccess::GetLiteralTexts(doc, item, texts))
    throw Error("plot '" + a[0] + "' draws no digital row for item " + a[1]);
  m_out << "digital-texts " << a[0] << " " << item << ": " << texts.size() << " segment(s)\n";
  for (std::size_t s = 0; s < texts.size(); ++s) {
    m_out << "  segment " << s << ":";
    for (const AString& text : texts[s]) m_out << " \"" << text.ToUtf8() << "\"";
    m_out << "\n";
  }
}

void ScenarioRunner::XMarkerTexts(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DigitalDocOf(plot, a[0]);
  auto* crossing = static_cast<IXCursorIntersectionValue*>(
      doc.GetDisplayTypeManager()->GetInterface(typeid(IXCursorIntersectionValue*)));
  if (crossing == nullptr) throw Error("plot '" + a[0] + "' has no digital rows");
  BasePlotView& view = NeedPlotView(a[0]);
  // The picture first: analog rows find their crossing among the points they drew.
  IDraw3DDevice* screen = static_cast<IPlotRefreshContext&>(view).GetScreenDevice();
  if (!screen || !screen->GetDrawFun()) throw Error("plot '" + a[0] + "' has no screen");
  view.DrawBackground(screen);
  view.RefreshTo(screen);
  std::map<long, AString> texts;
  const int count = crossing->GetXCursorIntersectionValues(texts, screen, view);
  m_out << "xmarker-texts " << a[0] << ": " << count << " row(s)\n";
  for (const auto& [drawingID, text] : texts)
    m_out << "  drawing " << drawingID << ": " << text.ToUtf8() << "\n";
}
