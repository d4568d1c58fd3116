/*
 * Judges the name of a visited x-marker through the name server; a clash marks it invalid and
 * posts a message carrying the name.
 */
#include "cartesian/CCartesianDataSourceValidator.h"

#include "datamodel/PlotMessagePoster.h"
#include "kxcore/names/VelmarNameServer.h"
#include "plot/BaseCartesianPlotDataSource.h"

namespace {
constexpr int kNameNotUniqueMessage = 45112;
}  // namespace

CCartesianDataSourceValidator::CCartesianDataSourceValidator(VelmarNameServer* nameServer,
                                                             bool checkNames)
    : m_bCheckNames(checkNames), m_pNameServer(nameServer) {}

CCartesianDataSourceValidator::~CCartesianDataSourceValidator() = default;

void CCartesianDataSourceValidator::VisitXMarker(BaseCartesianPlotDataSource& source) {
  // Each visit starts afresh, so the verdict is that of the last x-marker visited. It stays valid
  // when names are not checked.
  m_bValid = true;
  if (!m_bCheckNames || !m_pNameServer) return;
  const AString name = source.GetName();
  if (m_pNameServer->IsNameUnique(name)) return;
  m_bValid = false;
  PlotUtils::PostMessage(1, kNameNotUniqueMessage, -1, {name}, nullptr);
}
