#pragma once
// The toolkit's ordinary property tab, made for an editor and handed to it.
#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropTab.h"
#include "kxfacekit/prop/PropTabFlag.h"
#include "kxfacekit/prop/PropTypeFlags.h"

class IPropEditor;

class NewStandardPropTab : public PropTab {
 public:
  // The flag and the client factory are the toolkit's; the plot passes false and none.
  NewStandardPropTab(int tabType, IPropEditor* editor, PropTabFlags tabFlags,
                     PropTypeFlags propTypes, PropFlags propFlags, const AString& tabName,
                     bool customDraw, void* clientFactory);

  int GetTabType() const override { return m_tabType; }
  // The name given, else the name registered for the tab type.
  AString GetTabName() const override;
  unsigned GetTabFlags() const override { return m_tabFlags.GetRaw(); }
  PropTypeFlags GetPropTypes() const { return m_propTypes; }
  PropFlags GetPropFlags() const { return m_propFlags; }
  IPropEditor* GetEditor() const { return m_pEditor; }

 private:
  int m_tabType;
  IPropEditor* m_pEditor;
  PropTabFlags m_tabFlags;
  PropTypeFlags m_propTypes;
  PropFlags m_propFlags;
  AString m_tabName;
};
