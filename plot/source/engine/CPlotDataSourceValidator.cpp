#include "engine/CPlotDataSourceValidator.h"

#include <vector>

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManagerStrings.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/names/VelmarNameServer.h"
#include "kxcore/units/Value.h"
#include "plot/ICurveManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"

namespace {
constexpr int kPlotMessageGroup = 15;
constexpr int kPlotMessageKind = 6;
}  // namespace

CPlotDataSourceValidator::CPlotDataSourceValidator(VelmarNameServer* nameServer,
                                                   bool checkUniqueness)
    : m_bCheckUniqueness(checkUniqueness), m_pNameServer(nameServer) {}

CPlotDataSourceValidator::CPlotDataSourceValidator() = default;

CPlotDataSourceValidator::CPlotDataSourceValidator(VelmarNameServer* nameServer,
                                                   const IPlotCoordinate* coordinate,
                                                   const ICurveManager* curveManager,
                                                   IPlotDisplayDataManager* dataMgr,
                                                   bool checkUniqueness)
    : m_bCheckUniqueness(checkUniqueness),
      m_pNameServer(nameServer),
      m_pCoordinate(coordinate),
      m_pCurveManager(curveManager),
      m_pDataMgr(dataMgr) {}

CPlotDataSourceValidator::~CPlotDataSourceValidator() = default;

void CPlotDataSourceValidator::Fail(int messageID, const AString& arg0, const AString& arg1,
                                    int numArgs) {
  m_bValid = false;
  IMessageManager* manager = GetGlobalIMessageManager();
  if (!manager) return;
  VelmarMessage message(1, kPlotMessageGroup, messageID, -1, kPlotMessageKind,
                        MessageManagerStrings::kNullStr, MessageManagerStrings::kNullStr, false);
  message.AddArg(0, arg0);
  if (numArgs > 1) message.AddArg(1, arg1);
  manager->AddMessage(message);
}

void CPlotDataSourceValidator::VisitMarker(IMarkerDataSource& source) {
  if (!m_pFirstMarker)
    m_pFirstMarker = &source;
  else
    m_pSecondMarker = &source;

  const AString name = source.GetName();
  if (m_pNameServer) {
    if (m_bCheckUniqueness && !m_pNameServer->IsNameUnique(name)) Fail(45112, name, {}, 1);
    AString reason;
    if (!m_pNameServer->IsNameValid(name, reason)) Fail(45113, name, reason, 2);
  }
  if (!source.IsAttachedToDrawing()) return;
  const AString curve =
      m_pCurveManager ? m_pCurveManager->GetCurveName(source.GetCurveID()) : AString();
  // A curve the plot does not know has no name: the message gives its id.
  if (m_pCurveManager && curve.empty())
    Fail(45114, AString::Format(L"curve id %ld", source.GetCurveID()));
  if (m_pDataMgr && !m_pDataMgr->GetManagedPlotDocs().empty() &&
      m_pDataMgr->GetManagedPlotDocs().front()->IsAccumulateCurve(source.GetCurveID()))
    Fail(45125, curve.empty() ? AString::Format(L"curve id %ld", source.GetCurveID()) : curve);
}

void CPlotDataSourceValidator::VisitDeltaMarker(IDeltaMarkerDataSource& source) {
  if (!m_pFirstMarker || !m_pSecondMarker) return;
  long first = 0;
  long second = 0;
  source.GetMarkerIDs(first, second);
  // One marker at both ends: the message names it.
  if (first == second) Fail(45118, m_pFirstMarker->GetName());
  if (m_pFirstMarker->IsAttachedToDrawing() && m_pSecondMarker->IsAttachedToDrawing())
    CheckUnits(*m_pFirstMarker, *m_pSecondMarker);
  m_pFirstMarker = nullptr;
  m_pSecondMarker = nullptr;
}

void CPlotDataSourceValidator::CheckUnits(const IMarkerDataSource& first,
                                          const IMarkerDataSource& second) {
  if (!m_pCurveManager || !m_pCoordinate) return;
  auto valuesOf = [&](const IMarkerDataSource& marker) {
    std::vector<Value> values;
    const long drawing =
        m_pCurveManager->GetCurveDrawingID(marker.GetCurveID(), marker.GetCurveDefinition());
    m_pCoordinate->GetValuesAtSweep(values, marker.GetPrimarySweepValue(), drawing);
    return values;
  };
  const std::vector<Value> a = valuesOf(first);
  const std::vector<Value> b = valuesOf(second);
  if (a.size() != b.size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].GetUnits() == b[i].GetUnits()) continue;
    Fail(45116, m_pCurveManager->GetCurveName(first.GetCurveID()),
         m_pCurveManager->GetCurveName(second.GetCurveID()), 2);
    return;
  }
}
