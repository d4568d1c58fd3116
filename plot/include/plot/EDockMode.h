#pragma once
// Where a dockable table or legend sits: floating, or docked at the right or left edge of the
// plot. Saved by name ("None", "Dock Right", "Dock Left").
enum EDockMode : int { DM_NONE = 0, DM_RIGHT = 1, DM_LEFT = 2 };
