#include "kxvistools/dlist/vgl_DList.h"

#include <algorithm>
#include <utility>

vgl_DList::~vgl_DList() {
  for (vgl_DrawFun* df : m_writers) df->m_pList = nullptr;
}

void vgl_DList::Erase() { m_calls.clear(); }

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
  for (const vgl_DrawCall& c : m_calls) c.Play(df);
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

void vgl_DList::Append(vgl_DrawCall&& call) { m_calls.push_back(std::move(call)); }

void vgl_DList::Attach(vgl_DrawFun* df) {
  if (!df) return;
  if (df->m_pList && df->m_pList != this) df->m_pList->Detach(df);
  df->m_pList = this;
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
