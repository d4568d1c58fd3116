#pragma once
// A display list: the calls made on the draw functions attached to it, replayed in recorded
// order onto the draw function set as its object. Queries are not replayed.
#include <cstddef>
#include <vector>

#include "kxvistools/draw/vgl_DrawCall.h"

class vgl_DList {
 public:
  vgl_DList() = default;
  ~vgl_DList();
  vgl_DList(const vgl_DList&) = delete;
  vgl_DList& operator=(const vgl_DList&) = delete;

  // Forgets what was recorded; attached draw functions stay attached.
  void Erase();
  // Object type 3000: the draw function replays go to.
  void SetObject(int type, vgl_DrawFun* df);
  vgl_DrawFun* GetObject() const { return m_pObject; }
  // Replays onto the object; nothing without one.
  void Call();
  // Replays onto any draw function.
  void Play(vgl_DrawFun& df) const;
  // Width and style (flag 1 sets, 0 clears) applied while the list is called.
  void SetLineWidth(int flag, float width);
  void SetLineStyle(int flag, int style);

  const std::vector<vgl_DrawCall>& Calls() const { return m_calls; }
  void Append(vgl_DrawCall&& call);
  // Makes room for `calls` more calls, so that a list recorded call by call is not moved
  // about in memory as it grows.
  void Reserve(std::size_t calls) { m_calls.reserve(m_calls.size() + calls); }
  void Attach(vgl_DrawFun* df);
  void Detach(vgl_DrawFun* df);

 private:
  std::vector<vgl_DrawCall> m_calls;
  std::vector<vgl_DrawFun*> m_writers;
  vgl_DrawFun* m_pObject = nullptr;
  bool m_hasWidth = false;
  float m_width = 1.0f;
  bool m_hasStyle = false;
  int m_style = 0;
};

vgl_DList* vgl_DListBegin();
void vgl_DListEnd(vgl_DList* list);
void vgl_DListDrawFun(vgl_DList* list, vgl_DrawFun* df);
void vgl_DListSetObject(vgl_DList* list, int type, vgl_DrawFun* df);
void vgl_DListCall(vgl_DList* list);
