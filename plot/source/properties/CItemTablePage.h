#pragma once
// What the item-table pages of the options sheet share (curves, axes, grids): one stored item
// per grid row, one field per column, and a right-click menu (45500) that copies a row and
// pastes it, or one of its columns, on the selected rows or on all rows. Pasting changes only
// the grid; OK writes every row, "Restore Defaults" writes the built-in items at once.
#include <vector>

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/dlg/CPropertyPage.h"
#include "plot/PlotApi.h"
#include "properties/CPropertyListPage.h"

class CMenu;

class PLOT_API CItemTablePage : public CPropertyPage {
  DECLARE_DYNAMIC(CItemTablePage)
  DECLARE_MESSAGE_MAP()

 public:
  using Value = CPropertyListPage::Value;
  // One value per column.
  using Values = CPropertyListPage::Values;
  enum ColumnKind {
    kNameColumn,        // the item's name, read-only
    kMenuColumn,        // a menu's choice (the value's text)
    kColorColumn,       // a colour
    kCheckColumn,       // a check box
    kNumberColumn,      // a number typed as text
    kFontButtonColumn,  // a font kept by the page, described in the next column
    kFontTextColumn,    // the description of the font, read-only
  };
  struct Column {
    ColumnKind kind;
    std::vector<AString> choices = {};
    // The number a text that is no integer stores.
    int fallback = 0;
    // The range of a number column's setting.
    const SettingRange* range = &SettingRanges::kAnyInt;
  };
  static constexpr UINT kGridMenu = 45500;
  static constexpr UINT kCopyRow = 45501;
  static constexpr UINT kPasteColumnOnSelectedRows = 45502;
  static constexpr UINT kPasteColumnOnAllRows = 45503;
  static constexpr UINT kPasteRowOnSelectedRows = 45504;
  static constexpr UINT kPasteRowOnAllRows = 45505;

  CItemTablePage(UINT dialogID, UINT gridID, int rowCount);
  ~CItemTablePage() override;

  BOOL OnInitDialog() override;
  // Writes every row.
  void OnOK() override;

  CVelmarGrid& GetGrid() { return m_grid; }
  bool IsCopied() const { return mIsCopied; }
  bool IsColumnEditable(long column) const;

  // --- Handlers
  void OnRestoreDefaults();
  void OnGridRightClick(BOOL flag, long row, long column, long x, long y);
  // The font button of a font column (the Axis page).
  void OnGridButtonClick(BOOL flag, long row, long column, long, long);
  void OnCopyRow();
  void OnPasteColumnOnSelectedRows();
  void OnPasteColumnOnAllRows();
  void OnPasteRowOnSelectedRows();
  void OnPasteRowOnAllRows();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  virtual const std::vector<Column>& GetColumns() const = 0;
  virtual bool ShowsRowNumbers() const { return false; }
  // The Axis page fits its columns again after loading.
  virtual bool FitsAfterLoading() const { return false; }
  virtual void ReadStoredRow(int row, Values& values) const = 0;
  virtual void WriteStoredRow(int row, const Values& values) const = 0;
  virtual void RestoreStored() const = 0;
  // A row read from the grid, checked against the row it replaces (the stored row on OK, the
  // previous copy on "Copy this row").
  virtual void CheckReadRow(Values& values, const Values& previous) const;

  void InitGrid();
  void LoadFromRegistry();
  void ShowCell(const Values& values, long row, long column);
  void ReadRow(Values& values, long row) const;
  void SaveToRegistry();
  void ShowGridMenu(long x, long y, long column);
  void UpdateGridMenu(CMenu& menu, long column);
  void CollectSelectedRows(std::vector<long>& rows) const;
  bool HasSelectedRows() const;
  void PasteColumn(const std::vector<long>& rows);
  void PasteRow(const std::vector<long>& rows);

 private:
  std::vector<long> AllRows() const;

  CVelmarGrid m_grid;
  UINT m_gridID;
  int m_rowCount;
  std::vector<LOGFONTA> m_rowFonts;
  Values mCopiedRow;
  int mSelectedRow = -1;
  int mSelectedCol = -1;
  bool mIsCopied = false;
};
