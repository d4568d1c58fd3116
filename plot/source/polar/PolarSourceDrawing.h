#pragma once
// A chart drawing that shows one of the chart's own sources (the grid, the circle axis): it
// keeps the source, which outlives it, answers it as its data source, and takes its property
// server from the kind's installed maker (none before one is installed).
#include <memory>

#include "plot/IPlotDataSource.h"
#include "plot/IPlotPropertyServer.h"
#include "polar/PolarBaseDrawing.h"

template <class Source>
class PolarSourceDrawing : public PolarBaseDrawing {
 public:
  const IPlotDataSource* GetDataSource() const override { return &m_source; }
  using BasePlotDrawing::Draw;
  using PolarBaseDrawing::Accept;

 protected:
  using ServerMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, Source* source,
                                                               const IPlotDrawing* drawing);

  PolarSourceDrawing(long drawingID, Source& source, float depth, IPlotDoc* doc,
                     PolarCurveGroup* group, ServerMaker make)
      : PolarBaseDrawing(drawingID, depth, doc, group, nullptr), m_source(source) {
    if (make != nullptr) SetPropertyServer(make(doc, &source, this));
  }

  // The source's attribute of the class; null without one.
  template <class Attribute>
  const Attribute* FindSourceAttribute() const {
    return m_source.template FindAttribute<Attribute>();
  }

  Source& m_source;
};
