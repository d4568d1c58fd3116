// The plot's change record on host commands, and finding it (and the host's report-definition
// record) on a command.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestMarkerSources.h"
#include "datamodel/NoteDataSource.h"
#include "fakes/FakePlotOwner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/PlotCommandInfoLookup.h"
#include "support/ProcessStateTest.h"

namespace {

using Ids = std::vector<long>;
using PlotCommandInfoTest = ProcessStateTest;

// Pins how a command's change record gathers ids by owner and kind, and how that record is found
// on a command. The Record calls take a source or a bare id, and the Get and Has calls answer from
// the resulting lists, with change flags kept as bit sets beside them. Getters for created and
// deleted markers add to the caller's vector, while the edited and GetAll ones replace it, so the
// tests clear or seed ids to suit. The lookup tests then fetch a record by key, through an owner
// or from the command, and want null when its class doesn't fit.
constexpr long kOwner = 1;
constexpr long kOtherOwner = 2;

TEST_F(PlotCommandInfoTest, EachListHoldsAPairOnceInFirstRecordedOrder) {
  using Info = CPlotVelmarCommandInfo;
  // One list of the record: record enters an id by the calls that lead to that list, and read
  // returns the list for kOwner.
  struct Case {
    const char* what;
    std::function<void(Info&, long id)> record;
    std::function<Ids(const Info&)> read;
  };
  const Case cases[] = {
      {"created marker",
       [](Info& i, long id) {
         // The source is gone as soon as this lambda returns, so the record has to take its id now
         // and can't go back to the pointer later.
         TestMarkerSource m(id);
         i.RecordCreatedDataSource(&m, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetCreatedMarkers(ids, kOwner);
         return ids;
       }},
      {"edited marker",
       [](Info& i, long id) {
         TestMarkerSource m(id);
         i.RecordEditedDataSource(&m, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetEditedMarkers(ids, kOwner);
         return ids;
       }},
      {"deleted marker",
       [](Info& i, long id) {
         TestMarkerSource m(id);
         i.RecordDeletedDataSource(&m, kOwner);
         // The same id arrives twice, once through the source and once bare, and must still be
         // listed once.
         i.RecordDeletedMarker(id, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetDeletedMarkers(ids, kOwner);
         return ids;
       }},
      {"created delta marker",
       [](Info& i, long id) {
         // The 1 and 2 must not turn up in the list, which holds the delta marker's own id only.
         TestDeltaMarkerSource d(id, 1, 2);
         i.RecordCreatedDataSource(&d, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetCreatedDeltaMarkers(ids, kOwner);
         return ids;
       }},
      {"edited delta marker",
       [](Info& i, long id) {
         TestDeltaMarkerSource d(id, 1, 2);
         i.RecordEditedDataSource(&d, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetEditedDeltaMarkers(ids, kOwner);
         return ids;
       }},
      {"deleted delta marker",
       [](Info& i, long id) {
         TestDeltaMarkerSource d(id, 1, 2);
         i.RecordDeletedDataSource(&d, kOwner);
         i.RecordDeletedDeltaMarker(id, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetDeletedDeltaMarkers(ids, kOwner);
         return ids;
       }},
      {"edited source",
       [](Info& i, long id) {
         NoteDataSource note(id);
         i.RecordEditedDataSource(&note, kOwner);
         i.RecordEditedSource(id, kOwner);
         // The flag comes first here but last in the axis calls. All the arguments are whole
         // numbers, so the compiler won't notice a swapped pair.
         i.RecordEditedDataSourceWithFlag(0, id, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetAllEditedSources(ids, kOwner);
         return ids;
       }},
      {"deleted source",
       [](Info& i, long id) {
         NoteDataSource note(id);
         i.RecordDeletedDataSource(&note, kOwner);
       },
       [](const Info& i) {
         Ids ids;
         i.GetAllDeletedSources(ids, kOwner);
         return ids;
       }},
      {"edited axis",
       [](Info& i, long id) {
         i.RecordEditedAxis(id, kOwner);
         i.RecordEditedAxisWithFlag(id, kOwner, 1);
         // An empty flag set still records the axis.
         i.RecordEditedAxisWithFlags(id, kOwner, {});
       },
       [](const Info& i) {
         Ids ids;
         i.GetEditedAxes(ids, kOwner);
         return ids;
       }},
      {"added trace characteristics",
       [](Info& i, long id) { i.RecordAddedTraceCharacteristics(id, kOwner); },
       [](const Info& i) {
         Ids ids;
         i.GetAddedTraceCharacteristics(ids, kOwner);
         return ids;
       }},
      {"edited trace characteristics",
       [](Info& i, long id) { i.RecordEditedTraceCharacteristics(id, kOwner); },
       [](const Info& i) {
         Ids ids;
         i.GetEditedTraceCharacteristics(ids, kOwner);
         return ids;
       }},
      {"deleted trace characteristics",
       [](Info& i, long id) { i.RecordDeletedTraceCharacteristics(id, kOwner); },
       [](const Info& i) {
         Ids ids;
         i.GetDeletedTraceCharacteristics(ids, kOwner);
         return ids;
       }},
  };
  for (const Case& c : cases) {
    CPlotVelmarCommandInfo info;
    // From 7, 3, 7, 5, 3 the list must be 7, 3, 5: a repeat is skipped, the first place is kept
    // and nothing is sorted.
    for (long id : {7L, 3L, 7L, 5L, 3L}) c.record(info, id);
    EXPECT_EQ(c.read(info), (Ids{7, 3, 5})) << c.what;
  }
}

TEST_F(PlotCommandInfoTest, SourcesAreFiledByKind) {
  CPlotVelmarCommandInfo info;
  TestMarkerSource marker(10);
  TestDeltaMarkerSource delta(11, 10, 12);
  NoteDataSource note(13);
  for (const IPlotDataSource* s : std::vector<const IPlotDataSource*>{&marker, &delta, &note}) {
    // Created and edited lists are separate, so the same source can stand in both, and below in
    // the deleted ones too.
    info.RecordCreatedDataSource(s, kOwner);
    info.RecordEditedDataSource(s, kOwner);
  }
  // Deleted in reverse, so the listing shows its own kind order.
  for (const IPlotDataSource* s : std::vector<const IPlotDataSource*>{&note, &delta, &marker})
    info.RecordDeletedDataSource(s, kOwner);

  Ids ids;
  EXPECT_EQ(info.GetCreatedMarkers(ids, kOwner), 1);
  EXPECT_EQ(ids, Ids{10});
  // The created getters add to the vector, so the 10 would otherwise still stand before the 11.
  ids.clear();
  EXPECT_EQ(info.GetCreatedDeltaMarkers(ids, kOwner), 1);
  EXPECT_EQ(ids, Ids{11});
  // A created note is in no marker list.
  ids.clear();
  EXPECT_EQ(info.GetCreatedXMarkers(ids, kOwner), 0);

  // Edited markers are edited markers only: no axis, grid or plain edited source.
  EXPECT_TRUE(info.HasEditedMarker(10, kOwner));
  // The kind-specific questions don't overlap: delta marker 11 is no edited marker, and note 13 no
  // edited delta marker. IsSourceEdited below covers all three kinds.
  EXPECT_FALSE(info.HasEditedMarker(11, kOwner));
  EXPECT_TRUE(info.HasEditedDeltaMarker(11, kOwner));
  EXPECT_FALSE(info.HasEditedDeltaMarker(13, kOwner));
  EXPECT_FALSE(info.HasEditedXMarker(10, kOwner));
  for (long id : {10L, 11L, 13L}) EXPECT_TRUE(info.IsSourceEdited(id, kOwner)) << id;
  // 12 was merely passed to the delta marker's constructor, and being named there doesn't mark it
  // as edited.
  EXPECT_FALSE(info.IsSourceEdited(12, kOwner));
  EXPECT_EQ(info.GetEditedAxes(ids, kOwner), 0);
  EXPECT_EQ(info.GetEditedGrids(ids, kOwner), 0);
  EXPECT_EQ(info.GetAllEditedSources(ids, kOwner), 3);
  EXPECT_EQ(ids, (Ids{10, 11, 13}));

  EXPECT_EQ(info.GetAllDeletedSources(ids, kOwner), 3);
  // Recorded as 13, 11, 10 but listed as 10, 11, 13: markers come first, then delta markers, then
  // the other source.
  EXPECT_EQ(ids, (Ids{10, 11, 13}));
  EXPECT_TRUE(info.HasDeletedMarker(10, kOwner));
  EXPECT_TRUE(info.HasDeletedDeltaMarker(11, kOwner));
  EXPECT_FALSE(info.HasDeletedMarker(13, kOwner));
  EXPECT_FALSE(info.HasDeletedXMarker(10, kOwner));
  for (long id : {10L, 11L, 13L}) EXPECT_TRUE(info.IsSourceDeleted(id, kOwner)) << id;
  EXPECT_FALSE(info.IsSourceDeleted(12, kOwner));
}

TEST_F(PlotCommandInfoTest, CreatedAndDeletedListsAppendWhileEditedListsReplace) {
  CPlotVelmarCommandInfo info;
  TestMarkerSource created(1), deleted(2), edited(3);
  TestDeltaMarkerSource createdDelta(4, 1, 3);
  info.RecordCreatedDataSource(&created, kOwner);
  info.RecordDeletedDataSource(&deleted, kOwner);
  info.RecordEditedDataSource(&edited, kOwner);
  info.RecordCreatedDataSource(&createdDelta, kOwner);

  Ids ids;
  info.GetCreatedMarkers(ids, kOwner);
  // The answer is the size of the vector after adding, not the number added: one deleted marker
  // joins the created one, which makes 2. The delta marker below makes it 3 in the same way.
  EXPECT_EQ(info.GetDeletedMarkers(ids, kOwner), 2);
  EXPECT_EQ(ids, (Ids{1, 2}));
  EXPECT_EQ(info.GetCreatedDeltaMarkers(ids, kOwner), 3);
  EXPECT_EQ(ids, (Ids{1, 2, 4}));
  // An edited getter replaces the content, so the vector shrinks from three ids to one.
  EXPECT_EQ(info.GetEditedMarkers(ids, kOwner), 1);
  EXPECT_EQ(ids, Ids{3});

  // The 99 would survive if the getter left the vector alone when it has nothing to list.
  ids = {99};
  info.GetEditedDeltaMarkers(ids, kOwner);
  EXPECT_TRUE(ids.empty());
  ids = {99};
  info.GetAllEditedSources(ids, kOwner);
  EXPECT_EQ(ids, Ids{3});
  ids = {99};
  info.GetAllDeletedSources(ids, kOwner);
  EXPECT_EQ(ids, Ids{2});
}

TEST_F(PlotCommandInfoTest, FlagsStartClearAndAccumulate) {
  CPlotVelmarCommandInfo info;
  NoteDataSource note(5);
  info.RecordEditedDataSource(&note, kOwner);
  EXPECT_TRUE(info.GetSourceChangeFlags(5, kOwner).none());

  info.RecordEditedDataSourceWithFlag(6, 5, kOwner);
  info.RecordEditedDataSourceWithFlag(2, 5, kOwner);
  // The string is written from the highest bit down, so "01000100" has bits 6 and 2 set, the two
  // flags just recorded.
  EXPECT_EQ(info.GetSourceChangeFlags(5, kOwner), std::bitset<8>("01000100"));
  // 6 was a flag above and not an id. A source that was never recorded answers with all flags
  // clear.
  EXPECT_TRUE(info.GetSourceChangeFlags(6, kOwner).none());

  // An axis recorded without flags has all clear; flags gather over the recordings.
  info.RecordEditedAxis(20, kOwner);
  info.RecordEditedAxisWithFlag(21, kOwner, 1);
  // The string sets bits 11 and 2. Together with bit 1 from the call before, axis 21 ends at
  // "100000000110".
  info.RecordEditedAxisWithFlags(21, kOwner, std::bitset<12>("100000000100"));
  // The entry for 99 must be gone afterwards, which shows that the map is replaced and not added
  // to.
  std::map<long, std::bitset<12>> axes{{99, {}}};
  EXPECT_EQ(info.GetEditedAxesWithFlags(axes, kOwner), 2);
  EXPECT_EQ(axes, (std::map<long, std::bitset<12>>{{20, std::bitset<12>()},
                                                   {21, std::bitset<12>("100000000110")}}));
  // The flag forms record the axis but not as an edited source.
  Ids ids;
  // Both axes do appear in the full list, ahead of note 5 although the note was recorded first.
  EXPECT_EQ(info.GetAllEditedSources(ids, kOwner), 3);
  EXPECT_EQ(ids, (Ids{20, 21, 5}));

  info.SetOwnerChangeFlag(kOwner, 15);
  info.SetOwnerChangeFlag(kOwner, 17);
  // Setting 15 a second time must leave it set, so the call can't be a toggle.
  info.SetOwnerChangeFlag(kOwner, 15);
  std::bitset<20> expected;
  expected.set(15).set(17);
  EXPECT_EQ(info.GetOwnerChangeFlags(kOwner), expected);
  EXPECT_TRUE(info.GetOwnerChangeFlags(kOtherOwner).none());
  EXPECT_EQ(info.HasContourColorKeyScaleChanged(), 0);
}

TEST_F(PlotCommandInfoTest, FlagBitAtOrAboveTheSetsWidthThrows) {
  // lastBit is the highest index the set can hold, one less than its width: 7 of 8, 11 of 12 and
  // 19 of 20.
  struct Case {
    const char* what;
    std::size_t lastBit;
    std::function<void(CPlotVelmarCommandInfo&, std::size_t)> set;
    std::function<bool(const CPlotVelmarCommandInfo&)> anySet;
  };
  const Case cases[] = {
      {"source", 7, [](auto& i, std::size_t b) { i.RecordEditedDataSourceWithFlag(b, 5, kOwner); },
       [](const auto& i) { return i.GetSourceChangeFlags(5, kOwner).any(); }},
      {"axis", 11, [](auto& i, std::size_t b) { i.RecordEditedAxisWithFlag(5, kOwner, b); },
       [](const auto& i) {
         std::map<long, std::bitset<12>> axes;
         i.GetEditedAxesWithFlags(axes, kOwner);
         // Indexing adds a clear entry when axis 5 isn't in the map, so this tells whether a flag
         // is set but not whether the axis was recorded.
         return axes[5].any();
       }},
      {"owner", 19, [](auto& i, std::size_t b) { i.SetOwnerChangeFlag(kOwner, b); },
       [](const auto& i) { return i.GetOwnerChangeFlags(kOwner).any(); }},
  };
  for (const Case& c : cases) {
    CPlotVelmarCommandInfo info;
    // The first index past the end, 8, 12 or 20, is already refused.
    EXPECT_THROW(c.set(info, c.lastBit + 1), std::out_of_range) << c.what;
    // The cast turns -1 into the largest size_t, which is what a negative flag number would become
    // on its way in.
    EXPECT_THROW(c.set(info, static_cast<std::size_t>(-1)), std::out_of_range) << c.what;
    // Both refused calls must have left every bit clear, before the last valid index is shown to
    // work.
    EXPECT_FALSE(c.anySet(info)) << c.what;
    EXPECT_NO_THROW(c.set(info, c.lastBit)) << c.what;
    EXPECT_TRUE(c.anySet(info)) << c.what;
  }
}

TEST_F(PlotCommandInfoTest, TwoOwnersOnOneCommandSeeOnlyTheirOwnIds) {
  CPlotVelmarCommandInfo info;
  TestMarkerSource shared(7), own(8);
  NoteDataSource note(9);
  info.RecordCreatedDataSource(&shared, kOwner);
  // The same id under a second owner is an entry of its own, not a repeat of the first.
  info.RecordCreatedDataSource(&shared, kOtherOwner);
  info.RecordCreatedDataSource(&own, kOtherOwner);
  info.RecordEditedDataSource(&note, kOwner);
  info.RecordEditedAxisWithFlag(20, kOtherOwner, 1);
  info.RecordAddedTraceCharacteristics(30, kOtherOwner);
  info.SetOwnerChangeFlag(kOwner, 3);

  Ids ids;
  info.GetCreatedMarkers(ids, kOwner);
  EXPECT_EQ(ids, Ids{7});
  // Without this the 7 of the first owner would remain and the list would read 7, 7, 8.
  ids.clear();
  info.GetCreatedMarkers(ids, kOtherOwner);
  EXPECT_EQ(ids, (Ids{7, 8}));
  EXPECT_TRUE(info.IsSourceEdited(9, kOwner));
  EXPECT_FALSE(info.IsSourceEdited(9, kOtherOwner));
  EXPECT_FALSE(info.HasEditedAxis(20, kOwner));
  EXPECT_TRUE(info.HasEditedAxis(20, kOtherOwner));
  std::map<long, std::bitset<12>> axes;
  EXPECT_EQ(info.GetEditedAxesWithFlags(axes, kOwner), 0);
  EXPECT_FALSE(info.HasAddedTraceCharacteristics(kOwner));
  EXPECT_TRUE(info.HasAddedTraceCharacteristics(kOtherOwner));
  // Added, edited and deleted trace characteristics are kept apart, so the one added id answers
  // neither of the other two.
  EXPECT_FALSE(info.HasEditedTraceCharacteristics(kOtherOwner));
  EXPECT_FALSE(info.HasDeletedTraceCharacteristics(kOtherOwner));
  EXPECT_TRUE(info.GetOwnerChangeFlags(kOwner).test(3));
  EXPECT_TRUE(info.GetOwnerChangeFlags(kOtherOwner).none());
}

TEST_F(PlotCommandInfoTest, NullSourceIsRefusedWithACheck) {
  CPlotVelmarCommandInfo info;
  // Each of the three calls must come back after its check and leave the lists empty.
  info.RecordCreatedDataSource(nullptr, kOwner);
  info.RecordEditedDataSource(nullptr, kOwner);
  info.RecordDeletedDataSource(nullptr, kOwner);
  Ids ids;
  EXPECT_EQ(info.GetAllEditedSources(ids, kOwner), 0);
  EXPECT_EQ(info.GetAllDeletedSources(ids, kOwner), 0);
  // The text includes the message inside the check's expression, so rewording that message means
  // changing it here as well.
  EXPECT_TRUE(diag::AssertSink::Has("source && \"A created source must be given to be recorded\""));
  EXPECT_TRUE(diag::AssertSink::Has("source && \"An edited source must be given to be recorded\""));
  EXPECT_TRUE(diag::AssertSink::Has("source && \"A deleted source must be given to be recorded\""));
}

// --- Finding records on a command

// An owner that keeps its own records apart from the commands, as a host may.
class RecordKeepingOwner : public FakePlotOwner {
 public:
  // Notes the key asked for, then answers from its own records. A null command or an unknown key
  // gives null, and the returned record still belongs to this owner.
  VelmarCommandInfo* GetCommandInfo(IVelmarCommand* command, int key) const override {
    asked.push_back(key);
    auto it = records.find(key);
    return command && it != records.end() ? it->second.get() : nullptr;
  }
  // Owns the records by key. Putting a new one under a key destroys the old one, and pointers
  // handed out for it die with it.
  std::map<int, std::unique_ptr<VelmarCommandInfo>> records;
  // Keys in the order they were asked for, mutable because GetCommandInfo is const.
  mutable std::vector<int> asked;
};

// Needs both bases: a command stores it as a VelmarCommandInfo, and the lookup returns its
// IReportDefinitionCmdInfo side. The overrides do just enough to make the class concrete.
class TestReportDefinitionInfo : public VelmarCommandInfo, public rep::IReportDefinitionCmdInfo {
 public:
  void GetChangedTraceIDs(std::set<long>&, long) const override {}
  void GetChangedReportIDs(std::set<long>&) const override {}
  int GetChangeKind() const override { return 1; }
};

TEST_F(PlotCommandInfoTest, ChangeRecordIsFoundThroughTheOwnerElseOnTheCommand) {
  VelmarCommand command{VelmarCommandContext()};
  auto* onCommand = new CPlotVelmarCommandInfo;
  ASSERT_TRUE(command.AddInfo(kPlotVelmarCommandInfoKey, onCommand));
  EXPECT_EQ(kPlotVelmarCommandInfoKey, 45200);

  RecordKeepingOwner owner;
  auto kept = std::make_unique<CPlotVelmarCommandInfo>();
  CPlotVelmarCommandInfo* keptByOwner = kept.get();
  owner.records[45200] = std::move(kept);
  // Both the owner and the command hold a record under the key here, and the owner's wins.
  EXPECT_EQ(GetPlotVelmarCommandInfo(&command, &owner), keptByOwner);
  EXPECT_EQ(owner.asked, std::vector<int>{45200});
  // With no owner to ask, the record comes from the command itself.
  EXPECT_EQ(GetPlotVelmarCommandInfo(&command, nullptr), onCommand);
  EXPECT_EQ(GetPlotVelmarCommandInfo(nullptr, nullptr), nullptr);

  // A record of another class under the key is not the plot's.
  owner.records[45200] = std::make_unique<VelmarCommandInfo>();
  // The command still holds a fitting record, yet the answer is null: once an owner is given, its
  // unfit record isn't made up for from the command.
  EXPECT_EQ(GetPlotVelmarCommandInfo(&command, &owner), nullptr);
  VelmarCommand other{VelmarCommandContext()};
  other.AddInfo(45200, new VelmarCommandInfo);
  // The right class under the neighbouring key doesn't help, as key and class both have to match.
  other.AddInfo(45201, new CPlotVelmarCommandInfo);
  EXPECT_EQ(GetPlotVelmarCommandInfo(&other, nullptr), nullptr);
}

TEST_F(PlotCommandInfoTest, ReportDefinitionRecordNeedsTheOwnersKey) {
  VelmarCommand command{VelmarCommandContext()};
  auto* record = new TestReportDefinitionInfo;
  FakePlotOwner owner;
  // The key belongs to the host, so the lookup learns it from the owner and has no constant of its
  // own as the plot's record has.
  owner.m_reportDefinitionInfoKey = 46010;
  ASSERT_TRUE(command.AddInfo(46010, record));
  // The cast picks the interface part of the object, whose address can differ from that of the
  // record as a whole.
  EXPECT_EQ(GetReportDefinitionCmdInfo(&command, &owner),
            static_cast<rep::IReportDefinitionCmdInfo*>(record));
  // Without an owner there is no key.
  EXPECT_EQ(GetReportDefinitionCmdInfo(&command, nullptr), nullptr);
  // Nothing is stored under 46011 yet, and the record under 46010 must not be found by its class
  // alone.
  owner.m_reportDefinitionInfoKey = 46011;
  EXPECT_EQ(GetReportDefinitionCmdInfo(&command, &owner), nullptr);
  // A record of another class under the key.
  command.AddInfo(46011, new CPlotVelmarCommandInfo);
  EXPECT_EQ(GetReportDefinitionCmdInfo(&command, &owner), nullptr);
}

}  // namespace
