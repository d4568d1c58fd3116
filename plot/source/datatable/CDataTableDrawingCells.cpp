// The data table's cells: filling the page shown (the values, the extra items, the transposed
// headers), the texts of value cells, greyed cells, paging, and the measuring of rows and of the
// columns near the visible ones.
#include <algorithm>
#include <complex>
#include <typeinfo>
#include <unordered_map>

#include "attributes/CTableColumnAttribute.h"
#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "datatable/ColumnLoadScope.h"
#include "engine/DataUtil.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "mfc/core/CRect.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CMultiLineTextCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/CTableValueCell.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

// --- Paging

int CDataTableDrawing::GetNumPages() const {
  const int n = m_dataValueCount;
  const int p = GetNumDataPerPage();
  int pages = n / p;
  if (n % p != 0 || pages == 0) ++pages;
  return pages;
}

int CDataTableDrawing::GetCurrentPage() const { return m_pScrollCoordinator->GetCurrentPage(); }

int CDataTableDrawing::GetRowsOnCurrentPage() const {
  const auto a = static_cast<unsigned>(std::max(GetNumDataRows(), 0));
  const auto b = static_cast<unsigned>(GetCurrentPage());
  const auto p = static_cast<unsigned>(GetNumDataPerPage());
  // A filter may leave fewer values than the page's start before paging catches up.
  if (a <= b * p) return 0;
  return a < p * (b + 1) ? static_cast<int>(a - b * p) : static_cast<int>(p);
}

void CDataTableDrawing::GoToPage(int page) {
  m_pScrollCoordinator->SetCurrentPage(page, true);
  RefreshAfterPageChange();
}

void CDataTableDrawing::NextPage() {
  m_pScrollCoordinator->NextPage();
  RefreshAfterPageChange();
}

void CDataTableDrawing::PreviousPage() {
  m_pScrollCoordinator->PreviousPage();
  RefreshAfterPageChange();
}

void CDataTableDrawing::RefreshAfterPageChange() {
  PruneColumnSelection();
  m_probeRefresh = true;
  if (GetPlotDoc()) GetPlotDoc()->InvalidateLayoutInAllViews(false, true);
}

AString CDataTableDrawing::GetPageRangeText(int page) const {
  CDataTableCurveMediator* mediator = GetMediator();
  const int first = page * GetNumDataPerPage();
  if (!mediator || first < 0) return AString();
  const int last =
      page == GetNumPages() - 1 ? m_dataValueCount - 1 : first + GetNumDataPerPage() - 1;
  std::vector<double> re;
  std::vector<double> im;
  std::vector<double> lastRe;
  std::vector<double> lastIm;
  if (last < first || mediator->GetPrimarySweepValues(re, im, first, 1) < 1 ||
      mediator->GetPrimarySweepValues(lastRe, lastIm, last, 1) < 1)
    return AString();
  AString text = GetPrimarySweepValueText(re[0], im.empty() ? 0.0 : im[0], !im.empty());
  text += L" - ";
  text += GetPrimarySweepValueText(lastRe[0], lastIm.empty() ? 0.0 : lastIm[0], !lastIm.empty());
  text += GetPrimarySweepUnitSuffix();
  return text;
}

int CDataTableDrawing::GetPageRangeTexts(std::vector<AString>& texts) const {
  texts.clear();
  return GetPageLabels(texts);
}

int CDataTableDrawing::GetPageLabels(std::vector<AString>& labels) const {
  if (!GetMediator()) return 0;
  const int pages = GetNumPages();
  for (int page = 0; page < pages; ++page) labels.push_back(GetPageRangeText(page));
  return pages;
}

void CDataTableDrawing::RefreshPageCells(bool force) {
  if (IsTransposed())
    FillCellsTransposed(force);
  else
    FillCells(force);
}

void CDataTableDrawing::UpdatePaging() {
  m_dataValueCount = GetNumDataRows();
  if (GetCurrentPage() >= GetNumPages()) GoToPage(0);
}

