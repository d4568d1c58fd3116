// Trace characteristics under commands: naming, validation of scripted additions, the four
// commands' texts and script arguments, undo and redo with the documents' drawings, the change
// record, x-marker deletions, the saved block with its arguments, the drawing and the range
// utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "TraceCharPlotFixture.h"
#include "engine/PlotKinds.h"
#include "engine/TraceCharacteristicsDrawing.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/function/Function.h"
#include "kxcore/function/FunctionContext.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/IPropServer.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "tracechardata/AddTraceCharacteristicsCmd.h"
#include "tracechardata/DeleteTraceCharacteristicsCmd.h"
#include "tracechardata/TraceCharacteristicsComputationHelper.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

namespace {

// A property server that edits nothing: what the seam makes in these tests.
class TcNoPropServer : public IPropServer {
 public:
  // The answers report success without touching the editor or the changes, so a test can check who
  // holds the server without building any property rows.
  bool AddToTabs(IPropEditor&) override { return true; }
  void GetProps(PropList&, IDesignEditorInstance*, int) override {}
  bool ApplyPropChanges(PropChanges&, IVelmarCommand*, int) override { return true; }
  bool DoesPropExist(const AString&) override { return false; }
};

TEST_F(TraceCharPlotTest, UnnamedCharacteristicsAreNamedAfterTheirFunctionAndMadeUnique) {
  EXPECT_EQ(Add(L"Maximum", {}, {L"Full"}), 0);
  EXPECT_EQ(Add(L"Maximum", {}, {L"Full"}), 0);
  EXPECT_EQ(Add(L"RiseTime", {L"20", L"80"}, {L"0", L"1e-9"}), 0);
  // The first one takes the plain function name, and a taken name gets a suffix counting from _1.
  EXPECT_EQ(Names(), (TcTexts{L"Maximum", L"Maximum_1", L"RiseTime"}));

  // A replayed script names afresh: its characteristic name is not part of the arguments.
  std::vector<ScriptArgInfo> args;
  LastCommand()->GetScriptArguments(args);
  // The four arguments are the owner's script name, the function, its arguments and the range.
  ASSERT_EQ(args.size(), 4u);
  AString text;
  ASSERT_TRUE(args[0].GetData(text));
  EXPECT_EQ(text, m_owner.GetScriptName());
  ASSERT_TRUE(args[1].GetData(text));
  EXPECT_EQ(text, AString(L"RiseTime"));
  TcTexts values, range;
  ASSERT_TRUE(args[2].GetData(values));
  EXPECT_EQ(values, (TcTexts{L"20", L"80"}));
  ASSERT_TRUE(args[3].GetData(range));
  EXPECT_EQ(range, (TcTexts{L"0", L"1e-9"}));
  // Feeding the recorded arguments back in must succeed as they stand. The name is made afresh,
  // and as RiseTime is taken it becomes RiseTime_1.
  EXPECT_EQ(Add(L"RiseTime", values, range), 0);
  EXPECT_EQ(Names().back(), AString(L"RiseTime_1"));
}

TEST_F(TraceCharPlotTest, ScriptedAdditionsAreValidatedBeforeAnyCommandRuns) {
  // One x-marker is present, so the "X Markers" case below fails on a count of one rather than on
  // a plot without any.
  XMarker(1.0);
  struct Case {
    // The range must hold at least one text, since the failure messages print its first one.
    TcTexts args;
    TcTexts range;
    int result;
    std::vector<int> messages;
    const wchar_t* argument;  // of the last message
  };
  // A refusal answers 514. Reversed ends such as 2 to 1 are refused, but equal ends such as 3 to 3
  // pass, and "full" is accepted in any case. A malformed range, with a wrong word or three texts,
  // is refused without a user message.
  const Case cases[] = {
      {{}, {L"abc", L"2"}, 514, {45126}, L"abc"},
      {{}, {L"0", L"x"}, 514, {45126}, L"x"},
      {{}, {L"2", L"1"}, 514, {45127}, nullptr},
      {{}, {L"X Markers"}, 514, {45129}, nullptr},  // one x-marker
      {{}, {L"Specified"}, 514, {}, nullptr},       // a range nobody asked for
      {{}, {L"0", L"1", L"2"}, 514, {}, nullptr},
      {{L"1"}, {L"Full"}, 514, {45198}, nullptr},  // Maximum takes no argument
      {{}, {L"3", L"3"}, 0, {}, nullptr},
      {{}, {L"full"}, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    // Messages pile up across cases, so they are cleared to compare those of this case alone.
    GetRecordingMessageManager().Clear();
    const unsigned before = Chars().GetNumTraceCharacteristics();
    EXPECT_EQ(Add(L"Maximum", c.args, c.range), c.result) << c.range.front().ToUtf8();
    // A refused addition must leave the count as it was; an accepted one adds exactly one.
    EXPECT_EQ(Chars().GetNumTraceCharacteristics(), before + (c.result == 0 ? 1u : 0u));
    EXPECT_EQ(MessageIDs(), c.messages) << c.range.front().ToUtf8();
    if (c.argument) {
      EXPECT_EQ(MessageArg(), AString(c.argument));
    }
  }
  // This assertion comes from the "Specified" case, a single text that names no script range.
  EXPECT_TRUE(diag::AssertSink::Has("A script range of one text is \"Full\" or \"X Markers\""));

  // The same range validated directly: "Full" texts must be numbers too; two or three
  // x-markers decide "X Markers".
  EXPECT_FALSE(TraceCharacteristicsRangeParameters(0, L"a", L"1").Validate(Chars()));
  EXPECT_TRUE(TraceCharacteristicsRangeParameters(0, L"0", L"0").Validate(Chars()));
  XMarker(2.0);
  // Type 2 is valid with exactly two x-markers: one was too few above, and the third one added
  // below makes it invalid again. The start and end texts play no part in this.
  EXPECT_TRUE(TraceCharacteristicsRangeParameters(2, L"0", L"1").Validate(Chars()));
  XMarker(3.0);
  EXPECT_FALSE(TraceCharacteristicsRangeParameters(2, L"0", L"1").Validate(Chars()));
}

TEST(TraceCharRangeScriptTest, ScriptFormsReadBackAsTheirTypes) {
  struct Case {
    int type;
    TcTexts written;
    int readType;
  };
  // Types 0, 1 and 2 come back as themselves. Type 3 is written as its two numbers, just like type
  // 1, so reading cannot tell them apart and gives 1.
  const Case cases[] = {
      {0, {L"Full"}, 0}, {1, {L"0.5", L"2"}, 1}, {2, {L"X Markers"}, 2}, {3, {L"0.5", L"2"}, 1}};
  for (const Case& c : cases) {
    std::vector<ScriptArgInfo> args;
    TraceCharacteristicsRangeParameters(c.type, L"0.5", L"2").AddToScriptArguments(args);
    ASSERT_EQ(args.size(), 1u);
    TcTexts texts;
    ASSERT_TRUE(args[0].GetData(texts));
    EXPECT_EQ(texts, c.written);
    // Starting from type 1 with other ends means that types 0 and 2 must really be read to pass.
    TraceCharacteristicsRangeParameters back(1, L"0", L"1");
    EXPECT_EQ(back.ReadFromScriptArguments(args[0]), 0);
    EXPECT_EQ(back.GetType(), c.readType) << c.type;
  }
  TraceCharacteristicsRangeParameters range;
  EXPECT_EQ(range.ReadFromScriptArguments(ScriptArgInfo(TcTexts{L"x markers"})), 0);
  EXPECT_EQ(range.GetType(), 2);
  // The 2 returned here is the refusal, unrelated to range type 2. The type checked next is the
  // one left by the successful read of "x markers", because a refused read must not change the
  // range.
  EXPECT_EQ(range.ReadFromScriptArguments(ScriptArgInfo(TcTexts{L"Specified"})), 2);
  EXPECT_EQ(range.GetType(), 2);
  EXPECT_EQ(range.ReadFromScriptArguments(ScriptArgInfo(TcTexts{L"1", L"2", L"3"})), 2);
  EXPECT_EQ(range.GetType(), 2);
}

TEST_F(TraceCharPlotTest, AdditionUndoesWithItsDrawingAndRedoesTheSameObject) {
  ASSERT_EQ(Add(L"Average", {}, {L"Full"}), 0);
  std::vector<long> ids;
  Chars().GetAllIDs(ids);
  ASSERT_EQ(ids.size(), 1u);
  const long id = ids[0];
  // Kept for comparing addresses after the redo.
  const TraceCharacteristicsDataSource* source = Chars().GetDataSource(id);
  ASSERT_EQ(DrawingsOf(id).size(), 1u);
  EXPECT_EQ(DrawingsOf(id).front()->GetName(), AString(L"Average"));

  // The lookup takes a command that is not const, hence the cast. The record is asked per
  // document, so the owner's id is passed to get the additions made there.
  const CPlotVelmarCommandInfo* record =
      GetPlotVelmarCommandInfo(const_cast<IVelmarCommand*>(LastCommand()), &m_owner);
  ASSERT_NE(record, nullptr);
  std::vector<long> added;
  EXPECT_EQ(record->GetAddedTraceCharacteristics(added, m_owner.GetID()), 1);
  EXPECT_EQ(added, ids);
  EXPECT_EQ(LastCommand()->GetUndoString(), AString(L"Add Trace Characteristics"));

  ASSERT_TRUE(m_owner.Undo());
  // One undo takes away both the characteristic and its drawing.
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);
  EXPECT_TRUE(DrawingsOf(id).empty());
  ASSERT_TRUE(m_owner.Redo());
  // Redo puts back the very object that undo removed, under its old id, instead of building a new
  // one from the parameters. Others may therefore go on finding it by that id.
  EXPECT_EQ(Chars().GetDataSource(id), source);
  EXPECT_EQ(DrawingsOf(id).size(), 1u);
}

TEST_F(TraceCharPlotTest, DeletionsByNameIgnoreCaseSkipUnknownNamesAndScriptTheOldNames) {
  for (const wchar_t* name : {L"a", L"B", L"c"}) {
    // The commands are built directly because Add names a characteristic after its function, and
    // this test needs names in mixed case.
    TraceCharacteristicsParameters params(name, L"Maximum", PropList(1), {});
    m_owner.ExecuteCommand(
        new AddTraceCharacteristicsCmd(Chars().MakeCommandContext(), params, &Chars()));
  }
  AString error;
  // The unknown name "zz" does not make the call fail; the two names that match are still deleted.
  EXPECT_EQ(m_mgr->DeleteTraceCharacteristics(error, ScriptArgInfo(TcTexts{L"A", L"b", L"zz"})), 0);
  EXPECT_EQ(Names(), TcTexts{L"c"});
  EXPECT_EQ(LastCommand()->GetUndoString(), AString(L"Delete Trace Characteristics"));
  EXPECT_EQ(LastCommand()->GetCommandName(), AString(L"DeleteTraceCharacteristics"));
  std::vector<ScriptArgInfo> args;
  LastCommand()->GetScriptArguments(args);
  ASSERT_EQ(args.size(), 2u);
  TcTexts names;
  ASSERT_TRUE(args[1].GetData(names));
  // The script gets the names as the characteristics held them, a and B, not the spelling of the
  // request, A and b.
  EXPECT_EQ(names, (TcTexts{L"a", L"B"}));
  ASSERT_TRUE(m_owner.Undo());
  // The restored ones return to their old places ahead of c, not to the end of the list.
  EXPECT_EQ(Names(), (TcTexts{L"a", L"B", L"c"}));

  // Not a list of texts: refused before running.
  EXPECT_EQ(m_mgr->DeleteTraceCharacteristics(error, ScriptArgInfo(2.5)), 514);
  // A number instead of a list is answered with 514, and the three characteristics stay.
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(TraceCharPlotTest, ClearingDeletesAllAndSucceedsOnAPlotWithout) {
  AString error;
  // With nothing to delete a command still runs, so the undo string and the undo step below exist
  // here as well.
  EXPECT_EQ(m_mgr->ClearAllTraceCharacteristics(error), 0);
  EXPECT_EQ(LastCommand()->GetUndoString(), AString(L"Clear All Trace Characteristics"));
  EXPECT_EQ(LastCommand()->GetCommandName(), AString(L"ClearAllTraceCharacteristics"));
  EXPECT_TRUE(m_owner.Undo());

  Add(L"Maximum", {}, {L"Full"});
  Add(L"Minimum", {}, {L"Full"});
  EXPECT_EQ(m_mgr->ClearAllTraceCharacteristics(error), 0);
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);
  // Both were cleared by one command, so a single undo brings them back in their old order.
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(Names(), (TcTexts{L"Maximum", L"Minimum"}));
}

TEST_F(TraceCharPlotTest, EyeMeasurementsAreAddedToEyeDiagramsOnlyInOneCommand) {
  AString error;
  // The fixture's first plot is no eye diagram: the call answers 531, records an assertion and
  // adds nothing.
  EXPECT_EQ(m_mgr->AddAllEyeMeasurements(error), 531);
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("Eye measurements are added to an eye diagram"));

