#pragma once
// The host's catalogue of the function library, as the plot owner hands it out: the functions
// a trace characteristic may evaluate, by category, with their purposes and argument rows. Each
// listing takes the two values the owner gives for it (its function listing kind and report
// kind). The host implements it; the module only asks.
#include <vector>

#include "kxcore/string/AString.h"

class PropList;

class IPlotFunctionCatalogue {
 public:
  virtual ~IPlotFunctionCatalogue() = default;

  // The categories, in the catalogue's order.
  virtual void GetCategories(std::vector<AString>& categories, long listingKind,
                             int reportKind) const = 0;
  // The function names of a category, in the catalogue's order; none for an unknown category.
  virtual void GetFunctionNames(std::vector<AString>& names, const AString& category,
                                long listingKind, int reportKind) const = 0;
  // What the function computes; empty for an unknown function.
  virtual AString GetPurpose(const AString& functionName) const = 0;
  // Appends one row per argument of the function, in its argument order, each named after the
  // argument and holding its default; false (nothing appended) for an unknown function.
  virtual bool GetFunctionArgs(const AString& functionName, PropList& args) const = 0;
  // Converts a computed value (SI) in place into the form the plot shows for a curve shown in
  // the given x and y units; `shownUnit` receives the unit the value is then in (a time in the
  // x unit, a level in the y unit, 90 for a ratio), so that the plot can name it.
  virtual bool ConvertForDisplay(double& value, int& shownUnit, const AString& functionName,
                                 double computed, int xUnit, int yUnit) const = 0;
};
