#pragma once
// The data table's modeless "Find" dialog: looks for a value (a real number, a complex number
// by its two components, or a cell's text) in one column of the table and marks the cell where
// it is found. There is one dialog in the process; it searches the data table view it is bound
// to, follows whichever data table view is activated, and keeps three value histories for as
// long as the process lives.
#include <memory>
#include <set>
#include <vector>

#include "kxcore/string/AString.h"
#include "mfc/dlg/CButton.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/dlg/CDialog.h"
#include "plot/PlotApi.h"

class CDataTableView;

class PLOT_API CDataTableFindDlg : public CDialog {
  DECLARE_DYNAMIC(CDataTableFindDlg)

 public:
  static constexpr UINT IDD = 45571;
  static constexpr int kLookInID = 45566;
  static constexpr int kAllPagesID = 45567;
  static constexpr int kValueID = 45572;
  static constexpr int kRealID = 45568;
  static constexpr int kMagID = 45570;
  static constexpr int kFirstID = 45564;
  static constexpr int kImagID = 45569;
  static constexpr int kAngleID = 45571;
  static constexpr int kSecondID = 45565;

  // What "Find Next" searches for.
  enum SearchMode {
    kModeReal = 0,
    kModeFirst = 1,
    kModeSecond = 2,
    kModeBoth = 3,
    kModeText = 4,
    kModeNone = 5
  };
  // The three value histories, one per value combo.
  enum History { kValueHistory, kFirstHistory, kSecondHistory, kHistoryCount };

  explicit CDataTableFindDlg(CDataTableView* view, CWnd* parent = nullptr);
  ~CDataTableFindDlg() override;

  // --- The process's dialog.
  // The one dialog, or null before the first "&Find ...".
  static CDataTableFindDlg* GetFindDialog();
  // The dialog for this view, made on first use; the caller binds and shows it.
  static CDataTableFindDlg& MakeFindDialog(CDataTableView* view);
  static const std::vector<AString>& GetHistory(History history);
  // After a page change: the search starts again at the new page.
  static void NotifyFindDialogOfPageChange();
  // After the table's columns were rebuilt: the "Look in" list again.
  static void RefreshFindDialogColumns();
  // A data table view goes away: the dialog forgets it.
  static void ForgetView(CDataTableView* view);
  // Tests: no dialog and empty histories.
  static void ResetForTests();

  // --- The dialog.
  BOOL OnInitDialog() override;
  // "Find Next".
  void OnOK() override;
  // "Close": the window goes, the highlights of every view searched since it opened with it.
  void OnCancel() override;
  void DoDataExchange(CDataExchange* dx) override;

  void SetView(CDataTableView* view);
  CDataTableView* GetView() const { return m_pView; }
  void FillColumnList();
  void OnLookInChanged();
  void ResetSearch();
  void OnRealClicked();
  void OnMagClicked();
  void OnImagClicked();
  void OnAngleClicked();

  int GetSearchStart() const { return m_searchStart; }
  int GetSearchMode() const { return m_searchMode; }
  bool IsMatchFound() const { return m_matchFound; }
  double GetBestDistance() const { return m_bestDistance; }
  const std::set<CDataTableView*>& GetBoundViews() const { return m_boundViews; }

  DECLARE_MESSAGE_MAP()

 private:
  // A check box's handler: the search restarts, the box enables its value combo, and the mode
  // follows the box and its partner (the other component's box of the same format).
  void OnComponentClicked(CButton& box, CButton& partner, CComboBox& combo, bool first);
  // Appends a value text the history does not hold yet, and puts it at the top of its list.
  void RememberValue(History history, CComboBox& combo, const AString& text);
  long GetSelectedColumnID() const;
  // The search of the current mode; false when nothing was found (a text that is not a number
  // has beeped already).
  bool Search(int& index);

  CDataTableView* m_pView;
  int m_searchStart = 0;
  int m_searchMode = kModeNone;
  bool m_matchFound = false;
  double m_bestDistance;
  std::set<CDataTableView*> m_boundViews;

  CComboBox m_lookIn;
  CButton m_allPages;
  CComboBox m_value;
  CButton m_real;
  CButton m_mag;
  CComboBox m_first;
  CButton m_imag;
  CButton m_angle;
  CComboBox m_second;
};
