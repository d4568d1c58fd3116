/*
 * Stores the constructor's values unchanged and copies whole messages, arguments included.
 */
#include "kxcore/message/VelmarMessage.h"

VelmarMessage::VelmarMessage(int severity, int group, int id, int itemIndex, int code,
                             const AString& text1, const AString& text2, bool flag, int extra)
    : m_severity(severity),
      m_group(group),
      m_id(id),
      m_itemIndex(itemIndex),
      m_code(code),
      m_text1(text1),
      m_text2(text2),
      m_flag(flag),
      m_extra(extra) {}

VelmarMessage::~VelmarMessage() = default;

std::unique_ptr<VelmarMessage> VelmarMessage::Clone() const {
  // Copies as this class: a derived message must override Clone, or its own members are cut off.
  return std::make_unique<VelmarMessage>(*this);
}
