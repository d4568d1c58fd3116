#pragma once
// The process-wide clipboard: a set of (format, bytes) items. Text is CF_TEXT (narrow,
// NUL-terminated); picture formats are registered by the drawing code.
#include <cstddef>
#include <string>
#include <vector>

#include "win32/WinTypes.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;

// Only one owner may have the clipboard open; FALSE when it is already open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Needs the clipboard open; empties it and makes the opener the owner.
BOOL EmptyClipboard();
// Named formats get ids from 0xC000 up; the same name gives the same id.
UINT RegisterClipboardFormat(LPCSTR name);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();

// The generic form: set (needs the clipboard open) and read the bytes of one format.
BOOL SetClipboardBytes(UINT format, const void* data, std::size_t size);
bool GetClipboardBytes(UINT format, std::vector<unsigned char>& out);

// Movable global memory, as the clipboard's classic API takes it.
using HGLOBAL = void*;
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);
std::size_t GlobalSize(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);  // null on success
// Takes ownership of mem on success (the clipboard frees it); needs the clipboard open.
HANDLE SetClipboardData(UINT format, HANDLE mem);
// Memory owned by the clipboard, valid until it is next emptied; null when absent.
HANDLE GetClipboardData(UINT format);

// Failures tests can make happen: OpenClipboard answers FALSE (as when another program holds
// the clipboard) and setting data answers FALSE, until cleared or the state is reset.
void SetClipboardFailures(bool failOpen, bool failSet);

// Text helpers over CF_TEXT (the stored bytes include the terminating NUL).
BOOL SetClipboardText(const std::string& text);
bool GetClipboardText(std::string& out);
