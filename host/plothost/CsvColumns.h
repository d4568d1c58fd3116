#pragma once
// Numeric columns of a comma-separated file: a header line of column names, then one row of
// numbers per line (C number format; blank lines skipped).
#include <string>
#include <vector>

class CsvColumns {
 public:
  // False, with the reason (and line) in `error`, for an unreadable, too large or malformed file.
  bool Read(const std::string& path, std::string& error);
  // The column of a header name or of a 1-based number; false with the reason when none.
  bool Column(const std::string& nameOrNumber, std::vector<double>& out, std::string& error) const;

 private:
  std::vector<std::string> m_names;
  std::vector<std::vector<double>> m_columns;
};
