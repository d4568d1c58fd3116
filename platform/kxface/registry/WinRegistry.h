#pragma once
// The few Win32 registry functions the module calls on keys opened through RegistryAccess.
// Names are UTF-8 on this side (there is no ANSI code page here).
#include "kxface/registry/RegistryKey.h"
#include "win32/WinTypes.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;

// The index-th subkey name of the key, in enumeration order: ascending by the names compared
// without regard to case, each as it was created. *nameLen is the buffer size in
// characters on entry and the name's length (without the terminating zero) on success.
// ERROR_MORE_DATA when the name does not fit; ERROR_NO_MORE_ITEMS past the last subkey.
LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLen, DWORD* reserved = nullptr,
                   char* className = nullptr, DWORD* classLen = nullptr,
                   void* lastWriteTime = nullptr);

// Deletes the named subkey of the key with everything below it. ERROR_FILE_NOT_FOUND when there
// is no such subkey.
LONG SHDeleteKeyA(HKEY key, const char* subKey);

// Closes a key handed out without a RegistryKey owner (RegistryKey::Release).
LONG RegCloseKey(HKEY key);
