#pragma once
// The rows a property server lists, known by id. A server (or a row helper that servers share)
// declares its rows as an enum that starts in a block of its own (PropRowBlock) and one table
// that gives each id its label, the only place the label is written. The list adds a row by its
// table name (the id and the label; the list keeps the id on the row) and the apply switches on
// the id the row carries. A row made from a label alone (a script's typed row, a saved list read
// back) is known by the table's label: Of looks it up here, and nowhere else.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/PropName.h"
#include "kxface/prop/Property.h"

// The blocks of ids. Helpers whose rows share one list (the eye tab holds the eye's rows, the
// cloud's and the scroller's) take different blocks, so that no apply takes another's row.
enum PropRowBlock : int {
  kEyeRowBlock = 1000,
  kEyeCloudRowBlock = 2000,
  kScrollerRowBlock = 3000,
  kCartesianAxisRowBlock = 4000,
  kCartesianGridRowBlock = 5000,
  kCurveRowBlock = 6000,
  kContourRowBlock = 7000,
  kDataTableRowBlock = 8000,
  kDigitalRowBlock = 9000,
  kMarkerRowBlock = 10000,
  kNoteRowBlock = 11000,
  kHeaderRowBlock = 12000,
  kLegendRowBlock = 13000,
  kPolarCircleRowBlock = 14000,
  kXMarkerRowBlock = 15000,
  kMiscPlotRowBlock = 16000,
  kTableLookRowBlock = 17000,
  kMarkerTableRowBlock = 18000,
  kDeltaMarkerRowBlock = 19000,
  kContourMaskRowBlock = 20000,
  kContourCurveRowBlock = 21000,
  kPolarRhoRowBlock = 22000,
  kPolarGridRowBlock = 23000,
  kEyeCurveRowBlock = 24000,
  kNyquistGridRowBlock = 25000,
  kMiscPolarRowBlock = 26000,
  kStackRowBlock = 27000,
  kBodeRowBlock = 28000,
  kDigitalPlotRowBlock = 29000,
  kDigitalCurveRowBlock = 30000,
};

template <class Id>
struct PropRowLabel {
  Id id;
  const wchar_t* label;
  // A heading that takes the label of a row listed before it: known by its id alone, as a row
  // known by its label is taken for the earlier row.
  bool sharesLabel = false;
};

template <class Id, std::size_t N>
class PropRows {
 public:
  constexpr explicit PropRows(const std::array<PropRowLabel<Id>, N>& rows) : m_rows(rows) {}

  // The name a list adds the row by: its id and its label.
  PropName operator[](Id id) const { return PropName(static_cast<int>(id), Label(id)); }
  // The label of the row; empty (and reported) for an id the table lacks.
  const wchar_t* Label(Id id) const {
    for (const auto& row : m_rows)
      if (row.id == id) return row.label;
    KX_ASSERT_TEXT(false, "a row id without label");
    return L"";
  }
  // Whether the id is one of this table's rows (Of answers Id(kNoPropId) for a row of another
  // table, which an apply's switch over the ids passes over before it switches).
  constexpr bool Lists(Id id) const {
    for (const auto& row : m_rows)
      if (row.id == id) return true;
    return false;
  }
  // The id of the row in this table: the id it carries, or for a row without id the id its
  // label names; Id(kNoPropId) for a row of another table.
  Id Of(const Property& row) const {
    for (const auto& known : m_rows)
      if (static_cast<int>(known.id) == row.GetId()) return known.id;
    if (row.GetId() == kNoPropId)
      for (const auto& known : m_rows)
        if (row.PropertyName() == known.label) return known.id;
    return static_cast<Id>(kNoPropId);
  }

 private:
  std::array<PropRowLabel<Id>, N> m_rows;
};

