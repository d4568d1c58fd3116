/*
 * Pure interface through which a caller changes plot settings in pairs of get and set calls. Each
 * setter takes a whole attribute object, not single fields, so to change one field a caller first
 * fills an object with the getter, edits it and hands it to the matching setter. The calls differ
 * in how they address their target: none for the plot, three ids for a curve, an axis value where
 * a plot kind offers several axes. Every operation answers a bool, which the caller has to check.
 */
#pragma once
// What the host's translator of older projects reads and sets on a plot: the plot render
// attribute, the three curve attributes and the axis render attributes of rectangular, digital,
// Bode and Nyquist plots. A getter fills the caller's attribute with what the plot would use
// now; a setter stores a copy as the plot's explicit attribute, without a host command.
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

// Attributes pass by reference only, so these names suffice here; a caller that creates one must
// include its header.
class CurveCartesianAttribute;
class CurveDigitalAttribute;
class CurveRenderAttribute;
class LineAxisRenderAttribute;
class PlotRenderAttribute;

class PLOT_API IPlotAttributeSetterForTranslation {
 public:
  // Public and virtual, so an implementation may be deleted through this interface.
  virtual ~IPlotAttributeSetterForTranslation();

  virtual bool GetPlotRenderAttribute(PlotRenderAttribute& attribute) const = 0;
  virtual bool SetPlotRenderAttribute(const PlotRenderAttribute& attribute) = 0;
  // The three ids together pick the curve. All are plain integers, so swapped arguments still
  // compile, and a signed -1 given as curveID turns into the largest unsigned value.
  virtual bool GetCurveRenderAttribute(CurveRenderAttribute& attribute, long traceID,
                                       unsigned int curveID, long subID) const = 0;
  virtual bool SetCurveRenderAttribute(const CurveRenderAttribute& attribute, long traceID,
                                       unsigned int curveID, long subID) = 0;
  virtual bool GetCurveCartesianAttribute(CurveCartesianAttribute& attribute, long traceID,
                                          unsigned int curveID, long subID) const = 0;
  virtual bool SetCurveCartesianAttribute(const CurveCartesianAttribute& attribute, long traceID,
                                          unsigned int curveID, long subID) = 0;
  virtual bool GetCartesianLineAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                                   CartesianAxisType axis) const = 0;
  virtual bool SetCartesianLineAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                                   CartesianAxisType axis) = 0;
  virtual bool GetCurveDigitalAttribute(CurveDigitalAttribute& attribute, long traceID,
                                        unsigned int curveID, long subID) const = 0;
  virtual bool SetCurveDigitalAttribute(const CurveDigitalAttribute& attribute, long traceID,
                                        unsigned int curveID, long subID) = 0;
  virtual bool GetDigitalXAxisRenderAttribute(LineAxisRenderAttribute& attribute) const = 0;
  virtual bool SetDigitalXAxisRenderAttribute(const LineAxisRenderAttribute& attribute) = 0;
  // Takes no axis argument, unlike the Y-axis calls below, which are split into a magnitude and a
  // phase pair.
  virtual bool GetBodeXAxisRenderAttribute(LineAxisRenderAttribute& attribute) const = 0;
  virtual bool SetBodeXAxisRenderAttribute(const LineAxisRenderAttribute& attribute) = 0;
  // The Bode Y-axis operations refuse the X axis (index 0).
  virtual bool GetBodeMagPlotYAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                                  CartesianAxisType axis) const = 0;
  virtual bool SetBodeMagPlotYAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                                  CartesianAxisType axis) = 0;
  virtual bool GetBodePhasePlotYAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                                    CartesianAxisType axis) const = 0;
  virtual bool SetBodePhasePlotYAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                                    CartesianAxisType axis) = 0;
  virtual bool GetNyquistAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                             CartesianAxisType axis) const = 0;
  virtual bool SetNyquistAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                             CartesianAxisType axis) = 0;

 protected:
  // Declaring the copy constructor suppresses the implicit default one, so implementations need
  // this line. Protected copying keeps callers from assigning one implementation to another
  // through the interface.
  IPlotAttributeSetterForTranslation() = default;
  IPlotAttributeSetterForTranslation(const IPlotAttributeSetterForTranslation&) = default;
  IPlotAttributeSetterForTranslation& operator=(const IPlotAttributeSetterForTranslation&) =
      default;
};
