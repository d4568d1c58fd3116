#include "plot/PlotDocPlotWrapperV2Impl.h"

// Axes, grids and trace styles: the host's axis requests and the render and Cartesian
// attributes of the curves the wrapper makes.
#include "interaction/DefaultCurveStyle.h"
#include "kxcore/diag/Assert.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/TraceType.h"

// --- Trace styles

void PlotDocPlotWrapperV2Impl::SetTraceType(long sourceID, short type, bool refresh) {
  if (type >= 0 && type <= 13 && type != TRACE_PHASE_PLANE) {
    if (CurveRenderAttribute* cra = GetCurveRenderAttributeForEdit(sourceID))
      cra->SetTraceType(static_cast<TraceType>(type));
  } else {
    KX_ASSERT(!ACHAR("Unusable curve type ignored"));
  }
  if (refresh) DoRefreshViews();
}

bool PlotDocPlotWrapperV2Impl::GetTraceTypeFromCurveRenderAttribute(TraceType& type, long traceID,
                                                                    long curveID) {
  const long id = m_document.GetCurveDataSourceID(traceID, curveID);
  CurveRenderAttribute* cra = nullptr;
  if (!m_document.GetDocAttribServer().GetExplicitAttrib(&cra, id, 1) || !cra) return false;
  type = cra->GetTraceType();
  return true;
}

CurveRenderAttribute* PlotDocPlotWrapperV2Impl::GetCurveRenderAttributeForEdit(long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  if (server.GetAttribForEdit(created, &cra, sourceID) && cra) return cra;
  cra = new CurveRenderAttribute;
  const int i = m_nextCurveIndex++;
  cra->GetLineRenderAttribForEdit().SetColor(GetDefaultCurveColor(i, true));
  cra->SetCurveSymbol(GetDefaultCurveSymbol(i));
  cra->SetSymbolColor(GetDefaultCurveColor(i, false));
  server.SetAttrib(cra, sourceID);
  return cra;
}

CurveCartesianAttribute* PlotDocPlotWrapperV2Impl::GetCurveCartesianAttributeForEdit(
    long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveCartesianAttribute* cca = nullptr;
  if (server.GetAttribForEdit(created, &cca, sourceID) && cca) return cca;
  cca = new CurveCartesianAttribute;
  cca->SetYAxis(static_cast<rep::YAxis>(1));
  server.SetAttrib(cca, sourceID);
  return cca;
}

void PlotDocPlotWrapperV2Impl::UpdateCurveAttribs(const ICurveDataSource& source, TraceType type,
                                                  rep::YAxis yAxis, bool refresh) {
  SetTraceType(source.GetID(), static_cast<short>(type), refresh);
  if (CurveCartesianAttribute* cca = GetCurveCartesianAttributeForEdit(source.GetID()))
    cca->SetYAxis(yAxis);
}

void PlotDocPlotWrapperV2Impl::CloneAttributesFrom(const ICurveDataSource& from,
                                                   const ICurveDataSource& to) {
  m_document.GetDocAttribServer().CloneAttribsForID(from.GetID(), to.GetID());
}

// --- Axes and grids

// Not yet: axes, grids, the X view window and the trace line styles come with the Cartesian
// plots; until then the requests change nothing, AddXAxis answers false and the read-backs
// leave their outputs as they are.
bool PlotDocPlotWrapperV2Impl::AddXAxis(const AString&, Units::FullUnitType, bool) { return false; }
void PlotDocPlotWrapperV2Impl::SetAxisName(short, CString, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisLogScale(short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisLinearScale(short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisScientificNotation(short, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisSide(short, short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisUnitInfo(short, short, short, Units::FullUnitType, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisAutoScale(short, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisRescaleInfo(short, double, double, long, long) {}
void PlotDocPlotWrapperV2Impl::GetAxisRescaleInfo(short, double*, double*, long*, long*, bool*,
                                                  bool*) {}
void PlotDocPlotWrapperV2Impl::AddGrid(short, float*, long) {}
void PlotDocPlotWrapperV2Impl::GetGridsVisibility(bool*, bool*, bool*) {}
void PlotDocPlotWrapperV2Impl::SetGridsVisibility(bool, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetXAxisViewWindow(EViewWindowMode, double) {}
void PlotDocPlotWrapperV2Impl::FitXAxisViewWindow() {}
void PlotDocPlotWrapperV2Impl::SetTraceState(long, int, long, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceLineStyle(long, int, int, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceLineColor(long, unsigned long, bool) {}