  // The plot has to be taken down before another kind can be made; kind 5 is the eye diagram.
  Drop();
  Make(5);
  EXPECT_EQ(m_mgr->AddAllEyeMeasurements(error), 0);
  std::vector<AString> catalogue;
  m_owner.OwnFunctionCatalogue().GetFunctionNames(catalogue, L"Eye Measurements", 0, 0);
  ASSERT_EQ(catalogue.size(), 13u);
  // The names equal the catalogue's, in the same order, so no suffix was needed and none of the 13
  // was left out.
  EXPECT_EQ(Names(), catalogue);
  EXPECT_EQ(LastCommand()->GetUndoString(), AString(L"Add All Eye Measurements"));
  EXPECT_EQ(LastCommand()->GetCommandName(), AString(L"AddAllEyeMeasurements"));
  // One undo removes the 13 together, which shows that they were added by one command.
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);

  // Eye measurements take no range. Both the category and the function name are matched without
  // regard to case.
  EXPECT_FALSE(TraceCharacteristicsUtils::IsRangeApplicable(L"eye measurements", Chars()));
  EXPECT_TRUE(TraceCharacteristicsUtils::IsRangeApplicable(L"Math", Chars()));
  EXPECT_TRUE(TraceCharacteristicsUtils::IsEyeMeasurementFunction(L"eyeheight", Chars()));
  EXPECT_FALSE(TraceCharacteristicsUtils::IsEyeMeasurementFunction(L"Maximum", Chars()));
}

