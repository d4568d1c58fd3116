// Verbs of a digital plot's rows: an undoable edit of one item's digital setting as its property
// page will make it, the value texts a row holds, and the texts where the current x-marker
// crosses the rows; records collapsed and expanded as the legend's tree does it; and the rows'
// layout (fitted, or fixed heights per trace kind), undoable edits of the plot's layout setting.
#include <climits>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "plot/BasePlotView.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRowAccess.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ITreeStateCoordinator.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotDoc.h"
#include "plot/PlotNameTables.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"

namespace {

using Error = ScenarioRunner::Error;

// The change flags of a source's digital setting, as the plot's digital mediator reads them.
constexpr std::size_t kTraceTypeChangedBit = 6;
constexpr std::size_t kRepresentationChangedBit = 7;
// The owner's change flags of the rows' layout setting: auto-fit switched, a height edited.
constexpr std::size_t kRowsAutoFitChangedBit = 4;
constexpr std::size_t kRowHeightChangedBit = 5;

PlotDoc& DigitalDocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (doc == nullptr || doc->GetDisplayTypeManager() == nullptr)
    throw Error("plot '" + name + "' has no plot type");
  return *doc;
}

// The document of a digital waveform plot, whose row layout the layout verbs edit.
PlotDoc& DigitalWaveformDocOf(PlotHost::Plot& plot, const std::string& name) {
  PlotDoc& doc = DigitalDocOf(plot, name);
  if (doc.GetDisplayTypeManager()->GetPlotType() != kPTDigitalPlot)
    throw Error("plot '" + name + "' is no digital waveform plot");
  return doc;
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
  Add("record-state", 3, 3, "record-state NAME ITEM expand|collapse", &ScenarioRunner::RecordState);
  Add("digital-layout", 2, 2, "digital-layout NAME auto | fixed", &ScenarioRunner::DigitalLayout);
  Add("digital-height", 3, 3, "digital-height NAME analog|Digital|Event|Literal|Enum PIXELS",
      &ScenarioRunner::DigitalHeight);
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
  // A setting the signal's kind does not take (a Digital enum signal, a representation its
  // values have not) is refused by the attribute's own check before any command runs.
  auto refusedBy = [&](const std::function<void(CurveDigitalAttribute&)>& edit) {
    const CurveDigitalAttribute* current = nullptr;
    if (!doc.GetDocAttribServer().GetAttrib(&current, item) || current == nullptr) return false;
    CurveDigitalAttribute trial(*current);
    edit(trial);
    if (trial.IsValid()) return false;
    m_out << "digital-set " << a[0] << " " << item << " " << what << " " << a[3]
          << ": refused (the signal's kind does not take it)\n";
    return true;
  };
  bool ran = false;
  if (what == "trace-type") {
    const auto type = static_cast<DigitalTraceType>(
        NameIndex(a[3], PlotNameTables::DigitalTraceTypeNames(),
                  PlotNameTables::kNumDigitalTraceTypeNames, "the trace type"));
    if (refusedBy([type, source](CurveDigitalAttribute& setting) {
          setting.SetDigitalTraceType(type, *source);
        }))
      return;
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
    if (refusedBy([representation, type](CurveDigitalAttribute& setting) {
          setting.SetDataRepresentation(representation, type);
        }))
      return;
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

void ScenarioRunner::RecordState(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DigitalDocOf(plot, a[0]);
  if (a[2] != "expand" && a[2] != "collapse")
    throw Error("usage: " + m_verbs.at("record-state").usage);
  auto* tree = static_cast<ITreeStateCoordinator*>(
      doc.GetDisplayTypeManager()->GetInterface(typeid(ITreeStateCoordinator*)));
  if (tree == nullptr) throw Error("plot '" + a[0] + "' has no records to collapse");
  const long item = ToInt(a[1], "ITEM", 0, kMaxID);
  const DigitalHeirarchyMgr* hierarchy = doc.GetDigitalMgr();
  if (hierarchy == nullptr || !hierarchy->IsDigitalRecord(item))
    throw Error("plot '" + a[0] + "' has no record " + a[1]);
  if (a[2] == "expand")
    tree->ExpandRecord(item);
  else
    tree->CollapseRecord(item);
  m_out << "record-state " << a[0] << " " << item << ": "
        << (tree->IsRecordExpanded(item) ? "expanded" : "collapsed") << "\n";
}

void ScenarioRunner::EditDigitalLayout(
    const std::string& name, std::size_t changeBit,
    const std::function<void(CDigitalLayoutModeAttribute&)>& edit, const std::string& echo) {
  PlotHost::Plot& plot = Need(name);
  PlotDoc& doc = DigitalWaveformDocOf(plot, name);
  // The setting of the whole plot is the document attribute of the default id.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      doc, plot.report->owner, -1, std::function<void(CDigitalLayoutModeAttribute&)>(edit),
      {changeBit, id::invalidID, std::nullopt}, {L"EditDigitalLayout", L"Edit Digital Layout"}));
  m_out << echo << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::DigitalLayout(const Args& a) {
  if (a[1] != "auto" && a[1] != "fixed")
    throw Error("usage: " + m_verbs.at("digital-layout").usage);
  const bool autoFit = a[1] == "auto";
  EditDigitalLayout(
      a[0], kRowsAutoFitChangedBit,
      [autoFit](CDigitalLayoutModeAttribute& setting) { setting.SetAutoFitMode(autoFit); },
      "digital-layout " + a[0] + " " + a[1]);
}

void ScenarioRunner::DigitalHeight(const Args& a) {
  // "analog", then the digital trace kinds by their saved names.
  const bool analog = a[1] == "analog";
  const int kind = analog ? -1
                          : NameIndex(a[1], PlotNameTables::DigitalTraceTypeNames(),
                                      PlotNameTables::kNumDigitalTraceTypeNames, "the row kind");
  // Any whole number: a height outside the setting's range is refused with its message and
  // leaves the setting as it was, as the property editor drops such an edit.
  const int pixels = ToInt(a[2], "PIXELS", INT_MIN, INT_MAX);
  const std::string echo = "digital-height " + a[0] + " " + a[1] + " " + std::to_string(pixels);
  if (!SettingRanges::kStackHeight.Admits(pixels)) {
    DigitalWaveformDocOf(Need(a[0]), a[0]);
    SettingRanges::kStackHeight.Refuse(pixels);
    m_out << echo << ": refused\n";
    return;
  }
  EditDigitalLayout(
      a[0], kRowHeightChangedBit,
      [kind, pixels](CDigitalLayoutModeAttribute& setting) {
        // Heights are edited in fixed mode, as the property page offers them.
        setting.SetAutoFitMode(false);
        if (kind < 0)
          setting.SetAnalogStackHeight(pixels);
        else
          setting.SetStackHeight(kind, pixels);
      },
      echo);
}
