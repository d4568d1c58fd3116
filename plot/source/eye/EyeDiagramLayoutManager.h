#pragma once
// The layout manager of an eye plot view. It sorts the view's drawings by their eye sub-plot tag
// into the plot's common items (header, legends, notes, tables), the eye sub-view and the
// full-waveform sub-view of transient eye plots, and gives each group to a manager of its own:
// the common items are placed first, the plot area they leave goes to the eye (all of it, or the
// upper 70 % when the full waveform is shown) and the rest to the full waveform, with the two
// sub-views' plot edges lined up.
#include <memory>
#include <vector>

#include "engine/BasicLayoutManager.h"
#include "engine/PartsLayoutManager.h"
#include "plot/PlotApi.h"
class CartesianLayoutManager;
class EyeGroupLayoutManager;
class IPlotDoc;
class IPlotRefreshContext;

class PLOT_API EyeDiagramLayoutManager : public PartsLayoutManager {
 public:
  // The eye's share of the plot area when the full waveform is shown below it.
  static constexpr double kEyeFractionWithFullWave = 0.7;

  // The drawings of each manager.
  struct SortedDrawings {
    DrawingList basic;
    DrawingList eye;
    DrawingList cartesian;
  };

  // The eye sub-view's manager is made when the plot's curve mediator holds the eye groups, the
  // full-waveform one on plot type 5 only.
  EyeDiagramLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~EyeDiagramLayoutManager() override;

  // --- IPlotDrawingLayoutManager: the parts are the common items' manager, the eye's and the
  // full waveform's, each present with its own drawings.
  // The common items, then the split of the plot area, then the two sub-views; false when it
  // was valid or a sub-view's layout failed.
  bool Layout(IDraw3DDevice* device, const DrawingList& drawings) override;
  void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  // By the eye sub-plot tag of the drawing's id, else of its source's id: 0 the eye, 1 the full
  // waveform, anything else the common items. A drawing tagged 1 itself while there is no
  // full-waveform manager takes part in no layout.
  SortedDrawings SortDrawings(const DrawingList& drawings) const;

  BaseLayoutManager* GetFloatingTableLayout() override { return m_pBasicLayout.get(); }
  const BasicLayoutManager& GetBasicLayoutManager() const { return *m_pBasicLayout; }
  const EyeGroupLayoutManager* GetEyeGroupLayoutManager() const { return m_pEyeLayout.get(); }
  const CartesianLayoutManager* GetCartPlotLayoutManager() const { return m_pCartPlotLayout.get(); }

 protected:
  // --- PartsLayoutManager: the common items, the eye and the full waveform, in that order, as
  // SortDrawings sorts them.
  std::vector<IPlotDrawingLayoutManager*> GetParts() const override;
  std::vector<DrawingList> SplitDrawings(const DrawingList& drawings) const override;

 private:
  IPlotRefreshContext& m_context;
  IPlotDoc& m_doc;
  std::unique_ptr<BasicLayoutManager> m_pBasicLayout;
  std::unique_ptr<EyeGroupLayoutManager> m_pEyeLayout;
  std::unique_ptr<CartesianLayoutManager> m_pCartPlotLayout;
};
