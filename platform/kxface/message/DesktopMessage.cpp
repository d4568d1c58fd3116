/*
 * Carries the host context of a message as plain pointers that it hands out but does not delete,
 * so the project, design instance and editor must outlive any use made of them through it.
 */
#include "kxface/message/DesktopMessage.h"

DesktopMessage::DesktopMessage(int severity, int group, int id, int itemIndex, IProject* project,
                               IDesignEditorInstance* designInstance, IEditor* editor,
                               const AString& itemName, int code, const AString& text1,
                               const AString& text2, bool flag)
    : VelmarMessage(severity, group, id, itemIndex, code, text1, text2, flag),
      m_pProject(project),
      m_pDesignInstance(designInstance),
      m_pEditor(editor),
      m_itemName(itemName) {}

DesktopMessage::~DesktopMessage() = default;

// The copy points at the same host objects as this message.
std::unique_ptr<VelmarMessage> DesktopMessage::Clone() const {
  return std::make_unique<DesktopMessage>(*this);
}