namespace prop_rows_detail {
constexpr bool SameLabel(const wchar_t* a, const wchar_t* b) {
  while (*a != 0 && *a == *b) ++a, ++b;
  return *a == *b;
}
// Called only where a table is wrong: not a constant expression, so a table made at compile
// time stops the build here, naming the fault in the compiler's note.
inline void RowTableFault(const char*) {}

// Whether the enum has a name for the value V. The compiler spells a value template argument in
// the function's signature by its enumerator when there is one and as a cast of the number
// ("(Row)1007") when there is none: this is how a table learns how many rows its enum declares.
template <auto V>
constexpr bool IsNamed() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t at = signature.rfind("V = ");
  return at != std::string_view::npos && at + 4 < signature.size() && signature[at + 4] != '(';
}

// The most blocks and the most rows of a block the count below looks through.
inline constexpr int kBlockCount = 64;
inline constexpr int kBlockSize = 1000;
inline constexpr int kMostRows = 200;

// The block whose first row (block + 1) the enum names; -1 when none does (or the compiler
// spells values otherwise, and the tables are checked without it).
template <class Id, std::size_t... B>
constexpr int FirstBlock(std::index_sequence<B...>) {
  constexpr std::array<bool, sizeof...(B)> named{
      IsNamed<static_cast<Id>(static_cast<int>(B) * kBlockSize + 1)>()...};
  for (std::size_t b = 0; b < named.size(); ++b)
    if (named[b]) return static_cast<int>(b) * kBlockSize;
  return -1;
}

// How many values the enum names one after the other from block + 1.
template <class Id, int Block, std::size_t... I>
constexpr int NamedRun(std::index_sequence<I...>) {
  if constexpr (Block < 0) {
    return 0;
  } else {
    constexpr std::array<bool, sizeof...(I)> named{
        IsNamed<static_cast<Id>(Block + 1 + static_cast<int>(I))>()...};
    int count = 0;
    while (count < static_cast<int>(named.size()) && named[count]) ++count;
    return count;
  }
}

template <class Id>
inline constexpr int kEnumBlock = FirstBlock<Id>(std::make_index_sequence<kBlockCount>{});
// The rows the enum declares; 0 when it cannot be told.
template <class Id>
inline constexpr int kEnumRowCount =
    NamedRun<Id, kEnumBlock<Id>>(std::make_index_sequence<kMostRows>{});
}  // namespace prop_rows_detail

// The table of an enum's rows, its size taken from the list: MakePropRows<Row>({{...}, ...}).
// The table is checked where it is made: it lists every row of the enum, from the enum's first
// in the enum's order (so no row is left out, at either end or between two listed ones), and
// each label is given and given once (but for a heading marked as sharing its row's label).
// Made constexpr, a wrong table does not compile.
template <class Id, std::size_t N>
constexpr PropRows<Id, N> MakePropRows(const PropRowLabel<Id> (&rows)[N]) {
  constexpr int kRowCount = prop_rows_detail::kEnumRowCount<Id>;
  static_assert(kRowCount < prop_rows_detail::kMostRows, "more rows than the count sees");
  if constexpr (kRowCount > 0) {
    if (static_cast<int>(rows[0].id) != prop_rows_detail::kEnumBlock<Id> + 1)
      prop_rows_detail::RowTableFault("the table does not start at the enum's first row");
    if (static_cast<int>(N) != kRowCount)
      prop_rows_detail::RowTableFault("a row of the enum left out of the table");
  }
  std::array<PropRowLabel<Id>, N> table{};
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0 && static_cast<int>(rows[i].id) != static_cast<int>(rows[i - 1].id) + 1)
      prop_rows_detail::RowTableFault("row ids out of the enum's order, or one left out");
    if (rows[i].label == nullptr || *rows[i].label == 0)
      prop_rows_detail::RowTableFault("a row without label");
    for (std::size_t j = 0; j < i; ++j)
      if (!rows[i].sharesLabel && prop_rows_detail::SameLabel(rows[i].label, rows[j].label))
        prop_rows_detail::RowTableFault("two rows of one label");
    table[i] = rows[i];
  }
  return PropRows<Id, N>(table);
}
