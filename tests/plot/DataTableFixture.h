#pragma once
// A data table plot (type 25) of the test owner, with the data table's manager installed over
// the plot-kind table, and helpers that feed it traces as the host does: the report keeps each
// trace's X values as its primary sweep.
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "kxcore/numeric/AComplex.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/ScopedDataTablePlotKind.h"

// The n values from, from + 1, ...: sweeps and traces that count.
inline std::vector<double> CountingValues(int n, double from = 1) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(from + i);
  return out;
}

class DataTableTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedDataTablePlotKind>();
    m_owner.SetPlotType(25);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(25);
  }
  void TearDown() override {
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }

  CDataTableDisplayTypeManager& Manager() { return *ScopedDataTablePlotKind::LastManager(); }
  CDataTableCurveMediator& Mediator() { return *Manager().GetDataTableMediator(); }
  CDataTablePrimarySweepDataSource& Sweep() { return *Mediator().GetPrimarySweepSource(); }
  PlotDoc& Document() { return Doc(*m_plot); }

  // The report's trace with its X values as its primary sweep (curve 1 spans all of them).
  void GiveSweep(long trace, const std::vector<double>& x) {
    m_owner.AddTrace(trace, AString(L"T") + std::to_wstring(trace));
    m_owner.SetPrimarySweepValues(trace, x);
    m_owner.FindTrace(trace)->curveRanges[1] = {0, static_cast<long>(x.size())};
  }
  long AddReal(long trace, const std::vector<double>& x, const std::vector<double>& y,
               Units::FullUnitType unit = Units::knone) {
    GiveSweep(trace, x);
    return m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(),
                            unit, rep::kY1Axis, TRACE_CONTINUOUS, 0, false, trace, 1, false,
                            nullptr);
  }
  long AddComplex(long trace, const std::vector<double>& x,
                  const std::vector<AComplex<double>>& y) {
    GiveSweep(trace, x);
    return m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(),
                            Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false, trace, 1, false,
                            nullptr);
  }
  // What the host does after feeding traces.
  void Sync() { m_plot->UpdatePlot(true, nullptr); }

  CDataTableCurveDrawing& Column(long sourceID) {
    CDataTableCurveDrawing* drawing = Mediator().FindCurveDrawingBySource(sourceID);
    if (!drawing) throw std::runtime_error("no column of that source");
    return *drawing;
  }
  static std::vector<double> ValuesOf(const DoubleColumn& column) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(column);
    return column.GetValues();
  }
  std::vector<double> Presence(long sourceID) {
    return ValuesOf(Column(sourceID).GetRowMapColumn());
  }
  std::vector<double> ShownSweep() {
    std::vector<double> re, im;
    Mediator().GetPrimarySweepValues(re, im, 0, 1 << 20);
    return re;
  }

 public:
  // Edits the column's (or the primary sweep's) attribute as a property page would, then
  // tells the mediator, as the change flag of the edit does.
  template <class Edit>
  void EditAttribute(long id, Edit edit) {
    bool created = false;
    CDataTableDataAttribute* attribute = nullptr;
    ASSERT_TRUE(Document().GetDocAttribServer().GetAttribForEdit(created, &attribute, id));
    edit(*attribute);
    Mediator().InvalidateRowFilter();
  }

 protected:
  std::unique_ptr<ScopedDataTablePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};
