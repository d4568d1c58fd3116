#pragma once
// The recorder: a draw function that keeps every call made on it, queries included, in order.
// Tests assert on its log; Play sends the drawing calls on to another draw function.
#include <vector>

#include "kxvistools/draw/vgl_DrawCall.h"

class vgl_RecordDrawFun : public vgl_DrawFun {
 public:
  // The answer it gives to query 16 (the device's pixel size).
  explicit vgl_RecordDrawFun(int devicePointSize = 1) : m_devicePointSize(devicePointSize) {}

  const std::vector<vgl_DrawCall>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }
  // The calls of one operation, in order.
  std::vector<const vgl_DrawCall*> CallsOf(vgl_Op op) const;
  void Play(vgl_DrawFun& df) const;

 protected:
  int DevicePointSize() const override { return m_devicePointSize; }
  bool WantsCalls() const override { return true; }
  void OnCall(const vgl_DrawCall& call) override { m_calls.push_back(call); }

 private:
  int m_devicePointSize;
  std::vector<vgl_DrawCall> m_calls;
};
