/*
 * Posts a message, by severity and id with empty texts, to the host's global message manager.
 * Without a manager the message is dropped.
 */
#include "attributes/AttributeMessages.h"

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/VelmarMessage.h"

namespace AttributeMessages {

void Post(int severity, int id) {
  IMessageManager* manager = GetGlobalIMessageManager();
  if (manager == nullptr) return;
  VelmarMessage message(severity, 15, id, -1, 6, AString(), AString(), false);
  manager->AddMessage(message);
}

}  // namespace AttributeMessages
