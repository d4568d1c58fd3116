#pragma once
// The desktop's toolbar service: a module registers a toolbar, then attaches it to a UI
// context. Button lists are 16-byte ToolBarIDs records (the 3D view library's), ended by a
// record whose command id is 0.
#include <string>

#include "win32/WinTypes.h"

struct ToolBarIDs;

class IToolbarService {
 public:
  virtual ~IToolbarService() = default;
  virtual bool RegisterToolbar(const std::wstring& toolbarName, const ToolBarIDs* buttons,
                               const std::wstring& contextName, HINSTANCE resources, int flags) = 0;
  virtual bool AttachToolbarToContext(const std::wstring& contextName,
                                      const std::wstring& toolbarName,
                                      const ToolBarIDs* buttons) = 0;
};
