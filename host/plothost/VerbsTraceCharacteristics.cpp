// Verbs of the trace characteristics: the data manager's scripted add, delete, clear and
// add-all-eye-measurements (each prints the result, the messages it posted and the script
// arguments of the command that ran), and the listing of a plot's characteristics as the plot
// saves them, with their drawings in every document that shows the plot or with their values
// on every curve; and the regeneration of every value.
#include <algorithm>
#include <cmath>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/IPropServer.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PlotType.h"
#include "plot/PropertyTabType.h"

namespace {

using Error = ScenarioRunner::Error;

std::vector<AString> Texts(const std::vector<std::string>& words, std::size_t from,
                           std::size_t to) {
  std::vector<AString> texts;
  for (std::size_t i = from; i < to; ++i) texts.push_back(AString::FromUtf8(words[i]));
  return texts;
}

std::string Quoted(const std::vector<AString>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i)
    out += (i ? ", \"" : "\"") + texts[i].ToUtf8() + "\"";
  return out + "]";
}

// A text of the saved item; empty when it is not there.
AString TextOf(io::CBlock& block, const wchar_t* key) {
  AString text;
  io::DoDataExchange(block, true, key, text);
  return text;
}

// The characteristics as the plot saves them (a write that drops nothing).
std::list<io::CBlock> SavedCharacteristics(PlotDisplayDataManager& mgr) {
  io::CBlock saved(L"Plot");
  mgr.DoDataExchange(saved, 0, false);
  io::CBlockPtr data(mgr.GetItemName());
  saved >> data;
  io::CBlockPtr chars(L"TraceCharacteristicsMgr");
  *data >> chars;
  std::list<io::CBlock> items;
  for (const auto& entry : *chars)
    if (entry->IsBlock()) items.push_back(static_cast<const io::CBlock&>(*entry));
  return items;
}

// Each characteristic (as saved, in id order) with its value on each curve the plot shows
// (curve id order), as the plot shows it, or "-" where it has none.
void PrintTcValues(std::ostream& out, const std::string& plot, const IPlotDoc& doc,
                   PlotDisplayDataManager& mgr, std::list<io::CBlock>& items) {
  std::vector<long> curves;
  const ICurveManager* curveMgr = doc.GetCurveManager();
  if (curveMgr) curveMgr->GetAllCurveSourceIDs(curves);
  std::sort(curves.begin(), curves.end());
  out << "tcs " << plot << " values: " << items.size() << " characteristics, " << curves.size()
      << " curves\n";
  // The plot's number format, which its read-outs keep.
  ReadoutText::Style style;
  const PlotRenderAttribute* render = nullptr;
  if (doc.GetDocAttribServer().GetAttrib(&render, -1) && render)
    style = {.precision = render->GetPrecision(), .scientific = render->GetUseScientificNotation()};
  for (io::CBlock& item : items) {
    long id = 0;
    io::DoDataExchange(item, true, L"ID", id);
    io::CBlockPtr params(L"Parameters");
    item >> params;
    out << "  \"" << TextOf(*params, L"Name").ToUtf8() << "\":";
    for (long curve : curves) {
      double si = 0.0;
      Units::FullUnitType unit = Units::knone;
      out << " \"" << curveMgr->GetCurveName(curve).ToUtf8() << "\"=";
      // A value that is no number (the ratio of a noise-free eye) was not measured either. A
      // value reads as the legend shows it: through the plot's read-out formatter, in its unit.
      if (mgr.GetTraceCharacteristicValueInSI(si, unit, id, curve, &doc) && std::isfinite(si) &&
          std::isfinite(Units::ConvertFromSI(si, unit)))
        out << ReadoutText::Text(Value(si, unit), style, true).ToUtf8();
      else
        out << AString(ReadoutText::kNoValue).ToUtf8();
    }
    out << "\n";
  }
}

// The property editor's tab of trace characteristics.

// What the property editor does with a batch of edited rows: one host command under which the
// characteristic's server applies them.
class TcEditCommand : public VelmarCommand {
 public:
  TcEditCommand(const VelmarCommandContext& context, IPropServer& server, PropChanges changes,
                bool& applied)
      : VelmarCommand(context),
        m_server(server),
        m_changes(std::move(changes)),
        m_applied(applied) {}
  bool DoIt() override {
    m_applied = m_server.ApplyPropChanges(m_changes, this, PropertyTab::kTraceCharacteristicsTab);
    return m_applied;
  }
  AString GetScriptCommandName() const override { return L"EditProperties"; }
  AString GetUndoString() const override { return L"Edit Properties"; }

 private:
  IPropServer& m_server;
  PropChanges m_changes;
  bool& m_applied;
};

