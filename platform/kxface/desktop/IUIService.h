#pragma once
// The desktop's user-interface service: where messages posted for a command context are shown.
#include "kxcore/string/AString.h"

class VelmarCommandContext;

class IUIService {
 public:
  virtual ~IUIService() = default;
  // Shows the messages posted so far for the context (the call that follows posting).
  virtual void UpdateContext(const VelmarCommandContext& context) = 0;
  // Brings the message window up with the messages posted so far.
  virtual void ShowMessages(int a, int b, int c, const AString& text) = 0;
};
