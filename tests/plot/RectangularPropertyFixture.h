#pragma once
// A rectangular plot with curves, shown and active, and the means to reach the property servers
// of its axes, grid, x-markers and display type.
#include <gtest/gtest.h>

#include <list>

#include "PropertyTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/XMarkerMgr.h"

class RectangularPropertyTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    m_doc->SetActive(true);
  }
  // A curve on the Y axis given (rep::kY1Axis ..), x from 0 to 10 (or the values given).
  void AddTraceOn(long trace, rep::YAxis yAxis, const std::vector<double>& x = {0, 5, 10},
                  const std::vector<double>& y = {1, 3, 2},
                  Units::FullUnitType yUnit = Units::knone) {
    m_owner.AddTrace(trace, L"t");
    m_doc->AddTrace(L"", L"y", L"", static_cast<long>(x.size()), x.cbegin(), y.cbegin(), yUnit,
                    yAxis, TRACE_CONTINUOUS, 0, false, trace, 1, true, nullptr);
  }
  void Update() { m_doc->UpdatePlot(true, nullptr); }
  CartesianCurveMediator& Mediator() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    return *dynamic_cast<CartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
  }
  CartesianCurveGroup& Group() { return *Mediator().GetCurveGroup(); }
  // The server of the first drawing of a data source.
  CPlotPropertyServer& ServerOfSource(long id) {
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(id, drawings);
    EXPECT_FALSE(drawings.empty()) << "source " << id << " has a drawing";
    auto* drawing = drawings.empty() ? nullptr : dynamic_cast<BasePlotDrawing*>(drawings.front());
    return ServerOf(*drawing);
  }
  CartesianLineAxisDataSource& Axis(CartesianAxisType axis) { return *Group().GetAxisSource(axis); }
  CPlotPropertyServer& AxisServer(CartesianAxisType axis) {
    return ServerOfSource(Axis(axis).GetID());
  }
  LineAxisRenderAttribute& AxisAttribute(CartesianAxisType axis) {
    LineAxisRenderAttribute* attribute = nullptr;
    bool created = false;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, Axis(axis).GetID());
    return *attribute;
  }
  XMarkerMgr& XMarkers() { return m_doc->GetDisplayDataManager().GetXMarkerMgrForEdit(); }
  CartesianXMarkerDrawing& AddXMarker(const wchar_t* name, double x) {
    AString error;
    EXPECT_EQ(static_cast<int>(XMarkers().AddCartesianXMarker(error, name, x)), 0)
        << error.ToUtf8();
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(XMarkers().GetXMarkerIDByName(name), drawings);
    EXPECT_FALSE(drawings.empty());
    return *dynamic_cast<CartesianXMarkerDrawing*>(drawings.front());
  }
  // The axes the change record of a command lists as edited, with their bits.
  IPlotVelmarCommandInfo::AxisChangeFlags AxisBits(IVelmarCommand& command,
                                                   CartesianAxisType axis) {
    std::map<long, IPlotVelmarCommandInfo::AxisChangeFlags> axes;
    Record(command)->GetEditedAxesWithFlags(axes, OwnerID());
    const auto it = axes.find(Axis(axis).GetID());
    return it != axes.end() ? it->second : IPlotVelmarCommandInfo::AxisChangeFlags();
  }
};