// The rows as the editor shows them: name, value, flags, and a menu's choices.
void PrintTcRows(std::ostream& out, const PropList& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Property& row = rows[i];
    out << "  \"" << row.PropertyName().ToUtf8() << "\" = \"" << row.GetValueText().ToUtf8()
        << "\" flags " << row.GetFlags().GetRaw();
    if (const auto* menu = dynamic_cast<const MenuProp*>(&row)) {
      out << ", of";
      for (const AString& choice : menu->GetChoices()) out << " \"" << choice.ToUtf8() << "\"";
    }
    out << "\n";
  }
}

}  // namespace

void ScenarioRunner::AddTraceCharacteristicsVerbs() {
  Add("tc-add", 3, 64, "tc-add PLOT FUNCTION [ARG...] full|xmarkers|FROM TO",
      &ScenarioRunner::TcAdd);
  Add("tc-delete", 1, 64, "tc-delete PLOT NAME...", &ScenarioRunner::TcDelete);
  Add("tc-clear", 1, 1, "tc-clear PLOT", &ScenarioRunner::TcClear);
  Add("tc-add-eye", 1, 1, "tc-add-eye PLOT", &ScenarioRunner::TcAddEye);
  Add("tcs", 1, 2, "tcs PLOT [values]", &ScenarioRunner::Tcs);
  Add("tc-regenerate", 1, 1, "tc-regenerate PLOT", &ScenarioRunner::TcRegenerate);
  Add("tc-dialog", 2, 64, "tc-dialog PLOT STEP...", &ScenarioRunner::TcDialog);
  Add("tc-props", 2, 2, "tc-props PLOT NAME", &ScenarioRunner::TcProps);
  Add("tc-edit", 3, 64, "tc-edit PLOT NAME ROW=VALUE...", &ScenarioRunner::TcEdit);
}

void ScenarioRunner::TcRegenerate(const Args& a) {
  DataManagerOf(a[0]).RegenerateAllTraceCharacteristicsValues();
  m_out << "tc-regenerate " << a[0] << "\n";
}

void ScenarioRunner::TcAdd(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  // The range is the last word ("full" or "xmarkers") or the last two (start and end).
  std::vector<AString> range;
  std::size_t argsEnd = a.size() - 1;
  if (a.back() == "full") {
    range = {L"Full"};
  } else if (a.back() == "xmarkers") {
    range = {L"X Markers"};
  } else {
    if (a.size() < 4) throw Error("a range is full, xmarkers or FROM TO");
    argsEnd = a.size() - 2;
    range = Texts(a, argsEnd, a.size());
  }
  AString error;
  const int result = mgr.AddTraceCharacteristics(
      error, AString::FromUtf8(a[1]), ScriptArgInfo(Texts(a, 2, argsEnd)), ScriptArgInfo(range));
  PrintCommandResult("tc-add", a[0], result, error, before);
  Messages({});
}

void ScenarioRunner::TcDelete(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result = mgr.DeleteTraceCharacteristics(error, ScriptArgInfo(Texts(a, 1, a.size())));
  PrintCommandResult("tc-delete", a[0], result, error, before);
}

void ScenarioRunner::TcClear(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result = mgr.ClearAllTraceCharacteristics(error);
  PrintCommandResult("tc-clear", a[0], result, error, before);
}

void ScenarioRunner::TcAddEye(const Args& a) {
  // Eye measurements belong to an eye diagram: asking another kind for them is a programming
  // error the plot checks, so the host refuses it first.
  const PlotType type = Need(a[0]).wrapper->GetPlotType();
  if (type != kEyeDiagramPlot && type != kPTPMFEyeDiagramPlot)
    throw Error("plot '" + a[0] +
                "' is no eye diagram (type 5 or 26): it takes no eye measurements");
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result = mgr.AddAllEyeMeasurements(error);
  PrintCommandResult("tc-add-eye", a[0], result, error, before);
}

std::size_t ScenarioRunner::CountTraceCharacteristics(PlotDisplayDataManager& mgr) {
  return SavedCharacteristics(mgr).size();
}

