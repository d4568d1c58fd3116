#pragma once
// The errors one evaluation of a library function reports, by code, in order.
#include <vector>

class FunctionContext {
 public:
  void ResetErrors() { m_errors.clear(); }
  void AddError(int code) { m_errors.push_back(code); }
  const std::vector<int>& GetErrors() const { return m_errors; }

 private:
  std::vector<int> m_errors;
};
