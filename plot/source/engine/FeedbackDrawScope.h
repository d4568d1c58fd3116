#pragma once
// Feedback drawn over the shown plot while it lives: exclusive-or on, no depth test, straight to
// the front buffer; the three modes are given back as they were. Drawing the same feedback twice
// leaves the pixels as they were.
#include "kxvistools/draw/vgl_DrawFun.h"

class FeedbackDrawScope {
 public:
  explicit FeedbackDrawScope(vgl_DrawFun* df) : m_df(df) {
    if (!m_df) return;
    for (Saved& mode : m_saved) {
      m_df->GetMode(mode.mode, &mode.previous);
      m_df->SetMode(mode.mode, mode.mode == vgl_DrawFun::kModeZBuffer ? 0 : 1);
    }
  }
  ~FeedbackDrawScope() {
    if (!m_df) return;
    for (const Saved& mode : m_saved) m_df->SetMode(mode.mode, mode.previous);
  }
  FeedbackDrawScope(const FeedbackDrawScope&) = delete;
  FeedbackDrawScope& operator=(const FeedbackDrawScope&) = delete;

 private:
  struct Saved {
    int mode;
    int previous = 0;
  };
  vgl_DrawFun* m_df;
  Saved m_saved[3] = {
      {vgl_DrawFun::kModeXOR}, {vgl_DrawFun::kModeZBuffer}, {vgl_DrawFun::kModeFrontBuffer}};
};
