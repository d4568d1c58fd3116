#pragma once
// A plot kind whose display-type manager knows named curves (each shown as drawing id
// source * 10 + definition) and answers the coordinate values of a drawing with the units the
// test gives it; and a fixture with one plot on a shared data manager, whose owner runs
// commands with the host's step hook (update while done, then synchronise).
#include <map>
#include <memory>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "document/CMarkerDataSource.h"
#include "engine/PlotKinds.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

class CurveKindManager : public FakeDisplayTypeManager {
 public:
  using FakeDisplayTypeManager::FakeDisplayTypeManager;

  long GetCurveSourceIDByName(const AString& name) const override {
    for (const auto& [id, curve] : s_curves)
      if (curve.EqualsNoCase(name)) return id;
    return id::invalidID;
  }
  AString GetCurveName(long id) const override {
    auto it = s_curves.find(id);
    return it == s_curves.end() ? AString() : it->second;
  }
  unsigned GetAllCurveSourceIDs(std::vector<long>& out) const override {
    out.clear();
    for (const auto& entry : s_curves) out.push_back(entry.first);
    return static_cast<unsigned>(out.size());
  }
  long GetCurveDrawingID(long source, long definition) const override {
    return source * 10 + definition;
  }
  bool GetValuesAtSweep(std::vector<Value>& values, const Value&, long drawing) const override {
    auto it = s_units.find(drawing);
    if (it == s_units.end()) return false;
    for (int unit : it->second) values.emplace_back(1.0, static_cast<Units::FullUnitType>(unit));
    return true;
  }

  unsigned GetAllCurveNames(std::vector<AString>& out) const override {
    out.clear();
    for (const auto& entry : s_curves) out.push_back(entry.second);
    return static_cast<unsigned>(out.size());
  }
  unsigned GetCurveDefinitions(std::vector<long>& out, long source) const override {
    auto it = s_definitions.find(source);
    out = it == s_definitions.end() ? std::vector<long>() : it->second;
    return static_cast<unsigned>(out.size());
  }
  const ICurveDataSource* GetCurveSource(long id) const override {
    auto it = s_sources.find(id);
    return it == s_sources.end() ? nullptr : it->second;
  }
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names = s_coordinateNames;
    return static_cast<int>(names.size());
  }

  // Curve source id to label; drawing id to the units of its coordinate values.
  inline static std::map<long, AString> s_curves;
  inline static std::map<long, std::vector<int>> s_units;
  // Curve source id to the views that show it; the plot's read-out fields.
  inline static std::map<long, std::vector<long>> s_definitions;
  inline static std::vector<CartesianCoordinateName> s_coordinateNames;
  // Curve source id to the source whose sweep a marker is checked against.
  inline static std::map<long, const ICurveDataSource*> s_sources;
};

class MarkerPlotTest : public PlotModuleTest {
 protected:
  static constexpr int kType = 1;

  void SetUp() override {
    PlotModuleTest::SetUp();
    CurveKindManager::s_curves.clear();
    CurveKindManager::s_units.clear();
    CurveKindManager::s_definitions.clear();
    CurveKindManager::s_coordinateNames.clear();
    CurveKindManager::s_sources.clear();
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new CurveKindManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    SetPlotKindOverride(kType, &makers);
    m_mgr = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_mgr.get());
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P1", nullptr, nullptr));
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_plot->DoUpdate(&cmd);
      m_plot->DoSynchronize(&cmd);
    });
    m_trace = m_mgr->GetCurveDataSourceID(1, 0);
    CurveKindManager::s_curves[m_trace] = L"Trace1";
    Messages().Clear();
  }
  void TearDown() override {
    m_owner.GetCommandProcessor().Clear();
    m_plot.reset();
    m_owner.SetDisplayDataManager(nullptr);
    m_mgr.reset();
    SetPlotKindOverride(kType, nullptr);
    PlotModuleTest::TearDown();
  }
  static MessageManager& Messages() { return GetRecordingMessageManager(); }
  MarkerMgr& Markers() { return m_mgr->GetMarkerMgrForEdit(); }
  const CMarkerDataSource* Marker(const wchar_t* name) const {
    const long id = m_mgr->GetMarkerMgr().GetMarkerIDByName(name);
    return dynamic_cast<const CMarkerDataSource*>(m_mgr->GetPlotDataSource(id));
  }
  std::vector<AString> ListedNames() const {
    std::vector<AString> names;
    for (const IPlotDataSource* s : m_mgr->GetSourceList()) names.push_back(s->GetName());
    return names;
  }
  VelmarCommandProcessor& Processor() { return m_owner.GetCommandProcessor(); }

  std::unique_ptr<PlotDisplayDataManager> m_mgr;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  long m_trace = 0;
};
