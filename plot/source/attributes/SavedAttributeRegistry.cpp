#include "plot/SavedAttributeRegistry.h"

#include <map>
#include <memory>
#include <new>
#include <optional>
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

// A block of saved settings their read passed over: its name, the block it stood in, and
// whether it went back to its place (or was dropped).
struct PassedOver {
  AString name;
  AString stoodIn;
  bool moved;
};

// The index of the `nth` block item of the name among the block's items; the block's size when
// there are fewer.
std::size_t NthBlockOf(const io::CBlock& block, const AString& name, std::size_t nth) {
  for (std::size_t i = 0; i < block.Size(); ++i) {
    const io::CBlock_item* item = block.Item(i);
    if (item->IsBlock() && item->GetName() == name && nth-- == 0) return i;
  }
  return block.Size();
}

std::size_t CountBlocksOf(const io::CBlock& block, const AString& name) {
  std::size_t count = 0;
  for (const auto& item : block) count += item->IsBlock() && item->GetName() == name ? 1 : 0;
  return count;
}

// The block's first item when that is a block, or null.
io::CBlock* FirstBlockIn(io::CBlock& block) {
  io::CBlock_item* first = block.Item(0);
  return first != nullptr && first->IsBlock() ? first->AsBlock() : nullptr;
}

// A read block beside the block the settings wrote back from it: what the settings keep at
// this place, and the blocks above, each with what was written there.
struct Level {
  io::CBlock* read;
  const io::CBlock* written;
};

// Puts right the blocks of `levels.back()` that the settings' read passed over, each found by
// the settings writing back no block of its name there (or fewer of them): a damaged file moved
// it into a block beside its place, or brought it from elsewhere. One the settings write at a
// level above that lacks it goes back there; one found empty with items after it (the line
// that closed the block it stands in and the line that opened it were swapped) takes those
// items back first. Any other is dropped. Then the same for each block kept, within it.
void TakeBackPassedOver(std::vector<Level>& levels, std::vector<PassedOver>& passedOver) {
  io::CBlock& read = *levels.back().read;
  const io::CBlock& written = *levels.back().written;
  std::map<AString, std::size_t> met;  // the blocks of each name met so far
  for (std::size_t i = 0; i < read.Size();) {
    io::CBlock_item* item = read.Item(i);
    if (!item->IsBlock()) {
      ++i;
      continue;
    }
    const AString name = item->GetName();
    const std::size_t nth = met[name]++;
    const std::size_t kept = CountBlocksOf(written, name);
    if (nth < kept) {
      levels.push_back({.read = item->AsBlock(),
                        .written = written.Item(NthBlockOf(written, name, nth))->AsBlock()});
      TakeBackPassedOver(levels, passedOver);
      levels.pop_back();
      ++i;
      continue;
    }
    --met[name];
    // Opened where a block the settings keep here should open, with that block first in it:
    // the lines that opened the two were swapped, and each takes the other's name back.
    if (io::CBlock* inner = FirstBlockIn(*item->AsBlock()); kept == 0 && inner != nullptr) {
      const AString innerName = inner->GetName();
      const std::size_t w = NthBlockOf(written, innerName, 0);
      if (w < written.Size() && CountBlocksOf(read, innerName) == 0 &&
          CountBlocksOf(*written.Item(w)->AsBlock(), name) != 0) {
        inner->SetName(name);
        item->SetName(innerName);
        passedOver.push_back({.name = innerName, .stoodIn = name, .moved = true});
        continue;
      }
    }
    io::CBlock* home = nullptr;
    if (kept == 0)
      for (std::size_t up = levels.size() - 1; up-- > 0 && home == nullptr;)
        if (CountBlocksOf(*levels[up].written, name) != 0 &&
            CountBlocksOf(*levels[up].read, name) == 0)
          home = levels[up].read;
    const bool withRest = home != nullptr && item->AsBlock()->IsEmpty() && i + 1 < read.Size();
    io::CBlock::Items taken = read.TakeFrom(i);
    for (std::size_t k = 1; k < taken.size(); ++k) {
      if (withRest)
        taken.front()->AsBlock()->Add(std::move(taken[k]));
      else
        read.Add(std::move(taken[k]));
    }
    passedOver.push_back({.name = name, .stoodIn = read.GetName(), .moved = home != nullptr});
    if (home != nullptr) home->Add(std::move(taken.front()));
  }
}