void CDataTableDrawing::Invalidate(bool notify) {
  UpdatePaging();
  CTableDrawing::Invalidate(notify);
  m_pScrollCoordinator->SetTopRow(static_cast<int>(GetNumFixedRows()));
  m_pScrollCoordinator->SetFirstColumn(static_cast<int>(GetNumFixedColumns()));
}

// --- Cell writers

void CDataTableDrawing::SetTextCell(int column, int row, const AString& text, long id) {
  CTableCell* cell = GetCell(column, row);
  if (auto* same = dynamic_cast<CTableTextCell*>(cell)) {
    same->SetText(text);
    return;
  }
  if (cell) RemoveCell(column, row);
  AddTextCell(column, row, text, id);
}

void CDataTableDrawing::SetValueCell(int column, int row, const Value& value, long id) {
  CTableCell* cell = GetCell(column, row);
  if (auto* same = dynamic_cast<CTableValueCell*>(cell)) {
    same->SetValue(value);
    return;
  }
  if (cell) RemoveCell(column, row);
  AddValueCell(column, row, value, id);
}

void CDataTableDrawing::SetExtraTextCell(int i, int position, const AString& text, long id) {
  if (IsTransposed())
    SetTextCell(1 + i, position, text, id);
  else
    SetTextCell(position, i, text, id);
}

void CDataTableDrawing::SetExtraValueCell(int i, int position, const Value& value, long id) {
  if (IsTransposed())
    SetValueCell(1 + i, position, value, id);
  else
    SetValueCell(position, i, value, id);
}

void CDataTableDrawing::RemoveExtraCell(int i, int position) {
  if (IsTransposed())
    RemoveCell(1 + i, position);
  else
    RemoveCell(position, i);
}

// --- Values

Value CDataTableDrawing::MakeCellValue(double first, double second,
                                       const ICurveDataSource& source) const {
  const CDataTableCurveDrawing* drawing = FindCurveDrawing(source.GetID());
  const Column* y = source.GetYColumn();
  const Units::FullUnitType unit = y ? y->GetUnits() : Units::knone;
  if (drawing && drawing->IsComplex()) return Value(std::complex<double>(first, second), unit);
  return Value(second, unit);
}

Value CDataTableDrawing::MakePrimarySweepValue(double re, double im, bool complex) const {
  Units::FullUnitType unit = Units::knone;
  const CDataTableCurveMediator* mediator = GetMediator();
  std::vector<ICurveDataSource*> sources;
  long traceID = 0;
  long curveID = 0;
  if (mediator && mediator->GetPrimarySweepSource() && GetColumnSources(sources) > 0 &&
      GetPlotDoc() &&
      GetPlotDoc()->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID,
                                                            sources.front()->GetID()))
    unit = mediator->GetPrimarySweepUnits();
  if (complex) return Value(std::complex<double>(re, im), unit);
  return Value(re, unit);
}

AString CDataTableDrawing::GetPrimarySweepValueText(double re, double im, bool complex) const {
  const Value value = MakePrimarySweepValue(re, im, complex);
  const CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator || !mediator->GetPrimarySweepSource()) return value.GetValueTextWithoutUnits();
  AString text;
  return mediator->GetCellText(text, value, GetPrimarySweepColumnID(), true);
}

AString CDataTableDrawing::GetValueCellText(const Value& value, long cellID, int column,
                                            int row) const {
  const CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator) return AString();
  AString text;
  const TraceCharacteristicsMgr* characteristics = GetCharacteristics();
  if (characteristics && cellID != id::invalidID && characteristics->GetDataSource(cellID)) {
    const long trace = IsTransposed() ? GetCellID(0, row) : GetColumnID(column);
    double number = 0.0;
    if (trace == id::invalidID || trace == -1 ||
        !characteristics->GetDataMgr().GetCharacteristicValue(number, cellID, trace))
      return AString();
    return mediator->GetCellText(text, Value(number, Units::knone), trace, false);
  }
  return mediator->GetCellText(text, value, cellID, true);
}

