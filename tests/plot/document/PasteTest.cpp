// Copying traces from one plot and pasting them into another: the copy and paste blocks, the
// renumbering against the target (ids, marker names, delta markers), undo of the paste, a paste
// without a host command, and the trace-id map of a pasted report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "datamodel/NoteDataSource.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CMarkerDataSource.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotTracePasteContext.h"
#include "fakes/FakeTracePasteContext.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/names/IIDServer.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

// A host command whose DoIt runs the given work.
class PasteCommand : public VelmarCommand {
 public:
  explicit PasteCommand(std::function<void(VelmarCommand&)> work)
      : VelmarCommand(nullptr, nullptr, L"Report"), m_work(std::move(work)) {}
  bool DoIt() override {
    m_work(*this);
    return true;
  }
  AString GetScriptCommandName() const override { return L"Paste"; }

 private:
  std::function<void(VelmarCommand&)> m_work;
};

class PasteTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    m_source = std::make_unique<PlotDisplayDataManager>(nullptr, nullptr);
    m_target = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_target.get());
  }
  void TearDown() override {
    m_owner.GetCommandProcessor().Clear();
    m_owner.SetDisplayDataManager(nullptr);
    m_target.reset();
    m_source.reset();
    ProcessStateTest::TearDown();
  }

  // A marker named `name` on the curve (trace, 1) of the manager, listed and with a curve
  // attribute of its own.
  static long AddMarker(PlotDisplayDataManager& mgr, long trace, const wchar_t* name) {
    const long curveID = mgr.GetCurveDataSourceID(trace, 1);
    mgr.CreateAttributesForCurve(trace, 1);
    auto* marker = new CMarkerDataSource(mgr.GetIDServer().GetNewID(), &mgr);
    marker->SetName(name);
    marker->SetCurveID(curveID);
    mgr.AddDefaultDataSource(marker);
    return marker->GetID();
  }
  static long AddDelta(PlotDisplayDataManager& mgr, long first, long second) {
    auto* delta = new CDeltaMarkerDataSource(mgr.GetIDServer().GetNewID(), &mgr);
    delta->SetMarkerIDs(first, second);
    mgr.AddDefaultDataSource(delta);
    return delta->GetID();
  }
  static std::vector<AString> Names(const PlotDisplayDataManager& mgr) {
    std::vector<AString> names;
    for (const IPlotDataSource* s : mgr.GetSourceList()) names.push_back(s->GetName());
    return names;
  }
  static std::vector<long> ListedIDs(const PlotDisplayDataManager& mgr) {
    std::vector<long> ids;
    for (const IPlotDataSource* s : mgr.GetSourceList()) ids.push_back(s->GetID());
    return ids;
  }

  // The host's paste of the traces: the copy block read into a new manager, renumbered
  // against the target and pasted into it under a host command.
  bool PasteTraces(const std::vector<long>& traces, FakePlotTracePasteContext& ctx) {
    io::CBlock copy(L"Clip");
    m_source->CopyPlotAttributesOfTraces(copy, traces);
    PlotDisplayDataManager fresh(nullptr, nullptr);
    fresh.DoDataExchange(copy, 2, true);
    fresh.ReAssignIDsAndNames(*m_target, &ctx);
    fresh.UpdateReferredIDsAndNames(&ctx);
    io::CBlock paste(L"Clip");
    fresh.WritePlotAttributesForPaste(paste);
    return m_owner.ExecuteCommand(new PasteCommand(
        [&](VelmarCommand& cmd) { EXPECT_EQ(0, m_target->PastePlotAttributes(&cmd, paste)); }));
  }

  FakePlotOwner m_owner;
  std::unique_ptr<PlotDisplayDataManager> m_source;
  std::unique_ptr<PlotDisplayDataManager> m_target;
};

TEST_F(PasteTest, CopyBlockHoldsOnlyTheTracesSourcesAttributesAndMapEntries) {
  const long m1 = AddMarker(*m_source, 7, L"m1");
  const long m2 = AddMarker(*m_source, 7, L"m2");
  const long m3 = AddMarker(*m_source, 8, L"m3");
  const long d12 = AddDelta(*m_source, m1, m2);
  AddDelta(*m_source, m1, m3);
  io::CBlock parent(L"Clip");
  EXPECT_EQ(0, m_source->CopyPlotAttributesOfTraces(parent, {7}));

  const io::CBlock block = SubBlock(parent, L"PlotDisplayDataManager");
  const std::vector<std::wstring> keys = BlockKeys(block);
  ASSERT_EQ(3u, keys.size());
  EXPECT_EQ(L"SourceList", keys.front());
  EXPECT_EQ(L"SourceIDMap", keys.back());

  // Only trace 7's markers, and only the delta marker between two of them.
  PlotDisplayDataManager read(nullptr, nullptr);
  read.DoDataExchange(parent, 2, true);
  EXPECT_EQ((std::vector<long>{m1, m2, d12}), ListedIDs(read));
  EXPECT_EQ(1, read.GetTotalNumCurves());
  EXPECT_EQ(m_source->GetCurveDataSourceID(7, 1), read.GetCurveDataSourceID(7, 1));
  CurveRenderAttribute* curve = nullptr;
  EXPECT_TRUE(read.GetAttrManager()->GetExplicitDocAttrib(&curve, read.GetCurveDataSourceID(7, 1)));
  EXPECT_FALSE(
      read.GetAttrManager()->GetExplicitDocAttrib(&curve, m_source->GetCurveDataSourceID(8, 1)));
}

