/*
 * Keeps points in insertion order, duplicates included; the reference from GetPoints lives as long
 * as the object, and AddPoint can invalidate iterators into it.
 */
#pragma once
// An open line through points in order.
#include <vector>

#include "kxcore/geom/CPos3D_T.h"

class CPolyline {
 public:
  CPolyline() = default;
  explicit CPolyline(std::vector<CPos3D_T<double>> points) : m_points(std::move(points)) {}
  const std::vector<CPos3D_T<double>>& GetPoints() const { return m_points; }
  void AddPoint(const CPos3D_T<double>& p) { m_points.push_back(p); }

 private:
  std::vector<CPos3D_T<double>> m_points;
};
