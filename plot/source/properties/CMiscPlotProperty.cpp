#include "properties/CMiscPlotProperty.h"

CMiscPlotProperty::CMiscPlotProperty(IPlotDoc* doc, int a, int b) : m_pDoc(doc), m_a(a), m_b(b) {}

CMiscPlotProperty::~CMiscPlotProperty() = default;
