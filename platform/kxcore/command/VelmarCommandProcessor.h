#pragma once
// The host's undo stack.
//
//   VelmarCommandProcessor proc;
//   proc.SetStepHook([&](IVelmarCommand& cmd, VelmarCommandProcessor::EStep) {
//     wrapper->DoUpdate(&cmd); wrapper->DoSynchronize(&cmd); });
//   bool ran = proc.Execute(new MyCmd(...));   // IPlotOwner::ExecuteCommand answers this
//   proc.Undo(); proc.Redo();
//
// Execute takes ownership of the command and runs PreDoIt, DoIt and PostDoIt. When DoIt
// answers true the hook runs (step kDo) while the command is still being done, so what the
// hook registers with it belongs to it; then an undoable command goes onto the undo stack,
// after the redo branch was discarded. A command that did not run is rolled back (its
// registered changes undone) and destroyed, and so is a command that ran but is not undoable.
// Undo and Redo move the newest command between the two stacks and run the hook (kUndo,
// kRedo). Discarding destroys commands newest first; each command's delta states then delete
// the nodes they own. Steps started from inside the hook are refused.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"

class IVelmarCommand;

class VelmarCommandProcessor {
 public:
  enum class EStep { kDo, kUndo, kRedo };
  using StepHook = std::function<void(IVelmarCommand& command, EStep step)>;

  VelmarCommandProcessor();
  VelmarCommandProcessor(const VelmarCommandProcessor&) = delete;
  VelmarCommandProcessor& operator=(const VelmarCommandProcessor&) = delete;
  ~VelmarCommandProcessor();  // Clear()

  void SetStepHook(StepHook hook) { m_hook = std::move(hook); }

  bool Execute(IVelmarCommand* command);  // answers whether the command ran
  bool Undo();                            // false when there is nothing to undo
  bool Redo();                            // false when there is nothing to redo
  void DiscardRedo();                     // destroys the redo branch
  void Clear();                           // destroys every command

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  std::size_t GetUndoCount() const { return m_undo.size(); }
  std::size_t GetRedoCount() const { return m_redo.size(); }
  IVelmarCommand* GetUndoCommand() const;  // the one Undo would undo, or null
  IVelmarCommand* GetRedoCommand() const;  // the one Redo would redo, or null
  // The stacks as the host lists them: the undo stack oldest first, the redo stack next to
  // redo first.
  std::vector<const IVelmarCommand*> GetUndoCommands() const;
  std::vector<const IVelmarCommand*> GetRedoCommands() const;
  AString GetUndoString() const;  // empty when none
  AString GetRedoString() const;

 private:
  void RunHook(IVelmarCommand& command, EStep step);
  static void Destroy(std::vector<std::unique_ptr<IVelmarCommand>>& stack);

  StepHook m_hook;
  bool m_busy = false;
  std::vector<std::unique_ptr<IVelmarCommand>> m_undo;  // oldest first
  std::vector<std::unique_ptr<IVelmarCommand>> m_redo;  // next to redo last
};
