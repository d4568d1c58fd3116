/*
 * Stores clones of posted messages in posting order, and holds the process-wide manager pointer
 * beside the recorder it points to at first.
 */
#include "kxcore/message/MessageManager.h"

IMessageManager::~IMessageManager() = default;

MessageManager::MessageManager() = default;
MessageManager::~MessageManager() = default;

void MessageManager::AddMessage(const VelmarMessage& message, bool show) {
  m_messages.push_back({message.Clone(), show});
}

std::vector<int> MessageManager::GetMessageIDs() const {
  std::vector<int> ids;
  for (const Posted& p : m_messages) ids.push_back(p.message->GetMessageID());
  return ids;
}

namespace {
struct GlobalManager {
  MessageManager recorder;
  IMessageManager* current = &recorder;
};
GlobalManager& Global() {
  // Built on first use, so other static initialisers can already post. `current` points into this
  // same object, so a copy of it would still point at the original's recorder.
  static GlobalManager global;
  return global;
}
}  // namespace

IMessageManager* GetGlobalIMessageManager() { return Global().current; }

void SetGlobalIMessageManager(IMessageManager* manager) { Global().current = manager; }

MessageManager& GetRecordingMessageManager() { return Global().recorder; }

void ResetGlobalIMessageManager() {
  Global().recorder.Clear();
  Global().current = &Global().recorder;
}
