// The page shown as text for the clipboard: one line a table row (normal) or a trace (transposed),
// the cells as the table shows them, separated by a tab or three spaces, each line ended by
// "\r\n"; the table's selection picks the rows (columns) and the document's the traces.
#include <algorithm>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "datatable/ColumnLoadScope.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/ISelectionManager.h"

namespace {

const wchar_t* const kLineEnd = L"\r\n";

// Cells joined by the separator, with none after the last.
class LineWriter {
 public:
  // Both the text and the separator are held by reference, so they have to outlive the writer. The
  // builders below declare text and page before it for that reason.
  LineWriter(AString& text, const AString& separator) : m_text(text), m_separator(separator) {}
  void Cell(const AString& cell) {
    if (!m_first) m_text += m_separator;
    m_text += cell;
    // Set even for an empty cell, so a blank leading cell still produces a separator: an empty
    // cell followed by "Sweep" comes out as a tab and "Sweep", which keeps headings above their
    // columns.
    m_first = false;
  }
  void End() {
    m_text += kLineEnd;
    m_first = true;
  }

 private:
  AString& m_text;
  const AString& m_separator;
  bool m_first = true;
};

}  // namespace

// What every page text starts from: the items to copy, the traces, the page's sweep values.
struct CDataTableDrawing::PageTextSource {
  // Zero-based places on the page, extra rows first and data rows after them. With extra = 2,
  // items 0 and 1 are extra rows and item 2 is re[0].
  std::vector<int> items;
  std::vector<ICurveDataSource*> traces;
  std::vector<double> re;
  // Empty when the sweep is real; PageSweepText takes that as the sign to format one number
  // instead of two.
  std::vector<double> im;
  AString separator;
  bool header = true;
  int extra = 0;
  // Data index of the page's first value row, counted over all pages. A negative value means no
  // sweep values are read.
  int start = 0;
};

// Fills the page in one go for both builders. It fails only without a mediator, before anything in
// page is touched.
bool CDataTableDrawing::CollectPageText(PageTextSource& page) const {
  CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator) return false;
  const std::list<int>& selected = IsTransposed() ? GetSelectedColumns() : GetSelectedRows();
  CollectCopyColumns(page.traces);
  const StoredDefaults defaults = ReadStoredDefaults();
  page.separator = defaults.copyWithTabs ? L"\t" : L"   ";
  page.header = defaults.copyWithHeader;
  page.extra = m_extraItemCount;
  page.start = GetPageStartIndex();
  int count = 0;
  if (page.start >= 0)
    count = mediator->GetPrimarySweepValues(page.re, page.im, page.start, GetNumDataPerPage());
  if (!selected.empty()) {
    // Transposed, the selection holds table columns: column 0 holds the names.
    for (int item : selected) page.items.push_back(IsTransposed() ? item - 1 : item);
    // Copied lines follow table order whatever order the selection list has: a selection of 5, 2
    // is written as 2, 5.
    std::sort(page.items.begin(), page.items.end());
  } else {
    // No selection means the whole page. With 2 extra rows and 3 sweep values the items run from 0
    // to 4.
    for (int i = 0; i < count + page.extra; ++i) page.items.push_back(i);
  }
  return true;
}

AString CDataTableDrawing::PageSweepText(const PageTextSource& page, int item) const {
  if (item < page.extra) return GetPrimarySweepExtraRowText(item);
  const auto data = static_cast<std::size_t>(item - page.extra);
  // A selected item may lie past the values read for this page; it gets an empty cell, so the line
  // keeps its cell count. The cast above is sound because items below page.extra have already
  // returned.
  if (data >= page.re.size()) return AString();
  const bool complex = !page.im.empty();
  return GetPrimarySweepValueText(page.re[data], complex ? page.im[data] : 0.0, complex);
}

AString CDataTableDrawing::PageNumberText(const PageTextSource& page, int item) const {
  if (item < page.extra) {
    long id = 0;
    return GetExtraRowLabel(id, item);
  }
  // Data rows are numbered from 1 across all pages. On page index 2 with 50 values a page and 3
  // extra rows, item 3 becomes 2 * 50 + 3 - 3 + 1 = 101.
  return AString::Format(L"%d", GetCurrentPage() * GetNumDataPerPage() + item - page.extra + 1);
}

AString CDataTableDrawing::PageTraceText(const PageTextSource& page, ICurveDataSource& source,
                                         int item) const {
  if (item < page.extra) return GetCurveExtraRowText(source, item);
  CDataTableCurveDrawing* curve = FindCurveDrawing(source.GetID());
  const CDataTableCurveMediator* mediator = GetMediator();
  if (!curve || !mediator) return AString();
  // A named local, so that the scope lasts through both the read and the formatting below. A
  // temporary would end at the semicolon.
  const ColumnLoadScope loaded(*curve);
  double first = 0.0;
  double second = 0.0;
  AString text;
  // The curve is addressed by data row over all pages, not by page place: start 100, item 5 and 3
  // extra rows read row 102. A row without a value leaves the cell empty.
  if (!curve->GetValueAtRow(page.start + item - page.extra, first, second)) return text;
  return mediator->GetCellText(text, MakeCellValue(first, second, source), source.GetID(), true);
}

