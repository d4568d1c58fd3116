#pragma once
// The complex number formats of a data table's columns as an export reads them: 0 real and
// imaginary parts, 2 magnitude and angle.
#include <vector>

struct DataTableComplexFormats {
  int m_primarySweepFormat = 0;
  // One per listed trace, in the order asked.
  std::vector<int> m_traceFormats;
};
