#include "plot/SavedAttributeRegistry.h"

#include <memory>
#include <new>
#include <typeinfo>
#include <vector>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CFloatingMarkerAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/CTableColumnAttribute.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "attributes/HeaderRenderAttribute.h"
#include "attributes/MapAttribute.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "attributes/PolarLayoutAttribute.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/EyeHistogramAttribute.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/IPlotAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/OverlayRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/StackedLayoutModeAttribute.h"

const wchar_t* const kSavedAttributeNames[kNumSavedAttributeNames + 1] = {
    L"CartesianGridDescAttribute",             // 0
    L"CartesianGridRenderAttribute",           // 1
    L"CartesianXMarkerRenderAttribute",        // 2
    L"CartesianHorizScrollerRenderAttribute",  // 3
    L"CartesianHorizScrollerLayoutAttribute",  // 4
    L"CurveCartesianAttribute",                // 5
    L"CurveRenderAttribute",                   // 6
    L"CartesianDeltaMarkerRenderAttribute",    // 7
    L"PolarDeltaMarkerRenderAttribute",        // 8
    L"SmithDeltaMarkerRenderAttribute",        // 9
    L"FloatingMarkerAttribute",                // 10
    L"FontAttribute",                          // 11
    L"HeaderRenderAttribute",                  // 12
    L"LegendRenderAttribute",                  // 13
    L"LineAxisRenderAttribute",                // 14
    L"LineRenderAttribute",                    // 15
    L"CartesianMarkerRenderAttribute",         // 16
    L"PolarMarkerRenderAttribute",             // 17
    L"SmithMarkerRenderAttribute",             // 18
    L"NoteRenderAttribute",                    // 19
    L"OverlayRenderAttribute",                 // 20
    L"PlotRenderAttribute",                    // 21
    L"PolarPlotRenderAttribute",               // 22
    L"TableRenderAttribute",                   // 23
    L"PolarCircleAxisAttribute",               // 24
    L"PolarGridAttribute",                     // 25
    L"PolarRhoAxisAttribute",                  // 26
    L"EyeCurveAttribute",                      // 27
    L"EyeHistogramAttribute",                  // 28
    L"EyeDisplayTypeAttribute",                // 29
    L"EyeMaskAttribute",                       // 30
    L"BasicLayoutAttribute",                   // 31
    L"CartesianAxisLayoutAttribute",           // 32
    L"CartesianXMarkerLayoutAttribute",        // 33
    L"OverlayLayoutAttribute",                 // 34
    L"DockableOverlayLayoutAttribute",         // 35
    L"DockableLegendSyncLayoutAttribute",      // 36
    L"PolarLayoutAttribute",                   // 37
    L"EyeDiagramLayoutAttribute",              // 38
    L"MapAttribute",                           // 39
    L"CurveDigitalAttribute",                  // 40
    L"StackedLayoutModeAttribute",             // 41
    L"ContourAttribute",                       // 42
    L"ContourCurveRenderAttribute",            // 43
    L"NyquistGridRenderAttribute",             // 44
    L"CartesianCurveGroupLayoutAttribute",     // 45
    L"BodeDisplayTypeAttribute",               // 46
    L"DigitalDisplayTypeAttribute",            // 47
    L"DigitalLayoutModeAttribute",             // 48
    L"CartesianXMarkerGlobalRenderAttribute",  // 49
    L"DataTableDataAttribute",                 // 50
    L"DataTableDisplayTypeAttribute",          // 51
    L"TableColumnAttribute",                   // 52
    L"BodeMarkerRenderAttribute",              // 53
    L"BodeDeltaMarkerRenderAttribute",         // 54
    L"NyquistMarkerRenderAttribute",           // 55
    L"NyquistDeltaMarkerRenderAttribute",      // 56
    L"END"};

