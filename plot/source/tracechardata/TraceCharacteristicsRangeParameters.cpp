/*
 * Keeps a range as a type number and two number texts, and moves it between saved blocks, script
 * arguments and callers that need numbers. The ends are parsed at each use, so the setters and
 * script reading can store a text that is no number; Validate finds it and has to pass before
 * GetStartValue and GetEndValue are called. Reading a saved block instead checks each field on its
 * own and keeps the old value of a bad one. Files and scripts carry the type by name, never by
 * number.
 */
#include "tracechardata/TraceCharacteristicsRangeParameters.h"

#include <utility>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IXMarkerMgr.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {
// Indexed by the type number, so the order is fixed: entry 2 has to be the name of the type that
// Validate checks for markers.
const wchar_t* const kTypeNames[] = {L"Full", L"Specified", L"X Markers", L"Unknown"};

// The text as a number without unit; false when it is none.
bool ReadRangeValue(const AString& text, double& out) {
  Value value(0.0, Units::knone);
  const bool valueCreated = value.SetValueText(text);
  // Written even when the text is refused, so callers must go by the returned flag and not by out.
  out = value.GetValue();
  return valueCreated;
}

double RangeValue(const AString& text) {
  double out = 0.0;
  const bool valueCreated = ReadRangeValue(text, out);
  KX_ASSERT(valueCreated);
  return out;
}

IPlotOwner* OwnerOf(const TraceCharacteristicsMgr& mgr) {
  return mgr.GetDisplayDataManager() ? mgr.GetDisplayDataManager()->GetIPlotOwner() : nullptr;
}
}  // namespace

TraceCharacteristicsRangeParameters::TraceCharacteristicsRangeParameters(int type,
                                                                         const AString& start,
                                                                         const AString& end)
    : m_type(type), m_start(start), m_end(end) {}

double TraceCharacteristicsRangeParameters::GetStartValue() const { return RangeValue(m_start); }

double TraceCharacteristicsRangeParameters::GetEndValue() const { return RangeValue(m_end); }

AString TraceCharacteristicsRangeParameters::GetTypeName(int type) {
  // A number outside the table, such as -1 or 7, is named like type 3, which keeps the index
  // inside the array.
  if (type < 0 || type > 3) type = 3;
  return kTypeNames[type];
}

int TraceCharacteristicsRangeParameters::TypeFromName(const AString& name) {
  // The last name is not compared: "Unknown" and an unrecognised name both give 3, and a caller
  // that must tell them apart compares the text itself, as DoDataExchange does.
  for (int i = 0; i < 3; ++i) {
    if (name.EqualsNoCase(kTypeNames[i])) return i;
  }
  return 3;
}

io::ReadError TraceCharacteristicsRangeParameters::DoDataExchange(io::CBlock& parent,
                                                                  bool reading) {
  io::CBlockPtr range(L"Range");
  if (reading) {
    parent >> range;
    // A range a damaged file moved away or lost keeps the range there was, said with the
    // message.
    if (!parent.Found()) {
      parent.ResetFound(true);
      PostSavedValueRepaired(L"Range", io::CBlock_value(AString(L"-")), GetTypeName(m_type));
      return io::kReadNotTaken;
    }
  }
  io::CReadError result;
  AString typeName = GetTypeName(m_type);
  io::ReadError r = DoDataExchangeSaved(*range, reading, L"Type", typeName);
  if (reading && r == io::kReadOK) {
    // A name of no range type (a damaged file) keeps the type, said with the message.
    const int type = TypeFromName(typeName);
    // A saved "Ful" gives 3 without being "Unknown", so m_type stays; a saved "Unknown" also gives
    // 3 but is taken.
    if (type == 3 && !typeName.EqualsNoCase(kTypeNames[3])) {
      PostSavedValueRepaired(L"Type", io::CBlock_value(typeName), GetTypeName(m_type));
      r = io::kReadNotTaken;
    } else {
      m_type = type;
    }
  }
  result += r;
  // A range end is a number's text: another text (a damaged file) keeps the end, said with the
  // message.
  for (auto [key, end] : {std::pair{L"Start", &m_start}, std::pair{L"End", &m_end}}) {
    // The exchange reads straight into the member, so the old text has to be copied first to be
    // put back after a bad one.
    const AString kept = *end;
    io::ReadError read = DoDataExchangeSaved(*range, reading, key, *end);
    double number = 0.0;
    if (reading && read == io::kReadOK && !ReadRangeValue(*end, number)) {
      PostSavedValueRepaired(key, io::CBlock_value(*end), kept);
      *end = kept;
      read = io::kReadNotTaken;
    }
    result += read;
  }
  if (!reading) parent << range;
  return result;
}

io::ReadError TraceCharacteristicsRangeParameters::ReadFromScriptArguments(
    const ScriptArgInfo& arg) {
  std::vector<AString> texts;
  if (!arg.GetData(texts) || (texts.size() != 1 && texts.size() != 2)) {
    KX_FAIL("A script range is one range type name or a start and an end");
    return io::kReadNotFound;
  }
  if (texts.size() == 2) {
    // Both texts are stored unparsed; it is left to Validate to refuse a pair that is no range.
    m_type = 1;
    m_start = texts[0];
    m_end = texts[1];
    return io::kReadOK;
  }
  const int type = TypeFromName(texts[0]);
  // A lone "Specified" gives 1 and is refused too, because it brings no ends.
  if (type != 0 && type != 2) {
    // A range nobody asked for is never taken: the command is refused instead.
    KX_FAIL("A script range of one text is \"Full\" or \"X Markers\"");
    return io::kReadNotFound;
  }
  m_type = type;
  return io::kReadOK;
}

void TraceCharacteristicsRangeParameters::AddToScriptArguments(
    std::vector<ScriptArgInfo>& args) const {
  // Types 1 and 3 both go out as start and end, so an "Unknown" range comes back from a script as
  // type 1.
  if (m_type == 0 || m_type == 2)
    args.emplace_back(std::vector<AString>{GetTypeName(m_type)});
  else
    args.emplace_back(std::vector<AString>{m_start, m_end});
}

bool TraceCharacteristicsRangeParameters::Validate(const TraceCharacteristicsMgr& mgr) const {
  IPlotOwner* owner = OwnerOf(mgr);
  double start = 0.0, end = 0.0;
  // The ends are checked whatever the type, so a "Full" range with an unreadable start fails as
  // well.
  if (!ReadRangeValue(m_start, start)) {
    PlotUtils::PostMessage(1, 45126, -1, {m_start}, owner);
    return false;
  }
  if (!ReadRangeValue(m_end, end)) {
    PlotUtils::PostMessage(1, 45126, -1, {m_end}, owner);
    return false;
  }
  // Equal ends pass: "2" to "2" is accepted, "5" to "2" is posted.
  if (end < start) {
    PlotUtils::PostMessage(1, 45127, -1, {m_start, m_end}, owner);
    return false;
  }
  if (m_type == 2) {
    const IPlotDisplayDataManager* displayMgr = mgr.GetDisplayDataManager();
    IXMarkerMgr::XMarkerList xMarkers;
    // Without a display manager the list stays empty, and the range is refused with a count of 0.
    if (displayMgr) displayMgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
    if (xMarkers.size() != 2) {
      PlotUtils::PostMessage(1, 45129, -1, {AString::Format(L"%zu", xMarkers.size())}, owner);
      return false;
    }
  }
  return true;
}
