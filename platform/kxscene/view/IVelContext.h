#pragma once
// A drawing context handed to the view for one drawing call; the view owns and deletes it,
// and whatever it set up on the device is undone then.
class IVelContext {
 public:
  virtual ~IVelContext() = default;
};
