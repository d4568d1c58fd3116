/*
 * Binds the stored header defaults to a property list: a title group and a subtitle group, each a
 * heading followed by a colour row and a font row. The constructor hands the bindings and the
 * registry's read, write and restore methods to StoredRecordPage, and the maps route the grid's
 * events and the restore button to inherited handlers.
 */
#include "properties/CHeaderPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"

// The runtime class and both maps name CPropertyListPage as base, passing over the
// StoredRecordPage template in between, so a map entry added to that template would not be reached
// from here.
IMPLEMENT_DYNAMIC(CHeaderPage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CHeaderPage, CPropertyListPage)
ON_BN_CLICKED(CHeaderPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CHeaderPage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CHeaderPage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CHeaderPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using HeaderRecord = PlotV2Registry::HeaderDefaults;

const std::vector<PropertyListBinding<HeaderRecord>>& HeaderBindings() {
  using Record = HeaderRecord;
  // Heading rows carry no member pointer because they hold no stored value.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Title", CPropertyListPage::kHeadingRow}},
      {.row = {L"Color", CPropertyListPage::kColorRow}, .color = &Record::m_titleColor},
      {.row = {L"Font", CPropertyListPage::kFontRow, L"Edit Title Font"},
       .font = &Record::m_titleFont},
      {.row = {L"SubTitle", CPropertyListPage::kHeadingRow}},
      {.row = {L"Color", CPropertyListPage::kColorRow}, .color = &Record::m_subtitleColor},
      {.row = {L"Font", CPropertyListPage::kFontRow, L"Edit Subtitle Font"},
       .font = &Record::m_subtitleFont},
  };
  return rows;
}

}  // namespace

CHeaderPage::CHeaderPage()
    : StoredRecordPage(IDD, kGridID, HeaderBindings(),
                       {&PlotV2Registry::ReadHeaderDefaults, &PlotV2Registry::WriteHeaderDefaults,
                        &PlotV2Registry::RestoreHeaderDefaults}) {}
