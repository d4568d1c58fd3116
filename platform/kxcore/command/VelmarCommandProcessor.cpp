/*
 * Runs commands and keeps them on two stacks whose backs are the next to undo and the next to
 * redo. Execute, Undo and Redo share m_busy, so a step started while another is running returns
 * false. A unique_ptr carries each command between the stacks, so it has one owner throughout.
 */
#include "kxcore/command/VelmarCommandProcessor.h"

#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"

VelmarCommandProcessor::VelmarCommandProcessor() = default;

VelmarCommandProcessor::~VelmarCommandProcessor() { Clear(); }

void VelmarCommandProcessor::RunHook(IVelmarCommand& command, EStep step) {
  if (m_hook) m_hook(command, step);
}

bool VelmarCommandProcessor::Execute(IVelmarCommand* command) {
  // Ownership is taken before the checks, so a command refused because of m_busy is destroyed as
  // well.
  std::unique_ptr<IVelmarCommand> cmd(command);
  if (!cmd) return false;
  KX_ASSERT(!m_busy);
  if (m_busy) return false;
  m_busy = true;
  bool ran = false;
  // PostDoIt follows DoIt even when DoIt answers false; when PreDoIt answers false, both are
  // skipped.
  if (cmd->PreDoIt()) {
    ran = cmd->DoIt();
    cmd->PostDoIt();
  }
  if (ran) {
    RunHook(*cmd, EStep::kDo);
    if (cmd->IsUndoable()) {
      // The redo branch is dropped only here, so a command that failed or is not undoable leaves
      // it in place.
      DiscardRedo();
      m_undo.push_back(std::move(cmd));
    }
  } else {
    // Leave no half-made change behind that nobody could undo.
    cmd->UndoIt();
  }
  // Destroys a command that was not pushed while m_busy is still set; after a push the pointer is
  // already null.
  cmd.reset();
  m_busy = false;
  return ran;
}

bool VelmarCommandProcessor::Undo() {
  if (m_busy || m_undo.empty()) return false;
  m_busy = true;
  std::unique_ptr<IVelmarCommand> cmd = std::move(m_undo.back());
  m_undo.pop_back();
  cmd->UndoIt();
  m_redo.push_back(std::move(cmd));
  // The command is on its new stack before the hook runs, so the hook sees the stacks as they are
  // after the step.
  RunHook(*m_redo.back(), EStep::kUndo);
  m_busy = false;
  return true;
}

bool VelmarCommandProcessor::Redo() {
  if (m_busy || m_redo.empty()) return false;
  m_busy = true;
  std::unique_ptr<IVelmarCommand> cmd = std::move(m_redo.back());
  m_redo.pop_back();
  cmd->RedoIt();
  m_undo.push_back(std::move(cmd));
  RunHook(*m_undo.back(), EStep::kRedo);
  m_busy = false;
  return true;
}

void VelmarCommandProcessor::Destroy(std::vector<std::unique_ptr<IVelmarCommand>>& stack) {
  while (!stack.empty()) stack.pop_back();
}

// Undoing C, then B, then A stores them in that order from the bottom up, so erasing from the
// front destroys the newest, C, first.
void VelmarCommandProcessor::DiscardRedo() {
  // The redo stack's bottom is the newest change of the branch: destroy it first.
  while (!m_redo.empty()) m_redo.erase(m_redo.begin());
}

void VelmarCommandProcessor::Clear() {
  // Commands on the redo stack are newer than those on the undo stack, so they go first.
  DiscardRedo();
  Destroy(m_undo);
}

std::vector<const IVelmarCommand*> VelmarCommandProcessor::GetUndoCommands() const {
  std::vector<const IVelmarCommand*> commands;
  for (const auto& cmd : m_undo) commands.push_back(cmd.get());
  return commands;
}

std::vector<const IVelmarCommand*> VelmarCommandProcessor::GetRedoCommands() const {
  std::vector<const IVelmarCommand*> commands;
  for (auto it = m_redo.rbegin(); it != m_redo.rend(); ++it) commands.push_back(it->get());
  return commands;
}

IVelmarCommand* VelmarCommandProcessor::GetUndoCommand() const {
  return m_undo.empty() ? nullptr : m_undo.back().get();
}

IVelmarCommand* VelmarCommandProcessor::GetRedoCommand() const {
  return m_redo.empty() ? nullptr : m_redo.back().get();
}

AString VelmarCommandProcessor::GetUndoString() const {
  return m_undo.empty() ? AString() : m_undo.back()->GetUndoString();
}

AString VelmarCommandProcessor::GetRedoString() const {
  return m_redo.empty() ? AString() : m_redo.back()->GetUndoString();
}
