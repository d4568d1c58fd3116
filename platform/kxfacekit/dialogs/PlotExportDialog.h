#pragma once
// The plot export file dialog: asks for the file a table or a list is exported to, through the
// modal driver (a queued file choice answers it). Export types: 1 comma-separated text
// (".csv"), 2 tab-separated text (".tab").
#include <vector>

#include "kxcore/string/AString.h"

class CWnd;
class LongFileName;

class PlotExportDialog {
 public:
  static constexpr int kCommaSeparated = 1;
  static constexpr int kTabSeparated = 2;

  // extension: the default extension or pattern, e.g. ".tab" or "*.csv". report: the host's
  // report the export belongs to; none here.
  PlotExportDialog(CWnd* parent, const AString& extension, const void* report = nullptr);

  // The types offered, in order; unknown types are left out. Without a call both are offered.
  void SetSupportedFileExportTypes(const std::vector<int>& types);
  const std::vector<int>& GetSupportedFileExportTypes() const { return m_types; }
  void SetTitle(const AString& title) { m_title = title; }

  // Shows a save dialog (an open dialog for an existing file with bOpenExisting). True with
  // the chosen file; false when the user cancelled or chose nothing.
  bool GetOutputFile(LongFileName& file, bool bOpenExisting);
  // The type of the chosen file: by its extension, else the first type offered.
  int GetSelectedExportType() const { return m_selectedType; }

  // The filter text shown, e.g. "Comma Separated Values (*.csv)|*.csv|...||".
  AString GetFilter() const;
  // The default extension without dot or wildcard ("csv").
  const AString& GetDefaultExtension() const { return m_defaultExt; }

 private:
  CWnd* m_pParent;
  AString m_defaultExt;
  AString m_title;
  std::vector<int> m_types{kCommaSeparated, kTabSeparated};
  int m_selectedType = kCommaSeparated;
};
