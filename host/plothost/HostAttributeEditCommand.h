#pragma once
// The host's undoable command that edits one document attribute as a property page does: the
// id's own attribute (made from the inherited one when the id has none) is put under undo and
// edited, and the plot's change record says what changed (an owner flag, an edited source, or
// an edited source with a flag), so that the plot rebuilds what depends on the attribute when
// the command is done, undone and redone. A command that finds no attribute to edit does
// nothing and reports that it did not run.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "kxcore/id/Ids.h"
#include "kxcore/string/AString.h"
#include "plot/PlotAttributeServer.h"

class IPlotDoc;
class IPlotOwner;

class HostAttributeEditCommand : public VelmarCommand {
 public:
  // What the plot's change record names for the owner.
  struct Change {
    std::optional<std::size_t> ownerFlagBit;       // the owner's change flag, by its bit
    long editedSourceID = id::invalidID;           // a source recorded as edited
    std::optional<std::size_t> sourceFlagBit;      // the edited source's flag, by its bit
    std::vector<std::size_t> moreOwnerFlagBits{};  // further flags of the owner, by their bits
  };
  // The command's names: the script command and the undo menu text.
  struct Names {
    AString script;
    AString undo;
  };

  template <class Attribute>
  HostAttributeEditCommand(IPlotDoc& doc, IPlotOwner& owner, long attributeID,
                           std::function<void(Attribute&)> edit, const Change& change, Names names)
      : HostAttributeEditCommand(doc, owner, change, std::move(names),
                                 EditorOf<Attribute>(attributeID, std::move(edit))) {}

  bool DoIt() override;
  AString GetScriptCommandName() const override { return m_names.script; }
  AString GetUndoString() const override { return m_names.undo; }

 private:
  // Puts the attribute under the command's undo and edits it; false when there is none.
  using Editor = std::function<bool(PlotAttributeServer&, VelmarCommand&)>;

  HostAttributeEditCommand(IPlotDoc& doc, IPlotOwner& owner, const Change& change, Names names,
                           Editor editor);

  template <class Attribute>
  static Editor EditorOf(long attributeID, std::function<void(Attribute&)> edit) {
    return
        [attributeID, edit = std::move(edit)](PlotAttributeServer& server, VelmarCommand& command) {
          bool created = false;
          Attribute* attribute = nullptr;
          if (!server.GetAttribForEdit(created, &attribute, attributeID) || attribute == nullptr)
            return false;
          command.AddObjectToUndo(attribute);
          edit(*attribute);
          return true;
        };
  }

  IPlotDoc& m_doc;
  IPlotOwner& m_owner;
  Change m_change;
  Names m_names;
  Editor m_editor;
};
