// Verbs of copying traces between plots and of older projects: the copy block of some traces
// written to a file, the host's paste of such a file into a plot (renumbered and renamed
// against it, under one undoable command), the translated blocks of an older project read into
// a plot, and the translator's curve getter and setter.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "fakes/FakePlotTracePasteContext.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CReadError.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotAttributeSetterForTranslation.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/SettingRanges.h"

namespace {

// 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB. A file of exactly this size is still
// accepted. ReadBlockFile compares after each chunk, so its text can exceed the limit by at most
// one 65,536-byte buffer.
constexpr std::size_t kMaxBlockFileSize = 64u << 20;

// The host's paste command: the target pastes the renumbered block under it.
class HostPasteTracesCommand : public VelmarCommand {
 public:
  // The target is held by reference and must outlive the command, while the block is taken by
  // value, so the caller's copy may go away.
  HostPasteTracesCommand(PlotDisplayDataManager& target, io::CBlock block)
      : VelmarCommand(nullptr, nullptr, L"plothost"), m_target(target), m_block(std::move(block)) {}
  // True says only that the paste was attempted. What PastePlotAttributes reported is kept apart
  // in m_result, which is why PasteTraces prints either the code or "not run".
  bool DoIt() override {
    m_result = m_target.PastePlotAttributes(this, m_block);
    return true;
  }
  AString GetScriptCommandName() const override { return L"PasteTraces"; }
  AString GetUndoString() const override { return L"Paste Traces"; }
  // Holds kReadOK until DoIt has run, so the value means something only after the command was
  // executed.
  io::ReadError Result() const { return m_result; }

 private:
  PlotDisplayDataManager& m_target;
  io::CBlock m_block;
  io::ReadError m_result = io::kReadOK;
};

// The trace ids of the curve id map of a copy block, in map order, each once.
std::vector<long> CopiedTraceIDs(const io::CBlock& file) {
  std::vector<long> traces;
  io::CBlockPtr block(L"PlotDisplayDataManager");
  // Extraction reports a missing block through Found(). Either missing block gives an empty list,
  // which PasteTraces turns into its "holds no copied traces" error.
  file >> block;
  if (!file.Found()) return traces;
  io::CBlockPtr map(L"SourceIDMap");
  *block >> map;
  if (!block->Found()) return traces;
  for (const auto& entry : *map) {
    // Other kinds of item are skipped, and the cast on the next line relies on this check.
    if (entry->GetKind() != io::CBlock_item::kFunctionItem) continue;
    io::CBlock_func item = static_cast<const io::CBlock_func&>(*entry);
    long trace = id::invalidID;
    item >> trace;
    // A linear search keeps the order of first appearance, where a set would sort: entries for
    // traces 7, 3, 7 give 7, 3. PasteTraces hands out new ids in this order.
    if (item.Found() && std::find(traces.begin(), traces.end(), trace) == traces.end())
      traces.push_back(trace);
  }
  return traces;
}

}  // namespace

// Red is the lowest byte: "0x000000FF" gives 255, pure red, and "0x00FF0000" gives pure blue.
std::uint32_t ScenarioRunner::ParseColor(const std::string& text) {
  std::uint32_t color = 0;
  const bool hex = text.size() == 10 && text.compare(0, 2, "0x") == 0;
  // from_chars takes no 0x prefix in base 16, so it is stepped over. The length of ten leaves
  // eight digits, which always fit 32 bits, and the end check rejects text such as "0x00GG0000",
  // where parsing stops early.
  auto [end, ec] =
      std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), color, 16);
  if (!hex || ec != std::errc() || end != text.data() + text.size())
    throw Error("COLOR must be 0x and eight hex digits (0x00BBGGRR), not '" + text + "'");
  return color;
}

void ScenarioRunner::AddPasteVerbs() {
  // The two numbers are the least and most arguments. The handlers index up to the least count
  // without checking the size, so the counts must change together with the usage text.
  Add("copy-traces", 3, 64, "copy-traces NAME FILE TRACE...", &ScenarioRunner::CopyTraces);
  Add("paste-traces", 2, 2, "paste-traces NAME FILE", &ScenarioRunner::PasteTraces);
  Add("read-old", 2, 2, "read-old NAME FILE", &ScenarioRunner::ReadOld);
  Add("translate-curve", 5, 5, "translate-curve NAME TRACE CURVE WIDTH 0x00BBGGRR",
      &ScenarioRunner::TranslateCurve);
}

// The output folder is tried first, so a file written by an earlier copy-traces wins over one of
// the same name beside the scenario.
io::CBlock ScenarioRunner::ReadBlockFile(const std::string& file, const wchar_t* root,
                                         const std::string& what) {
  std::string why, scenarioWhy;
  int fd = HostFolder(m_outDir, "the output folder").OpenForReading(file, why);
  if (fd < 0)
    fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(file, scenarioWhy);
  if (fd < 0)
    throw Error(why == scenarioWhy
                    ? why + " (neither in the output folder nor in the scenario's folder)"
                    : why + "; " + scenarioWhy);
  std::string text;
  char buffer[65536];
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal has transferred nothing and is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    // errno is saved here because the close after the loop may overwrite it.
    if (n < 0) error = errno;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxBlockFileSize) break;
  }
  ::close(fd);
  if (error) throw Error("cannot read '" + file + "': " + std::strerror(error));
  if (text.size() > kMaxBlockFileSize) throw Error("'" + file + "' is too large");
  io::CBlock block(root);
  io::CBlockText::Error readError;
  if (io::CBlockText::Read(text, block, &readError) != 0)
    throw Error("'" + file + "' is no " + what + ": " + readError.message);
  return block;
}

