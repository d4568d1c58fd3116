#pragma once
// What the property-list pages of the options sheet share: one stored-defaults category shown
// as one property per row of a three-column grid ("Property Name", "Property Value",
// "Description"). A page gives its rows and how its category is read, written and restored;
// the page loads the category when first shown, writes it on OK and overwrites it with the
// built-in values on "Restore Defaults". A colour row shows "R=..,  G=..,  B=.." as its
// description; a font row (a button) keeps its font in the page, shows "Font Name=.." and takes
// its text colour from the colour row above it.
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxface/grid/CVelmarGrid.h"
#include "mfc/dlg/CPropertyPage.h"
#include "plot/PlotApi.h"
#include "plot/SettingRanges.h"
#include "win32/WinTypes.h"

class PLOT_API CPropertyListPage : public CPropertyPage {
  DECLARE_DYNAMIC(CPropertyListPage)

 public:
  enum RowKind { kHeadingRow, kColorRow, kFontRow, kCheckRow, kMenuRow, kNumberRow };
  struct Row {
    const wchar_t* label;
    RowKind kind;
    // A font row's button caption.
    const wchar_t* caption = nullptr;
    std::vector<AString> choices = {};
    // The number a text that is no integer stores.
    int fallback = 0;
    // The range of a number row's setting.
    const SettingRange* range = &SettingRanges::kAnyInt;
  };
  // One row's value, of the field its kind uses.
  struct Value {
    COLORREF color = 0;
    LOGFONTA font{};
    bool checked = false;
    int number = 0;
    AString text;
    // A number its range refused (with its message): the earlier value stands.
    bool refused = false;
  };
  using Values = std::vector<Value>;

  CPropertyListPage(UINT dialogID, UINT gridID);
  ~CPropertyListPage() override;

  // The earlier number of each value whose range refused it.
  static void KeepRefused(Values& values, const Values& previous);

  BOOL OnInitDialog() override;
  // Writes the category from the grid and the page's fonts.
  void OnOK() override;

  CVelmarGrid& GetGrid() { return m_grid; }
  UINT GetGridID() const { return m_gridID; }
  // The font a font row keeps (all zero for another row).
  LOGFONTA GetRowFont(long row) const;

  // --- Handlers
  void OnRestoreDefaults();
  // A changed colour value rewrites its description.
  void OnGridValueChanged(long row, long column);
  // A font row's button opens the font dialog on the row's font and the colour row above it.
  void OnGridButtonClick(BOOL flag, long row, long column, long, long);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  virtual const std::vector<Row>& GetRows() const = 0;
  // The stored category as row values (headings keep a default value).
  virtual void ReadStored(Values& values) const = 0;
  // The category with the rows' values laid over the stored record.
  virtual void WriteStored(const Values& values) const = 0;
  virtual void RestoreStored() const = 0;
  // The General, Table and Digital pages fit their columns after loading; the others once,
  // after setting the grid up.
  virtual bool FitsAfterLoading() const { return false; }
  // The General and Digital pages also refit the description column after a colour change.
  virtual bool RefitsAfterColorChange() const { return false; }

  void InitGrid();
  void LoadFromRegistry();
  void ShowRow(const Values& values, long row);
  void ReadGrid(Values& values) const;
  void SaveToRegistry();

 private:
  // Column 2 as wide as its content.
  void FitDescriptionColumn();

  CVelmarGrid m_grid;
  UINT m_gridID;
  std::map<long, LOGFONTA> m_fonts;
};
