#pragma once
// Computes, from the limits and pare-to marks of the primary sweep's and every column's
// attribute, the rows of the primary sweep that stay visible: ascending, inclusive row ranges
// that do not overlap. Made on the stack for one computation or one question.
#include <functional>
#include <utility>
#include <vector>

#include "plot/PlotApi.h"

class CDataTableCurveDrawing;
class CDataTableCurveMediator;
class CDataTableDataAttribute;

class PLOT_API CDataTableRowFilter {
 public:
  using RowRange = std::pair<int, int>;
  // Exact matches, or the values nearest the target.
  enum EMatchMode { kExactMatch, kNearestMatch };

  explicit CDataTableRowFilter(CDataTableCurveMediator& mediator);

  // The ranges from scratch; true when any filter was applied.
  bool Compute();
  // Whether a pare-to mark, or a switched-on limit, is in force (never in accumulate mode).
  bool HasPareTo() const;
  bool HasRangeLimits() const;
  const std::vector<RowRange>& GetRowRanges() const { return m_rowRanges; }

  // The core library's tolerant equality: finite values within abs of zero or of each other,
  // or within rel * scale; otherwise only identical values (a NaN equals nothing).
  static bool Equal(double a, double b, double scale, double rel, double abs);
  static bool IsZero(double x, double tol);
  // The rows, ascending, whose value matches the target (by the pare-to rules): exact
  // matches within the scale, or in nearest mode the rows nearest it (exact hits first).
  static std::vector<int> FindMatchingRows(const std::vector<double>& values, double target,
                                           double scale, bool sorted, EMatchMode mode);
  // Clips every range to [first, last], dropping those wholly outside.
  static void ClipRanges(std::vector<RowRange>& ranges, int first, int last);

 private:
  // The attribute of a source id (the document's, or the defaults).
  const CDataTableDataAttribute* AttributeOf(long sourceID) const;
  // Whether the primary sweep's or any column's attribute passes the test; never in
  // accumulate mode.
  bool AnyAttribute(const std::function<bool(const CDataTableDataAttribute&)>& test) const;
  void ApplyPareTo();
  void ApplyPrimarySweepLimits();
  void ApplyColumnLimits();

  CDataTableCurveMediator& m_mediator;
  std::vector<RowRange> m_rowRanges;
};
