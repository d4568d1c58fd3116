#pragma once
// The value side of a digital row's build: an integer, character or enum signal becomes its
// step sequence (the first sample, every change, the last sample), converted to display units
// and handed to the digital normaliser; a record (bus) row gets one segment of its children's
// merged change times. Every entry works inside the build context of the digital curve builder.
#include <vector>

#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"

class CharColumn;
class CurveBuildContext;
class DoubleColumn;
class EnumColumn;
class IntColumn;

class PLOT_API DigitalCurveTraceTypeBuilder {
 public:
  bool BuildIntColumn(CurveBuildContext& ctx, const DoubleColumn& xCol, const IntColumn& yCol);
  bool BuildCharColumn(CurveBuildContext& ctx, const DoubleColumn& xCol, const CharColumn& yCol);
  // In a bounds query the Y bounds also cover the enum type's whole value range, found in the
  // data context given.
  bool BuildEnumColumn(CurveBuildContext& ctx, const DoubleColumn& xCol, const EnumColumn& yCol,
                       long dataContextID);
  // The context's drawing is a record's; its children's drawings are built already.
  bool BuildRecord(CurveBuildContext& ctx);

  // The trace type of the context's drawing by its digital attribute ("Event", reported,
  // without one).
  static DigitalTraceType GetTraceType(const CurveBuildContext& ctx);

 private:
  template <class Values, class ToDouble>
  bool BuildSteps(CurveBuildContext& ctx, const DoubleColumn& xCol, const Values& yValues,
                  ToDouble toDouble);

  std::vector<double> m_x;
  std::vector<double> m_y;
};
