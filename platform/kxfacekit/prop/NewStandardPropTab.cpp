/*
 * Stores what describes a property tab and works out its name on request.
 */
#include "kxfacekit/prop/NewStandardPropTab.h"

#include "kxface/prop/CTabTypeMgr.h"

// The last two arguments are unnamed and dropped; the editor is kept as a plain pointer.
NewStandardPropTab::NewStandardPropTab(int tabType, IPropEditor* editor, PropTabFlags tabFlags,
                                       PropTypeFlags propTypes, PropFlags propFlags,
                                       const AString& tabName, bool, void*)
    : m_tabType(tabType),
      m_pEditor(editor),
      m_tabFlags(tabFlags),
      m_propTypes(propTypes),
      m_propFlags(propFlags),
      m_tabName(tabName) {}

AString NewStandardPropTab::GetTabName() const {
  // The registered name is looked up at each call, not stored.
  return m_tabName.empty() ? CTabTypeMgr::GetInstance().GetTabTypeName(m_tabType) : m_tabName;
}