void CDataTableDrawing::FormatCellValue(AString& text, const Value& value, long id, int column,
                                        int row) const {
  text = GetValueCellText(value, id, column, row);
}

bool CDataTableDrawing::IsCellEnabled(int row, int column) const {
  const auto* source = dynamic_cast<const ICurveDataSource*>(GetCellDataSource(column, row));
  if (!source) return true;
  const CDataTableCurveDrawing* drawing = FindCurveDrawing(source->GetID());
  return drawing && drawing->GetTraceStateFlag();
}

// --- Extra items

int CDataTableDrawing::MakeRangeExtraCells(std::vector<ExtraCell>& cells,
                                           const std::vector<ExtraItem>& items, long id,
                                           const std::function<bool(double&, double&)>& global,
                                           const std::function<bool(double&, double&)>& local,
                                           const std::function<Value(double)>& make) const {
  cells.assign(items.size(), ExtraCell{});
  const auto value = [&](int i, double number) {
    cells[static_cast<std::size_t>(i)] =
        ExtraCell{.kind = ExtraCell::kValue, .value = make(number), .text = {}, .id = id};
  };
  int i = 0;
  for (; i < static_cast<int>(items.size()); ++i) {
    const ExtraItemKind kind = items[static_cast<std::size_t>(i)].kind;
    if (kind == ExtraItemKind::kCharacteristic) break;
    double low = 0.0;
    double high = 0.0;
    if (kind == ExtraItemKind::kGlobalMin || kind == ExtraItemKind::kLocalMin) {
      const bool known = kind == ExtraItemKind::kGlobalMin ? global(low, high) : local(low, high);
      if (known) {
        value(i, low);
        if (i + 1 < static_cast<int>(items.size())) value(i + 1, high);
      }
      ++i;
      continue;
    }
    if (kind != ExtraItemKind::kPareTo) continue;
    const CDataTableDataAttribute* attribute = GetDataAttribute(id);
    switch (static_cast<CDataTableDataAttribute::EParetoType>(
        attribute ? attribute->m_pareToType : CDataTableDataAttribute::kParetoNo)) {
      case CDataTableDataAttribute::kParetoValue:
        value(i, attribute->m_pareToValue.GetValue());
        break;
      case CDataTableDataAttribute::kParetoMin:
      case CDataTableDataAttribute::kParetoMax:
        cells[static_cast<std::size_t>(i)] = ExtraCell{
            .kind = ExtraCell::kText,
            .value = {},
            .text =
                attribute->m_pareToType == CDataTableDataAttribute::kParetoMin ? L"Min" : L"Max",
            .id = id};
        break;
      case CDataTableDataAttribute::kParetoNo:
        break;
    }
  }
  return i;
}

void CDataTableDrawing::GetCurveExtraCells(std::vector<ExtraCell>& cells,
                                           CDataTableCurveDrawing& curve) const {
  cells.clear();
  const ICurveDataSource* source = curve.GetCurveDataSource();
  if (!source) return;
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  const long id = source->GetID();
  int i = MakeRangeExtraCells(
      cells, items, id, [&](double& low, double& high) { return curve.GetGlobalRange(low, high); },
      [&](double& low, double& high) { return curve.GetLocalRange(low, high); },
      [&](double number) { return MakeCellValue(0.0, number, *source); });
  const TraceCharacteristicsMgr* characteristics = GetCharacteristics();
  for (; i < static_cast<int>(items.size()); ++i) {
    const long characteristic = items[static_cast<std::size_t>(i)].id;
    double number = 0.0;
    if (characteristics &&
        characteristics->GetDataMgr().GetCharacteristicValue(number, characteristic, id))
      cells[static_cast<std::size_t>(i)] = ExtraCell{.kind = ExtraCell::kCharacteristic,
                                                     .value = Value(number, Units::knone),
                                                     .text = {},
                                                     .id = characteristic};
  }
}

