/*
 * Filters the recorded log by operation and replays it.
 */
#include "kxvistools/draw/vgl_RecordDrawFun.h"

// The pointers lead into m_calls; recording or clearing invalidates them.
std::vector<const vgl_DrawCall*> vgl_RecordDrawFun::CallsOf(vgl_Op op) const {
  std::vector<const vgl_DrawCall*> out;
  for (const vgl_DrawCall& c : m_calls)
    if (c.op == op) out.push_back(&c);
  return out;
}

void vgl_RecordDrawFun::Play(vgl_DrawFun& df) const {
  for (const vgl_DrawCall& c : m_calls) c.Play(df);
}
