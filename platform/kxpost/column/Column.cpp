/*
 * Creates columns by kind and holds what they share: name, unit and loading state. The loading
 * state is a separate shared object that FileColumnManager's scopes count up and down, while the
 * column only reads it to decide whether access is allowed. Derived columns call CheckLoaded
 * before they hand out values, and refused access goes through the assertion.
 */
#include "kxpost/column/Column.h"

#include "kxcore/diag/Assert.h"
#include "kxpost/column/ArcColumn.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/ColumnLoadState.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/IntColumn.h"
#include "kxpost/column/RegionColumn.h"
#include "kxpost/column/TextMatrixColumn.h"

Column::Column(val::ParameterType kind, Units::FullUnitType unit)
    : m_kind(kind), m_unit(unit), m_loadState(std::make_shared<kxpost_detail::ColumnLoadState>()) {}

// Scopes may still share the state, so it is marked dead here; their destructors then skip
// counting an unload.
Column::~Column() { m_loadState->alive = false; }

std::unique_ptr<Column> Column::CreateColumn2(val::ParameterType kind, Units::FullUnitType unit,
                                              IFileColumnService* /*fileService*/,
                                              const AString& name, const AString& description,
                                              bool /*flag1*/, bool /*flag2*/) {
  // Stays null until a case matches. A new kind needs its own case here, or it ends in the
  // assertion.
  std::unique_ptr<Column> col;
  switch (kind) {
    case val::kDoubleParam:
      col = std::make_unique<DoubleColumn>(unit);
      break;
    case val::kComplexParam:
      col = std::make_unique<ComplexColumn>(unit);
      break;
    case val::kCircleParam:
      col = std::make_unique<CircleColumn>(unit);
      break;
    case val::kArcParam:
      col = std::make_unique<ArcColumn>(unit);
      break;
    case val::kRegionParam:
      col = std::make_unique<RegionColumn>(unit);
      break;
    case val::kRecordParam:
      col = std::make_unique<TextMatrixColumn>(unit);
      break;
    case val::kIntParam:
      col = std::make_unique<IntColumn>(unit);
      break;
    case val::kCharParam:
      col = std::make_unique<CharColumn>(unit);
      break;
    case val::kEnumParam:
      col = std::make_unique<EnumColumn>(unit);
      break;
    default:
      KX_ASSERT(!"Unsupported column kind");
      return nullptr;
  }
  // Set here for all kinds, since the constructors take only the unit.
  col->m_name = name;
  col->m_description = description;
  return col;
}

// The fallback for kinds without a numeric reading; it empties the output so no stale values
// remain.
bool Column::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  return false;
}

bool Column::IsLoaded() const { return m_loadState->depth > 0; }
unsigned Column::GetLoadCount() const { return m_loadState->loads; }
unsigned Column::GetUnloadCount() const { return m_loadState->unloads; }

bool Column::CheckLoaded() const { return KX_ASSERT(IsLoaded()); }

// A string literal is never null, so its negation is false and the check fails each time, with the
// text as its message.
bool Column::ReportBadIndex() { return KX_ASSERT(!"Column index out of range"); }

bool Column::ReportNullValues() { return KX_ASSERT(!"No values to append"); }
