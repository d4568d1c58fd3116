#pragma once
// Every plot setting: an undoable object (snapshot undo through MUndoableObject) that streams
// itself as one named block (io::CStreamio_block_object). GetItemName is the class's saved
// name; DoDataExchange exchanges its fields in a sub-block of that name.
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/PlotApi.h"

class PLOT_API IPlotAttribute : public MUndoableObject, public io::CStreamio_block_object {
 public:
  ~IPlotAttribute() override;

  MUndoableObject* Clone() const override = 0;
  // Takes over the state of another attribute of the same class; a null source does nothing,
  // a source of another class is reported and changes nothing.
  void Assign(const MUndoableObject* source) override = 0;
  // A new copy of the attribute, of its own class; the caller owns it.
  virtual IPlotAttribute* CloneAttribute() const = 0;
  // True for layout attributes kept per view, false for document attributes.
  virtual bool IsViewAttribute() const = 0;
  virtual bool IsValid() const = 0;

 protected:
  IPlotAttribute() = default;
  IPlotAttribute(const IPlotAttribute&) = default;
  IPlotAttribute& operator=(const IPlotAttribute&) = default;
};
