#pragma once
// The settings a visualization object reads while it works. Only the kind of iso-value a
// contour object draws is kept: 1, the levels' own values (the only kind the contouring knows).

class vis_VisContext {
 public:
  static constexpr int kIsoValLevels = 1;

  void SetIsoValType(int type) { m_isoValType = type; }
  int GetIsoValType() const { return m_isoValType; }

 private:
  int m_isoValType = kIsoValLevels;
};
