#pragma once
// What a drawing may ask of the view it is drawn in.
class IView3D;

class IView3DContext {
 public:
  virtual ~IView3DContext() = default;
  // Whether a selection is shown by de-emphasising what is not selected.
  virtual bool GetIsEmphasizedSelection() const = 0;
  // The transparency of de-emphasised drawings.
  virtual double GetDeEmphasisTransparency() const = 0;
  virtual bool GetHasSelectionTransparency() const = 0;
  virtual double GetSelectionTransparency() const = 0;
  // The host's design instance the view shows; null when none.
  virtual void* GetDesignInstance() const = 0;
  virtual bool IsAnythingSelectedInView() const = 0;
  virtual IView3D* GetIView3D() const = 0;
};