void CDataTableDrawing::GetPrimarySweepExtraCells(std::vector<ExtraCell>& cells) const {
  cells.clear();
  CDataTableCurveMediator* mediator = GetMediator();
  CDataTablePrimarySweepDataSource* sweep = mediator ? mediator->GetPrimarySweepSource() : nullptr;
  if (!sweep) return;
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  MakeRangeExtraCells(
      cells, items, sweep->GetID(),
      [&](double& first, double& last) { return sweep->GetRange(first, last); },
      [&](double& low, double& high) { return sweep->GetLocalRange(low, high); },
      [&](double number) { return MakePrimarySweepValue(number, 0.0, false); });
}

void CDataTableDrawing::WriteExtraCells(const std::vector<ExtraCell>& cells, int position) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const ExtraCell& cell = cells[i];
    const int item = static_cast<int>(i);
    if (cell.kind == ExtraCell::kText)
      SetExtraTextCell(item, position, cell.text, cell.id);
    else if (cell.kind != ExtraCell::kNone)
      SetExtraValueCell(item, position, cell.value, cell.id);
    else
      RemoveExtraCell(item, position);
  }
}

AString CDataTableDrawing::GetExtraCellText(const ExtraCell& cell, long traceID) const {
  const CDataTableCurveMediator* mediator = GetMediator();
  AString text;
  if (!mediator || cell.kind == ExtraCell::kNone) return text;
  if (cell.kind == ExtraCell::kText) return cell.text;
  if (cell.kind == ExtraCell::kCharacteristic)
    return mediator->GetCellText(text, cell.value, traceID, false);
  return mediator->GetCellText(text, cell.value, cell.id, true);
}

void CDataTableDrawing::FillCurveExtraCells(CDataTableCurveDrawing& curve, int position) {
  if (m_extraItemCount <= 0) return;
  std::vector<ExtraCell> cells;
  GetCurveExtraCells(cells, curve);
  WriteExtraCells(cells, position);
}

void CDataTableDrawing::FillPrimarySweepExtraCells() {
  if (m_extraItemCount <= 0) return;
  std::vector<ExtraCell> cells;
  GetPrimarySweepExtraCells(cells);
  WriteExtraCells(cells, GetPrimarySweepPosition());
}

void CDataTableDrawing::FillExtraRowLabels() {
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  for (std::size_t i = 0; i < items.size(); ++i)
    SetTextCell(0, static_cast<int>(i), items[i].label, items[i].id);
}

// --- Page fills

void CDataTableDrawing::EnsureHeaderCells() {
  for (int c = 0; c < static_cast<int>(GetNumColumns()); ++c) CreateColumnHeaderCell(c);
}

void CDataTableDrawing::FillCells(bool force) {
  const int start = GetPageStartIndex();
  const int extra = m_extraItemCount;
  SetRowNumbering(extra, start + 1);
  FillRowNumbers();
  EnsureHeaderCells();
  FillExtraRowLabels();
  FillPrimarySweepExtraCells();
  CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator) return;
  std::vector<double> re;
  std::vector<double> im;
  int count = 0;
  if (start >= 0) count = mediator->GetPrimarySweepValues(re, im, start, GetNumDataPerPage());
  const bool complex = !im.empty();
  const long sweepID = GetPrimarySweepColumnID();
  for (int k = 0; k < count; ++k) {
    const Value value = MakePrimarySweepValue(
        re[static_cast<std::size_t>(k)], complex ? im[static_cast<std::size_t>(k)] : 0.0, complex);
    SetValueCell(1, extra + k, value, sweepID);
  }
  for (int c = static_cast<int>(GetNumFixedColumns()); c < static_cast<int>(GetNumColumns()); ++c) {
    if (!IsColumnWidthKnown(c)) continue;
    const auto* source = dynamic_cast<const ICurveDataSource*>(GetColumnDataSource(c));
    CDataTableCurveDrawing* curve = source ? FindCurveDrawing(source->GetID()) : nullptr;
    if (!curve) continue;
    FillCurveExtraCells(*curve, c);
    const ColumnLoadScope loaded(*curve);
    for (int k = 0; k < count; ++k) {
      const int row = extra + k;
      if (GetCell(c, row) && !force) continue;
      double first = 0.0;
      double second = 0.0;
      if (curve->GetValueAtRow(start + k, first, second))
        SetValueCell(c, row, MakeCellValue(first, second, *source), source->GetID());
      else if (force)
        RemoveCell(c, row);
    }
  }
}

