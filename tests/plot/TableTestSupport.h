/*
 * Lets tests lay out and draw a table whose answers come from plain public members instead of real
 * plot data. A test sets those members, has the fixture lay the table out in its view, then checks
 * the kept layout or the draw calls held by the recorder. Table and overlay attribute meet through
 * one shared id, so a table made with another id does not get the position the fixture sets. The
 * sets of rows and columns hold exceptions: while they are empty, nothing is hidden, disabled or
 * dimmed.
 */
#pragma once
// A table of the tests' own over a plot of the sample kind: cells and columns as each test
// sets them, a view of 1000 x 800 pixels (the overlay test view), the deterministic test font
// and a recorder.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "OverlayViewContext.h"
#include "PlotTestFixture.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CTableDrawing.h"

// A view of the size given: logical units map linearly, device pixels (y up) turn into screen
// pixels (y down).
using TableViewContext = OverlayViewContext;

// Fonts of the test metric: cells 10 pixels high and 5 per character, titles 12 and 6.
class TestTable : public CTableDrawing {
 public:
  TestTable(long id, IPlotDoc* doc, int anchor = 0, bool firstColumnFixed = false,
            IVerticalRowScrollCoordinator* rowScroll = nullptr)
      : CTableDrawing(id, doc, nullptr, anchor, false, false, firstColumnFixed, true, rowScroll) {
    // The title font starts as a copy of the cell font, so the two differ in height alone. A
    // negative lfHeight gives the character height rather than the cell height.
    LOGFONTA cell = m_render.GetFontAttribute().GetLogFont();
    cell.lfHeight = -10;
    m_render.GetFontAttributeForEdit().Set(cell);
    LOGFONTA title = cell;
    title.lfHeight = -12;
    m_render.GetTitleFontAttributeForEdit().Set(title);
    m_render.SetMargin(CSize(4, 4));
  }

  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"table"; }
  AString GetTypeName() const override { return L"table"; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override { return nullptr; }
  int GetDrawingCategory() const override { return kLegendsCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override { visitor.VisitDrawing(*this); }

  void RebuildContents() override {
    if (m_fill) m_fill(*this);
  }
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout&, IDraw3DDevice*,
                          IPlotRefreshContext*) override {
    if (m_minWidth > 0) constraints.SetMinX(m_minWidth, true);
  }
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext*) const override {
    return &m_render;
  }
  const IPlotDataSource* GetCellObject(int column, int row) const override {
    // The key is column first, then row, while the row and cell queries below take the row first:
    // an object for column 2 of row 5 is stored under {2, 5}. A cell without an entry answers
    // null.
    const auto it = m_objects.find({column, row});
    return it == m_objects.end() ? nullptr : it->second;
  }
  // The column is ignored, so a row is dimmed as a whole; the same goes for visibility and
  // enabling below.
  bool IsCellDimmed(int row, int) const override { return m_dimmedRows.count(row) > 0; }
  bool IsCellObjectVisible(int row, int) const override { return !m_invisibleRows.count(row); }
  bool IsRowShown(int row, const VisibilityMap&) const override { return !m_hiddenRows.count(row); }
  bool IsTransposed() const override { return m_transposed; }
  bool IsCellEnabled(int row, int) const override { return !m_disabledRows.count(row); }
  bool IsColumnShown(int column, const VisibilityMap&) const override {
    return !m_hiddenColumns.count(column);
  }
  int MeasureColumnWidth(CTableLayout& layout, int column, IDraw3DDevice* device,
                         IPlotRefreshContext* context,
                         const OverlayLayoutAttribute* overlay) override {
    // Counts the call before the base measures, so a test can tell how often a column was asked
    // for, not what width came out. Counts add up until the test clears the map.
    ++m_measured[column];
    return CTableDrawing::MeasureColumnWidth(layout, column, device, context, overlay);
  }
  // Without the bulk pass only the layout's own per-column measuring runs.
  void MeasureColumnWidths(CTableLayout& layout, IDraw3DDevice* device,
                           IPlotRefreshContext* context, const OverlayLayoutAttribute* overlay,
                           bool onlyMissing) override {
    if (m_bulkMeasure)
      CTableDrawing::MeasureColumnWidths(layout, device, context, overlay, onlyMissing);
  }

  std::function<void(TestTable&)> m_fill;
  CTableRenderAttribute m_render;
  // Plain pointers: the data sources stay the test's own and must outlive their use by the table.
  std::map<std::pair<int, int>, const IPlotDataSource*> m_objects;
  std::set<int> m_dimmedRows;
  std::set<int> m_invisibleRows;
  std::set<int> m_hiddenRows;
  bool m_transposed = false;
  int m_minWidth = 0;
  std::set<int> m_disabledRows;
  std::set<int> m_hiddenColumns;
  std::map<int, int> m_measured;
  bool m_bulkMeasure = true;
};

