#pragma once
// A message manager that keeps every message posted, in order, with its show flag.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/VelmarMessage.h"

class MessageManager : public IMessageManager {
 public:
  MessageManager();
  ~MessageManager() override;

  void AddMessage(const VelmarMessage& message, bool show = true) override;

  std::size_t GetNumMessages() const { return m_messages.size(); }
  const VelmarMessage& GetPostedMessage(std::size_t index) const {
    return *m_messages.at(index).message;
  }
  bool WasShown(std::size_t index) const { return m_messages.at(index).show; }
  const VelmarMessage* GetLastMessage() const {
    return m_messages.empty() ? nullptr : m_messages.back().message.get();
  }
  std::vector<int> GetMessageIDs() const;  // the ids in posting order
  void Clear() { m_messages.clear(); }

 private:
  struct Posted {
    std::unique_ptr<VelmarMessage> message;
    bool show;
  };
  std::vector<Posted> m_messages;
};