void CDataTableDrawing::BuildTransposedHeaders() {
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int column = 1 + static_cast<int>(i);
    CreateColumnHeaderCell(column);
    if (CTableHeaderCell* header = GetColumnHeaderCell(column))
      header->SetHeaderLines({items[i].label});
  }
  if (!GetCell(0, 0)) AddTextCell(0, 0, GetPrimarySweepHeaderText(), GetPrimarySweepColumnID());
  CDataTableCurveMediator* mediator = GetMediator();
  const int first = m_pScrollCoordinator->GetFirstVisibleDataIndex();
  if (!mediator || first < 0) return;
  std::vector<double> re;
  std::vector<double> im;
  const int available = mediator->GetPrimarySweepValues(re, im, first, kMaxNumberedColumns);
  const int fixed = static_cast<int>(GetNumFixedColumns());
  const int end = fixed + GetNumDataPerPage();
  int x = m_pScrollCoordinator->GetFirstColumn();
  for (int k = 0; k < available && x < end; ++k, ++x) {
    CreateColumnHeaderCell(x);
    if (CTableHeaderCell* header = GetColumnHeaderCell(x))
      header->SetHeaderLines({AString::Format(L"%d", first + k + 1)});
  }
}

void CDataTableDrawing::FillCellsTransposed(bool force) {
  BuildTransposedHeaders();
  std::vector<ICurveDataSource*> sources;
  if (GetColumnSources(sources) == 0) return;
  CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator) return;
  const int first = m_pScrollCoordinator->GetFirstVisibleDataIndex();
  std::vector<double> re;
  std::vector<double> im;
  int count = 0;
  if (first >= 0) count = mediator->GetPrimarySweepValues(re, im, first, kMaxFilledColumns);
  const bool complex = !im.empty();
  const int fixed = static_cast<int>(GetNumFixedColumns());
  const int end = fixed + GetNumDataPerPage();
  const int firstColumn = m_pScrollCoordinator->GetFirstColumn();
  const long sweepID = GetPrimarySweepColumnID();
  for (int k = 0, x = firstColumn; k < count && x < end; ++k, ++x) {
    const auto at = static_cast<std::size_t>(k);
    SetValueCell(x, 0, MakePrimarySweepValue(re[at], complex ? im[at] : 0.0, complex), sweepID);
  }
  FillPrimarySweepExtraCells();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const ICurveDataSource& source = *sources[i];
    CDataTableCurveDrawing* curve = FindCurveDrawing(source.GetID());
    if (!curve) continue;
    if (!GetCell(0, row)) {
      std::vector<AString> lines;
      BuildCurveHeaderLines(lines, const_cast<ICurveDataSource&>(source));
      AddMultiLineTextCell(0, row, lines, source.GetID());
    }
    FillCurveExtraCells(*curve, row);
    const ColumnLoadScope loaded(*curve);
    for (int k = 0, x = firstColumn; k < count && x < end; ++k, ++x) {
      double a = 0.0;
      double b = 0.0;
      if (curve->GetValueAtRow(first + k, a, b))
        SetValueCell(x, row, MakeCellValue(a, b, source), source.GetID());
      else if (force)
        RemoveCell(x, row);
    }
  }
}

