#pragma once
// A note on the plot: its text wrapped into a box anchored at the top-left corner of the note's
// overlay rectangle, drawn with shadow, background, border and text, probed for moving (inside)
// and resizing (on the border band), and moved or resized through its own rectangle
// manipulator, which lays it out again after every change.
#include <list>
#include <memory>

#include "engine/BasePlotDrawing2.h"
#include "engine/NoteViewLayoutData.h"
#include "engine/RectManipulatorMixin.h"
#include "plot/PlotApi.h"

class INoteDataSource;

class PLOT_API NoteDrawing : public BasePlotDrawing2<NoteViewLayoutData>,
                             public RectManipulatorMixin,
                             public RectManipulatorMixin::IRectManipulatorSizeChangedListener {
 public:
  // The largest box the user may drag, in logical units.
  static constexpr int kMaxWidth = 5000;
  static constexpr int kMaxHeight = 2500;
  // The probe part of the note's box.
  static constexpr long kBoxPartID = 1;
  // The drop shadow under a note with a background: drawn by the note and moving with it, it
  // answers a press as the note does.
  static constexpr long kShadowPartID = 2;

  NoteDrawing(long drawingID, INoteDataSource* source, IPlotDoc* doc);
  ~NoteDrawing() override;

  // --- BasePlotDrawing2
  bool ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                     NoteViewLayoutData& layout) override;
  void ApplyLayout(const NoteViewLayoutData& layout, Plot2DProbe* probe) override;
  std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                              const std::list<ProbeInfo>& hits,
                                              IPlotRefreshContext* context) override;
  bool DrawOverlayWithLayout(IDraw3DDevice* device, const NoteViewLayoutData& layout,
                             IPlotRefreshContext* context) override;

  // --- The drawing's face
  using BasePlotDrawing2::Draw;
  bool GetBoundingBox(double min[3], double max[3]) const override;
  // The note's name and ":" (or "Note: " without a name), then its text, shortened to 18
  // characters and ".." when longer than 20.
  AString GetName() const override;
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return true; }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kNotesCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  bool CanDelete() const override { return true; }

  // --- RectManipulatorMixin
  // The box in logical units; the note may leave the view up to a few margins, and grow to at
  // most kMaxWidth x kMaxHeight.
  void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
               IDraw3DDevice* device, IPlotRefreshContext* context) override;
  using RectManipulatorMixin::SetRect;
  const OverlayLayoutAttribute* GetCurrentOverlayLayoutAttribute(IPlotRefreshContext* context,
                                                                 BasePlotDrawing* drawing) override;
  void StoreOverlayLayoutAttribute(std::unique_ptr<OverlayLayoutAttribute> attribute,
                                   IPlotRefreshContext* context, BasePlotDrawing* drawing) override;

  // --- IRectManipulatorSizeChangedListener: lays the note out again.
  void OnSizeChanged(IDraw3DDevice* device, RectManipulatorMixin* manipulator,
                     IPlotRefreshContext* context) override;

  const INoteDataSource* GetNoteSource() const { return m_pNoteSource; }

 private:
  INoteDataSource* m_pNoteSource;
};