TEST_F(TraceCharPlotTest, DeletingAnXMarkerTurnsXMarkerRangesIntoFullInTheSameCommand) {
  // Two x-markers are needed before the "X Markers" additions below are accepted.
  const long first = XMarker(1.0);
  XMarker(2.0);
  Add(L"Maximum", {}, {L"X Markers"});
  Add(L"Minimum", {}, {L"Full"});
  Add(L"Average", {}, {L"x markers"});
  GetRecordingMessageManager().Clear();
  // The count has to grow by exactly one. Were the range changes a command of their own, undoing
  // once would bring back the marker but leave the ranges as Full.
  const std::size_t before = m_owner.GetCommandProcessor().GetUndoCount();
  m_mgr->DeleteDataSources({first});
  EXPECT_EQ(m_owner.GetCommandProcessor().GetUndoCount(), before + 1);
  EXPECT_EQ(MessageIDs(), std::vector<int>{45130});
  EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetSeverity(), 0);
  // The message names the characteristics whose range was changed. Minimum already had the full
  // range and is not mentioned.
  EXPECT_EQ(MessageArg(), AString(L"Maximum, Average"));
  // The types are read anew from the data sources at each call, so the same lambda serves before
  // and after the undo.
  auto types = [&] {
    std::vector<int> out;
    std::vector<long> ids;
    Chars().GetAllIDs(ids);
    for (long id : ids) {
      TraceCharacteristicsParameters params;
      Chars().GetDataSource(id)->GetParameters(params);
      TraceCharacteristicsRangeParameters range;
      params.GetRangeParameters(range);
      out.push_back(range.GetType());
    }
    return out;
  };
  EXPECT_EQ(types(), (std::vector<int>{0, 0, 0}));
  ASSERT_TRUE(m_owner.Undo());
  // The undo restores the former types, 2 for "X Markers" and 0 for Full, along with the marker
  // itself.
  EXPECT_EQ(types(), (std::vector<int>{2, 0, 2}));
  EXPECT_NE(m_mgr->GetPlotDataSource(first), nullptr);
}

