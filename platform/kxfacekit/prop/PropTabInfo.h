#pragma once
// What a server tells about one of its tabs: the tab type, the tab flags, the row kinds and row
// flags the tab takes, and the tab's name (empty: the registered name of the tab type).
#include "kxcore/string/AString.h"
#include "kxface/prop/PropFlag.h"
#include "kxfacekit/prop/PropTabFlag.h"
#include "kxfacekit/prop/PropTypeFlags.h"

struct PropTabInfo {
  PropTabInfo(int tabType, PropTabFlags tabFlags, PropTypeFlags propTypes, PropFlags propFlags,
              const AString& tabName)
      : m_tabType(tabType),
        m_tabFlags(tabFlags),
        m_propTypes(propTypes),
        m_propFlags(propFlags),
        m_tabName(tabName) {}

  int m_tabType;
  PropTabFlags m_tabFlags;
  PropTypeFlags m_propTypes;
  PropFlags m_propFlags;
  AString m_tabName;
};
