/*
 * Asks for an export file and works out its type. The constructor reduces the given extension to a
 * bare one, and GetOutputFile builds the filter from the offered types, runs the file dialog and
 * derives the selected type from the chosen extension. When nothing is chosen, the caller's file
 * and the selected type stay as they were.
 */
#include "kxfacekit/dialogs/PlotExportDialog.h"

#include "kxcore/records/LongFileName.h"
#include "kxface/desktop/IDesktop.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "mfc/dlg/CFileDialog.h"

namespace {

const wchar_t* TypeExtension(int type) {
  return type == PlotExportDialog::kCommaSeparated ? L"csv" : L"tab";
}

const wchar_t* TypeLabel(int type) {
  return type == PlotExportDialog::kCommaSeparated ? L"Comma Separated Values (*.csv)|*.csv|"
                                                   : L"Tab Separated Text (*.tab)|*.tab|";
}

bool KnownType(int type) {
  return type == PlotExportDialog::kCommaSeparated || type == PlotExportDialog::kTabSeparated;
}

}  // namespace

PlotExportDialog::PlotExportDialog(CWnd* parent, const AString& extension, const void*)
    : m_pParent(parent) {
  // "*.csv", ".csv" and "csv" all name the extension csv.
  AString ext = extension;
  ext.Trim();
  // Everything after the first dot is kept, then stars are dropped: "*.csv" gives "csv", while
  // "*.*" gives an empty extension, which GetOutputFile passes to the dialog as null.
  long dot = ext.Find(L'.');
  m_defaultExt = dot >= 0 ? ext.Mid(static_cast<std::size_t>(dot) + 1) : ext;
  m_defaultExt.Replace(L"*", L"");
}

void PlotExportDialog::SetSupportedFileExportTypes(const std::vector<int>& types) {
  // The new list replaces the old one. If it holds no known type, the filter has no entries and
  // the selected type falls back to comma-separated.
  m_types.clear();
  for (int t : types)
    if (KnownType(t)) m_types.push_back(t);
}

AString PlotExportDialog::GetFilter() const {
  AString filter;
  for (int t : m_types) filter += TypeLabel(t);
  // Each label already ends in one bar; this second one closes the list.
  filter += L"|";
  return filter;
}

bool PlotExportDialog::GetOutputFile(LongFileName& file, bool bOpenExisting) {
  const std::string defExt = m_defaultExt.ToUtf8();
  const std::string filter = GetFilter().ToUtf8();
  DWORD flags = OFN_HIDEREADONLY | (bOpenExisting ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
  CFileDialog dlg(bOpenExisting ? TRUE : FALSE, defExt.empty() ? nullptr : defExt.c_str(), nullptr,
                  flags, filter.c_str(), m_pParent);
  // m_ofn keeps only pointers, so title and dir are named locals that live until the dialog has
  // run.
  const std::string title = m_title.ToUtf8();
  if (!title.empty()) dlg.m_ofn.lpstrTitle = title.c_str();
  // The desktop given to InitKxfacekitDLL goes before the global one; with neither, no initial
  // directory is set.
  IDesktop* desktop = GetKxfacekitDesktop() ? GetKxfacekitDesktop() : GetGlobalIDesktop();
  const std::string dir = desktop ? desktop->GetWorkingDirectory().ToUtf8() : std::string();
  if (!dir.empty()) dlg.m_ofn.lpstrInitialDir = dir.c_str();

  if (dlg.DoModal() != IDOK) return false;
  AString path = AString::FromUtf8(dlg.GetPathName().GetString());
  if (path.empty()) return false;
  file = LongFileName(path);

  AString ext = AString::FromUtf8(dlg.GetFileExt().GetString());
  // The fallback is set first and a match overrides it: with types {2, 1}, "data.txt" gives 2 and
  // "data.csv" gives 1.
  m_selectedType = m_types.empty() ? kCommaSeparated : m_types.front();
  for (int t : m_types)
    if (ext.EqualsNoCase(TypeExtension(t))) m_selectedType = t;
  return true;
}
