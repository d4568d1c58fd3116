#pragma once
// The sample kind's view with cameras: the library's zoom, pan and fit-all requests go to the
// plot's curve mediator with this view as the view context.
#include "kxscene/view/IViewRenderController.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/SampleViewContext.h"

class ICurveMediator;

class SampleCameraView : public SamplePlotView, public IViewRenderController {
 public:
  explicit SampleCameraView(IPlotDoc& doc);
  ~SampleCameraView() override;

  bool IsInInteractiveDrag(const ISubViewRenderController* svrc) const override;
  void FitAllSubViews() override;
  void SetCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                 const std::list<ISubViewRenderController*>& svrcs, bool applyX, bool applyY,
                 bool applyZ) override;
  void SetCameraFromDrawFun(vgl_DrawFun* df, bool noNotice,
                            ISubViewRenderController* svrc) override;
  void SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                        ISubViewRenderController* svrc, bool applyX, bool applyY,
                        bool applyZ) override;
  void BeginInteractiveDrag(ISubViewRenderController* svrc) override;
  void EndInteractiveDrag(ISubViewRenderController* svrc) override;
  void GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0, float& z1,
                                const ISubViewRenderController* svrc) override;

  // The view keeps its id across a save and a load, so its saved cameras find it again.
  void ReadViewInfo(const io::CBlock* block) override;
  void WriteViewInfo(io::CBlock& block) const override;
  long GetViewID() const override { return m_context.GetViewID(); }

  const SampleViewContext& GetContext() const { return m_context; }

 private:
  // The document's curve container; null without a plot kind.
  ICurveMediator* Mediator() const;

  SampleViewContext m_context;
};