// The settings block of `itemBlock` (its first block) put right against `written`, what the
// settings read from it wrote back.
void TakeBackPassedOver(io::CBlock& itemBlock, const io::CBlock& written,
                        std::vector<PassedOver>& passedOver) {
  std::vector<Level> levels = {{.read = &itemBlock, .written = &written}};
  io::CBlock* settings = nullptr;
  for (std::size_t i = 0; i < itemBlock.Size() && settings == nullptr; ++i)
    if (itemBlock.Item(i)->IsBlock()) settings = itemBlock.Item(i)->AsBlock();
  const std::size_t at = settings ? NthBlockOf(written, settings->GetName(), 0) : written.Size();
  if (at == written.Size()) return;
  levels.push_back({.read = settings, .written = written.Item(at)->AsBlock()});
  TakeBackPassedOver(levels, passedOver);
}

// Whether the settings write a block of the name among their own items.
bool WritesBlock(IPlotAttribute& settings, const AString& name) {
  io::CBlock written;
  settings.DoDataExchange(written, false);
  const io::CBlock_item* own = written.Item(0);
  return own != nullptr && own->IsBlock() && CountBlocksOf(*own->AsBlock(), name) != 0;
}

// An entry's settings opened under the name of the block they hold first, and that block under
// theirs (the lines that opened the two swapped): the entry with each name taken back, said;
// nothing when the entry reads as it stands.
std::optional<io::CBlock> TakeBackSwappedClass(const io::CBlock& itemBlock) {
  std::size_t at = 0;
  while (at < itemBlock.Size() && !itemBlock.Item(at)->IsBlock()) ++at;
  if (at == itemBlock.Size()) return std::nullopt;
  const io::CBlock& outer = *itemBlock.Item(at)->AsBlock();
  const io::CBlock_item* first = outer.Item(0);
  if (first == nullptr || !first->IsBlock()) return std::nullopt;
  const std::unique_ptr<IPlotAttribute> inner(CreateSavedAttribute(first->GetName()));
  if (inner == nullptr || !WritesBlock(*inner, outer.GetName())) return std::nullopt;
  if (const std::unique_ptr<IPlotAttribute> asRead(CreateSavedAttribute(outer.GetName()));
      asRead != nullptr && WritesBlock(*asRead, first->GetName()))
    return std::nullopt;
  io::CBlock putRight(itemBlock);
  io::CBlock& settings = *putRight.Item(at)->AsBlock();
  settings.Item(0)->SetName(outer.GetName());
  settings.SetName(first->GetName());
  PostSavedValueRepaired(first->GetName(), io::CBlock_value(outer.GetName()), AString(L"moved"));
  return putRight;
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
  if (std::optional<io::CBlock> putRight = TakeBackSwappedClass(itemBlock))
    return ReadSavedAttribute(*putRight, record);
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
  // Judged by this attribute's own result, so one failed item never drops the next ones. What
  // the read says is held until the settings are known to read whole: a block the read passed
  // over is put back where the settings keep it (or dropped), and the settings read again from
  // the block put right, which says what it finds once.
  std::optional<io::CBlock> putRight;
  std::vector<PassedOver> passedOver;
  {
    PlotUtils::HeldMessages held;
    io::ReadError result = attribute->Read(itemBlock);
    if (result != io::kReadFailed) {
      io::CBlock written(itemBlock.GetName());
      attribute->DoDataExchange(written, false);
      putRight.emplace(itemBlock);
      TakeBackPassedOver(*putRight, written, passedOver);
    }
    if (passedOver.empty()) {
      held.Post();
      record += result;
      return result == io::kReadFailed ? nullptr : attribute.release();
    }
  }
  for (const PassedOver& each : passedOver)
    PostSavedValueRepaired(each.name, io::CBlock_value(each.stoodIn),
                           AString(each.moved ? L"moved" : L"dropped"));
  attribute.reset(CreateSavedAttribute(subBlocks.front()->GetName()));
  io::ReadError result = attribute->Read(*putRight);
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
