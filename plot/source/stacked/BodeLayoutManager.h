#pragma once
// The layout manager of a Bode view: the plot's common items (header, legends, notes, tables) as
// in any plot, then the data area left to them split into the magnitude half above and the
// phase half below, each laid out as a Cartesian group. The two halves get equal data heights
// about the middle of the area, their plot edges and Y axis strips line up, and the X axis, the
// scroller and the x-marker lines belong to the phase half.
#include <memory>
#include <vector>

#include "cartesian/CartesianLayoutData.h"
#include "engine/BasicLayoutManager.h"
#include "engine/PartsLayoutManager.h"
#include "plot/PlotApi.h"

class CartesianLayoutManager;
class IPlotDoc;
class IPlotRefreshContext;

class PLOT_API BodeLayoutManager : public PartsLayoutManager {
 public:
  // The drawings of each manager.
  struct SortedDrawings {
    DrawingList basic;
    DrawingList magnitude;
    DrawingList phase;
  };

  // Without a Bode display-type manager only the common items are laid out (reported).
  BodeLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~BodeLayoutManager() override;

  // --- IPlotDrawingLayoutManager: the parts are the common items' manager, then the magnitude
  // and the phase half's, each with its own drawings.
  bool Layout(IDraw3DDevice* device, const DrawingList& drawings) override;
  void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  // X-markers and the scroller go to the phase half; any other drawing to the half its role tag
  // names (by drawing id, else by its source's id), untagged ones to the common items.
  SortedDrawings SortDrawings(const DrawingList& drawings) const;
  // Gives both halves the same data height about the middle of the two, takes the X tick
  // layout from the phase half and the x-marker lines' top from the magnitude half.
  static void AlignHalves(CartesianLayoutData& magnitude, CartesianLayoutData& phase);

  BaseLayoutManager* GetFloatingTableLayout() override { return m_pBasicLayout.get(); }
  const BasicLayoutManager& GetBasicLayoutManager() const { return *m_pBasicLayout; }
  const CartesianLayoutManager* GetMagLayoutManager() const { return m_pMagLayout.get(); }
  const CartesianLayoutManager* GetPhaseLayoutManager() const { return m_pPhaseLayout.get(); }

 protected:
  // --- PartsLayoutManager: the common items, the magnitude half and the phase half, in that
  // order, as SortDrawings sorts them.
  std::vector<IPlotDrawingLayoutManager*> GetParts() const override;
  std::vector<DrawingList> SplitDrawings(const DrawingList& drawings) const override;

 private:
  // The X tick layout from the phase half, the x-marker lines' top from the magnitude half.
  static void ShareAxisLayout(CartesianLayoutData& magnitude, CartesianLayoutData& phase);

  IPlotDoc& m_doc;
  std::unique_ptr<BasicLayoutManager> m_pBasicLayout;
  std::unique_ptr<CartesianLayoutManager> m_pMagLayout;
  std::unique_ptr<CartesianLayoutManager> m_pPhaseLayout;
};
