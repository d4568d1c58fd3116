#pragma once
// A note: a text and an optional default position in logical layout space (0 to 9999).
#include "plot/IPlotDataSource.h"

class CUndoableAString;

class PLOT_API INoteDataSource : public virtual IPlotDataSource {
 public:
  ~INoteDataSource() override;
  virtual const CUndoableAString& GetText() const = 0;
  virtual CUndoableAString& GetTextForEdit() = 0;
  virtual AString GetTextString() const = 0;
  // With a default position: sets x and y to it and answers true; else 0, 0 and false.
  virtual bool GetDefaultPosition(int& x, int& y) const = 0;
};
