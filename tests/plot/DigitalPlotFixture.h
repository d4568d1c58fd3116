#pragma once
// A digital waveform plot (type 24, through the test kind) at 800 x 600 with its stacked view,
// and the helpers its tests share beside the digital plot's own: character signals, their
// drawings and rows, host commands that edit a row's digital setting, and the texts where an
// x-marker crosses the rows.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AttributeEditCommand.h"
#include "DigitalPlotBase.h"
#include "digital/DigitalCurveGroup.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/IDigitalCurveDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotAttributeServer.h"
#include "plot/StackedView.h"
#include "plot/XMarkerMgr.h"
#include "support/samplekind/ScopedDigitalTestKind.h"

class DigitalPlotFixture : public DigitalPlotBase<DigitalTestDisplayTypeManager, StackedView> {
 protected:
  void BeforeCreatePlot() override { m_kind = std::make_unique<ScopedDigitalTestKind>(); }
  void AfterClosePlot() override { m_kind.reset(); }
  DigitalCurveMediator& Mediator() { return m_manager->GetDigitalMediator(); }
  long Chars(long item, long parent, const std::vector<double>& x, const std::vector<char>& v) {
    return m_digital->AddCharDigitalSignalTrace(
        L"", L"c" + std::to_wstring(item), L"", static_cast<unsigned>(x.size()), x.begin(),
        v.begin(), kTrace, kVar, nullptr, item, parent, 0, false, false);
  }
  IDigitalCurveDrawing* DigitalOf(long sourceID) {
    return dynamic_cast<IDigitalCurveDrawing*>(DrawingOf(sourceID));
  }
  DigitalCurveGroup* RowOf(long sourceID) {
    return dynamic_cast<DigitalCurveGroup*>(
        Mediator().GetStackOfCurve(DrawingOf(sourceID)->GetDrawingID()));
  }
  // The source id of each gathered row's one drawing, -1 for a row without one; the X-axis
  // stack left out.
  std::vector<long> GatheredOrder() {
    std::vector<long> out;
    for (CartesianCurveGroup* group : Mediator().GetSortedStackGroups()) {
      if (Mediator().IsXAxisStackGroup(*group)) continue;
      std::list<const ICurveDrawing*> drawings;
      group->GetCurveDrawings(drawings);
      out.push_back(drawings.size() == 1 ? drawings.front()->GetCurveDataSource()->GetID() : -1);
    }
    return out;
  }
  // Runs a host command that edits the source's digital setting and records the change bit.
  void EditDigital(long sourceID, std::size_t bit,
                   const std::function<void(CurveDigitalAttribute&)>& edit) {
    ASSERT_TRUE(m_owner.ExecuteCommand(
        new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
          bool created = false;
          CurveDigitalAttribute* attribute = nullptr;
          ASSERT_TRUE(
              TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute, sourceID));
          command.AddObjectToUndo(attribute);
          edit(*attribute);
          record.RecordEditedDataSourceWithFlag(bit, sourceID, m_owner.GetID());
        })));
  }
  // The texts of the rows where the x-marker "MX", made current at its first call, crosses them
  // at x.
  std::map<long, AString> CrossingAt(double x) {
    AString error;
    if (XMarkers().GetXMarkerIDByName(L"MX") == id::invalidID) {
      EXPECT_EQ(static_cast<int>(XMarkers().AddCartesianXMarker(error, L"MX", x)), 0);
      XMarkerMgr::XMarkerList all;
      XMarkers().GetAllXMarkers(all);
      XMarkers().SetXMarkerCurrent(nullptr, *all.front(), true);
    } else {
      EXPECT_EQ(static_cast<int>(XMarkers().EditCartesianXMarker(error, L"MX", x)), 0);
    }
    // A render registers the probe points that an analog row's crossing is found with.
    Paint();
    auto* face = static_cast<IXCursorIntersectionValue*>(
        m_manager->GetInterface(typeid(IXCursorIntersectionValue*)));
    std::map<long, AString> texts;
    const int count = face->GetXCursorIntersectionValues(texts, nullptr, *m_view);
    EXPECT_EQ(count, static_cast<int>(texts.size()));
    return texts;
  }
  static bool IsNumber(const AString& text) {
    double value = 0.0;
    return text.IsNumber(value);
  }

  std::unique_ptr<ScopedDigitalTestKind> m_kind;
};