class TableTest : public PlotModuleTest {
 protected:
  static constexpr long kTableID = 901;

  void SetUp() override {
    PlotModuleTest::SetUp();
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    m_plot = CreatePlot(&m_owner);
    m_view = std::make_unique<TableViewContext>(1, Doc(*m_plot).GetAttributeManager(), 1000, 800);
    m_device =
        std::make_unique<CDrawFun3DDevice>(&m_recorder, IDraw3DDevice::kScreenDevice, 1000, 800);
  }
  IPlotDoc* TheDoc() { return &Doc(*m_plot); }
  std::unique_ptr<TestTable> MakeTable(int anchor = 0, bool firstColumnFixed = false) {
    return std::make_unique<TestTable>(kTableID, TheDoc(), anchor, firstColumnFixed);
  }
  // The table's place in the view: the whole view unless given, size and position its own.
  void SetOverlay(const RECT& rect = RECT{0, 0, 10000, 10000}, bool modifySize = false) {
    // Stored under kTableID, the id MakeTable gives its tables. With the view spanning 10000
    // logical units each way, RECT{0, 0, 5000, 5000} would cover 500 x 400 pixels.
    auto* overlay = new OverlayLayoutAttribute();
    overlay->SetLayout(rect, modifySize, false);
    m_view->GetViewAttrServer()->SetAttrib(overlay, kTableID);
  }
  static std::vector<TableColumnDescription> Columns(std::initializer_list<const wchar_t*> names,
                                                     bool sortable = false, int sortKind = 0) {
    std::vector<TableColumnDescription> out;
    // Numbering starts again at 100 on each call: two names give ids 100 and 101, and columns
    // joined from two calls would share ids.
    int id = 100;
    for (const wchar_t* name : names) {
      TableColumnDescription d;
      d.m_headerLines = {AString(name)};
      d.m_bSortable = sortable;
      d.m_sortKind = sortKind;
      d.m_columnID = id++;
      out.push_back(d);
    }
    return out;
  }
  // Lays the table out for the view and answers the kept layout.
  const CTableLayout& LayOut(TestTable& table) {
    // The layout is fetched by the id of the same view it was made for. The result refers to an
    // object the table holds, so it must not be used after the table is gone.
    EXPECT_TRUE(table.LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    return *table.GetScreenLayout(m_view->GetViewID());
  }
  // The colour of the last Color call, as a COLORREF.
  COLORREF LastColor() const {
    const auto calls = m_recorder.CallsOf(vgl_Op::Color);
    if (calls.empty()) return 0xFFFFFFFF;
    const auto& f = calls.back()->f;
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Red goes to the low
    // byte, so {1.0, 0.5, 0.0} gives 0x000080FF.
    const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
    return byte(f[0]) | (byte(f[1]) << 8) | (byte(f[2]) << 16);
  }
  std::vector<const vgl_DrawCall*> Texts() const { return m_recorder.CallsOf(vgl_Op::Text); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<TableViewContext> m_view;
  // Declared before the device that draws into it, so it is destroyed after it; m_plot and m_view
  // above follow the same order, as the view is built on the plot's attribute manager.
  vgl_RecordDrawFun m_recorder;
  std::unique_ptr<CDrawFun3DDevice> m_device;
};
