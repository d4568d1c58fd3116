#pragma once
// An undoable text, saved as the key "String" directly in the block it is given.
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/PlotApi.h"

class PLOT_API CUndoableAString : public MUndoableObject, public io::CStreamio_block_object {
 public:
  CUndoableAString();
  explicit CUndoableAString(const AString& text);
  CUndoableAString(const CUndoableAString& other);  // a copy is not registered for undo
  CUndoableAString& operator=(const CUndoableAString& other);
  ~CUndoableAString() override;

  const AString& GetString() const { return m_string; }
  void SetString(const AString& text) { m_string = text; }

  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;
  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  AString m_string;
};
