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

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"ExportEyeMaskViolation"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  IPlotDoc& m_doc;
  AString m_plotName;
  LongFileName m_file;
};