void ScenarioRunner::Tcs(const Args& a) {
  if (a.size() == 2 && a[1] != "values") throw Error("tcs PLOT [values]");
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  std::list<io::CBlock> items = SavedCharacteristics(mgr);
  if (a.size() == 2) {
    // DataManagerOf made sure the plot is a document of this module.
    PrintTcValues(m_out, a[0], *dynamic_cast<PlotDoc*>(Need(a[0]).wrapper.get()), mgr, items);
    return;
  }
  m_out << "tcs " << a[0] << ": " << items.size() << "\n";
  for (io::CBlock& item : items) {
    long id = 0;
    io::DoDataExchange(item, true, L"ID", id);
    io::CBlockPtr params(L"Parameters");
    item >> params;
    io::CBlockPtr range(L"Range");
    *params >> range;
    std::vector<AString> args;
    io::CBlockPtr funcArgs(L"FunctionArgs");
    *params >> funcArgs;
    for (const auto& entry : *funcArgs) {
      if (!entry->IsBlock()) continue;
      io::CBlock arg(static_cast<const io::CBlock&>(*entry));
      args.push_back(TextOf(arg, L"Name") + L"=" + TextOf(arg, L"Value"));
    }
    const AString type = TextOf(*range, L"Type");
    m_out << "  " << id << " \"" << TextOf(*params, L"Name").ToUtf8() << "\" "
          << TextOf(*params, L"FunctionName").ToUtf8() << " " << Quoted(args) << " "
          << type.ToUtf8();
    if (type == AString(L"Specified") || type == AString(L"Unknown"))
      m_out << " " << TextOf(*range, L"Start").ToUtf8() << " " << TextOf(*range, L"End").ToUtf8();
    m_out << "\n";
    const std::vector<IPlotDoc*>& docs = mgr.GetManagedPlotDocs();
    for (std::size_t d = 0; d < docs.size(); ++d) {
      std::list<const IPlotDrawing*> drawings;
      if (auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(docs[d]))
        mapper->GetDrawings(id, drawings);
      m_out << "    document " << d + 1 << ":";
      for (const IPlotDrawing* drawing : drawings)
        m_out << " drawing " << drawing->GetDrawingID() << " \"" << drawing->GetName().ToUtf8()
              << "\"";
      if (drawings.empty()) m_out << " no drawing";
      m_out << "\n";
    }
  }
}

// The server of a characteristic by its name, as the editor finds it: "<owner>:<name>".
static IPropServer& TcServer(PlotDisplayDataManager& mgr, const std::string& owner,
                             const std::string& plot, const std::string& name) {
  IPropServer* server = mgr.GetPlotIPropServer(AString::FromUtf8(owner + ":" + name));
  if (!server)
    throw ScenarioRunner::Error("plot '" + plot + "' has no trace characteristic '" + name + "'");
  return *server;
}

void ScenarioRunner::TcProps(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  IPropServer& server = TcServer(mgr, Need(a[0]).report->owner.GetOwnerName().ToUtf8(), a[0], a[1]);
  PropList rows(1);
  server.GetProps(rows, nullptr, PropertyTab::kTraceCharacteristicsTab);
  m_out << "tc-props " << a[0] << " " << a[1] << ": \"" << server.GetDisplayName().ToUtf8()
        << "\", " << rows.size() << " row(s)\n";
  PrintTcRows(m_out, rows);
}

void ScenarioRunner::TcEdit(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  IPropServer& server = TcServer(mgr, plot.report->owner.GetOwnerName().ToUtf8(), a[0], a[1]);
  // Every row the server has, a full range's start and end among them.
  PropList listed(1);
  server.GetProps(listed, nullptr, PropertyTab::kTraceCharacteristicsTab, true);
  std::vector<std::unique_ptr<Property>> typed;
  PropChanges changes;
  for (std::size_t i = 2; i < a.size(); ++i) {
    const std::size_t equals = a[i].find('=');
    if (equals == std::string::npos) throw Error("an edit is ROW=VALUE, not '" + a[i] + "'");
    const AString name = AString::FromUtf8(a[i].substr(0, equals));
    const AString text = AString::FromUtf8(a[i].substr(equals + 1));
    const Property* row = listed.FindProp(name);
    if (!row) throw Error("'" + a[1] + "' has no row '" + name.ToUtf8() + "'");
    if (row->IsReadOnly()) throw Error("row '" + name.ToUtf8() + "' cannot be typed into");
    std::unique_ptr<Property> edited = row->Clone();
    // A text the row does not take reaches the server as typed, as the editor's cell hands it.
    if (!edited->SetValueText(text))
      edited = std::make_unique<Property>(row->GetKind(), name, text, row->GetFlags());
    changes.push_back({edited.get(), PropChange::kValueChanged});
    typed.push_back(std::move(edited));
  }
  VelmarCommandProcessor& processor = plot.report->owner.GetCommandProcessor();
  const std::size_t before = processor.GetUndoCount();
  bool applied = false;
  plot.report->owner.ExecuteCommand(
      new TcEditCommand(VelmarCommandContext(), server, std::move(changes), applied));
  m_out << "tc-edit " << a[0] << " " << a[1];
  for (std::size_t i = 2; i < a.size(); ++i)
    m_out << " " << (a[i].find(' ') == std::string::npos ? a[i] : "\"" + a[i] + "\"");
  m_out << ": " << (applied ? "applied" : "refused") << ", command "
        << (processor.GetUndoCount() > before ? "kept" : "not kept") << "\n";
  Messages({});
}
