#pragma once
// The host's two-column dataset: a list of (x, y) pairs.
#include <utility>
#include <vector>

namespace geom {

class Dataset {
 public:
  using XYData = std::vector<std::pair<double, double>>;

  void SetData(const XYData& data) { m_data = data; }
  const XYData& GetData() const { return m_data; }

 private:
  XYData m_data;
};

}  // namespace geom
