#pragma once
// The property server of the plot's general settings.
class IPlotDoc;

class CMiscPlotProperty {
 public:
  CMiscPlotProperty(IPlotDoc* doc, int a, int b);
  virtual ~CMiscPlotProperty();
  CMiscPlotProperty(const CMiscPlotProperty&) = delete;
  CMiscPlotProperty& operator=(const CMiscPlotProperty&) = delete;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }

 private:
  IPlotDoc* m_pDoc;
  int m_a;
  int m_b;
};