TEST_F(TraceCharPlotTest, TheBlockKeepsArgumentsAndReadingLinksNothing) {
  Add(L"RiseTime", {L"15", L"85"}, {L"1", L"2"});
  Add(L"XAtValue", {L"0.25", L"2"}, {L"Full"});
  io::CBlock saved(L"Plot");
  Chars().DoDataExchange(saved, false);

  // The second manager has neither of its two partners, so whatever is read must come out of the
  // block alone.
  PlotDisplayDataManager other(nullptr, nullptr);
  TraceCharacteristicsMgr back(&other);
  EXPECT_EQ(back.DoDataExchange(saved, true), 0);
  io::CBlock again(L"Plot");
  back.DoDataExchange(again, false);
  // Writing what was read must give an equal block; a value lost or altered on the way in would
  // show up here.
  EXPECT_EQ(again, saved);
  std::vector<long> ids;
  back.GetAllIDs(ids);
  ASSERT_EQ(ids.size(), 2u);
  TraceCharacteristicsParameters params;
  back.GetDataSource(ids[0])->GetParameters(params);
  PropList args;
  params.GetFunctionArgs(args);
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0].PropertyName(), AString(L"Lower Percent"));
  EXPECT_EQ(args[1].GetValueText(), AString(L"85"));
  back.GetDataSource(ids[1])->GetParameters(params);
  // The list still holds the two arguments of RiseTime. A size of 2 afterwards shows that it is
  // replaced, not extended.
  params.GetFunctionArgs(args);
  ASSERT_EQ(args.size(), 2u);
  // The value argument comes back as a number property, not as text. The cast in the next line
  // relies on this check.
  ASSERT_NE(dynamic_cast<const ValueProp*>(&args[0]), nullptr);
  EXPECT_DOUBLE_EQ(static_cast<const ValueProp&>(args[0]).GetValue().GetValue(), 0.25);
  EXPECT_EQ(args[1].GetValueText(), AString(L"2"));
}