// --- Measuring

int CDataTableDrawing::GetStandardRowHeight(IDraw3DDevice* device,
                                            IPlotRefreshContext* context) const {
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const double s = GetGlobalPlotScaleFactor();
  return static_cast<int>(font.GetCharHeight(static_cast<float>(s)) +
                          2.0 * attribute->GetMargin().cy * s + 0.5);
}

int CDataTableDrawing::MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                                        IPlotRefreshContext* context,
                                        const OverlayLayoutAttribute* overlay) {
  int height = GetStandardRowHeight(device, context);
  if (IsTransposed()) {
    if (CTableCell* header = GetCell(0, row)) height = header->GetHeight(device, context, *this);
  }
  layout.SetRowHeight(row, height, IsAutoSizing(overlay));
  return height;
}

void CDataTableDrawing::MeasureRowHeights(CTableLayout& layout, IDraw3DDevice* device,
                                          IPlotRefreshContext* context,
                                          const OverlayLayoutAttribute* overlay, bool onlyMissing) {
  if (IsTransposed()) {
    CTableDrawing::MeasureRowHeights(layout, device, context, overlay, onlyMissing);
    return;
  }
  layout.SetUniformRowHeight(GetStandardRowHeight(device, context), IsAutoSizing(overlay));
}

int CDataTableDrawing::CharacterWidth(IDraw3DDevice* device, IPlotRefreshContext* context) const {
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  return static_cast<int>(font.GetCharWidthA(static_cast<float>(GetGlobalPlotScaleFactor())));
}

int CDataTableDrawing::FieldWidthOf(long id) const {
  // The widths as the number format clamps them: a saved attribute may hold any number.
  const CDataTableDataAttribute* attribute = GetDataAttribute(id);
  const CDataTableDataAttribute defaults;
  const CDataTableDataAttribute& a = attribute ? *attribute : defaults;
  const int width = std::clamp(a.m_decimalFieldWidth, 0, DataUtil::kMaxFieldWidth);
  const int precision = std::clamp(a.m_decimalFieldPrecision, 0, DataUtil::kMaxPrecision);
  return std::max(width, precision) + 6;
}

int CDataTableDrawing::WidestCell(int column, int field, IDraw3DDevice* device,
                                  IPlotRefreshContext* context) {
  // A value wider than its field (100000000.000000 in a field of twelve) widens its column
  // rather than being cut at the column's edge. Measuring a text asks the font each time; a
  // text whose characters, each measured once, add up to no more than the field cannot widen
  // the column and goes unmeasured (the font sets no pair of characters closer or wider apart
  // than their own advances).
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  const auto s = static_cast<float>(GetGlobalPlotScaleFactor());
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const double margins = 2.0 * s * attribute->GetMargin().cx;
  std::unordered_map<wchar_t, double> advances;
  const auto fitsTheField = [&](const AString& text) {
    double length = margins + 1.5;
    for (const wchar_t c : text.str()) {
      auto it = advances.find(c);
      if (it == advances.end())
        it = advances.emplace(c, font.GetLength(AString(std::wstring(1, c)), s)).first;
      length += it->second;
      if (length > field) return false;
    }
    return true;
  };
  int widest = 0;
  for (int r = 0, rows = static_cast<int>(GetNumRows()); r < rows; ++r) {
    CTableCell* cell = GetCell(column, r);
    if (!cell) continue;
    if (typeid(*cell) == typeid(CTableValueCell)) {
      const AString text = static_cast<CTableValueCell*>(cell)->GetValueText(*this);
      if (fitsTheField(text)) continue;
      widest = std::max(widest, CTableTextCell::MeasureWidth(text, device, context, *this));
    } else if (typeid(*cell) == typeid(CTableTextCell)) {
      const AString text = static_cast<CTableTextCell*>(cell)->GetText();
      if (fitsTheField(text)) continue;
      widest = std::max(widest, CTableTextCell::MeasureWidth(text, device, context, *this));
    } else {
      widest = std::max(widest, cell->GetWidth(device, context, *this));
    }
  }
  return widest;
}

