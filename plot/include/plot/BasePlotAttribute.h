#pragma once
// Base of the attribute classes. Construction (default and copy) registers the object with
// the undo storage; the copy constructor copies no state at this level.
//
// Every concrete class follows one pattern (saved name kItemName, class default GetDefault,
// CloneAttribute, Assign through AssignAttribute below, DoDataExchange in a sub-block named
// by its saved name), written once in PlotAttributeImpl.
#include "kxcore/diag/Assert.h"
#include "plot/IPlotAttribute.h"
#include "plot/PlotApi.h"

class PLOT_API BasePlotAttribute : public IPlotAttribute {
 public:
  ~BasePlotAttribute() override;

  // CloneAttribute, checking that the clone is a live undoable.
  MUndoableObject* Clone() const override;
  bool IsValid() const override { return true; }

 protected:
  BasePlotAttribute();
  BasePlotAttribute(const BasePlotAttribute&);
  // Base parts only: the undo part, then the stream part.
  BasePlotAttribute& operator=(const BasePlotAttribute& other);

  // The checks every Assign makes on its source: false for a null source (nothing to do);
  // reports a source that is not a live undoable or is deleted and goes on.
  static bool CheckAssignSource(const MUndoableObject* source);

  // An attribute held by value inside this one, saved in a wrapper sub-block named `key`
  // around its own block. A wrapper missing on reading leaves it as it was and answers 2.
  static io::ReadError DoDataExchangeEmbedded(io::CBlock& block, bool reading, const AString& key,
                                              IPlotAttribute& embedded);

  // The Assign of class C: checks the source, casts it to C and copies it with operator=; a
  // source of another class is reported and changes nothing. Answers whether it copied.
  template <class C>
  static bool AssignAttribute(C& target, const MUndoableObject* source) {
    if (!CheckAssignSource(source)) return false;
    const C* typed = dynamic_cast<const C*>(source);
    if (typed == nullptr) {
      KX_FAIL("Assigning an attribute of another class");
      return false;
    }
    if (typed != &target) target = *typed;
    return true;
  }
};