TEST_F(TraceCharPlotTest, AReadCharacteristicWithoutIdTakesANewOneAndReadIdsAreNeverHandedOut) {
  io::CBlock parent(L"PlotDisplayDataManager");
  io::CBlockPtr mgrBlock(L"TraceCharacteristicsMgr");
  // The one without an id is written first, so a new id cannot be picked until the later 5000 has
  // been read too.
  for (long id : {id::invalidID, 5000L}) {
    // As a real save holds them: each named and measuring with a library function.
    TraceCharacteristicsDataSource source(
        id,
        TraceCharacteristicsParameters(id == 5000L ? L"max" : L"max_1", L"Maximum", PropList(1),
                                       {}),
        nullptr);
    io::CBlockPtr item(source.GetItemName());
    source.DoDataExchange(*item, false);
    *mgrBlock << item;
  }
  parent << mgrBlock;
  // An empty manager is written to get a complete surrounding block, into which the prepared
  // characteristics are then put.
  PlotDisplayDataManager reader(nullptr, nullptr);
  io::CBlock whole(L"Doc");
  reader.DoDataExchange(whole, false);
  io::CBlockPtr data(reader.GetItemName());
  whole >> data;
  // The saved characteristics replace the (empty) ones of the written manager.
  io::CBlock patched(L"Doc");
  io::CBlockPtr withChars(reader.GetItemName());
  // The entries are copied except for the written characteristics block, which would otherwise
  // stand beside the prepared one under the same name. They are cloned because the originals
  // belong to the other block. IsBlock has to come before the cast, as entries need not be blocks.
  for (const auto& entry : *data) {
    if (entry->IsBlock() &&
        static_cast<const io::CBlock&>(*entry).GetName() == AString(L"TraceCharacteristicsMgr"))
      continue;
    withChars->Add(entry->Clone());
  }
  *withChars << mgrBlock;
  patched << withChars;
  PlotDisplayDataManager loaded(nullptr, nullptr);
  loaded.DoDataExchange(patched, true);
  std::vector<long> ids;
  loaded.GetTraceCharacteristicsMgr()->GetAllIDs(ids);
  // The one without an id is kept under a new id, above every id read.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], 5000);
  EXPECT_GT(ids[1], 5000);
  // A missing id is an accepted input here, not an assertion.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // The id server has moved past the ids read and the one given out while reading, so the next
  // object cannot collide with them.
  EXPECT_GT(loaded.GetIDServer().GetNewID(), ids[1]);
}