// All trace ids are checked before the block is built, so an unknown trace leaves no file behind.
void ScenarioRunner::CopyTraces(const Args& a) {
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  std::vector<long> traces;
  for (std::size_t i = 2; i < a.size(); ++i) {
    traces.push_back(ToInt(a[i], "TRACE", 0, 1000000000));
    // The plot copies the traces it has: another is a caller's error it checks.
    if (mgr.GetNumCurvesForTrace(traces.back()) == 0)
      throw Error("plot '" + a[0] + "' has no trace " + a[i]);
  }
  io::CBlock block(L"File");
  const io::ReadError result = mgr.CopyPlotAttributesOfTraces(block, traces);
  std::string text, why;
  if (!io::CBlockText::Write(block, text)) throw Error("the copy's blocks nest too deep");
  if (!HostFolder(m_outDir, "the output folder").Write(a[1], text, why)) throw Error(why);
  m_out << "copy-traces " << a[0] << " to " << a[1] << ": " << result << "\n";
}

// The file is loaded into a scratch manager, renumbered and renamed there against the target, and
// written out again as a new block. The target itself changes only when the command runs.
void ScenarioRunner::PasteTraces(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDisplayDataManager& target = DataManagerOf(a[0]);
  const io::CBlock file = ReadBlockFile(a[1]);
  const std::vector<long> copied = CopiedTraceIDs(file);
  if (copied.empty()) throw Error("'" + a[1] + "' holds no copied traces");

  // Each copied trace becomes a trace the target has no curve of yet.
  FakePlotTracePasteContext ctx;
  std::set<long> taken;
  std::ostringstream traces;
  // The search never goes back, and taken covers ids handed out here that the target has no curves
  // for yet. With traces 1 and 3 in the target, copied traces 4 and 9 become 2 and 4.
  long next = 1;
  for (long trace : copied) {
    while (target.GetNumCurvesForTrace(next) > 0 || taken.count(next)) ++next;
    ctx.RecordTraceIDPair(trace, next);
    taken.insert(next);
    traces << " " << trace << "->" << next;
  }

  // Made for the target's owner, so that it keeps what the target's report kind keeps (the
  // enum display schemes of the copied traces among it).
  PlotDisplayDataManager copy(&plot.report->owner, nullptr);
  // The cast only satisfies the parameter type. The block is a const object, so this call must
  // remain one that reads it.
  copy.DoDataExchange(const_cast<io::CBlock&>(file), 2, true);
  // The order matters: the trace pairs recorded above are input to the reassignment, and
  // references can be updated only once ctx knows the new ids and names. The block written
  // afterwards carries the result.
  copy.ReAssignIDsAndNames(target, &ctx);
  copy.UpdateReferredIDsAndNames(&ctx);
  io::CBlock pasted(L"Paste");
  copy.WritePlotAttributesForPaste(pasted);
  auto* command = new HostPasteTracesCommand(target, pasted);
  const bool ran = plot.report->owner.ExecuteCommand(command);
  // The command is touched after execution only if it ran.
  m_out << "paste-traces " << a[0] << " from " << a[1] << ": "
        << (ran ? std::to_string(command->Result()) : std::string("not run")) << ", trace(s)"
        << traces.str() << "\n";
  for (const auto& [oldID, newID] : ctx.IDPairs())
    m_out << "  id " << oldID << " -> " << newID << "\n";
  for (const auto& [oldName, newName] : ctx.NamePairs())
    m_out << "  name " << oldName.ToUtf8() << " -> " << newName.ToUtf8() << "\n";
}

// No command is created here, unlike in PasteTraces: the file's block goes straight to the plot's
// manager, and the code it returns is printed.
void ScenarioRunner::ReadOld(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const io::CBlock file = ReadBlockFile(a[1]);
  m_out << "read-old " << a[0] << " from " << a[1] << ": " << mgr.ReadTranslatedData(file) << "\n";
}

// Reads the curve's attribute, changes only line width and colour, and hands the whole attribute
// back. The arguments are all parsed before the setter is requested, so a bad one changes nothing.
void ScenarioRunner::TranslateCurve(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const long trace = ToInt(a[1], "TRACE", 0, 1000000000);
  const unsigned int curve = static_cast<unsigned int>(ToInt(a[2], "CURVE", 0, 1000000000));
  const int width = ToSetting(a[3], "WIDTH", SettingRanges::kLineWidth);
  const std::uint32_t color = ParseColor(a[4]);
  std::unique_ptr<IPlotAttributeSetterForTranslation> setter =
      mgr.GetPlotAttributeSetterForTranslation();
  CurveRenderAttribute attribute;
  // The line and width printed next are the values before the edit. A false result is printed too
  // and does not stop the set that follows.
  const bool got = setter->GetCurveRenderAttribute(attribute, trace, curve, id::invalidID);
  m_out << "translate-curve " << a[0] << " " << trace << " " << curve << ": get "
        << (got ? "true" : "false") << ", line " << Hex(attribute.GetLineRenderAttrib().GetColor())
        << " width " << attribute.GetLineRenderAttrib().GetWidth();
  // This is a reference into attribute, so the two edits below are part of what the setter
  // receives.
  LineRenderAttribute& line = attribute.GetLineRenderAttribForEdit();
  line.SetWidth(static_cast<unsigned int>(width));
  line.SetColor(color);
  const bool set = setter->SetCurveRenderAttribute(attribute, trace, curve, id::invalidID);
  m_out << "; set " << (set ? "true" : "false") << "\n";
}
