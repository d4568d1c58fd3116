#pragma once
// The open / save file dialog, answered by the modal driver: the handler picks a path with
// SetChosenPath and returns IDOK, or returns IDCANCEL. A chosen name without an extension gets
// the default one. An open dialog with OFN_FILEMUSTEXIST refuses a missing file (the failure
// is loud); a save dialog with OFN_OVERWRITEPROMPT asks, through a message box, before it
// returns an existing file.
#include "mfc/dlg/CDialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
  DWORD Flags = 0;
  const char* lpstrFilter = nullptr;  // "Text (*.txt)|*.txt||" as given to the constructor
  DWORD nFilterIndex = 1;
  const char* lpstrDefExt = nullptr;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  const char* lpstrFile = nullptr;  // the chosen path after IDOK
};

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)

 public:
  explicit CFileDialog(BOOL openFileDialog, const char* defExt = nullptr,
                       const char* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       const char* filter = nullptr, CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  bool IsOpenDialog() const { return m_bOpenFileDialog; }
  const CString& GetInitialFileName() const { return m_strInitialName; }
  const CString& GetFilter() const { return m_strFilter; }
  const CString& GetDefaultExtension() const { return m_strDefExt; }  // without the dot

  // For handlers.
  void SetChosenPath(const char* path) { m_strPath = path; }

  CString GetPathName() const { return m_strPath; }
  CString GetFileName() const;   // the last component
  CString GetFileExt() const;    // without the dot
  CString GetFileTitle() const;  // the name without its extension
  CString GetFolderPath() const;

  OPENFILENAME m_ofn;

 private:
  bool m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strInitialName;
  CString m_strFilter;
  CString m_strTitle;
  CString m_strPath;
};
