#pragma once
// The property server of the curve legend, owned by the legend drawing: where the legend is
// docked, which parts of a curve's label it shows and its table look, on the tab "Legend". It
// edits the legend's render attribute kept under the legend source's id.
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class ILegendDataSource;

class PLOT_API CLegendProperty : public CSingleTabPlotPropertyServer {
 public:
  CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource, IPlotDrawing* legendDrawing);
  ~CLegendProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // A changed dock mode also tells undo and redo to lay the view out again (owner flag 10) and
  // marks the legend drawing (flag 5); re-choosing the mode it has changes nothing.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kLegendTab; }

  ILegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 private:
  // The dock modes the plot kind offers, in mode order: their names, and the mode at each
  // menu position.
  struct DockModeMenu {
    std::vector<AString> choices;
    std::map<int, int> menuDockModeMap;
  };
  DockModeMenu BuildDockModeMenu() const;

  ILegendDataSource* m_pLegendSource;
};
