#pragma once
// A message for the user, posted to the host's message manager (GetGlobalIMessageManager). It
// names a host text by group and id; the texts are the host's. Arguments (AddArg) fill the
// text's places in order.
//
//   VelmarMessage msg(1, 15, 45112, -1, 6, MessageManagerStrings::kNullStr,
//                     MessageManagerStrings::kNullStr, false);
//   msg.AddArg(0, name);
//   GetGlobalIMessageManager()->AddMessage(msg);
#include <memory>

#include "kxcore/message/ArgumentManager.h"
#include "kxcore/string/AString.h"

class VelmarMessage : public ArgumentManager {
 public:
  // severity: 0 information, 1 warning, 2 error. group: the text catalogue (15 for plots).
  // id: the message id in the catalogue. itemIndex: -1 when the message is about no item.
  // code: the host's message kind (6 for plots). The two texts and the flag and the last
  // number are passed through as given.
  VelmarMessage(int severity, int group, int id, int itemIndex, int code,
                const AString& text1 = AString(), const AString& text2 = AString(),
                bool flag = false, int extra = 1);
  VelmarMessage(const VelmarMessage&) = default;
  ~VelmarMessage() override;

  // A copy of the same kind, for managers that keep what was posted.
  virtual std::unique_ptr<VelmarMessage> Clone() const;

  int GetSeverity() const { return m_severity; }
  int GetGroup() const { return m_group; }
  int GetMessageID() const { return m_id; }
  int GetItemIndex() const { return m_itemIndex; }
  int GetCode() const { return m_code; }
  const AString& GetText1() const { return m_text1; }
  const AString& GetText2() const { return m_text2; }
  bool GetFlag() const { return m_flag; }
  int GetExtra() const { return m_extra; }

 private:
  int m_severity;
  int m_group;
  int m_id;
  int m_itemIndex;
  int m_code;
  AString m_text1;
  AString m_text2;
  bool m_flag;
  int m_extra;
};
