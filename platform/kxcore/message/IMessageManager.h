#pragma once
// The host's message manager: where messages for the user are posted.
//
// GetGlobalIMessageManager answers the process-wide manager, null when the host has none. By
// default it is the recording MessageManager of GetRecordingMessageManager, which keeps every
// message posted so that tests and the host simulator can read them. SetGlobalIMessageManager
// installs another manager (or none, with null; not owned); ResetGlobalIMessageManager puts
// the recording manager back and empties it.
class VelmarMessage;
class MessageManager;

class IMessageManager {
 public:
  virtual ~IMessageManager();
  // Posts a message; the manager keeps its own copy. show: whether the host shows it at once.
  virtual void AddMessage(const VelmarMessage& message, bool show = true) = 0;
};

IMessageManager* GetGlobalIMessageManager();
void SetGlobalIMessageManager(IMessageManager* manager);
MessageManager& GetRecordingMessageManager();
void ResetGlobalIMessageManager();
