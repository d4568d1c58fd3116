/*
 * Builds a document straight from the fakes of the base fixture, adds three-point curves to it and
 * edits them through their property servers. An edit lists the server's rows, clones the ones to
 * change, sets their text and hands the clones back with a command. Document and command live for
 * one test, and unless a test brings its own command, its edits share the fixture's. The
 * expectations inside the helpers report a missing drawing, server or row at the step where it
 * first shows.
 */
#pragma once
// A rectangular plot of the reference owner with curves added as the host adds traces, and the
// means to list a property server's rows and apply typed rows to it as the host's editor does.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/Property.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "properties/CPlotPropertyServer.h"

class PropertyTest : public PlotModuleTest {
 public:
  using Rows = std::vector<std::pair<AString, AString>>;

  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    // The document is made a child of the host window, so the base set-up that creates the window
    // has to run first.
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 1, "P", nullptr, &size));
    m_command = NewCommand();
  }
  void TearDown() override {
    // Released in reverse order of creation: the command, then the document, then the host window
    // in the base tear-down.
    m_command.reset();
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  static CDesktop& Desktop() { return dynamic_cast<CDesktop&>(*GetGlobalIDesktop()); }
  std::unique_ptr<VelmarCommand> NewCommand() {
    return std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  }

  // A curve of a new trace, with the trace type given; its drawing.
  CurveDrawing& AddCurve(long trace, TraceType type = TRACE_CONTINUOUS) {
    // The owner learns of the trace first. The same number then goes to the document as the trace
    // id, while the id that comes back names the data source.
    m_owner.AddTrace(trace, L"t");
    const std::vector<double> x = {0, 1, 2}, y = {0, 1, 0};
    const long id =
        m_doc->AddTrace(L"", L"y", L"", 3, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                        TRACE_CONTINUOUS, 0, false, trace, 1, true, nullptr);
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(id, drawings);
    auto* curve = drawings.empty() ? nullptr : dynamic_cast<CurveDrawing*>(drawings.front());
    EXPECT_NE(curve, nullptr);
    // The trace is added as continuous in every case, and another type is written to the curve's
    // attribute afterwards.
    if (type != TRACE_CONTINUOUS) Attribute(*curve).SetTraceType(type);
    return *curve;
  }
  // The curve's own render attribute, for setting up a case.
  CurveRenderAttribute& Attribute(const CurveDrawing& curve) {
    CurveRenderAttribute* attribute = nullptr;
    bool created = false;
    // Attributes are keyed by data source id, not by drawing id, hence the detour through the
    // curve's source.
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                 curve.GetDataSource()->GetID());
    return *attribute;
  }
  CPlotPropertyServer& ServerOf(BasePlotDrawing& drawing) {
    auto* server = dynamic_cast<CPlotPropertyServer*>(drawing.GetPropertyServer());
    EXPECT_NE(server, nullptr);
    return *server;
  }
  static std::unique_ptr<PropList> List(CPlotPropertyServer& server, int tabType,
                                        IDesignEditorInstance* context = nullptr) {
    // A fresh list on each call, so a value read after an edit comes from the server and not from
    // an earlier listing.
    auto list = std::make_unique<PropList>(1);
    server.GetProps(*list, context, tabType, false);
    return list;
  }
  static std::vector<AString> Names(const PropList& list) {
    std::vector<AString> names;
    for (std::size_t i = 0; i < list.size(); ++i) names.push_back(list[i].PropertyName());
    return names;
  }
  static AString Value(CPlotPropertyServer& server, int tabType, const AString& name) {
    const auto list = List(server, tabType);
    const Property* row = list->FindProp(name);
    // A missing row gives a text of its own, which keeps it apart from a row whose value is empty.
    return row ? row->GetValueText() : AString(L"(not listed)");
  }
  // The rows typed as the editor types them: the listed row, copied, takes the text.
  static bool ApplyTyped(CPlotPropertyServer& server, int tabType, const Rows& typed,
                         IVelmarCommand* command, IDesignEditorInstance* context = nullptr) {
    const auto list = List(server, tabType, context);
    // Owns the clones, while the change list holds bare pointers to them, so it has to outlive the
    // apply call. Growth of the vector moves the owners but not the properties, which keeps
    // earlier pointers valid.
    std::vector<std::unique_ptr<Property>> changed;
    PropChanges changes;
    for (const auto& [name, text] : typed) {
      const Property* row = list->FindProp(name);
      EXPECT_NE(row, nullptr) << name.ToUtf8();
      // An unlisted name fails the test but does not stop the remaining rows from being applied.
      if (!row) continue;
      changed.push_back(row->Clone());
      EXPECT_TRUE(changed.back()->SetValueText(text)) << name.ToUtf8();
      changes.push_back({changed.back().get(), PropChange::kValueChanged});
    }
    return server.ApplyPropChanges(changes, command, tabType);
  }
  bool Apply(CPlotPropertyServer& server, int tabType, const Rows& typed,
             IVelmarCommand* command = nullptr) {
    // A null command is replaced by the fixture's own here, whereas ApplyTyped passes on whatever
    // it is given, null included.
    return ApplyTyped(server, tabType, typed, command ? command : m_command.get());
  }
  CPlotVelmarCommandInfo* Record(IVelmarCommand& command) {
    return m_doc->GetDisplayDataManager().GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command);
  }
  long OwnerID() const { return m_doc->GetDisplayDataManager().GetOwnerID(); }

  std::unique_ptr<PlotDoc> m_doc;
  std::unique_ptr<VelmarCommand> m_command;
};