int CDataTableDrawing::MeasureColumnWidth(CTableLayout& layout, int column, IDraw3DDevice* device,
                                          IPlotRefreshContext* context,
                                          const OverlayLayoutAttribute* overlay) {
  const bool autoSize = IsAutoSizing(overlay);
  const long id = GetColumnID(column);
  if (id != id::invalidID && GetPlotDoc()) {
    const CTableColumnAttribute* user = nullptr;
    GetPlotDoc()->GetDocAttribServer().GetAttrib(&user, id);
    if (user && user->m_columnWidth != -1) {
      layout.SetColumnWidth(column, user->m_columnWidth, autoSize);
      return user->m_columnWidth;
    }
  }
  CTableHeaderCell* header = GetColumnHeaderCell(column);
  const int h = header ? header->GetWidth(device, context, *this) : 0;
  const int cw = CharacterWidth(device, context);
  int w = 0;
  if (IsTransposed()) {
    std::vector<ICurveDataSource*> sources;
    const int rows = GetColumnSources(sources);
    for (int r = 0; r <= rows; ++r) {
      const IPlotDataSource* source = GetCellDataSource(0, r);
      if (!source) continue;
      if (column == 0)
        w = std::max(w, GetCell(0, r)->GetWidth(device, context, *this));
      else
        w = std::max(w, FieldWidthOf(source->GetID()) * cw);
    }
    if (column != 0) w = std::max(w, WidestCell(column, w, device, context));
  } else if (const IPlotDataSource* source = GetColumnDataSource(column)) {
    w = FieldWidthOf(source->GetID()) * cw;
    const CDataTableCurveDrawing* curve = FindCurveDrawing(source->GetID());
    const CDataTableCurveMediator* mediator = GetMediator();
    const bool sweep = source->GetID() == GetPrimarySweepColumnID();
    if ((curve && curve->IsComplex()) || (sweep && mediator && mediator->GetPrimarySweepSource() &&
                                          !mediator->GetPrimarySweepSource()->IsReal()))
      w *= 2;
    w = std::max(w, WidestCell(column, w, device, context));
  } else {
    for (int r = 0; r < m_extraItemCount; ++r)
      if (CTableCell* cell = GetCell(column, r))
        w = std::max(w, cell->GetWidth(device, context, *this));
    const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
    const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
    w = std::max(w,
                 static_cast<int>(font.GetLength(AString::Format(L"%d", GetNumDataRows()), 1.0f)));
  }
  const int result = std::max(h, w);
  layout.SetColumnWidth(column, result, autoSize);
  return result;
}

void CDataTableDrawing::MeasureColumnWidths(CTableLayout& layout, IDraw3DDevice* device,
                                            IPlotRefreshContext* context,
                                            const OverlayLayoutAttribute* overlay,
                                            bool onlyMissing) {
  int n = GetColumnBudget();
  if (n < 1) n = kMaxFilledColumns;
  const int columns = static_cast<int>(GetNumColumns());
  if (columns < n) {
    // Every column, not only those with a header cell: transposed, the names' column has none.
    for (int c = 0; c < columns; ++c) {
      int width = 0;
      if (onlyMissing && layout.GetColumnWidth(width, c, true)) continue;
      MeasureColumnWidth(layout, c, device, context, overlay);
    }
    return;
  }
  const auto missing = [&](int position, bool noMapping) {
    int width = 0;
    return !layout.GetColumnWidth(width, position, noMapping) || width < 1;
  };
  const int fixed = static_cast<int>(GetNumFixedColumns());
  for (int c = 0; c < fixed && c < columns; ++c)
    if (missing(c, true)) MeasureColumnWidth(layout, c, device, context, overlay);
  const int e = m_pScrollCoordinator->GetFirstColumn();
  const int fw = e < columns ? MeasureColumnWidth(layout, e, device, context, overlay) : 0;
  const int from = e - n < 0 ? fixed : e - n;
  const int to = std::min(e + n + 1, columns);
  for (int p = from; p < to; ++p) {
    if (!missing(p, false)) continue;
    const int c = MapDisplayColumnToColumn(p);
    if (MeasureColumnWidth(layout, c, device, context, overlay) == 0 && fw != 0)
      layout.SetColumnWidth(c, fw, IsAutoSizing(overlay));
  }
}

