/*
 * Gives translation code value-style access to a plot's attributes: each getter fills an object
 * the caller owns, and each setter takes one by const reference, so no stored pointer crosses this
 * interface. Callers name a curve by trace, curve and sub id, or an axis by its type; private
 * helpers turn either into the single long id that attributes are keyed by. The object keeps only
 * references to the two managers, so setters bound to the same pair work on the same attributes.
 */
#pragma once
// The translation setter bound to one plot's data manager and attribute manager, which
// outlive it. Curve attributes are addressed by the curve's data-source id, axis attributes by the
// id of the stock source named after the axis ("AxisY2", "BodeMag_AxisY1", "Stack7_AxisX").
// Getters never create or store; setters store a clone of a valid attribute only.
#include "kxcore/string/AString.h"
#include "plot/IPlotAttributeSetterForTranslation.h"
#include "plot/PlotApi.h"

class PlotAttributeManager;
class PlotDisplayDataManager;

class PLOT_API PlotAttributeSetterForTranslation : public IPlotAttributeSetterForTranslation {
 public:
  PlotAttributeSetterForTranslation(PlotDisplayDataManager& dataMgr, PlotAttributeManager& attrMgr);
  // The copy binds to the same two managers as the other, so a change made through one shows
  // through both. Assignment is deleted because reference members cannot be bound anew.
  PlotAttributeSetterForTranslation(const PlotAttributeSetterForTranslation& other);
  PlotAttributeSetterForTranslation& operator=(const PlotAttributeSetterForTranslation&) = delete;
  ~PlotAttributeSetterForTranslation() override;

  bool GetPlotRenderAttribute(PlotRenderAttribute& attribute) const override;
  bool SetPlotRenderAttribute(const PlotRenderAttribute& attribute) override;
  // The three ids together name one curve; a setter reaches the same attribute only when given the
  // same three.
  bool GetCurveRenderAttribute(CurveRenderAttribute& attribute, long traceID, unsigned int curveID,
                               long subID) const override;
  bool SetCurveRenderAttribute(const CurveRenderAttribute& attribute, long traceID,
                               unsigned int curveID, long subID) override;
  bool GetCurveCartesianAttribute(CurveCartesianAttribute& attribute, long traceID,
                                  unsigned int curveID, long subID) const override;
  bool SetCurveCartesianAttribute(const CurveCartesianAttribute& attribute, long traceID,
                                  unsigned int curveID, long subID) override;
  bool GetCartesianLineAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                           CartesianAxisType axis) const override;
  bool SetCartesianLineAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                           CartesianAxisType axis) override;
  bool GetCurveDigitalAttribute(CurveDigitalAttribute& attribute, long traceID,
                                unsigned int curveID, long subID) const override;
  bool SetCurveDigitalAttribute(const CurveDigitalAttribute& attribute, long traceID,
                                unsigned int curveID, long subID) override;
  bool GetDigitalXAxisRenderAttribute(LineAxisRenderAttribute& attribute) const override;
  bool SetDigitalXAxisRenderAttribute(const LineAxisRenderAttribute& attribute) override;
  bool GetBodeXAxisRenderAttribute(LineAxisRenderAttribute& attribute) const override;
  bool SetBodeXAxisRenderAttribute(const LineAxisRenderAttribute& attribute) override;
  bool GetBodeMagPlotYAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                          CartesianAxisType axis) const override;
  bool SetBodeMagPlotYAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                          CartesianAxisType axis) override;
  bool GetBodePhasePlotYAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                            CartesianAxisType axis) const override;
  bool SetBodePhasePlotYAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                            CartesianAxisType axis) override;
  bool GetNyquistAxisRenderAttribute(LineAxisRenderAttribute& attribute,
                                     CartesianAxisType axis) const override;
  bool SetNyquistAxisRenderAttribute(const LineAxisRenderAttribute& attribute,
                                     CartesianAxisType axis) override;

  // The stock name of an axis: the axis's item name, after the stack name and "_" when the
  // stack name is not empty.
  static AString AxisStockName(const AString& stackName, CartesianAxisType axis);

 private:
  long CurveID(long traceID, unsigned int curveID, long subID) const;
  long AxisID(const AString& stackName, CartesianAxisType axis) const;
  AString DigitalStackName() const;

  // Const does not guard the managers: through a reference member even a const method may call
  // GetDocAttribForEdit, which stores a clone. Keeping getters free of side effects therefore
  // rests on using the read lookups here. The index picks a user default and is separate from the
  // owner id.
  template <class T>
  bool Get(T& attribute, long id, long userDefaultIndex) const;
  // The attribute manager takes over what SetDocAttrib receives, and deletes it when the id
  // already has an attribute of that class, so it must get a heap clone and not the caller's
  // object.
  template <class T>
  bool Set(const T& attribute, long id);

  PlotDisplayDataManager& m_dataMgr;
  PlotAttributeManager& m_attrMgr;
};
