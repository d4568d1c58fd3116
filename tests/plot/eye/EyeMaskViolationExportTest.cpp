// The eye mask violation export: the tab-separated columns of each curve side by side, the
// rows of violations, and the failures that leave an existing file as it was and say why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EyeGroupFixture.h"
#include "document/ExportEyeMaskViolationCmd.h"
#include "eye/EyeMaskViolationExporter.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/TempDir.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

using namespace eye_test;

// Tests the export on three levels: the formatter alone with hand-made violations, the exporter
// writing into a temporary folder, and the document's menu handler and display data manager on top
// of it. Expected cells are built with Field, which right-aligns a text in 18 characters, so
// padding is compared along with the values; a text passed to it may have at most 18 characters.
// The plot tests first make the plot, then add curves, then export, and compare the file, the
// error text and the posted message IDs.
std::string Field(const std::string& text) { return std::string(18 - text.size(), ' ') + text; }

// Binary mode keeps line ends as they are on disk, which the byte for byte comparisons rely on. A
// file that cannot be opened reads as an empty text, not as an error.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An empty part after the last separator is dropped: "a\n" gives one part, and an empty text gives
// none. Empty parts in the middle are kept.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, at);) parts.push_back(part);
  return parts;
}

TEST(EyeMaskViolationLines, CurvesStandSideBySideInTheirOwnUnits) {
  // Positions are in seconds and volts. The first curve has three violations and the second has
  // one, so the longer curve sets the number of lines.
  const std::vector<std::vector<EyeMaskViolation>> violations{
      {{.x = 2.5e-11, .y = 0.5, .uiIndex = 3, .type = 0},
       {.x = 1e-10, .y = -0.25, .uiIndex = 8, .type = 2},
       {.x = 3e-10, .y = 0.125, .uiIndex = 11, .type = 7}},
      {{.x = 1.5e-9, .y = 1.0, .uiIndex = 1, .type = 1}}};
  // One pair for each curve, X unit first: 2.5e-11 s prints as 25 in picoseconds, and 1.5e-9 s as
  // 1.5 in nanoseconds.
  const std::vector<EyeMaskViolationExporter::UnitPair> units{
      {Units::kPicosecond, Units::kMillivolt}, {Units::kNanosecond, Units::kVolt}};
  const std::vector<AString> lines = EyeMaskViolationExporter::FormatDataLines(violations, units);
  ASSERT_EQ(3u, lines.size());
  // The second curve runs out after one row. Its four cells are then written as 18 spaces each, so
  // the columns of a later curve would not shift.
  const std::string blank = Field("") + "\t" + Field("") + "\t" + Field("") + "\t" + Field("");
  EXPECT_EQ(Field("25") + "\t" + Field("500") + "\t" + Field("3") + "\t" + Field("Lower") + "\t" +
                Field("1.5") + "\t" + Field("1") + "\t" + Field("1") + "\t" + Field("Upper"),
            lines[0].ToUtf8());
  EXPECT_EQ(Field("100") + "\t" + Field("-250") + "\t" + Field("8") + "\t" + Field("Central") +
                "\t" + blank,
            lines[1].ToUtf8());
  // Type 7 has no name in the export and prints as Unknown instead of failing.
  EXPECT_EQ(Field("300") + "\t" + Field("125") + "\t" + Field("11") + "\t" + Field("Unknown") +
                "\t" + blank,
            lines[2].ToUtf8());
}

class EyeMaskViolationExportTest : public EyeGroupFixture {
 protected:
  // The manager was given a bare pointer to m_mediator, so it is taken back while the plot still
  // exists. The check allows for a test that ends without a manager.
  void TearDown() override {
    if (ScopedSamplePlotKind::LastManager())
      ScopedSamplePlotKind::LastManager()->SetCurveContainer(nullptr);
    EyeGroupFixture::TearDown();
  }
  // A transient eye plot whose mediator holds the eye group.
  void MakeEyePlot() {
    // Make has to come first: the group and the last manager used below must be those of the new
    // plot.
    Make(kTransientEye);
    m_mediator.m_eye = m_group.get();
    ScopedSamplePlotKind::LastManager()->SetCurveContainer(&m_mediator);
    // The tests compare the complete list of message IDs, so messages from building the plot must
    // not stay in it.
    GetRecordingMessageManager().Clear();
  }
  // Without these limits the sample curve has no violations, as the test of the header alone
  // shows; with them the export has rows to write.
  void LimitsOutsideEveryLevel() {
    EyeMaskDefinition& mask = EyeSettings().GetMaskAttributeForEdit().GetMaskDefinitionForEdit();
    mask.SetLimits(0.9, 0.1);
    mask.SetShowLimits(true);
  }
  // The error text is read whatever the result, so a successful export overwrites *error too.
  bool Export(const std::filesystem::path& path, AString* error = nullptr) {
    EyeMaskViolationExporter exporter(&DocI(), LongFileName(AString::FromUtf8(path.string())));
    const bool written = exporter.Export();
    if (error) *error = exporter.GetErrorText();
    return written;
  }

