#include "cartesian/CCartesianDataSourceValidator.h"

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManagerStrings.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/names/VelmarNameServer.h"
#include "plot/BaseCartesianPlotDataSource.h"

namespace {
constexpr int kPlotMessageGroup = 15;
constexpr int kPlotMessageKind = 6;
constexpr int kNameNotUniqueMessage = 45112;
}  // namespace

CCartesianDataSourceValidator::CCartesianDataSourceValidator(VelmarNameServer* nameServer,
                                                             bool checkNames)
    : m_bCheckNames(checkNames), m_pNameServer(nameServer) {}

CCartesianDataSourceValidator::~CCartesianDataSourceValidator() = default;

void CCartesianDataSourceValidator::VisitXMarker(BaseCartesianPlotDataSource& source) {
  m_bValid = true;
  if (!m_bCheckNames || !m_pNameServer) return;
  const AString name = source.GetName();
  if (m_pNameServer->IsNameUnique(name)) return;
  m_bValid = false;
  IMessageManager* manager = GetGlobalIMessageManager();
  if (!manager) return;
  VelmarMessage message(1, kPlotMessageGroup, kNameNotUniqueMessage, -1, kPlotMessageKind,
                        MessageManagerStrings::kNullStr, MessageManagerStrings::kNullStr, false, 1);
  message.AddArg(0, name);
  manager->AddMessage(message);
}
