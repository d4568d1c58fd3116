/*
 * Hosts a stacked document whose command hook stands in for the host: each executed command is
 * passed on to the document, which updates and synchronizes its rows. Tests add traces and get
 * source ids back, and the other helpers go from such an id to the curve drawing, the stack id
 * kept in the document's attributes, and the stack itself. Manager, mediator and view are borrowed
 * from the document and are not to be used once it is gone.
 */
#pragma once
// A stacked plot (type 21) at 800 x 600 with its view, and the helpers its tests share: straight
// traces, their curve drawings and stacks, and host commands that edit document attributes.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "AttributeEditCommand.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/YAxis.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/StackedView.h"
#include "stacked/StackRow.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDisplayTypeManager.h"
#include "stacked/StackedUtil.h"

class StackedPlotFixture : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, m_width, m_height);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 21, "S", nullptr, &size));
    // The kDo step updates the document before synchronizing it, and other steps only synchronize.
    // The hook uses m_doc, so no command may run after the document is released.
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_doc->DoUpdate(&cmd);
      m_doc->DoSynchronize(&cmd);
    });
    m_manager = dynamic_cast<StackedDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_mediator = m_manager->GetStackedMediator();
    m_view = dynamic_cast<StackedView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // Drops the command history while the document whose attributes the commands edited still
    // exists.
    m_owner.GetCommandProcessor().Clear();
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  // A straight trace from x0 to x1; answers its source id.
  long AddTrace(long traceID, double x0, double x1, rep::YAxis axis = rep::kY1Axis) {
    m_owner.AddTrace(traceID, L"T");
    // The middle point is the mean of the ends: 0 and 1 give x = 0, 0.5, 1 with y = 1, 2, 3.
    const std::vector<double> xs = {x0, (x0 + x1) / 2, x1}, ys = {1, 2, 3};
    return m_doc->AddTrace(L"", L"y", L"", 3, xs.cbegin(), ys.cbegin(), Units::knone, axis,
                           TRACE_CONTINUOUS, 0, false, traceID, 1, true, nullptr);
  }
  const ICurveDrawing* CurveOf(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(sourceID, drawings);
    return drawings.empty() ? nullptr : dynamic_cast<const ICurveDrawing*>(drawings.front());
  }
  long StackIDOf(long sourceID) {
    // Preset so that a source without a stack id answers invalidID.
    long stackID = id::invalidID;
    StackedUtil::GetStackID(m_doc->GetDocAttribServer(), sourceID, stackID);
    return stackID;
  }
  CartesianCurveGroup* StackOf(long sourceID) {
    CartesianCurveGroup* group = nullptr;
    m_mediator->GetStackGroupManager().FindStackByStackID(StackIDOf(sourceID), group);
    return group;
  }
  std::vector<long> StackIDs() {
    std::vector<long> ids;
    for (const CartesianCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
      ids.push_back(StackRow::StackIDOf(*g));
    return ids;
  }
  static AString TitleOf(const CartesianCurveGroup& group, CartesianAxisType axis) {
    AString title;
    group.GetAxisAttribute(axis)->GetManualTitle(title);
    return title;
  }
  void RemoveTrace(long sourceID) {
    const IPlotDataSource* source = m_manager->GetCurveSource(sourceID);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(source, nullptr);
    m_manager->UnlinkDataSource(*source);
  }

  // Read once in SetUp, so a derived fixture has to set another size before it calls the base
  // SetUp.
  int m_width = 800;
  int m_height = 600;
  std::unique_ptr<PlotDoc> m_doc;
  // These three pointers are not owned. SetUp takes them from m_doc, and they are stale after
  // TearDown resets it.
  StackedDisplayTypeManager* m_manager = nullptr;
  StackedCurveMediator* m_mediator = nullptr;
  StackedView* m_view = nullptr;
};
