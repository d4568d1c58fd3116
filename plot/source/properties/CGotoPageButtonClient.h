#pragma once
// The client of the data table's "Goto Page" button: the "Goto Page" dialog lists the table's
// pages and shows the chosen one at once; the client keeps the chosen page (counted from 0),
// which scripts carry as "Current Page".
#include "kxface/prop/IButtonPropClient.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;

class PLOT_API CGotoPageButtonClient : public IButtonPropClient {
 public:
  // The table is not owned.
  CGotoPageButtonClient(int currentPage, CDataTableDrawing* dataTableDrawing);
  ~CGotoPageButtonClient() override;

  // This client when the dialog ended with OK (the page taken and shown), else null.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "...".
  AString GetButtonText(ButtonProp& prop) override;
  bool SupportsUndoRedo() const override { return false; }
  IButtonPropClient* CloneData() const override;
  void AssignData(const IButtonPropClient& other) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  // False, nothing changed, without a "Current Page" number.
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  int GetCurrentPage() const { return m_currentPage; }
  CDataTableDrawing* GetDataTableDrawing() const { return m_pDataTableDrawing; }

 private:
  int m_currentPage;
  CDataTableDrawing* m_pDataTableDrawing;
};