TEST_F(TraceCharPlotTest, TheDrawingDrawsNothingOffersItsServerAndDeletesThroughACommand) {
  // The maker is set on the class before the characteristics are added. It captures nothing, so it
  // may outlive this test body.
  TraceCharacteristicsMgr::SetPropServerMaker(
      [](long, TraceCharacteristicsMgr&) -> std::unique_ptr<IPropServer> {
        return std::make_unique<TcNoPropServer>();
      });
  Add(L"Maximum", {}, {L"Full"});
  Add(L"Minimum", {}, {L"Full"});
  std::vector<long> ids;
  Chars().GetAllIDs(ids);
  auto* drawing = const_cast<IPlotDrawing*>(DrawingsOf(ids[0]).front());
  EXPECT_TRUE(drawing->CanDelete());
  // The cast picks one Draw overload for the null context. Nothing is painted, so a null device
  // and context do no harm and the answer is still true.
  EXPECT_TRUE(drawing->Draw(nullptr, static_cast<IPlotRefreshContext*>(nullptr), true));
  // The drawing answers a category but also records an assertion, since it is not meant to be
  // asked for one.
  EXPECT_EQ(drawing->GetDrawingCategory(), kMarkersCategory);
  EXPECT_TRUE(diag::AssertSink::Has("A trace characteristic's drawing is not grouped by category"));
  IPlotDrawing::PropServerTabs tabs;
  EXPECT_EQ(drawing->ForwardToPropertyServer(tabs), 1);
  ASSERT_EQ(tabs[0].second.size(), 1u);
  EXPECT_EQ(tabs[0].second[0].m_tabType, 45113);
  // The tab carries the same server object that the manager gives out for this id.
  EXPECT_EQ(tabs[0].first, Chars().GetPropServer(ids[0]));
  // A server is found by owner name, colon and characteristic name, with case ignored in both
  // parts. A name that no characteristic has gives null.
  m_owner.m_ownerName = L"Plot7";
  EXPECT_EQ(m_mgr->GetPlotIPropServer(L"plot7:MINIMUM"), Chars().GetPropServer(ids[1]));
  EXPECT_EQ(m_mgr->GetPlotIPropServer(L"Plot7:Average"), nullptr);

  const std::size_t before = m_owner.GetCommandProcessor().GetUndoCount();
  m_mgr->DeleteDataSources({ids[0], ids[1]});
  // Deleting two through the plot's data manager is one undo step, made by the ordinary delete
  // command.
  EXPECT_EQ(m_owner.GetCommandProcessor().GetUndoCount(), before + 1);
  EXPECT_NE(dynamic_cast<const DeleteTraceCharacteristicsCmd*>(LastCommand()), nullptr);
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);
  EXPECT_EQ(Chars().GetPropServer(ids[0]), nullptr);
}

TEST_F(TraceCharPlotTest, RangeRowsFollowTheXMarkersAndRefuseNonNumbers) {
  // The menu is built anew at each call, because its choices depend on the x-markers present at
  // that moment.
  auto choices = [&] {
    PropList list;
    TraceCharacteristicsUtils::AddRangeMenuProp(list, {}, Chars());
    return static_cast<const MenuProp&>(list[0]).GetChoices().size();
  };
  XMarker(1.0);
  EXPECT_EQ(choices(), 2u);
  XMarker(2.0);
  // The third choice is offered with exactly two x-markers and goes away again with the third.
  EXPECT_EQ(choices(), 3u);
  XMarker(3.0);
  EXPECT_EQ(choices(), 2u);

  PropList full;
  // Without the last flag the default range shows its menu row alone; with it the rows for start
  // and end are added, three in all.
  TraceCharacteristicsUtils::AddRangeProps(full, {}, Chars(), false);
  EXPECT_EQ(full.size(), 1u);
  PropList all;
  TraceCharacteristicsUtils::AddRangeProps(all, {}, Chars(), true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].PropertyName(), AString(L"Start of Range"));

  TraceCharacteristicsRangeParameters range(1, L"0", L"1");
  bool changed = false;
  Property bad(kTextPropKind, L"Start of Range", L"nan?", MakePropFlags(256));
  // A refused text must leave the range and the changed flag as they were; the user gets the same
  // message as for a scripted addition.
  EXPECT_FALSE(TraceCharacteristicsUtils::ApplyRangeValueProp(range, changed, bad, Chars()));
  EXPECT_FALSE(changed);
  EXPECT_EQ(range.GetStart(), AString(L"0"));
  EXPECT_EQ(MessageIDs().back(), 45126);
  EXPECT_EQ(MessageArg(), AString(L"nan?"));

  // The rows are edited as a user would do it and applied together: the menu text sets type 1, and
  // the last row sets the end to 7.
  all[0].SetValueText(L"Specified");
  all[2].SetValueText(L"7");
  EXPECT_TRUE(TraceCharacteristicsUtils::ApplyRangeProps(range, all, Chars()));
  EXPECT_EQ(range.GetType(), 1);
  EXPECT_EQ(range.GetEnd(), AString(L"7"));
}

