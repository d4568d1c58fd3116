#pragma once
// A display list: the calls made on the draw functions attached to it, replayed in recorded
// order onto the draw function set as its object. Queries are not replayed.
#include <cstddef>
#include <cstdint>
#include <string>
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

  // The recorded calls, each made again as an object (for looking at a list; playing it does
  // not make them).
  std::vector<vgl_DrawCall> Calls() const;
  void Append(const vgl_CallData& data);
  void Append(const vgl_DrawCall& call);
  // Makes room for `calls` more calls of a few numbers each, so that a list recorded call by
  // call is not moved about in memory as it grows.
  void Reserve(std::size_t calls);
  void Attach(vgl_DrawFun* df);
  void Detach(vgl_DrawFun* df);

 private:
  // A large drawing records hundreds of thousands of calls (one per cell of an eye's cloud), so
  // a call is kept as its operation and counts, its numbers in two shared arrays, and the text,
  // style and bitmap only of the calls that have them.
  struct Entry {
    vgl_Op op;
    std::uint32_t intCount;
    std::uint32_t floatCount;
  };
  struct Extra {
    std::string text;
    vgl_TextStyle style;
    vgl_Bitmap bitmap;
  };
  static bool HasExtra(vgl_Op op) { return op == vgl_Op::Text || op == vgl_Op::BitmapDefine; }
  std::vector<Entry> m_entries;
  std::vector<int> m_ints;
  std::vector<float> m_floats;
  std::vector<Extra> m_extras;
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