TEST_F(PasteTest, PasteSourceBlockHoldsEverySourceAttributeAndTheWholeMap) {
  AddMarker(*m_source, 7, L"m1");
  AddMarker(*m_source, 8, L"m3");
  io::CBlock parent(L"Clip");
  m_source->WritePlotAttributesForPaste(parent);
  const io::CBlock block = SubBlock(parent, L"PlotDisplayDataManager");
  const std::vector<std::wstring> keys = BlockKeys(block);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(L"SourceList", keys.front());
  EXPECT_EQ(L"SourceIDMap", keys.back());
  EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), L"DocAttributes"));

  ASSERT_TRUE(m_owner.ExecuteCommand(new PasteCommand(
      [&](VelmarCommand& cmd) { EXPECT_EQ(0, m_target->PastePlotAttributes(&cmd, parent)); })));
  EXPECT_EQ(ListedIDs(*m_source), ListedIDs(*m_target));
  EXPECT_EQ(2, m_target->GetTotalNumCurves());
}

TEST_F(PasteTest, MissingBlockAnswersNotFoundAndPastesNothing) {
  io::CBlock empty(L"Clip");
  ASSERT_TRUE(m_owner.ExecuteCommand(new PasteCommand(
      [&](VelmarCommand& cmd) { EXPECT_EQ(2, m_target->PastePlotAttributes(&cmd, empty)); })));
  EXPECT_TRUE(m_target->GetSourceList().empty());
}

TEST_F(PasteTest, PastedTracesAreRenumberedRenamedAndUndoneExactly) {
  const long own = AddMarker(*m_target, 3, L"m1");
  std::set<long> targetIDs = {own, m_target->GetCurveDataSourceID(3, 1)};
  const long m1 = AddMarker(*m_source, 7, L"m1");
  const long m2 = AddMarker(*m_source, 7, L"m2");
  AddDelta(*m_source, m1, m2);

  FakePlotTracePasteContext ctx;
  ctx.RecordTraceIDPair(7, 70);
  ASSERT_TRUE(PasteTraces({7}, ctx));

  const std::vector<long> listed = ListedIDs(*m_target);
  ASSERT_EQ(4u, listed.size());
  const long pastedCurve = m_target->GetCurveDataSourceID(70, 1);
  EXPECT_EQ(2, m_target->GetTotalNumCurves());
  for (long id : {listed[1], listed[2], listed[3], pastedCurve})
    EXPECT_EQ(0u, targetIDs.count(id)) << id;

  const std::vector<AString> names = Names(*m_target);
  EXPECT_EQ(AString(L"m1"), names[0]);
  EXPECT_NE(AString(L"m1"), names[1]);
  EXPECT_NE(names[2], names[1]);
  EXPECT_EQ(ctx.MapName(L"m1"), names[1]);
  EXPECT_EQ(AString(L"d(") + names[1] + L"," + names[2] + L")", names[3]);
  auto* pasted = dynamic_cast<const IMarkerDataSource*>(m_target->GetPlotDataSource(listed[1]));
  ASSERT_NE(nullptr, pasted);
  EXPECT_EQ(pastedCurve, pasted->GetCurveID());
  CurveRenderAttribute* curve = nullptr;
  EXPECT_TRUE(m_target->GetAttrManager()->GetExplicitDocAttrib(&curve, pastedCurve));

  // Undone, the plot keeps neither the pasted curve's map entry nor its settings: a curve fed
  // later to that trace is a new one. Redone, both come back.
  ASSERT_TRUE(m_owner.GetCommandProcessor().Undo());
  EXPECT_EQ(std::vector<long>{own}, ListedIDs(*m_target));
  EXPECT_EQ(1, m_target->GetTotalNumCurves());
  EXPECT_EQ(0, m_target->GetNumCurvesForTrace(70));
  EXPECT_FALSE(m_target->GetAttrManager()->GetExplicitDocAttrib(&curve, pastedCurve));
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_EQ(listed, ListedIDs(*m_target));
  EXPECT_EQ(2, m_target->GetTotalNumCurves());
  EXPECT_EQ(pastedCurve, m_target->GetCurveDataSourceID(70, 1));
  EXPECT_TRUE(m_target->GetAttrManager()->GetExplicitDocAttrib(&curve, pastedCurve));
}

TEST_F(PasteTest, PasteWithoutAHostCommandAddsAndLeaksNothing) {
  AddMarker(*m_source, 7, L"m1");
  io::CBlock parent(L"Clip");
  m_source->WritePlotAttributesForPaste(parent);
  m_target->PastePlotAttributes(nullptr, parent);
  EXPECT_TRUE(m_target->GetSourceList().empty());
  EXPECT_TRUE(
      diag::AssertSink::Has("pVelmarCmd && \"Pasted sources are added under a host command\""));
}

TEST_F(PasteTest, ReportPasteMapsTraceIdsAndKeepsValuesTheLaterKeyWinning) {
  const long a = m_source->GetCurveDataSourceID(7, 1);
  const long b = m_source->GetCurveDataSourceID(8, 1);
  const long c = m_source->GetCurveDataSourceID(8, 2);
  FakeTracePasteContext ctx;
  ctx.RecordTraceIDPair(7, 9);
  ctx.RecordTraceIDPair(8, 9);
  m_source->UpdateIDsForReportPaste(&ctx);
  EXPECT_EQ(2, m_source->GetTotalNumCurves());
  EXPECT_EQ(b, m_source->GetCurveDataSourceID(9, 1));
  EXPECT_EQ(c, m_source->GetCurveDataSourceID(9, 2));
  EXPECT_NE(a, m_source->GetCurveDataSourceID(9, 1));
  EXPECT_EQ(0, m_source->GetNumCurvesForTrace(7));
}

}  // namespace
