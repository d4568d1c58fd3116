#pragma once
// A column of samples of the post-processing data store: a kind (val::ParameterType), a unit,
// a name and a description, and values of its kind. Values can be read or written only while a
// loading scope holds the column (FileColumnManager::LoadAndOptionallyUnloadCtxt); outside one
// the access is refused and reported. The count, unit, kind and Clear work at any time.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"

class IFileColumnService;
class DoubleColumn;
class ComplexColumn;
class CircleColumn;
class ArcColumn;
class RegionColumn;
class IntColumn;
class CharColumn;
class EnumColumn;
class TextMatrixColumn;
// Kinds the store knows but that no caller creates here; visitors still answer them.
class ComplexMatrixColumn;
class DoubleMatrixColumn;
class TextColumn;

namespace kxpost_detail {
struct ColumnLoadState;
}

class Column {
 public:
  // Double dispatch over the column kinds: a column calls the visit of its own kind.
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual bool VisitEnumColumn(const EnumColumn& col) = 0;
    virtual bool VisitCharColumn(const CharColumn& col) = 0;
    virtual bool VisitIntColumn(const IntColumn& col) = 0;
    virtual bool VisitComplexMatrixColumn(const ComplexMatrixColumn& col) = 0;
    virtual bool VisitDoubleMatrixColumn(const DoubleMatrixColumn& col) = 0;
    virtual bool VisitTextMatrixColumn(const TextMatrixColumn& col) = 0;
    virtual bool VisitTextColumn(const TextColumn& col) = 0;
    virtual bool VisitRegionColumn(const RegionColumn& col) = 0;
    virtual bool VisitArcColumn(const ArcColumn& col) = 0;
    virtual bool VisitCircleColumn(const CircleColumn& col) = 0;
    virtual bool VisitComplexColumn(const ComplexColumn& col) = 0;
    virtual bool VisitDoubleColumn(const DoubleColumn& col) = 0;
    // A kind without a visit of its own.
    virtual bool VisitOtherColumn(const Column& col) = 0;
  };

  virtual ~Column();
  Column(const Column&) = delete;
  Column& operator=(const Column&) = delete;

  // A new empty column of the kind (1 real, 2 complex, 3 circle, 4 arc, 5 region, 10 text
  // matrix, 13 int, 14 char, 15 enum). The file service and the two flags serve file-backed
  // stores; this in-memory store accepts and ignores them. Another kind is reported and
  // gives null.
  static std::unique_ptr<Column> CreateColumn2(val::ParameterType kind, Units::FullUnitType unit,
                                               IFileColumnService* fileService, const AString& name,
                                               const AString& description, bool flag1, bool flag2);

  val::ParameterType GetParameterType() const { return m_kind; }
  Units::FullUnitType GetUnits() const { return m_unit; }
  void SetUnits(Units::FullUnitType unit) { m_unit = unit; }
  const AString& GetName() const { return m_name; }
  const AString& GetDescription() const { return m_description; }
  void SetName(const AString& name) { m_name = name; }
  void SetDescription(const AString& description) { m_description = description; }

  virtual std::size_t GetCount() const = 0;
  virtual void Clear() = 0;
  virtual bool Accept(Visitor& visitor) const = 0;

  // The values as doubles (ints, chars read as unsigned, enum codes, reals). False, with
  // `out` empty, for other kinds and when the column is not loaded (reported).
  virtual bool GetDoubleValues(std::vector<double>& out) const;

  bool IsLoaded() const;
  unsigned GetLoadCount() const;    // times a scope made it present
  unsigned GetUnloadCount() const;  // times the last scope holding it released it

 protected:
  Column(val::ParameterType kind, Units::FullUnitType unit);
  // True when loaded; otherwise reports the refused access.
  bool CheckLoaded() const;
  // Report an index past the end, or null values with a count; both answer false.
  static bool ReportBadIndex();
  static bool ReportNullValues();

 private:
  friend class FileColumnManager;

  val::ParameterType m_kind;
  Units::FullUnitType m_unit;
  AString m_name;
  AString m_description;
  std::shared_ptr<kxpost_detail::ColumnLoadState> m_loadState;
};
