#pragma once
// The rows a property server lists, known by id. A server (or a row helper that servers share)
// declares its rows as an enum that starts in a block of its own (PropRowBlock) and one table
// that gives each id its label, the only place the label is written. The list adds a row by its
// table name (the id and the label; the list keeps the id on the row) and the apply switches on
// the id the row carries. A row made from a label alone (a script's typed row, a saved list read
// back) is known by the table's label: Of looks it up here, and nowhere else.
#include <array>
#include <cstddef>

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
}  // namespace prop_rows_detail

// The table of an enum's rows, its size taken from the list: MakePropRows<Row>({{...}, ...}).
// The table is checked where it is made: its ids follow each other from the first (an enum's
// rows in their order, so no row of the enum between two listed ones is left out), and each
// label is given and given once (but for a heading marked as sharing its row's label). Made
// constexpr, a wrong table does not compile.
template <class Id, std::size_t N>
constexpr PropRows<Id, N> MakePropRows(const PropRowLabel<Id> (&rows)[N]) {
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
