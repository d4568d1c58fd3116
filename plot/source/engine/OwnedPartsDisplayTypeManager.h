#pragma once
// The parts a display-type manager makes for its kind and owns: the drawing sorter, the
// multi-selection policy, the link visitor and the plot-wide property server. The kind's
// manager makes them (in the order its parts need) and lets them go in its destructor; the
// manager's sorting, link visits, selection policy and display-type property are theirs.
#include <list>
#include <memory>

#include "engine/BaseDrawingSorter.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotPropertyServer.h"

class IPlotDrawing;

template <class BaseManager>
class OwnedPartsDisplayTypeManager : public BaseManager {
 public:
  // Null when the kind has no property server.
  IPlotPropertyServer* GetDisplayTypeProperty() override { return m_displayTypeProperty.get(); }
  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* front) const override {
    m_sorter->SortDrawings(drawings, front);
  }
  IPlotDataSourceVisitor& GetLinkVisitor() override { return *m_linkVisitor; }
  const IMultiSelectionPolicy& GetMultiSelectionPolicy() const override { return *m_policy; }

 protected:
  using BaseManager::BaseManager;

  std::unique_ptr<BaseDrawingSorter> m_sorter;
  std::unique_ptr<IMultiSelectionPolicy> m_policy;
  std::unique_ptr<IPlotDataSourceVisitor> m_linkVisitor;
  std::unique_ptr<IPlotPropertyServer> m_displayTypeProperty;
};
