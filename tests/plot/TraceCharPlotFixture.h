#pragma once
// A rectangular plot of the reference owner with its data manager, commands run through the
// owner's processor with the plot's update and synchronisation, and a test kind standing for
// the eye diagram (type 5): the trace characteristics tests add, list and undo on it.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "engine/PlotKinds.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/IPlotDataSource.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

using TcTexts = std::vector<AString>;

// A plot of the reference owner of the given type with its own data manager; commands run
// through the owner's processor with the plot's update and synchronisation.
class TraceCharPlotBase : public PlotModuleTest {
 protected:
  void TearDown() override {
    Drop();
    PlotModuleTest::TearDown();
  }
  void Make(int type) {
    m_mgr = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_mgr.get());
    m_owner.SetPlotType(type);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), type, "P1", nullptr, nullptr));
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_plot->DoUpdate(&cmd);
      m_plot->DoSynchronize(&cmd);
    });
  }
  void Drop() {
    m_owner.GetCommandProcessor().Clear();
    m_plot.reset();
    m_owner.SetDisplayDataManager(nullptr);
    m_mgr.reset();
  }

  std::unique_ptr<PlotDisplayDataManager> m_mgr;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

class TraceCharPlotTest : public TraceCharPlotBase {
 protected:
  void SetUp() override {
    TraceCharPlotBase::SetUp();
    // The rectangular kind links the characteristics' drawings; a test kind stands for the
    // eye diagram.
    static const PlotKindMakers eyeKind{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new FakeDisplayTypeManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    SetPlotKindOverride(5, &eyeKind);
    Make(1);
    GetRecordingMessageManager().Clear();
  }
  void TearDown() override {
    Drop();
    TraceCharacteristicsMgr::SetPropServerMaker(nullptr);
    SetPlotKindOverride(5, nullptr);
    TraceCharPlotBase::TearDown();
  }
  TraceCharacteristicsMgr& Chars() { return *m_mgr->GetTraceCharacteristicsMgrForEdit(); }
  int Add(const wchar_t* function, const TcTexts& args, const TcTexts& range) {
    AString error;
    return m_mgr->AddTraceCharacteristics(error, function, ScriptArgInfo(args),
                                          ScriptArgInfo(range));
  }
  TcTexts Names() {
    std::list<AString> names;
    Chars().GetAllNames(names);
    return {names.begin(), names.end()};
  }
  // A third x-marker is more than a rectangular plot allows: the owner then answers the digital
  // plot type, which has no limit, while it is added.
  long XMarker(double x) {
    AString error;
    const int type = m_owner.GetPlotType();
    IXMarkerMgr::XMarkerList xMarkers;
    m_mgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
    if (xMarkers.size() >= 2) m_owner.SetPlotType(kPTDigitalPlot);
    EXPECT_EQ(m_mgr->GetXMarkerMgrForEdit().AddCartesianXMarker(error, x), 0);
    m_owner.SetPlotType(type);
    return m_mgr->GetSourceList().back()->GetID();
  }
  std::list<const IPlotDrawing*> DrawingsOf(long id) {
    std::list<const IPlotDrawing*> drawings;
    Doc(*m_plot).GetDrawings(id, drawings);
    return drawings;
  }
  const IVelmarCommand* LastCommand() { return m_owner.GetCommandProcessor().GetUndoCommand(); }
  static std::vector<int> MessageIDs() { return GetRecordingMessageManager().GetMessageIDs(); }
  static AString MessageArg() { return GetRecordingMessageManager().GetLastMessage()->GetArg(0); }
};
