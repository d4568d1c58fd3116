// The data-source base: its block, the scripting form, the kind block pattern and the visitor
// dispatch of the kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/LegendDataSource.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "support/ProcessStateTest.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"

namespace {

using DataSourceTest = ProcessStateTest;

// Checks the plot's data source kinds from the outside: which visitor method Accept reaches, the
// default names, the blocks the kinds write and read, and how a kind without a name answers. The
// recorder below logs one word per visit, so a test can compare order and number of visits in one
// vector. Sources are built directly in the tests, and a block filled by one source is handed to
// another to read, so no plot document takes part.
struct KindRecorder : IPlotDataSourceVisitor {
  std::vector<std::string> seen;
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {
    seen.push_back("tracechars");
  }
  void VisitHeader(IPlotHeaderDataSource&) override { seen.push_back("header"); }
  void VisitMarkerLegend(IMarkerLegendDataSource&) override { seen.push_back("markerlegend"); }
  void VisitDeltaMarker(IDeltaMarkerDataSource&) override { seen.push_back("delta"); }
  void VisitMarker(IMarkerDataSource&) override { seen.push_back("marker"); }
  void VisitLegend(ILegendDataSource&) override { seen.push_back("legend"); }
  void VisitCurve(ICurveDataSource&) override { seen.push_back("curve"); }
  void VisitStage(IStageDataSource&) override { seen.push_back("stage"); }
  void VisitNote(INoteDataSource&) override { seen.push_back("note"); }
};

TEST_F(DataSourceTest, EachKindCallsItsOwnVisit) {
  LegendDataSource legend(1);
  // The second constructor argument separates marker (0) from delta marker (1) tables. Both are
  // one class and reach VisitMarkerLegend, so "markerlegend" is expected twice and "delta" not at
  // all.
  CMarkerLegendDataSource markers(2, 0), deltas(3, 1);
  NoteDataSource note(4);
  PlotHeaderDataSource header(5);
  TraceCharacteristicsDataSource traceChars(nullptr);
  KindRecorder rec;
  for (IPlotDataSource* s :
       std::vector<IPlotDataSource*>{&legend, &markers, &deltas, &note, &header, &traceChars})
    s->Accept(rec);
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"legend", "markerlegend", "markerlegend", "note",
                                                "header", "tracechars"}));
}

TEST_F(DataSourceTest, NamesComeFromTheStockNameTable) {
  EXPECT_EQ(LegendDataSource(1).GetName(), AString(L"Legend"));
  EXPECT_EQ(CMarkerLegendDataSource(1, 0).GetName(), AString(L"MarkerLegend"));
  EXPECT_EQ(CMarkerLegendDataSource(1, 1).GetName(), AString(L"DeltaMarkerLegend"));
  EXPECT_EQ(PlotHeaderDataSource(1).GetName(), AString(L"Header"));
  // A note has no kind name of its own to start with, unlike the kinds above.
  EXPECT_EQ(NoteDataSource(1).GetName(), AString(L"Unnamed"));
}

TEST_F(DataSourceTest, KindBlockHoldsIdAndNameExceptWhileScripting) {
  LegendDataSource legend(42);
  legend.SetName(L"L");
  io::CBlock block(L"Item");
  EXPECT_TRUE(legend.Write(block));
  // The pointer carries the name to look for. Found tells whether the extraction succeeded, so it
  // is asserted before sub is dereferenced.
  io::CBlockPtr sub(L"LegendDataSource");
  block >> sub;
  ASSERT_TRUE(block.Found());
  long id = 0;
  // With true the exchange reads the key into id, and 0 means success. Starting id at 0 makes the
  // 42 proof of a real read.
  EXPECT_EQ(io::DoDataExchange(*sub, true, L"SourceID", id), 0);
  EXPECT_EQ(id, 42);

  io::CBlock script(L"Args");
  EXPECT_TRUE(legend.GetScriptArgBlock(script));
  io::CBlockPtr scriptSub(L"LegendDataSource");
  script >> scriptSub;
  ASSERT_TRUE(script.Found());
  // FindValue gives null for an absent key: the scripted form drops the id but keeps the name.
  EXPECT_EQ(scriptSub->FindValue(L"SourceID"), nullptr);
  ASSERT_NE(scriptSub->FindValue(L"SourceName"), nullptr);

  // Reading the scripted form keeps the id the source has.
  LegendDataSource other(7);
  // The same block gives two results: the scripting entry accepts the missing id, while a plain
  // Read reports it.
  EXPECT_EQ(other.SetScriptArgBlock(script), 0);
  EXPECT_EQ(other.GetID(), 7);
  EXPECT_EQ(other.Read(script), io::kReadNotFound);  // outside scripting the id is missed
  EXPECT_EQ(other.GetID(), 7);
  // The name does come across from the scripted form, although the id stays 7.
  EXPECT_EQ(other.GetName(), AString(L"L"));
}

TEST_F(DataSourceTest, AbsentKindBlockReadsAsMissingAndChangesNothing) {
  io::CBlock block(L"Item");
  // The block is deliberately not empty, so a kind has to miss its own sub-block by name. The
  // values set beforehand show that a failed read does not reset a source.
  block << io::CBlock(L"SomethingElse");
  LegendDataSource legend(3);
  NoteDataSource note(4);
  note.SetText(L"kept");
  CMarkerLegendDataSource table(5, 0);
  PlotHeaderDataSource header(6);
  header.SetCompanyName(L"Acme");
  EXPECT_EQ(legend.Read(block), io::kReadNotFound);
  EXPECT_EQ(note.Read(block), io::kReadNotFound);
  EXPECT_EQ(table.Read(block), io::kReadNotFound);
  EXPECT_EQ(header.Read(block), io::kReadNotFound);
  EXPECT_EQ(legend.GetID(), 3);
  EXPECT_EQ(note.GetTextString(), AString(L"kept"));
  EXPECT_EQ(header.GetCompanyName(), AString(L"Acme"));
}

TEST_F(DataSourceTest, InterfaceDefaultsOfNamelessKindsReport) {
  TraceCharacteristicsDataSource traceChars(nullptr);
  traceChars.SetName(L"x");  // the interface's default: a report, no change
  EXPECT_TRUE(diag::AssertSink::Has("This kind of data source takes no name"));
  EXPECT_TRUE(traceChars.GetName().empty());
  // The answer to a null command depends on the kind: true here, false for the legend below.
  EXPECT_TRUE(traceChars.UpdateForCommand(nullptr));
  LegendDataSource legend(1);
  EXPECT_FALSE(legend.UpdateForCommand(nullptr));
}

}  // namespace