  ZoomMediator m_mediator;
  TempDir m_dir{"eyeviolations"};
};

TEST_F(EyeMaskViolationExportTest, EveryActiveCurveGetsItsColumns) {
  MakeEyePlot();
  AddTransient(1);
  AddTransient(2, 0.5);
  // AddTrace with an ID that is already there gives back the same trace: the header below shows
  // the name and the unit, which are set through separate calls.
  for (long trace : {1L, 2L}) {
    m_owner.AddTrace(trace, L"t").primarySweepName = L"Time";
    m_owner.SetPrimarySweepValues(trace, {0.0});
    m_owner.AddTrace(trace, L"t").primarySweepColumn->SetUnits(Units::kSecond);
  }
  LimitsOutsideEveryLevel();
  const auto path = m_dir / "two.tab";
  ASSERT_TRUE(Export(path));
  const std::vector<std::string> lines = Split(ReadAll(path), '\n');
  ASSERT_GT(lines.size(), 1u);
  // 8 titles: the sweep's name and unit, the trace's name and Y unit.
  const std::vector<std::string> header = Split(lines[0], '\t');
  ASSERT_EQ(8u, header.size());
  // Name and unit share one cell: "Time [s]" has 8 characters and stands after 10 spaces.
  EXPECT_EQ(Field("Time [s]"), header[0]);
  EXPECT_EQ(Field("t [V]"), header[1]);
  EXPECT_EQ(Field("UI Index"), header[2]);
  EXPECT_EQ(Field("Violation Type"), header[3]);
  EXPECT_EQ(Field("Violation Type"), header[7]);
  // A row in which one curve has run out still has 8 parts, because its blank cells hold spaces
  // and Split drops only an empty last part.
  for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(8u, Split(lines[k], '\t').size());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeMaskViolationExportTest, ACurveWithoutViolationsGivesTheHeaderAlone) {
  MakeEyePlot();
  AddTransient(1);
  const auto path = m_dir / "clean.tab";
  ASSERT_TRUE(Export(path));
  const std::vector<std::string> lines = Split(ReadAll(path), '\n');
  // A line end after the header would not count as a second line, because Split drops the empty
  // rest.
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(4u, Split(lines[0], '\t').size());
}

