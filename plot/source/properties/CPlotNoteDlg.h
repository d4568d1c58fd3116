#pragma once
// The "Add Note" dialog: one resizable multi-line text. OK is offered only while the text is
// not empty. It serves the note's property row and the view's Add Note command alike.
#include "kxcore/string/AString.h"
#include "kxface/dlg/CResizingDialog.h"
#include "mfc/core/CString.h"
#include "plot/PlotApi.h"

class PLOT_API CPlotNoteDlg : public CResizingDialog {
 public:
  static constexpr UINT kDialogID = 45200;
  static constexpr UINT kNoteTextID = 45201;

  explicit CPlotNoteDlg(CWnd* parent = nullptr);
  ~CPlotNoteDlg() override;

  void SetNoteText(const AString& text) { m_noteText = i18n::CStr(text).c_str(); }
  AString GetNoteText() const { return i18n::AStr(m_noteText.GetString()); }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Takes the text from the edit and offers OK only while there is some.
  void UpdateOkButton();

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnNoteTextChanged();
  afx_msg void OnNoteTextSetFocus();

 private:
  CString m_noteText;

  DECLARE_MESSAGE_MAP()
};
