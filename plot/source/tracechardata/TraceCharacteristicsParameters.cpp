#include "tracechardata/TraceCharacteristicsParameters.h"

#include <cmath>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/Property.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotFunctionCatalogue.h"
#include "plot/IPlotOwner.h"
#include "plot/SavedBlockRepair.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

// A script's function the library does not have; argument: its name.
constexpr int kUnknownFunctionMessage = 45197;
// A script's arguments that are not one per argument of the function; arguments: the function,
// the number it takes, the number given.
constexpr int kArgumentCountMessage = 45198;

}  // namespace

TraceCharacteristicsParameters::TraceCharacteristicsParameters() { ReadUndoableFromStorage(); }

TraceCharacteristicsParameters::TraceCharacteristicsParameters(
    const AString& name, const AString& functionName, const PropList& functionArgs,
    const TraceCharacteristicsRangeParameters& range)
    : m_name(name), m_functionArgs(functionArgs), m_functionName(functionName), m_range(range) {
  ReadUndoableFromStorage();
}

TraceCharacteristicsParameters::TraceCharacteristicsParameters(
    const TraceCharacteristicsParameters& other)
    : MUndoableObject(other) {
  *this = other;
  ReadUndoableFromStorage();
}

TraceCharacteristicsParameters& TraceCharacteristicsParameters::operator=(
    const TraceCharacteristicsParameters& other) {
  if (this != &other) {
    m_name = other.m_name;
    m_functionArgs = other.m_functionArgs;
    m_functionName = other.m_functionName;
    m_range.SetType(other.m_range.GetType());
    m_range.SetStart(other.m_range.GetStart());
    m_range.SetEnd(other.m_range.GetEnd());
  }
  return *this;
}

TraceCharacteristicsParameters::~TraceCharacteristicsParameters() = default;

MUndoableObject* TraceCharacteristicsParameters::Clone() const {
  return new TraceCharacteristicsParameters(*this);
}

void TraceCharacteristicsParameters::Assign(const MUndoableObject* source) {
  const auto* traceCharacteristicsParameters =
      dynamic_cast<const TraceCharacteristicsParameters*>(source);
  if (!KX_ASSERT(traceCharacteristicsParameters)) return;
  *this = *traceCharacteristicsParameters;
}

io::ReadError TraceCharacteristicsParameters::DoDataExchange(io::CBlock& parent, bool reading,
                                                             IPlotOwner*) {
  io::CBlockPtr block(L"Parameters");
  if (reading) {
    parent >> block;
    KX_ASSERT_TEXT(parent.Found(), "block.Found()");  // the keys are then read from the empty block
    // A name or function saved beside the block (a line swapped with the one that opens it) is
    // taken back into it.
    io::CBlock written;
    DoDataExchange(written, false, nullptr);
    if (const io::CBlock_item* own = written.Item(0); own != nullptr && own->IsBlock())
      TakeBackValuesBeside(parent, *own->AsBlock(), *block);
  }
  io::CReadError result;
  result += DoDataExchangeSaved(*block, reading, L"Name", m_name);
  result += DoDataExchangeSaved(*block, reading, L"FunctionName", m_functionName);
  result += m_range.DoDataExchange(*block, reading);
  if (reading)
    result += m_functionArgs.Read(*block, 1, L"FunctionArgs");
  else
    m_functionArgs.Write(*block, L"FunctionArgs");
  if (!reading) parent << block;
  return result;
}

io::ReadError TraceCharacteristicsParameters::SetFromScriptArguments(
    const AString& functionName, const ScriptArgInfo& args, const ScriptArgInfo& range,
    const TraceCharacteristicsMgr& mgr) {
  m_functionName = functionName;
  io::CReadError result;

  PropList catalogueArgs(1);
  const IPlotDisplayDataManager* displayMgr = mgr.GetDisplayDataManager();
  IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  // A script names the function and its arguments as a user typed them: a function the
  // library does not have, or another number of arguments than it takes, is refused by name.
  if (IPlotFunctionCatalogue* catalogue = owner ? owner->GetFunctionCatalogue() : nullptr) {
    if (!catalogue->GetFunctionArgs(m_functionName, catalogueArgs)) {
      PlotUtils::PostMessage(1, kUnknownFunctionMessage, -1, {m_functionName}, owner);
      return io::kReadFailed;
    }
  }
  std::vector<AString> texts;
  if (!args.GetData(texts)) {
    KX_FAIL("The script's function arguments are a list of texts");
    result += io::kReadNotFound;
  } else if (texts.size() != catalogueArgs.size()) {
    PlotUtils::PostMessage(1, kArgumentCountMessage, -1,
                           {m_functionName, AString::Format(L"%zu", catalogueArgs.size()),
                            AString::Format(L"%zu", texts.size())},
                           owner);
    return io::kReadFailed;
  } else {
    for (std::size_t i = 0; i < catalogueArgs.size(); ++i) {
      Property& arg = catalogueArgs[i];
      const int kind = arg.GetKind();
      KX_ASSERT((kind == kTextPropKind || kind == kCheckboxPropKind || kind == kValuePropKind) &&
                "A function argument is a text or a value row");
      // A value argument that reads as no finite number is refused by name, as a range is.
      Value value(0.0, Units::knone);
      if (kind == kValuePropKind &&
          (!value.SetValueText(texts[i]) || !std::isfinite(value.GetValue()))) {
        PlotUtils::PostMessage(1, 45126, -1, {texts[i]}, owner);
        return io::kReadFailed;
      }
      arg.Reset(arg.PropertyName(), texts[i]);
      m_functionArgs.AddClone(arg);
    }
  }

  result += m_range.ReadFromScriptArguments(range);
  if (!m_range.Validate(mgr)) return io::kReadFailed;
  return result;
}

void TraceCharacteristicsParameters::AddToScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_functionName);
  std::vector<AString> values;
  for (std::size_t i = 0; i < m_functionArgs.size(); ++i)
    values.push_back(m_functionArgs[i].GetValueText());
  args.emplace_back(values);
  m_range.AddToScriptArguments(args);
}