// Each failure leaves the file that was there byte for byte.
TEST_F(EyeMaskViolationExportTest, AFailedExportLeavesTheFileAsItWasAndSaysWhy) {
  const std::string before = "earlier export\n";
  const auto path = m_dir / "kept.tab";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // first export.
  std::ofstream(path, std::ios::binary) << before;

  // A plot that is not an eye plot, and an eye plot without curves: said, not a failed check.
  // The menu does not offer the export on a plot that is not an eye plot.
  AString why;
  // Make alone leaves the manager without the mediator, and the export then treats the plot as one
  // that is not an eye diagram.
  Make(kTransientEye);
  CCmdUI item;
  Doc(*m_plot).OnUpdateExportEyeMaskViolation(&item);
  EXPECT_FALSE(item.m_bEnabled);
  GetRecordingMessageManager().Clear();
  EXPECT_FALSE(Export(path, &why));
  EXPECT_EQ(why, L"The plot is not an eye diagram: it has no eye mask violations.");
  EXPECT_EQ(std::vector<int>{45305}, GetRecordingMessageManager().GetMessageIDs());
  EXPECT_EQ(before, ReadAll(path));
  // Runs the fixture's cycle by hand to get a fresh plot within one test. The temporary folder is
  // a member and outlives it, so the file under test stays.
  TearDown();
  SetUp();

  MakeEyePlot();
  GetRecordingMessageManager().Clear();
  EXPECT_FALSE(Export(path, &why));
  EXPECT_EQ(why, L"The eye diagram has no curves: it has no eye mask violations.");
  // The ID is the same as for a plot of another kind; only the text tells the two failures apart.
  EXPECT_EQ(std::vector<int>{45305}, GetRecordingMessageManager().GetMessageIDs());
  EXPECT_EQ(before, ReadAll(path));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // A curve whose measurement cannot be computed: the host knows no period of its trace.
  AddTransient(1);
  AddTransient(2);
  // Trace 1 can still be measured, so this also shows that one failing curve stops the whole
  // export before the file is touched.
  FakePlotOwner::Trace& lost = m_owner.AddTrace(2, L"t");
  lost.eyePeriods.clear();
  lost.name = L"lost trace";
  AString error;
  EXPECT_FALSE(Export(path, &error));
  EXPECT_NE(std::string::npos, error.ToUtf8().find("lost trace")) << error.ToUtf8();
  EXPECT_EQ(before, ReadAll(path));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeMaskViolationExportTest, AFileThatCannotBeWrittenIsNamedAndPosted) {
  MakeEyePlot();
  AddTransient(1);
  // A folder in place of a file, and a file in a folder that does not exist, which the export does
  // not create.
  for (const std::filesystem::path& path : {m_dir.Path(), m_dir / "no-such-folder" / "x.tab"}) {
    SCOPED_TRACE(path.string());
    GetRecordingMessageManager().Clear();
    AString error;
    EXPECT_FALSE(Export(path, &error));
    EXPECT_EQ("Cannot open " + path.string() + " for writing.", error.ToUtf8());
    EXPECT_EQ(std::vector<int>{45155}, GetRecordingMessageManager().GetMessageIDs());
  }
  // The failed export must not have removed or replaced the folder it was pointed at.
  EXPECT_TRUE(std::filesystem::is_directory(m_dir.Path()));
}

TEST_F(EyeMaskViolationExportTest, TheMenuAsksForATabFileAndShowsWhyItWasNotWritten) {
  MakeEyePlot();
  AddTransient(1);
  const std::filesystem::path unwritable = m_dir / "no-such-folder" / "menu.tab";
  for (const std::filesystem::path& path : {m_dir / "menu.tab", unwritable}) {
    SCOPED_TRACE(path.string());
    GetRecordingMessageManager().Clear();
    std::string defExt;
    // Queued before the command runs, because the handler opens its dialog and waits for the
    // answer. The callback notes the default extension and then picks the path.
    ModalDriver::QueueFileDialog([&](CFileDialog& dlg) -> INT_PTR {
      defExt = dlg.m_ofn.lpstrDefExt ? dlg.m_ofn.lpstrDefExt : "";
      dlg.SetChosenPath(path.string().c_str());
      return IDOK;
    });
    CCmdUI item;
    Doc(*m_plot).OnUpdateExportEyeMaskViolation(&item);
    EXPECT_TRUE(item.m_bEnabled);
    Doc(*m_plot).OnExportEyeMaskViolation();
    EXPECT_EQ("tab", defExt);
    const bool fails = path == unwritable;
    EXPECT_EQ(fails ? std::vector<int>{45155} : std::vector<int>{},
              GetRecordingMessageManager().GetMessageIDs());
    EXPECT_EQ(!fails, std::filesystem::is_regular_file(path));
  }
}

TEST_F(EyeMaskViolationExportTest, TheScriptedCommandGivesTheErrorTextAndItsArguments) {
  MakeEyePlot();
  AddTransient(1);
  const std::string path = (m_dir / "no-such-folder" / "x.tab").string();
  ExportEyeMaskViolationCmd command(DocI(), LongFileName(AString::FromUtf8(path)));
  EXPECT_FALSE(command.IsUndoable());
  std::vector<ScriptArgInfo> args;
  command.GetScriptArguments(args);
  ASSERT_FALSE(args.empty());
  AString last;
  args.back().GetData(last);
  EXPECT_EQ(path, last.ToUtf8());

  AString error;
  // A file that cannot be opened gives 514 with the reason in the first argument; success gives 0.
  EXPECT_EQ(514, DocI().GetDisplayDataManager().ExportEyeMaskViolation(
                     error, LongFileName(AString::FromUtf8(path))));
  EXPECT_EQ("Cannot open " + path + " for writing.", error.ToUtf8());
  const std::string good = (m_dir / "good.tab").string();
  EXPECT_EQ(0, DocI().GetDisplayDataManager().ExportEyeMaskViolation(
                   error, LongFileName(AString::FromUtf8(good))));
  EXPECT_TRUE(std::filesystem::exists(good));
}

}  // namespace
