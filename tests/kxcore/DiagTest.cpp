// VelDebug and the profiler record what they are given.
#include <gtest/gtest.h>

#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/diag/VelDebugLog.h"
#include "support/ProcessStateTest.h"

namespace {

using VelDebugCalls = ProcessStateTest;

// Entries keep the order of the calls and hold the finished text, with the arguments already put
// in, so the test can compare whole strings.
TEST_F(VelDebugCalls, RecordsChannelLevelAndFormattedText) {
  VelDebug(0, 0, L"Deleting earliest accumulated curve for trcID(%d), curveID(%d)", 7, 2);
  VelDebug(3, 1, L"%s: %g", L"Forcing", 0.5);
  const auto& e = diag::VelDebugLog::Entries();
  // Stops the test here if an entry is missing, because e[0] and e[1] below would then index past
  // the end.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].channel, 0);
  EXPECT_EQ(e[0].text, AString(L"Deleting earliest accumulated curve for trcID(7), curveID(2)"));
  EXPECT_EQ(e[1].channel, 3);
  EXPECT_EQ(e[1].level, 1);
  EXPECT_EQ(e[1].text, AString(L"Forcing: 0.5"));
  // The stored text is "Forcing: 0.5", so the plain lookup for "Forcing" misses; passing true as
  // the second argument lets a part of the text match.
  EXPECT_TRUE(diag::VelDebugLog::Has(L"Forcing", true));
  EXPECT_FALSE(diag::VelDebugLog::Has(L"Forcing"));
  diag::VelDebugLog::Reset();
  EXPECT_TRUE(diag::VelDebugLog::Entries().empty());
}

TEST_F(VelDebugCalls, KeepsOnlyTheLatestEntries) {
  // Five calls more than the log holds push out the texts "0" to "4", so "5" becomes the oldest
  // entry, while Total still counts the dropped ones.
  for (std::size_t i = 0; i < diag::VelDebugLog::kMaxEntries + 5; ++i)
    VelDebug(0, 0, L"%d", int(i));
  EXPECT_EQ(diag::VelDebugLog::Entries().size(), diag::VelDebugLog::kMaxEntries);
  EXPECT_EQ(diag::VelDebugLog::Total(), diag::VelDebugLog::kMaxEntries + 5);
  EXPECT_EQ(diag::VelDebugLog::Entries().front().text, AString(L"5"));
}

bool Normalize(bool early) {
  // The scope ends in the object's destructor, so both returns below close it without a call of
  // their own.
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::Normalize(PMF)");
  if (early) return false;
  return true;
}

using Profiler = ProcessStateTest;

TEST_F(Profiler, NamedScopesBeginAndEndOnEveryExit) {
  diag::MemoryTimeProfiler& rec = diag::MemoryTimeProfiler::Recorder();
  EXPECT_EQ(&IMemoryTimeProfiler::Instance(), &rec);
  Normalize(true);
  Normalize(false);
  IMemoryTimeProfiler::Instance().BeginScope(L"PlotDoc::SynchronizeCurveData");
  EXPECT_EQ(rec.OpenScopes(), 1u);
  IMemoryTimeProfiler::Instance().EndScope(L"PlotDoc::SynchronizeCurveData");
  IMemoryTimeProfiler::Instance().EndScope(L"Never::Begun");

  auto t = rec.GetTotals(L"EyeDiagramBinData::Normalize(PMF)");
  EXPECT_EQ(t.begun, 2u);
  EXPECT_EQ(t.ended, 2u);
  EXPECT_GE(t.nanoseconds, 0);
  EXPECT_EQ(rec.GetTotals(L"Never::Begun").unmatchedEnds, 1u);
  EXPECT_EQ(rec.OpenScopes(), 0u);
  // Two calls of Normalize give four events, the explicit begin and end two more, and the
  // unmatched end one: 7. Index 4 is therefore the explicit begin.
  ASSERT_EQ(rec.Events().size(), 7u);
  EXPECT_TRUE(rec.Events()[4].begin);
  EXPECT_EQ(rec.Events()[4].name, AString(L"PlotDoc::SynchronizeCurveData"));
  rec.Reset();
  EXPECT_TRUE(rec.Events().empty());
  EXPECT_EQ(rec.GetTotals(L"PlotDoc::SynchronizeCurveData").begun, 0u);
}

}  // namespace
