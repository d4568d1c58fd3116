#pragma once
// The data table fixture with its table drawing: settings edited as the property page does,
// trace characteristics read in from a block, a view of 1000 x 800 pixels with the test font,
// and the cells of the table as rows of texts.
#include <memory>
#include <string>
#include <vector>

#include "DataTableFixture.h"
#include "OverlayViewContext.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotDisplayDataManager.h"
#include "tables/CTableHeaderCell.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

class DataTableDrawingTest : public DataTableTest {
 protected:
  void SetUp() override {
    DataTableTest::SetUp();
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    m_view = std::make_unique<OverlayViewContext>(1, Document().GetAttributeManager(), 1000, 800);
    m_device =
        std::make_unique<CDrawFun3DDevice>(&m_recorder, IDraw3DDevice::kScreenDevice, 1000, 800);
  }

  void TearDown() override {
    m_device.reset();
    m_view.reset();
    DataTableTest::TearDown();
  }

  // What the host does after feeding traces, then the synchronisation that rebuilds the table.
  void Sync() {
    DataTableTest::Sync();
    Mediator().Synchronize(nullptr);
  }

  CDataTableDrawing& Table() {
    CDataTableDrawing* table = Mediator().GetDataTableDrawing();
    if (!table) throw std::runtime_error("the data table has no table drawing");
    return *table;
  }
  template <class Edit>
  void EditSettings(Edit edit) {
    bool created = false;
    CDataTableDisplayTypeAttribute* settings = nullptr;
    ASSERT_TRUE(Document().GetDocAttribServer().GetAttribForEdit(created, &settings, -1));
    edit(*settings);
  }
  // Rebuilds the table from the data, as the host's refresh of the table source does.
  void Rebuild() { Table().Invalidate(true); }
  // Characteristics with these ids, named "tc<id>", read as a saved plot holds them.
  void AddCharacteristics(std::initializer_list<long> ids) {
    io::CBlock parent(L"PlotDisplayDataManager");
    io::CBlockPtr mgr(L"TraceCharacteristicsMgr");
    for (long id : ids) {
      io::CBlockPtr item(L"TraceCharacteristicsDataSource");
      long saved = id;
      io::DoDataExchange(*item, false, L"ID", saved);
      io::CBlockPtr params(L"Parameters");
      AString name = AString::Format(L"tc%ld", id), function(L"avg");
      io::DoDataExchange(*params, false, L"Name", name);
      io::DoDataExchange(*params, false, L"FunctionName", function);
      *item << params;
      *mgr << item;
    }
    parent << mgr;
    Characteristics().DoDataExchange(parent, true);
  }
  TraceCharacteristicsMgr& Characteristics() {
    return *Document().GetDisplayDataManager().GetTraceCharacteristicsMgrForEdit();
  }
  // The table's place in the view: all of it.
  void PlaceTable() {
    auto* overlay = new OverlayLayoutAttribute();
    overlay->SetLayout(RECT{0, 0, 10000, 10000}, false, false);
    m_view->GetViewAttrServer()->SetAttrib(overlay, Table().GetDrawingID());
  }
  CTableLayout LayOut() {
    CTableLayout layout;
    EXPECT_TRUE(Table().LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    Table().GetScreenLayout(layout, m_view->GetScreenDevice(), m_view.get());
    return layout;
  }
  // Row r's cell texts from column 0 on, "|" between cells, up to the last column with a cell.
  std::string Row(int row) {
    std::string out;
    std::string pending;
    for (int c = 0; c < static_cast<int>(Table().GetNumColumns()); ++c) {
      if (c > 0) pending += "|";
      const std::string text = Table().GetCellText(c, row).ToUtf8();
      if (!text.empty() || Table().GetCell(c, row)) {
        out += pending + text;
        pending.clear();
      }
    }
    return out;
  }
  std::string Header(int column) {
    const CTableHeaderCell* header = Table().GetColumnHeaderCell(column);
    if (!header) return "-";
    std::string out;
    for (const AString& line : header->GetHeaderLines())
      out += (out.empty() ? "" : "/") + line.ToUtf8();
    return out;
  }

  std::unique_ptr<OverlayViewContext> m_view;
  vgl_RecordDrawFun m_recorder;
  std::unique_ptr<CDrawFun3DDevice> m_device;
};