AString CDataTableDrawing::BuildPageText(IPlotRefreshContext& context, IDraw3DDevice* device) {
  // The filled layout is not read afterwards; the builders take page start, columns and cells from
  // the drawing itself.
  CTableLayout layout;
  GetScreenLayout(layout, device, &context);
  return IsTransposed() ? BuildPageTextTransposed() : BuildPageTextNormal();
}

// Each line holds the number, the sweep value and then the traces in page.traces order. The header
// loop and the row loop must walk the traces alike, or headings and values drift apart.
AString CDataTableDrawing::BuildPageTextNormal() const {
  AString text;
  PageTextSource page;
  if (!CollectPageText(page)) return text;
  LineWriter line(text, page.separator);
  if (page.header) {
    line.Cell(AString());
    line.Cell(GetPrimarySweepHeaderText());
    for (ICurveDataSource* source : page.traces) line.Cell(TraceHeaderText(*source));
    line.End();
  }
  for (int item : page.items) {
    line.Cell(PageNumberText(page, item));
    line.Cell(PageSweepText(page, item));
    for (ICurveDataSource* source : page.traces) line.Cell(PageTraceText(page, *source, item));
    line.End();
  }
  return text;
}

AString CDataTableDrawing::BuildPageTextTransposed() const {
  AString text;
  PageTextSource page;
  if (!CollectPageText(page)) return text;
  LineWriter line(text, page.separator);
  // In this orientation the header setting controls the first cell of each line, not a line of its
  // own. The line of numbers is written either way.
  if (page.header) line.Cell(AString());
  for (int item : page.items) line.Cell(PageNumberText(page, item));
  line.End();
  if (page.header) line.Cell(GetPrimarySweepHeaderText());
  for (int item : page.items) line.Cell(PageSweepText(page, item));
  line.End();
  for (ICurveDataSource* source : page.traces) {
    if (page.header) line.Cell(TraceHeaderText(*source));
    for (int item : page.items) line.Cell(PageTraceText(page, *source, item));
    line.End();
  }
  return text;
}

AString CDataTableDrawing::TraceHeaderText(ICurveDataSource& source) const {
  std::vector<AString> lines;
  BuildCurveHeaderLines(lines, source);
  return JoinHeaderLines(lines);
}

// Works in two passes: first the sources are put in copy order, then filtered by the document's
// selection. The result therefore keeps table order, not the order of selecting. The pointers are
// borrowed, and the return value is their count.
int CDataTableDrawing::CollectCopyColumns(std::vector<ICurveDataSource*>& out) const {
  out.clear();
  std::vector<ICurveDataSource*> sources;
  GetColumnSources(sources);
  const bool transposed = IsTransposed();
  const int fixed = static_cast<int>(GetNumFixedColumns());
  // The source at copy place i: position order (transposed) or display order.
  std::vector<ICurveDataSource*> ordered;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (transposed) {
      ordered.push_back(sources[i]);
      continue;
    }
    // Trace places start after the fixed columns: with 2 fixed columns, i = 0 asks for display
    // column 2. A column whose source is not a curve source yields null, which both loops below
    // skip.
    const int column = MapDisplayColumnToColumn(fixed + static_cast<int>(i));
    ordered.push_back(const_cast<ICurveDataSource*>(
        dynamic_cast<const ICurveDataSource*>(GetColumnDataSource(column))));
  }
  const ISelectionManager* selection =
      GetPlotDoc() ? &GetPlotDoc()->GetSelectionManager() : nullptr;
  for (ICurveDataSource* source : ordered)
    if (source && selection && selection->IsAnyDrawingSelected(*source)) out.push_back(source);
  // Reached when no shown trace is selected, and also when there is no document; both copy every
  // trace.
  if (out.empty())
    for (ICurveDataSource* source : ordered)
      if (source) out.push_back(source);
  return static_cast<int>(out.size());
}

AString CDataTableDrawing::GetPrimarySweepExtraRowText(int item) const {
  std::vector<ExtraCell> cells;
  GetPrimarySweepExtraCells(cells);
  // Checked at both ends, since a transposed selection of table column 0 turns into item -1, which
  // gives empty text here.
  if (item < 0 || item >= static_cast<int>(cells.size())) return AString();
  return GetExtraCellText(cells[static_cast<std::size_t>(item)], GetPrimarySweepColumnID());
}

AString CDataTableDrawing::GetCurveExtraRowText(ICurveDataSource& source, int item) const {
  CDataTableCurveDrawing* curve = FindCurveDrawing(source.GetID());
  // A source without a curve drawing gives an empty cell, as it does for data rows in
  // PageTraceText.
  if (!curve) return AString();
  std::vector<ExtraCell> cells;
  GetCurveExtraCells(cells, *curve);
  if (item < 0 || item >= static_cast<int>(cells.size())) return AString();
  return GetExtraCellText(cells[static_cast<std::size_t>(item)], source.GetID());
}
