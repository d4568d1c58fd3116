#pragma once
// The host's catalogue of the function library as the desktop lists it for trace
// characteristics: categories in order, their function names, purposes and argument rows (the
// set is in docs/trace-characteristic-functions.md). The listing values are not used: every
// listing gives the whole catalogue. Values are shown as computed (SI).
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IPlotFunctionCatalogue.h"

class FakeFunctionCatalogue : public IPlotFunctionCatalogue {
 public:
  struct Argument {
    AString name;
    AString defaultText;
    bool valueRow = false;  // a value row (no unit) rather than a text row
  };
  struct Function {
    AString category;
    AString name;
    AString purpose;
    std::vector<Argument> args;
  };

  FakeFunctionCatalogue();

  void GetCategories(std::vector<AString>& categories, long listingKind,
                     int reportKind) const override;
  void GetFunctionNames(std::vector<AString>& names, const AString& category, long listingKind,
                        int reportKind) const override;
  AString GetPurpose(const AString& functionName) const override;
  bool GetFunctionArgs(const AString& functionName, PropList& args) const override;
  bool ConvertForDisplay(double& value, int& shownUnit, const AString& functionName,
                         double computed, int xUnit, int yUnit) const override;

  // In catalogue order; tests may change it.
  std::vector<Function> m_functions;

 private:
  const Function* Find(const AString& functionName) const;
};