int CDataTableDrawing::GetNumShownRows(const CTableLayout& layout) const {
  return IsTransposed() ? CTableDrawing::GetNumShownRows(layout) : static_cast<int>(GetNumRows());
}

void CDataTableDrawing::DrawUnderlay(IDraw3DDevice* device, const CTableLayout& layout) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  const RECT header = layout.GetHeaderBandRect();
  const int columns = static_cast<int>(GetNumColumns());
  const int topRow = m_pScrollCoordinator->GetTopRow();
  const int firstColumn = m_pScrollCoordinator->GetFirstColumn();
  RECT fill{};
  if (!IsTransposed()) {
    fill.left = header.left;
    fill.top = header.top;
    fill.right = header.right;
    for (int c = columns - 1; c >= 0; --c) {
      RECT r;
      layout.GetColumnRect(r, firstColumn, c, IsClipLastColumn(), true);
      if (!CTableLayout::IsEmpty(r)) {
        fill.right = r.right;
        break;
      }
    }
    fill.bottom = header.bottom;
    if (m_extraItemCount > 0) {
      RECT r;
      layout.GetRowRect(r, topRow, m_extraItemCount - 1);
      fill.bottom = CTableLayout::IsEmpty(r) ? layout.m_rect.bottom : r.bottom;
    }
  } else {
    RECT first;
    layout.GetColumnRect(first, firstColumn, 0, IsClipLastColumn(), true);
    fill.left = first.left;
    fill.top = first.top;
    fill.right = first.right;
    if (m_extraItemCount > 0) {
      RECT r;
      layout.GetColumnRect(r, firstColumn, m_extraItemCount, IsClipLastColumn(), true);
      fill.right = CTableLayout::IsEmpty(r) ? layout.m_rect.right : r.right;
    }
    fill.bottom = first.bottom;
    for (int row = static_cast<int>(GetNumRows()) - 1; row >= 0; --row) {
      RECT r;
      layout.GetRowRect(r, topRow, row);
      if (!CTableLayout::IsEmpty(r)) {
        fill.bottom = r.bottom;
        break;
      }
    }
  }
  VKIRenderContext rc(df);
  rc.SetColor(GetTableRenderAttribute(nullptr)->GetHeaderBackgroundColor());
  VKIDrawUtil::DrawRectFromRect(df, fill, 0.0f, 0, false);
}

void CDataTableDrawing::SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                                       const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                                       IPlotRefreshContext* context, int) {
  if (overlay) useRect = AdjustTableRect(layout, rect, *overlay, device, context);
}

bool CDataTableDrawing::AdjustTableRect(CTableLayout& layout, RECT& rect,
                                        const OverlayLayoutAttribute& overlay,
                                        IDraw3DDevice* device, IPlotRefreshContext* context) {
  rect = overlay.m_boundingRect;
  if (GetNumPages() > 1) rect.bottom -= kNavigatorHeight;
  CRect screen(rect);
  if (context) context->LogicalToScreenRect(device, screen);
  layout.SetTableSize(screen.Width(), screen.Height() - layout.m_scrollBarThickness);
  return true;
}

void CDataTableDrawing::GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout&,
                                           IDraw3DDevice*, IPlotRefreshContext*) {
  constraints.ClearAll();
}
