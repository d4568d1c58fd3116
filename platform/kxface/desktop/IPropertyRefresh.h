#pragma once
// The desktop's second interface: refreshes what the property editor shows for an owner
// (after a plot relayout or a scroll drag changed the values it lists).
class IPropOwner;

class IPropertyRefresh {
 public:
  virtual ~IPropertyRefresh() = default;
  virtual void RefreshProperties(IPropOwner* owner) = 0;
};
