#pragma once
// The property server of one contour trace, made by the contour mediator with the trace's first
// contour drawing and owned by it: the "Contour" tab (the colour map and the contour levels of
// the trace's CContourAttribute, numbers in the unit of the contour values) and, when the host's
// plot owner says the trace has one, the "Mask" tab of its overlaid mask.
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class EyeMaskAttribute;

class PLOT_API CContourProperty : public CPlotPropertyServer {
 public:
  CContourProperty(IPlotDoc* doc, IPlotDataSource* source, long traceID);
  ~CContourProperty() override;

  using CPlotPropertyServer::GetProps;
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The owner's name, ": Plot " and the owner's name of the trace.
  AString GetDisplayName() const override;
  // Contour rows: a change records the trace as edited, a change of the levels also the
  // contour rescale mark. Mask rows: the mask's settings.
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  // The Mask rows, then the Contour rows.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  long GetTraceID() const { return m_traceID; }

 private:
  void ListContourProps(PropList& list, bool listAll);
  void ListMaskProps(PropList& list);
  bool ApplyMaskProps(const Props& props, EyeMaskAttribute& mask);
  // The unit of the contour values (the data source's); none without a contour source.
  Units::FullUnitType GetValueUnits() const;

  long m_traceID;
};
