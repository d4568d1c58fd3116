#include "plot/ExportTableHelper.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/records/LongFileName.h"
#include "kxcore/string/AString.h"
#include "kxfacekit/dialogs/PlotExportDialog.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"

void ExportTableHelper::ExportTable(int kind, IPlotDoc& doc) {
  if (kind < 0 || kind > 2) {
    // An unknown kind finds no table; asking for a file first would only mislead the user.
    KX_FAIL("Unknown table kind to export");
    return;
  }
  const wchar_t* const titles[] = {L"Export Marker Table", L"Export Delta Marker Table",
                                   L"Export Legend Table"};
  PlotExportDialog dialog(nullptr, L"*.csv", nullptr);
  dialog.SetTitle(titles[kind]);
  dialog.SetSupportedFileExportTypes(
      {PlotExportDialog::kCommaSeparated, PlotExportDialog::kTabSeparated});
  LongFileName file;
  if (!dialog.GetOutputFile(file, false)) return;
  // The command posts its own failures; its result and error text are not shown here.
  AString error;
  doc.GetDataModel().ExportTable(error, file.FilePath(), kind);
}

void GetRGBShorts(std::uint16_t& red, std::uint16_t& green, std::uint16_t& blue, COLORREF color) {
  red = static_cast<std::uint16_t>(color & 0xFF);
  green = static_cast<std::uint16_t>((color >> 8) & 0xFF);
  blue = static_cast<std::uint16_t>((color >> 16) & 0xFF);
}
