#pragma once
// Command ids and drag modes of the 3D view library.
#include "win32/WinTypes.h"

namespace view3d {

// Drag modes (also the commands that choose them).
constexpr UINT kCmdDragSelect = 41001;
constexpr UINT kCmdDragZoom = 41002;
constexpr UINT kCmdDragPan = 41003;
constexpr UINT kCmdFitAll = 41004;
// Hiding the selected drawings in the active view / in all views.
constexpr UINT kCmdHideSelectionActiveView = 41071;
constexpr UINT kCmdHideSelectionAllViews = 41072;
constexpr UINT kCmdShowAll = 41073;
// The library's copy of a view to the clipboard.
constexpr UINT kCmdCopyToClipboard = 57634;

// Bits of the drag modes a view supports.
constexpr unsigned kDragRotateBit = 0x0100;
constexpr unsigned kDragSpinBit = 0x0200;
constexpr unsigned kDragZoomBit = 0x0400;
constexpr unsigned kDragPanBit = 0x0800;

}  // namespace view3d
