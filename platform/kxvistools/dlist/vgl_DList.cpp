/*
 * Records draw calls compactly and makes them again on another draw function. Attached draw
 * functions push each call through Append, which stores an entry with its counts and adds the
 * numbers to two shared arrays. Play and Calls walk the entries in order and advance through those
 * arrays by the counts, so entries, numbers and extras must stay in step. The list and its writers
 * point at each other, and Attach, Detach and both destructors keep the two sides agreeing.
 */
#include "kxvistools/dlist/vgl_DList.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

vgl_DList::~vgl_DList() {
  // The writers may outlive the list; without this their destructors would call Detach on a
  // deleted list.
  for (vgl_DrawFun* df : m_writers) df->m_pList = nullptr;
}

// All four containers go together, since the entries' counts index the others. The width, the
// style and the replay object are kept.
void vgl_DList::Erase() {
  m_entries.clear();
  m_ints.clear();
  m_floats.clear();
  m_extras.clear();
}

void vgl_DList::SetObject(int type, vgl_DrawFun* df) {
  if (type == vgl_DrawFun::kObjectDrawFun) m_pObject = df;
}

void vgl_DList::Call() {
  if (m_pObject) Play(*m_pObject);
}

void vgl_DList::Play(vgl_DrawFun& df) const {
  // The list's own width and style hold while it plays; the caller's come back afterwards.
  const float width = df.CurrentLineWidth();
  const int style = df.CurrentLineStyle();
  if (m_hasWidth) df.LineWidth(m_width);
  if (m_hasStyle) df.LineStyle(m_style);
  // Calls without text or a bitmap share this one empty record, so none is built for each of them.
  static const Extra kNone;
  const int* i = m_ints.data();
  const float* f = m_floats.data();
  auto extra = m_extras.begin();
  for (const Entry& e : m_entries) {
    // Extras exist only for Text and BitmapDefine, so the iterator moves only on those. Example: a
    // Color (0 ints, 3 floats) followed by a PolyPoint of 2 points (1 int, 6 floats) makes the
    // second call read from i + 0 and f + 3.
    const Extra& x = HasExtra(e.op) ? *extra++ : kNone;
    vgl_PlayCall(df, e.op, i, f, x.text, x.style, x.bitmap);
    i += e.intCount;
    f += e.floatCount;
  }
  if (m_hasWidth) df.LineWidth(width);
  if (m_hasStyle) df.LineStyle(style);
}

void vgl_DList::SetLineWidth(int flag, float width) {
  m_hasWidth = flag != 0;
  m_width = width;
}

void vgl_DList::SetLineStyle(int flag, int style) {
  m_hasStyle = flag != 0;
  m_style = style;
}

std::vector<vgl_DrawCall> vgl_DList::Calls() const {
  std::vector<vgl_DrawCall> calls;
  calls.reserve(m_entries.size());
  auto i = m_ints.begin();
  auto f = m_floats.begin();
  auto extra = m_extras.begin();
  for (const Entry& e : m_entries) {
    vgl_DrawCall& c = calls.emplace_back(e.op, std::vector<int>(i, i + e.intCount),
                                         std::vector<float>(f, f + e.floatCount));
    i += e.intCount;
    f += e.floatCount;
    if (HasExtra(e.op)) {
      c.text = extra->text;
      c.style = extra->style;
      c.bitmap = extra->bitmap;
      ++extra;
    }
  }
  return calls;
}

namespace {

// Appends both spans with one resize and plain copies: a cloud records hundreds of thousands of
// calls, and a range insert per span costs several times more in an unoptimised build.
template <class T>
void AppendBoth(std::vector<T>& to, std::span<const T> head, std::span<const T> more) {
  const std::size_t at = to.size();
  to.resize(at + head.size() + more.size());
  // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
  if (!head.empty()) std::memcpy(to.data() + at, head.data(), head.size_bytes());
  if (!more.empty()) std::memcpy(to.data() + at + head.size(), more.data(), more.size_bytes());
}

}  // namespace

void vgl_DList::Append(const vgl_CallData& data) {
  m_entries.push_back(
      {.op = data.op,
       .intCount = static_cast<std::uint32_t>(data.ints.size() + data.moreInts.size()),
       .floatCount = static_cast<std::uint32_t>(data.floats.size() + data.moreFloats.size())});
  AppendBoth(m_ints, data.ints, data.moreInts);
  AppendBoth(m_floats, data.floats, data.moreFloats);
  // The blank record keeps extras in step with the entries; the overload below fills it in.
  if (HasExtra(data.op)) m_extras.push_back({});
}

void vgl_DList::Append(const vgl_DrawCall& call) {
  // The numbers take the common path first, which has just pushed the record that back() then
  // refers to.
  Append(vgl_CallData(call.op).Ints(call.i).Floats(call.f));
  if (HasExtra(call.op))
    m_extras.back() = {.text = call.text, .style = call.style, .bitmap = call.bitmap};
}

void vgl_DList::Reserve(std::size_t calls) {
  // Most recorded calls carry about one integer and three floats (a colour, a point).
  m_entries.reserve(m_entries.size() + calls);
  m_ints.reserve(m_ints.size() + calls);
  m_floats.reserve(m_floats.size() + 3 * calls);
}

void vgl_DList::Attach(vgl_DrawFun* df) {
  if (!df) return;
  // A draw function records into one list at a time, so the old list must drop it before the
  // pointer changes.
  if (df->m_pList && df->m_pList != this) df->m_pList->Detach(df);
  df->m_pList = this;
  // Attaching twice keeps a single writer entry.
  if (std::find(m_writers.begin(), m_writers.end(), df) == m_writers.end()) m_writers.push_back(df);
}

void vgl_DList::Detach(vgl_DrawFun* df) {
  m_writers.erase(std::remove(m_writers.begin(), m_writers.end(), df), m_writers.end());
  if (df && df->m_pList == this) df->m_pList = nullptr;
}

vgl_DList* vgl_DListBegin() { return new vgl_DList(); }
void vgl_DListEnd(vgl_DList* list) { delete list; }
void vgl_DListDrawFun(vgl_DList* list, vgl_DrawFun* df) {
  if (list && df) list->Attach(df);
}
void vgl_DListSetObject(vgl_DList* list, int type, vgl_DrawFun* df) {
  if (list) list->SetObject(type, df);
}
void vgl_DListCall(vgl_DList* list) {
  if (list) list->Call();
}