namespace {

constexpr int kLineAxisRow = 14;
constexpr int kPolarCircleAxisRow = 24;
constexpr int kPolarRhoAxisRow = 26;

using Factory = IPlotAttribute* (*)();

template <class C>
IPlotAttribute* Make() {
  return new (std::nothrow) C();
}

using LookUp = const IPlotAttribute* (*)(const PlotAttributeManager&, std::optional<long>,
                                         const char*&);

// The manager's typed chain for class C, telling which step answered.
template <class C>
const IPlotAttribute* LookUpChain(const PlotAttributeManager& manager, std::optional<long> id,
                                  const char*& level) {
  const C* found = nullptr;
  if (id && manager.GetExplicitDocAttrib(&found, *id)) {
    level = "explicit";
    return found;
  }
  bool isDocDefault = false;
  if (!manager.GetDocDefaultAttrib(isDocDefault, &found)) {
    level = "none";
    return nullptr;
  }
  const C* user = nullptr;
  level = isDocDefault                                         ? "document default"
          : manager.GetUserDefaultAttrib(&user, id::invalidID) ? "user default"
                                                               : "class default";
  return found;
}

struct RowClass {
  int row;
  Factory make;
  const std::type_info* type;
  LookUp lookUp;
};

template <class C>
RowClass Row(int row) {
  return RowClass{row, &Make<C>, &typeid(C), &LookUpChain<C>};
}

// A class kept in the place of the base class it extends (looked up and stored as Key).
template <class C, class Key>
RowClass RowAs(int row) {
  return RowClass{row, &Make<C>, &typeid(Key), &LookUpChain<Key>};
}

// The class of every row.
const std::vector<RowClass>& BuiltRows() {
  static const std::vector<RowClass> kRows = {
      Row<CartesianGridDescAttribute>(0),
      Row<CartesianGridRenderAttribute>(1),
      Row<CartesianXMarkerRenderAttribute>(2),
      Row<CartesianHorizScrollerRenderAttribute>(3),
      Row<CartesianHorizScrollerLayoutAttribute>(4),
      Row<CurveCartesianAttribute>(5),
      Row<CurveRenderAttribute>(6),
      Row<CCartesianDeltaMarkerRenderAttribute>(7),
      Row<CPolarDeltaMarkerRenderAttribute>(8),
      Row<CSmithDeltaMarkerRenderAttribute>(9),
      Row<CFloatingMarkerAttribute>(10),
      Row<FontAttribute>(11),
      Row<HeaderRenderAttribute>(12),
      Row<LegendRenderAttribute>(13),
      Row<LineAxisRenderAttribute>(14),
      Row<LineRenderAttribute>(15),
      Row<CCartesianMarkerRenderAttribute>(16),
      Row<CPolarMarkerRenderAttribute>(17),
      Row<CSmithMarkerRenderAttribute>(18),
      Row<NoteRenderAttribute>(19),
      Row<OverlayRenderAttribute>(20),
      Row<PlotRenderAttribute>(21),
      Row<PolarPlotRenderAttribute>(22),
      Row<CTableRenderAttribute>(23),
      Row<PolarCircleAxisAttribute>(24),
      Row<PolarGridAttribute>(25),
      Row<PolarRhoAxisAttribute>(26),
      Row<EyeCurveAttribute>(27),
      Row<EyeHistogramAttribute>(28),
      Row<EyeDisplayTypeAttribute>(29),
      Row<EyeMaskAttribute>(30),
      Row<BasicLayoutAttribute>(31),
      Row<CartesianAxisLayoutAttribute>(32),
      Row<CartesianXMarkerLayoutAttribute>(33),
      Row<OverlayLayoutAttribute>(34),
      Row<DockableOverlayLayoutAttribute>(35),
      Row<DockableLegendSyncLayoutAttribute>(36),
      Row<PolarLayoutAttribute>(37),
      Row<EyeDiagramLayoutAttribute>(38),
      Row<MapAttribute>(39),
      Row<CurveDigitalAttribute>(40),
      Row<StackedLayoutModeAttribute>(41),
      Row<CContourAttribute>(42),
      RowAs<CContourCurveRenderAttribute, CurveRenderAttribute>(43),
      Row<NyquistGridRenderAttribute>(44),
      Row<CartesianCurveGroupLayoutAttribute>(45),
      Row<BodeDisplayTypeAttribute>(46),
      Row<DigitalDisplayTypeAttribute>(47),
      Row<CDigitalLayoutModeAttribute>(48),
      Row<CartesianXMarkerGlobalRenderAttribute>(49),
      Row<CDataTableDataAttribute>(50),
      Row<CDataTableDisplayTypeAttribute>(51),
      Row<CTableColumnAttribute>(52),
      Row<CBodeMarkerRenderAttribute>(53),
      Row<CBodeDeltaMarkerRenderAttribute>(54),
      Row<CNyquistMarkerRenderAttribute>(55),
      Row<CNyquistDeltaMarkerRenderAttribute>(56),
  };
  return kRows;
}

// The row of a saved name: exact, case-sensitive; -1 when none.
int FindRow(const AString& name, int numRows) {
  for (int i = 0; i < numRows; ++i) {
    if (name == kSavedAttributeNames[i]) return i;
  }
  return -1;
}

const RowClass* BuiltRow(int row) {
  for (const RowClass& r : BuiltRows()) {
    if (r.row == row) return &r;
  }
  return nullptr;
}

// A translated stock block read into the stock source's editable attribute of class C; `font`
// names the axis font whose height older projects kept in points (null: none).
template <class C, class FontOf>
io::ReadError ReadTranslatedInto(const io::CBlock& block, long stockID,
                                 PlotAttributeManager& manager, FontOf font) {
  bool created = false;
  C* attribute = nullptr;
  if (!manager.GetDocAttribForEdit(created, &attribute, stockID) || attribute == nullptr)
    return io::kReadOK;
  io::CBlock copy(block);
  const io::ReadError result = attribute->DoDataExchange(copy, true);
  if (FontAttribute* f = font(*attribute)) f->SetFontHeightInPoints(f->GetLogFont().lfHeight);
  return result;
}

}  // namespace

