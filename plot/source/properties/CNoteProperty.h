#pragma once
// The property server of one note, owned by its drawing: the note's text, font, background
// and border, on the one tab "Note". Edits change the live note after putting its look and
// text into the command's undo.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class INoteDataSource;

class PLOT_API CNoteProperty : public CSingleTabPlotPropertyServer {
 public:
  // The drawing is the owner; neither it nor the source is owned.
  CNoteProperty(IPlotDoc* doc, INoteDataSource* source, const IPlotDrawing* drawing);
  ~CNoteProperty() override;

  bool ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command, int tabType) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kNoteTab; }

  // One changed row; true when the note's look and text were reached on this tab, whether or
  // not the row's name was known.
  bool ApplyProp(IVelmarCommand* command, Property& prop, int tabType);

 private:
  INoteDataSource* m_pNoteSource;
};
