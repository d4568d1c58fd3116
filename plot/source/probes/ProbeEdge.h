#pragma once
// A line segment handed to the probe: the two end points stored coordinate by coordinate.
class ProbeEdge {
 public:
  void AssignFromPoints(float x0, float y0, float z0, float x1, float y1, float z1) {
    m_x0 = x0;
    m_x1 = x1;
    m_y0 = y0;
    m_y1 = y1;
    m_z0 = z0;
    m_z1 = z1;
  }

  float m_x0 = 0.0f;
  float m_x1 = 0.0f;
  float m_y0 = 0.0f;
  float m_y1 = 0.0f;
  float m_z0 = 0.0f;
  float m_z1 = 0.0f;
};