VelmarTypeInfo GetSavedAttribType(const IPlotAttribute& attribute) {
  const RowClass* built = BuiltRow(FindRow(attribute.GetItemName(), kNumSavedAttributeNames));
  if (built == nullptr) {
    KX_FAIL("This attribute class has no saved name");
    return VelmarTypeInfo(typeid(IPlotAttribute));
  }
  return VelmarTypeInfo(*built->type);
}

int GetSavedAttribRow(const VelmarTypeInfo& type) {
  for (const RowClass& r : BuiltRows()) {
    if (VelmarTypeInfo(*r.type) == type) return r.row;
  }
  return kNumSavedAttributeNames;
}

bool LookUpSavedAttribute(const PlotAttributeManager& manager, const AString& savedName,
                          std::optional<long> id, const IPlotAttribute*& found,
                          const char*& level) {
  found = nullptr;
  level = "none";
  const RowClass* built = BuiltRow(FindRow(savedName, kNumSavedAttributeNames));
  if (built == nullptr) return false;
  found = built->lookUp(manager, id, level);
  return true;
}

IPlotAttribute* CreateSavedAttribute(const AString& savedName) {
  const RowClass* built = BuiltRow(FindRow(savedName, kNumSavedAttributeNames));
  return built != nullptr ? built->make() : nullptr;
}

IPlotAttribute* ReadSavedAttribute(const io::CBlock& itemBlock, io::CReadError& record) {
  std::vector<const io::CBlock*> subBlocks;
  io::GetSubBlocks_G(itemBlock, subBlocks);
  std::unique_ptr<IPlotAttribute> attribute(
      subBlocks.empty() ? nullptr : CreateSavedAttribute(subBlocks.front()->GetName()));
  if (attribute == nullptr) {
    // A damaged file or a newer one: the entry is left out, and that is said, not checked.
    const AString name = subBlocks.empty() ? AString(L"SubMapItem") : subBlocks.front()->GetName();
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {name, AString(L"?"), AString(L"-")},
                           nullptr);
    record += io::kReadUnknown;
    return nullptr;
  }
  // Judged by this attribute's own result, so one failed item never drops the next ones.
  io::ReadError result = attribute->Read(itemBlock);
  record += result;
  if (result == io::kReadFailed) return nullptr;
  return attribute.release();
}

int ReadTranslatedStockAttribute(const io::CBlock& block, long stockID,
                                 PlotAttributeManager& manager) {
  std::vector<const io::CBlock*> subBlocks;
  io::GetSubBlocks_G(block, subBlocks);
  if (subBlocks.empty()) return io::kReadOK;
  io::CReadError record;
  switch (FindRow(subBlocks.front()->GetName(), kNumStockAttributeRows)) {
    case kLineAxisRow:
      record += ReadTranslatedInto<LineAxisRenderAttribute>(
          block, stockID, manager, [](LineAxisRenderAttribute& a) -> FontAttribute* {
            return &a.GetFontAttributeForEdit();
          });
      break;
    case kPolarCircleAxisRow:
      record += ReadTranslatedInto<PolarCircleAxisAttribute>(
          block, stockID, manager, [](PolarCircleAxisAttribute& a) -> FontAttribute* {
            return &a.GetFontAttributeForEdit();
          });
      break;
    case kPolarRhoAxisRow:
      record += ReadTranslatedInto<PolarRhoAxisAttribute>(
          block, stockID, manager,
          [](PolarRhoAxisAttribute&) -> FontAttribute* { return nullptr; });
      break;
    case 42:
    case 43:
    case 50:
    case 51:
    case 52:
      KX_FAIL("This attribute class has no translated stock form");
      break;
    default:
      break;
  }
  return record;
}