// --- Values of characteristics on a curve

TEST(TraceCharCurveDataTest, OneFiniteValueOrTwoValuesAreData) {
  const double nan = std::nan("");
  EXPECT_FALSE(TraceCharacteristicsDataMgr::HasData({}));
  EXPECT_FALSE(TraceCharacteristicsDataMgr::HasData({nan}));
  EXPECT_TRUE(TraceCharacteristicsDataMgr::HasData({1.0}));
  // From two values on, the number of values decides, so even two that are not finite count as
  // data.
  EXPECT_TRUE(TraceCharacteristicsDataMgr::HasData({nan, nan}));
}

TEST(TraceCharCurveDataTest, CuttingKeepsBothEndsAndNeverReadsPastTheShorterList) {
  // Seven x values meet five y values. The range 2 to 5 would keep four points, but the x value 5
  // has no y partner, so three remain and the unequal lengths are asserted.
  std::vector<double> x{0, 1, 2, 3, 4, 5, 6}, y{10, 11, 12, 13, 14}, outX, outY;
  TraceCharacteristicsDataMgr::CutToRange(x, y, 2, 5, outX, outY);
  EXPECT_EQ(outX, (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(outY, (std::vector<double>{12, 13, 14}));
  EXPECT_TRUE(diag::AssertSink::Has("inXComp.size() == inYComp.size()"));
}

TEST_F(TraceCharPlotTest, ValuesAreComputedOverEachRangeAndMissingWhereNoneFits) {
  // Computed values are cached per curve and characteristic, so this id goes into the computation
  // and the lookups below.
  const long curve = m_mgr->GetCurveDataSourceID(7, 1);
  // With y equal to x on 0 to 9, an expected result can be read straight off the range.
  std::vector<double> x, y;
  for (int i = 0; i < 10; ++i) {
    x.push_back(i);
    y.push_back(i);
  }
  Add(L"Maximum", {}, {L"Full"});
  Add(L"Maximum", {}, {L"2", L"5"});
  Add(L"Minimum", {}, {L"2", L"5"});
  Add(L"XAtValue", {L"3.5", L"1"}, {L"Full"});
  // Built directly, so that the argument can be a text that is no number.
  TraceCharacteristicsParameters abc(L"abc", L"XAtValue", PropList(1), {});
  PropList args(1);
  args.AddTextProp(L"Value", L"abc", MakePropFlags(256));
  args.AddTextProp(L"Occurrence", L"1", MakePropFlags(256));
  abc.SetFunctionArgs(args);
  m_owner.ExecuteCommand(
      new AddTraceCharacteristicsCmd(Chars().MakeCommandContext(), abc, &Chars()));
  const long xMarker = XMarker(5.0);
  Add(L"Minimum", {}, {L"X Markers"});  // refused: one x-marker
  // This puts the "X Markers" range on the plot although one x-marker does not satisfy it, a state
  // that Add refuses.
  TraceCharacteristicsParameters between(L"between", L"Minimum", PropList(1),
                                         TraceCharacteristicsRangeParameters(2, L"0", L"1"));
  m_owner.ExecuteCommand(
      new AddTraceCharacteristicsCmd(Chars().MakeCommandContext(), between, &Chars()));

  std::vector<long> ids;
  Chars().GetAllIDs(ids);
  // Four from Add, then "abc" and "between"; the refused Minimum is not among them. The indexes
  // used below follow this order.
  ASSERT_EQ(ids.size(), 6u);
  TraceCharacteristicsDataMgr& values = Chars().GetDataMgrForEdit();
  values.ComputeRealCurve(x, y, curve, ids);
  // The lambda gives -1 when nothing is cached, which none of the expected values equals.
  auto valueOf = [&](std::size_t i) {
    double value = -1.0;
    return values.GetCachedValue(value, ids[i], curve) ? value : -1.0;
  };
  EXPECT_EQ(valueOf(0), 9.0);
  EXPECT_EQ(valueOf(1), 5.0);  // both ends of 2 to 5 are kept
  EXPECT_EQ(valueOf(2), 2.0);
  // The value 3.5 lies between two samples, so the result must be interpolated.
  EXPECT_DOUBLE_EQ(valueOf(3), 3.5);
  EXPECT_TRUE(values.IsValueMissing(curve, ids[4]));  // "abc" is no number: nothing computed
  EXPECT_TRUE(values.IsValueMissing(curve, ids[5]));  // one x-marker: no range, no value

  XMarker(2.0);
  // Computing again for this one id is enough once the second x-marker exists. The markers were
  // added from high to low, so the range has to order them.
  values.ComputeRealCurve(x, y, curve, {ids[5]});
  EXPECT_EQ(valueOf(5), 2.0);  // x-markers at 5 and 2: 2 to 5
  EXPECT_NE(m_mgr->GetPlotDataSource(xMarker), nullptr);

  TraceCharacteristicsDataMgr copy(&Chars());
  // The copy answers from the values handed over, without computing the curve itself.
  values.CopyValuesTo(copy);
  double copied = 0.0;
  EXPECT_TRUE(copy.GetCachedValue(copied, ids[0], curve));
  EXPECT_EQ(copied, 9.0);
}

TEST_F(TraceCharPlotTest, TheHelperHandsOutOnlyWhatTheCurveAndDefinitionHave) {
  Add(L"XAtValue", {L"1", L"2"}, {L"Full"});
  std::vector<long> ids;
  Chars().GetAllIDs(ids);
  const long curve = m_mgr->GetCurveDataSourceID(7, 1);
  const std::vector<double> x{0, 1};
  const std::vector<std::complex<double>> complexY{{1, 0}, {0, 1}};
  // The curve has complex y values and no real ones, hence the null. The checks below depend on
  // that.
  TraceCharacteristicsComputationHelper helper(&Chars().GetDataMgrForEdit(), curve, ids[0], &x,
                                               nullptr, &complexY);
  // Arguments count from 1, so 2 is the second one, the occurrence. Both 0 and 3 lie outside,
  // answer 0.0 and record an assertion.
  EXPECT_EQ(helper.GetArgumentValue(2), 2.0);
  EXPECT_EQ(helper.GetArgumentValue(0), 0.0);
  EXPECT_EQ(helper.GetArgumentValue(3), 0.0);
  EXPECT_TRUE(diag::AssertSink::Has("A function asks for an argument the definition has"));
  FunctionContext errors;
  // Asking for real values that the curve lacks gives an empty list and puts the error into the
  // context passed in.
  EXPECT_TRUE(helper.GetRealYValues(0, errors).empty());
  EXPECT_EQ(errors.GetErrors(), std::vector<int>{24512});
  ASSERT_NE(helper.FindFunction(), nullptr);
  // The overload follows the kind of y values the curve has, so the complex one is found here.
  EXPECT_TRUE(helper.FindFunction()->IsComplexOverload());

  // The owner is asked for a trace's outermost function once.
  EXPECT_EQ(helper.GetOutermostFunctionAppliedToYValues(), 0);
  EXPECT_EQ(helper.GetOutermostFunctionAppliedToYValues(), 0);
  // The answer was 0, so the helper must remember that it has asked; testing the stored answer for
  // zero would ask again.
  EXPECT_EQ(m_owner.m_outermostFunctionQueries, 1);
}

}  // namespace
