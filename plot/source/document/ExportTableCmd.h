#pragma once
// The host command that writes the marker table, the delta-marker table or the curve legend of
// a plot to a text file, one line per table line, the fields right-aligned in 18 characters and
// separated by commas (".csv") or tabs. It changes nothing in the plot and is not undoable.
// A field holding the separator, a double quote or a line break is quoted so that it stays one
// column; the file appears only once it is whole.
#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CTableDrawing;
class PlotDisplayDataManager;

class PLOT_API ExportTableCmd : public VelmarCommand {
 public:
  enum ETableKind { kMarker = 0, kDeltaMarker = 1, kLegend = 2, kDummyTableType = 3 };

  ExportTableCmd(PlotDisplayDataManager& dataMgr, const AString& file, int kind);
  ~ExportTableCmd() override;

  // True when the file was written; false after posting why not.
  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"ExportTableToFile"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

  // "Marker", "DeltaMarker" and "Legend", compared without regard to case; any other name is
  // reported and gives kDummyTableType.
  static int GetTableKind(const AString& name);
  // The name of a kind; above kDummyTableType, empty after a report.
  static AString GetTableKindName(int kind);
  // The lines of the table as the export writes them, without line ends.
  static std::vector<AString> FormatTable(const CTableDrawing& table, const AString& separator);

 private:
  // The table drawing of the kind in the first served document, or null.
  const CTableDrawing* FindTable() const;

  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
  AString m_file;
  int m_kind;
};
