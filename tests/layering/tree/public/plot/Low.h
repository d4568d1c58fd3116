#pragma once
// A public header of the lowest subsystem.
