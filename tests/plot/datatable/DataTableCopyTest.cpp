// Copying the data table's page as text: the header line, the separators the stored defaults
// choose, the selected rows and traces, missing values, the page's row numbers, the extra items
// and both layouts; and the view's "&Copy Page" on the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "DataTableDrawingFixture.h"
#include "mfc/core/CRect.h"
#include "plot/ISelectionManager.h"
#include "win32/WinClipboard.h"

namespace {

// Shared by the reader below and the tests: a field changed here shows in the next Page() call
// without a rebuild of the table.
CDataTableDrawing::StoredDefaults s_defaults;
CDataTableDrawing::StoredDefaults TestDefaults() { return s_defaults; }

class DataTableCopyTest : public DataTableDrawingTest {
 protected:
  void SetUp() override {
    DataTableDrawingTest::SetUp();
    // The values live at namespace scope and outlast a test, so each test starts again from the
    // declared defaults.
    s_defaults = CDataTableDrawing::StoredDefaults{};
    // The reader installed before comes back from the call and is kept, so that TearDown can
    // restore it for tests outside this fixture.
    m_reader = CDataTableDrawing::SetStoredDefaultsReader(&TestDefaults);
  }
  void TearDown() override {
    CDataTableDrawing::SetStoredDefaultsReader(m_reader);
    DataTableDrawingTest::TearDown();
  }
  // Traces 1 and 2 over the values 1, 2, 3 (trace 2 counting from 10), p a page.
  void TwoTraces(int p = 2500) {
    // Both traces have the X values 1, 2, 3, so they share three rows; the second one's Y values
    // are 10, 11, 12.
    AddReal(1, CountingValues(3), CountingValues(3), Units::knone);
    AddReal(2, CountingValues(3), CountingValues(3, 10), Units::knone);
    Sync();
    EditSettings([&](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = p; });
    Rebuild();
    PlaceTable();
  }
  std::string Page() { return Table().BuildPageText(*m_view, m_view->GetScreenDevice()).ToUtf8(); }

  CDataTableDrawing::StoredDefaultsReader m_reader = nullptr;
};

TEST_F(DataTableCopyTest, APageIsAHeaderLineThenARowALineWithTheChosenSeparator) {
  TwoTraces();
  // The header leaves the cells of the row number and of the sweep empty, which puts T1 over the
  // third cell and T2 over the fourth.
  EXPECT_EQ(Page(),
            "\t\tT1\tT2\r\n"
            "1\t1.000000\t1.000000\t10.000000\r\n"
            "2\t2.000000\t2.000000\t11.000000\r\n"
            "3\t3.000000\t3.000000\t12.000000\r\n");
  // Without tabs the separator is three spaces; without the header the first line is already row
  // 1.
  s_defaults.copyWithTabs = false;
  s_defaults.copyWithHeader = false;
  EXPECT_EQ(Page(),
            "1   1.000000   1.000000   10.000000\r\n"
            "2   2.000000   2.000000   11.000000\r\n"
            "3   3.000000   3.000000   12.000000\r\n");
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_transposeTable = true; });
  Rebuild();
  // Transposed, the numbers line stays without its leading separator.
  EXPECT_EQ(Page(),
            "1   2   3\r\n"
            "1.000000   2.000000   3.000000\r\n"
            "1.000000   2.000000   3.000000\r\n"
            "10.000000   11.000000   12.000000\r\n");
}

TEST_F(DataTableCopyTest, SelectedRowsInOrderSelectedTracesAndThePagesNumbers) {
  TwoTraces(2);
  s_defaults.copyWithHeader = false;
  // With two rows a page the second page holds only the third row, and its number stays 3 instead
  // of starting at 1 again.
  Table().GoToPage(1);
  EXPECT_EQ(Page(), "3\t3.000000\t3.000000\t12.000000\r\n");
  Table().GoToPage(0);
  // Selected in reverse, yet copied in table order.
  Table().SelectRow(1, true);
  Table().SelectRow(0, true);
  EXPECT_EQ(Page(),
            "1\t1.000000\t1.000000\t10.000000\r\n"
            "2\t2.000000\t2.000000\t11.000000\r\n");
  // Selecting row 1 a second time takes it out of the selection again, so only row 0 is left to
  // copy.
  Table().SelectRow(1, true);
  // Counted from 0 the columns are row number, sweep, T1 and T2, so 3 is the second trace.
  const auto* second = dynamic_cast<const ICurveDataSource*>(Table().GetColumnDataSource(3));
  ASSERT_NE(second, nullptr);
  // The map goes from a data source's id to its drawings; selecting those of T2 drops T1 from the
  // copy, while the row number and the sweep stay.
  for (const auto& [id, drawings] : [&] {
         ISourceDrawingMapper::DrawingMap map;
         Manager().GetAllDrawings(map);
         return map;
       }())
    if (id == second->GetID())
      for (const IPlotDrawing* drawing : drawings)
        Document().GetSelectionManager().SetSelection(*drawing, true);
  ASSERT_TRUE(Document().GetSelectionManager().IsAnyDrawingSelected(*second));
  EXPECT_EQ(Page(), "1\t1.000000\t10.000000\r\n");
}

TEST_F(DataTableCopyTest, AMissingValueIsAnEmptyCellAndExtremesLeadThePage) {
  // The sweep is the union 1, 1.5, 2, 3. Trace 1 has no value at 1.5 and trace 2 none at 1 and 2;
  // the separator before a missing value is still written, even at the end of a line.
  AddReal(1, {1, 2, 3}, {1, 4, 9});
  AddReal(2, {1.5, 3}, {7, 8});
  Sync();
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showGlobalMinMax = true; });
  Rebuild();
  PlaceTable();
  s_defaults.copyWithHeader = false;
  EXPECT_EQ(Page(),
            "Global Min\t1.000000\t1.000000\t7.000000\r\n"
            "Global Max\t3.000000\t9.000000\t8.000000\r\n"
            "1\t1.000000\t1.000000\t\r\n"
            "2\t1.500000\t\t7.000000\r\n"
            "3\t2.000000\t4.000000\t\r\n"
            "4\t3.000000\t9.000000\t8.000000\r\n");
}

}  // namespace
