#pragma once
// The host command that writes the eye mask violations of a plot document to a file. It
// changes nothing in the plot and is not undoable.
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/records/LongFileName.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API ExportEyeMaskViolationCmd : public VelmarCommand {
 public:
  ExportEyeMaskViolationCmd(IPlotDoc& doc, const LongFileName& file);
  ~ExportEyeMaskViolationCmd() override;

  // Runs the eye mask violation export; its error text goes to the sink, when one is set.
  bool DoIt() override;
  // Where DoIt leaves the export's error text; the sink outlives the command's run.
  void SetErrorSink(AString* sink) { m_pErrorSink = sink; }
  AString GetScriptCommandName() const override { return L"ExportEyeMaskViolation"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  IPlotDoc& m_doc;
  AString m_plotName;
  LongFileName m_file;
  AString* m_pErrorSink = nullptr;
};
