/*
 * Keeps an overlay layout per dock mode and holds their widths together. Setting one mode's layout
 * creates the entry if needed, stores the rectangle, then passes its width and its two flags to
 * the other modes that have layouts. A newly created mode instead takes these from one that
 * already exists. A separate function turns a stored layout and a reference rectangle into the
 * rectangle to use in the plot.
 */
#include "plot/DockableOverlayLayoutAttribute.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/EDockMode.h"

namespace {

// The order matters: a new mode adopts from the first of these that has a layout, so DM_NONE is
// preferred over DM_RIGHT and DM_LEFT.
constexpr int kDockModes[] = {DM_NONE, DM_RIGHT, DM_LEFT};

}  // namespace

DockableOverlayLayoutAttribute::DockableOverlayLayoutAttribute() = default;

DockableOverlayLayoutAttribute::~DockableOverlayLayoutAttribute() = default;

// Creates the entry first, since at() throws for a missing key. Changes made through the returned
// reference are not passed to the other modes; the SetLayoutForDockMode methods do that.
OverlayLayoutAttribute& DockableOverlayLayoutAttribute::GetLayoutForDockMode(int mode) {
  EnsureDockMode(mode);
  return m_dockOlaMap.at(mode);
}

void DockableOverlayLayoutAttribute::SetLayoutForDockMode(const RECT& rect, int mode) {
  EnsureDockMode(mode);
  m_dockOlaMap.at(mode).m_boundingRect = rect;
  SyncDockModeWidths(mode, false);
}

void DockableOverlayLayoutAttribute::SetLayoutForDockMode(const RECT& rect, bool modifySize,
                                                          bool modifyPosition, int mode) {
  EnsureDockMode(mode);
  m_dockOlaMap.at(mode).SetLayout(rect, modifySize, modifyPosition);
  SyncDockModeWidths(mode, false);
}

void DockableOverlayLayoutAttribute::EnsureDockMode(int mode) {
  if (m_dockOlaMap.contains(mode)) return;
  m_dockOlaMap.emplace(mode, OverlayLayoutAttribute());
  // Must follow the emplace, because the width is pushed only into entries that exist.
  SyncDockModeWidths(mode, true);
}

// With `adopt` false, srcMode is the source. With `adopt` true, it names the new entry and another
// mode's layout becomes the source; the very first mode finds none and keeps its own values.
void DockableOverlayLayoutAttribute::SyncDockModeWidths(int srcMode, bool adopt) {
  KX_ASSERT(srcMode == DM_LEFT || srcMode == DM_RIGHT || srcMode == DM_NONE);
  if (adopt) {
    const int given = srcMode;
    bool found = false;
    for (int mode : kDockModes) {
      if (mode != given && m_dockOlaMap.contains(mode)) {
        srcMode = mode;
        found = true;
        break;
      }
    }
    if (!found) return;
  }
  auto source = m_dockOlaMap.find(srcMode);
  if (!KX_ASSERT(source != m_dockOlaMap.end() && "the source dock mode has a layout")) return;
  const OverlayLayoutAttribute& src = source->second;
  const RECT s = src.m_boundingRect;
  const LONG width = s.right - s.left;
  for (int mode : kDockModes) {
    auto entry = m_dockOlaMap.find(mode);
    if (mode == srcMode || entry == m_dockOlaMap.end()) continue;
    RECT r = entry->second.m_boundingRect;
    if (mode == DM_RIGHT) {
      // A right dock keeps its right edge: with a source width of 200, a box from 500 to 800
      // becomes 600 to 800.
      r.left = r.right - width;
    } else if (mode == DM_LEFT) {
      // A left dock keeps its left edge, so 0 to 300 becomes 0 to 200.
      r.right = r.left + width;
    } else {
      // The centre is derived the same way from every width, so that it stays where it is
      // however many widths the layout goes through, and the width is the source's exactly.
      const LONG centre = r.left + (r.right - r.left) / 2;
      // For a box from 100 to 300 and width 151, the centre 200 gives 125 to 276, whose centre
      // computes to 200 again.
      r.left = centre - width / 2;
      r.right = r.left + width;
    }
    entry->second.SetLayout(r, src.m_modifySize, src.m_modifyPosition);
  }
}

io::ReadError DockableOverlayLayoutAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                   bool reading) {
  io::CReadError err;
  for (int mode : kDockModes) {
    // The mode's number is part of the saved name, so renumbering the dock modes would detach
    // layouts already saved.
    const AString name = AString::Format(L"Dock_%d", mode);
    if (reading) {
      io::CBlockPtr sub(name);
      block >> sub;
      if (!block.Found()) {
        block.ResetFound();  // a mode without a layout is no error
        continue;
      }
      EnsureDockMode(mode);
      err += m_dockOlaMap.at(mode).DoDataExchange(*sub, true);
    } else if (auto entry = m_dockOlaMap.find(mode); entry != m_dockOlaMap.end()) {
      io::CBlockPtr sub(name);
      err += entry->second.DoDataExchange(*sub, false);
      block << sub;
    }
  }
  return err;
}

// Answers false when the stored rectangle is used unchanged, and true when the result was worked
// out with the reference.
bool GetOverlayRectInPlot(RECT& out, const RECT& ref, int mode,
                          const OverlayLayoutAttribute& layout, bool useReferenceWidth) {
  const RECT& s = layout.m_boundingRect;
  const bool keepSize = layout.m_modifySize;
  const bool keepPosition = layout.m_modifyPosition;
  if (keepSize && keepPosition && mode == DM_NONE && !useReferenceWidth) {
    out = s;
    return false;
  }
  const LONG refWidth = ref.right - ref.left;
  out = s;
  if (keepSize) {
    const LONG width = useReferenceWidth ? refWidth : s.right - s.left;
    const LONG height = s.bottom - s.top;
    // Stored size at the reference's corner: 200 by 100 with a corner of 10, 20 gives 10, 20, 210,
    // 120. A docked layout with both flags set also comes here.
    out = RECT{ref.left, ref.top, ref.left + width, ref.top + height};
  } else if (keepPosition) {
    out.bottom = s.top + (ref.bottom - ref.top);
    if (mode == DM_LEFT) {
      out.right = s.left + refWidth;
    } else if (mode == DM_RIGHT) {
      // Keeps the stored right edge: 700 with a reference 300 wide starts at 400.
      out.left = s.right - refWidth;
    } else {
      return true;
    }
    out.top = ref.top;
    out.bottom = ref.bottom;
    return true;
  } else {
    out = ref;
  }
  if (mode == DM_LEFT || mode == DM_RIGHT) {
    // A docked overlay spans the reference's full height, whatever height was chosen above.
    out.top = ref.top;
    out.bottom = ref.bottom;
  }
  return true;
}
