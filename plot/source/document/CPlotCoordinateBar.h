#pragma once
// The coordinate read-out in the host's status bar: a label pane and an edit field per
// read-out field. One bar per process, shared by all plot documents.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"

class CStatusEdit;

class CPlotCoordinateBar {
 public:
  // One read-out field: its label and its width in units.
  struct Field {
    AString label;
    int width = 0;
    friend bool operator==(const Field&, const Field&) = default;
  };

  CPlotCoordinateBar();
  virtual ~CPlotCoordinateBar();
  CPlotCoordinateBar(const CPlotCoordinateBar&) = delete;
  CPlotCoordinateBar& operator=(const CPlotCoordinateBar&) = delete;

  // Removes the panes and forgets the fields they were built for.
  void Reset();
  int GetCoordinateKind() const { return m_coordinateKind; }
  const std::vector<Field>& GetFields() const { return m_fields; }

 private:
  int m_coordinateKind = -1;
  // The edit fields of the current panes, in pane order.
  std::vector<std::unique_ptr<CStatusEdit>> m_StatusEdits;
  std::vector<Field> m_fields;
};
