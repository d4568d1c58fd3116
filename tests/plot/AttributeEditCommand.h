#pragma once
// A host command that edits document attributes and records what changed in its change record,
// as the host's own attribute edits do.
#include <functional>
#include <utility>

#include "kxcore/command/VelmarCommand.h"
#include "plot/CPlotVelmarCommandInfo.h"

class AttributeEditCommand : public VelmarCommand {
 public:
  using Edit = std::function<void(VelmarCommand&, CPlotVelmarCommandInfo&)>;

  explicit AttributeEditCommand(Edit edit)
      : VelmarCommand(nullptr, nullptr, L"test"), m_edit(std::move(edit)) {}
  bool DoIt() override {
    auto* record = new CPlotVelmarCommandInfo();
    m_edit(*this, *record);
    AddInfo(kPlotVelmarCommandInfoKey, record);
    return true;
  }

 private:
  Edit m_edit;
};
