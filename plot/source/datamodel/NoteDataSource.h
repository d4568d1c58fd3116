#pragma once
// A note: its text and an optional default position in logical layout space (0 to 9999).
#include "datamodel/CUndoableAString.h"
#include "datamodel/INoteDataSource.h"
#include "plot/BasePlotDataSource.h"

class PLOT_API NoteDataSource : public INoteDataSource, public BasePlotDataSource {
 public:
  explicit NoteDataSource(long id);
  ~NoteDataSource() override;

  const CUndoableAString& GetText() const override { return m_text; }
  CUndoableAString& GetTextForEdit() override { return m_text; }
  AString GetTextString() const override { return m_text.GetString(); }
  bool GetDefaultPosition(int& x, int& y) const override;
  // Stores the position; answers (and keeps as "has a default position") whether it is valid.
  bool SetDefaultPosition(int x, int y);
  // Whether a default position lies in logical layout space (0 to 9999 on each side).
  static bool IsValidPosition(int x, int y);
  void SetText(const AString& text) { m_text.SetString(text); }

  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  CUndoableAString m_text;
  bool m_bHaveDefaultPos = false;
  int m_defaultXPos = 0;
  int m_defaultYPos = 0;
};
