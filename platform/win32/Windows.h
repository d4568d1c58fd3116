#pragma once
// Everything of the Win32 stand-in in one include.
#include "win32/WinAccel.h"
#include "win32/WinClipboard.h"
#include "win32/WinGdi.h"
#include "win32/WinInput.h"
#include "win32/WinMenu.h"
#include "win32/WinMessages.h"
#include "win32/WinRect.h"
#include "win32/WinResource.h"
#include "win32/WinSystem.h"
#include "win32/WinTypes.h"
#include "win32/WinWindow.h"
