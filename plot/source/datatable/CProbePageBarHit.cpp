/*
 * Turns a page code into a target page twice: GetTooltip fetches that page's range text, and
 * OnButtonUp moves the table there. Both switch on the same codes, so a new code needs a case in
 * each. A null table makes both do nothing.
 */
#include "datatable/CProbePageBarHit.h"

#include "datatable/CDataTableDrawing.h"

CProbePageBarHit::~CProbePageBarHit() = default;

bool CProbePageBarHit::GetTooltip(std::vector<AString>& lines) const {
  // Cleared before any check, so a false result leaves no old text behind.
  lines.clear();
  if (!m_pTable) return false;
  const int current = m_pTable->GetCurrentPage();
  const int pages = m_pTable->GetNumPages();
  int target = 0;
  switch (m_pageCode) {
    case kPrevious:
      if (current == 0) return false;
      target = current - 1;
      break;
    case kFirst:
      target = 0;
      break;
    case kNext:
      if (current == pages - 1) return false;
      target = current + 1;
      break;
    case kLast:
      target = pages - 1;
      break;
    case kPageNumber:
      target = m_page;
      break;
    default:
      return false;
  }
  lines.push_back(m_pTable->GetPageRangeText(target));
  return true;
}

std::unique_ptr<IPlotProbeHit> CProbePageBarHit::Clone() const {
  return std::make_unique<CProbePageBarHit>(*this);
}

bool CProbePageBarHit::GetCursorCode(int& cursor) const {
  cursor = kCursor;
  return true;
}

void CProbePageBarHit::OnButtonUp(int, int, IPlotRefreshContext&) {
  if (!m_pTable) return;
  switch (m_pageCode) {
    case kPrevious:
      m_pTable->PreviousPage();
      break;
    case kFirst:
      m_pTable->GoToPage(0);
      break;
    case kNext:
      m_pTable->NextPage();
      break;
    case kLast:
      // With no pages the index would be -1, so nothing is called; with five pages the target is
      // index 4.
      if (m_pTable->GetNumPages() > 0) m_pTable->GoToPage(m_pTable->GetNumPages() - 1);
      break;
    case kPageNumber:
      m_pTable->GoToPage(m_page);
      break;
    default:
      break;
  }
}
