#pragma once
// The per-class pattern of the attribute classes, written once. A class C derives from
// PlotAttributeImpl<C, Base, L"SavedName"> (Base: BasePlotDocAttribute, BasePlotViewAttribute,
// or the attribute class that C extends) and writes only what is its own: its fields, the
// constructors that set them, DoDataExchangeFields, IsValid where it has constraints, and the
// one-line CloneAttribute `C* CloneAttribute() const override { return NewCopy(); }` (a
// covariant override can only be declared where C is complete). This base gives:
//   kItemName       the saved name; GetItemName returns it
//   GetDefault      the class default, made with the default constructor on first use and
//                   never stored or edited; kept as the last argument says. A class whose
//                   default is made otherwise declares its own GetDefault.
//   Assign          the assignment rule of BasePlotAttribute::AssignAttribute
//   DoDataExchange  DoDataExchangeFields in a sub-block named by GetItemName: a sub-block
//                   missing on reading gives 2 and changes nothing; the fields' result is
//                   recorded (RecordError) and returned
// Every attribute class runs the attribute contract test (tests/plot/AttributeContractTest.cpp).
#include <algorithm>
#include <cstddef>

#include "kxcore/io/SubBlockExchange.h"
#include "plot/BasePlotAttribute.h"
#include "plot/PlotApi.h"
#include "plot/SavedBlockRepair.h"

// A saved name as a template argument: PlotAttributeImpl<C, Base, L"SavedName">.
template <std::size_t N>
struct PlotAttributeName {
  constexpr PlotAttributeName(const wchar_t (&name)[N]) { std::copy_n(name, N, text); }
  wchar_t text[N];
};

// How a class keeps its default object.
enum class PLOT_API PlotAttributeDefault {
  kUntilExit,   // a function-static object, destroyed at process exit
  kNeverFreed,  // a heap object kept for the life of the process
};

// The class default object. It is kept apart from PlotAttributeImpl because a template with a
// name argument stays hidden in the library that instantiates it, whatever its attributes: a
// default kept there would exist once in the module and once more in a host that asks for it.
// This one depends on the class only and is exported with it, so the process has one.
template <class Derived, PlotAttributeDefault kDefault>
struct PLOT_API PlotAttributeDefaultObject {
  static const Derived* Get() {
    if constexpr (kDefault == PlotAttributeDefault::kNeverFreed) {
      static const Derived* const kObject = new Derived();
      return kObject;
    } else {
      static const Derived kObject;
      return &kObject;
    }
  }
};

template <class Derived, class Base, PlotAttributeName kName,
          PlotAttributeDefault kDefault = PlotAttributeDefault::kUntilExit>
class PLOT_API PlotAttributeImpl : public Base {
 public:
  // An inline variable, one per binary: its initialisation is unordered with other statics, so
  // code that runs during static initialisation asks GetItemName instead.
  static inline const AString kItemName{kName.text};

  static const Derived* GetDefault() {
    return PlotAttributeDefaultObject<Derived, kDefault>::Get();
  }

  void Assign(const MUndoableObject* source) override {
    BasePlotAttribute::AssignAttribute(static_cast<Derived&>(*this), source);
  }

  AString GetItemName() const override { return AString(kName.text); }

  io::ReadError DoDataExchange(io::CBlock& parent, bool reading) override {
    return io::DoDataExchangeSubBlock(parent, reading, *this, [&](io::CBlock& block) {
      if (reading) {
        io::CBlock expected(block.GetName());
        static_cast<void>(DoDataExchangeFields(expected, false));
        TakeBackValuesBeside(parent, expected, block);
      }
      return DoDataExchangeFields(block, reading);
    });
  }

 protected:
  PlotAttributeImpl() = default;
  PlotAttributeImpl(const PlotAttributeImpl&) = default;
  PlotAttributeImpl& operator=(const PlotAttributeImpl&) = default;

  // A new copy made with the copy constructor, owned by the caller: the body of CloneAttribute.
  Derived* NewCopy() const { return new Derived(static_cast<const Derived&>(*this)); }

  // The class's own fields, exchanged with its sub-block; answers their summed result.
  virtual io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) = 0;
};
