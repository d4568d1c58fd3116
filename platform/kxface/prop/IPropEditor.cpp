/*
 * Refuses the tab and deletes it, so the caller's pointer is dead afterwards.
 */
#include "kxface/prop/IPropEditor.h"

#include <memory>

#include "kxface/prop/PropTab.h"

bool IPropEditor::AddTab(PropTab* tab) {
  const std::unique_ptr<PropTab> dropped(tab);
  return false;
}
