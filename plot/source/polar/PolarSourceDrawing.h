#pragma once
// The source part of a chart drawing that shows one of the chart's own sources (the grid, the
// circle axis): it keeps the source, which outlives the drawing, and finds the source's
// attributes. The drawing holds it beside PolarBaseDrawing, answers the source as its data
// source and takes its property server from the kind's installed maker (none before one is
// installed).
template <class Source>
class PolarSourceDrawing {
 protected:
  explicit PolarSourceDrawing(Source& source) : m_source(source) {}
  ~PolarSourceDrawing() = default;
  PolarSourceDrawing(const PolarSourceDrawing&) = delete;
  PolarSourceDrawing& operator=(const PolarSourceDrawing&) = delete;

  // The source's attribute of the class; null without one.
  template <class Attribute>
  const Attribute* FindSourceAttribute() const {
    return m_source.template FindAttribute<Attribute>();
  }

  Source& m_source;
};
