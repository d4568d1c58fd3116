/*
 * Runs the open and save file dialogs and takes the chosen path apart. The constructor stores the
 * settings, and DoModal hands the object to ModalDriver::RunFileDialog, which leaves the choice in
 * m_strPath. DoModal then completes and checks that path, and the path getters work on the same
 * member.
 */
#include "mfc/dlg/CFileDialog.h"

#include <filesystem>

#include "mfc/modal/ModalDriver.h"
#include "win32/WinSystem.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(0U, parent), m_bOpenFileDialog(openFileDialog != 0) {
  m_strDefExt = defExt;
  // DoModal adds the dot itself, so ".txt" is kept as "txt".
  if (!m_strDefExt.IsEmpty() && m_strDefExt[0] == '.') m_strDefExt = m_strDefExt.Mid(1);
  m_strInitialName = fileName;
  m_strFilter = filter;
  m_ofn.Flags = flags;
  // These pointers lead into the CString members, so they are set after the members and hold only
  // while those stay unchanged.
  m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString();
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
}

INT_PTR CFileDialog::DoModal() {
  for (;;) {
    // Each round starts again from the initial name, so a path whose replacement was declined is
    // not carried over.
    m_strPath = m_strInitialName;
    m_ofn.lpstrFile = nullptr;
    const INT_PTR result = ModalDriver::RunFileDialog(*this);
    if (result != IDOK) {
      m_strPath.Empty();
      return IDCANCEL;
    }
    if (m_strPath.IsEmpty()) ModalDriver::Fail("file dialog answered OK without a file");
    // A name without an extension gets the default one.
    if (!m_strDefExt.IsEmpty() && GetFileExt().IsEmpty()) m_strPath += "." + m_strDefExt;
    // Checked after the extension is added: "report" with default "txt" is looked up as
    // "report.txt".
    const bool exists = std::filesystem::exists(std::filesystem::path(m_strPath.str()));
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists)
      ModalDriver::Fail("file dialog chose a file that does not exist: " + m_strPath.str());
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && exists) {
      MessageBoxRequest ask;
      ask.caption = "Confirm Save As";
      ask.text = GetFileName().str() + " already exists.\nDo you want to replace it?";
      ask.type = MB_YESNO | MB_ICONWARNING;
      if (ModalDriver::RunMessageBox(ask) != IDYES) continue;  // back to the dialog
    }
    m_ofn.lpstrFile = m_strPath.GetString();
    return IDOK;
  }
}

CString CFileDialog::GetFileName() const {
  const int slash = m_strPath.ReverseFind('/');
  return slash >= 0 ? m_strPath.Mid(slash + 1) : m_strPath;
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  // Position 0 does not count, so ".profile" has no extension.
  return dot > 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const {
  const int slash = m_strPath.ReverseFind('/');
  // "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives an empty string.
  return slash > 0 ? m_strPath.Left(slash) : CString(slash == 0 ? "/" : "");
}
