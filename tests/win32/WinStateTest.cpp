/*
 * Drives Win32-style calls for input, screen, clipboard, accelerators, cursors, messages and
 * resources, mostly against state that the tests inject through helper functions and read back
 * through the ordinary API. The state is shared by the process, so the tests run on the
 * ProcessStateTest fixture and some expect defaults at their start, such as a key that is up or no
 * current cursor. Window procedures and the sleep hook are lambdas without captures, which is why
 * they record what they see in static variables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/ProcessStateTest.h"
#include "win32/Win32State.h"
#include "win32/Windows.h"

namespace {

using Win32Test = ProcessStateTest;

TEST_F(Win32Test, KeyStateIsInjectedAndReadWithTheHighBit) {
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
  // The return type is a signed 16-bit value, so the high "down" bit makes it negative.
  EXPECT_TRUE(GetKeyState(VK_CONTROL) < 0);
  SetKeyToggled(VK_CONTROL, true);
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 1, 1);
  SetKeyDown(VK_CONTROL, false);
  // The toggle set above is still on, but it shows only in the low bit of GetKeyState, not here.
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  ResetWin32State();
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST_F(Win32Test, ScreenDefaultsAndConfiguredDevices) {
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 1920);
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 96);
  ScreenConfig hi;
  hi.logPixelsY = 144;
  SetScreenConfig(hi);
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 144);
  int token = 0;
  // The address of a local serves as a unique non-null handle; it is only used to look up the
  // settings and is not a real device context.
  HDC printer = reinterpret_cast<HDC>(&token);
  ScreenConfig p;
  p.logPixelsX = p.logPixelsY = 600;
  SetDeviceCapsForDC(printer, p);
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 600);
  ForgetDeviceCapsForDC(printer);
  // Once forgotten, the handle falls back to 96, the horizontal value that the changed screen
  // configuration left alone.
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 96);
}

TEST_F(Win32Test, ProfileBeepsAndSleepAreObservable) {
  EXPECT_EQ(GetProfileInt("windows", "oleinplaceborderwidth", 4), 4u);
  // Stored in mixed case and read in lower case, which shows that section and key names are
  // matched without regard to case.
  SetProfileInt("Windows", "OleInPlaceBorderWidth", 7);
  EXPECT_EQ(GetProfileInt("windows", "oleinplaceborderwidth", 4), 7u);

  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(MB_OK);
  EXPECT_EQ(GetMessageBeepCount(), 3);
  EXPECT_EQ(GetMessageBeepCount(MB_ICONEXCLAMATION), 2);

  static DWORD seen = 0;
  SetSleepFunction([](DWORD ms) { seen += ms; });
  Sleep(50);
  EXPECT_EQ(seen, 50u);
  // The total is kept even when a replacement sleep function is installed.
  EXPECT_EQ(GetTotalSleptMs(), 50u);
  SetSleepFunction(nullptr);
}

TEST_F(Win32Test, ClipboardNeedsOpeningAndKeepsFormats) {
  EXPECT_FALSE(SetClipboardText("refused"));  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // already open
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_TRUE(SetClipboardText("a\tb\r\n1\t2\r\n"));
  const UINT svg = RegisterClipboardFormat("image/svg+xml");
  // Registered formats are numbered from 0xC000 up, apart from predefined ones such as CF_TEXT,
  // and registering a name again returns the same number.
  EXPECT_GE(svg, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("image/svg+xml"), svg);
  // The zero in the middle shows that the data is kept by length and not cut off like a string.
  const unsigned char bytes[] = {1, 2, 0, 3};
  EXPECT_TRUE(SetClipboardBytes(svg, bytes, sizeof bytes));
  EXPECT_TRUE(CloseClipboard());

  // The clipboard is already closed here; these reading helpers work without opening it again.
  std::string text;
  ASSERT_TRUE(GetClipboardText(text));
  EXPECT_EQ(text, "a\tb\r\n1\t2\r\n");
  std::vector<unsigned char> back;
  ASSERT_TRUE(GetClipboardBytes(svg, back));
  EXPECT_EQ(back, std::vector<unsigned char>(bytes, bytes + 4));
  EXPECT_EQ(CountClipboardFormats(), 2);

  // The classic form: global memory handed over to the clipboard.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(svg));
  // Four bytes hold "xyz" and its terminator. Once SetClipboardData succeeds the clipboard owns
  // the block, so the test must not free it.
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(mem), "xyz", 4);
  GlobalUnlock(mem);
  EXPECT_NE(SetClipboardData(CF_TEXT, mem), nullptr);
  CloseClipboard();
  HANDLE got = GetClipboardData(CF_TEXT);
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "xyz");
  GlobalUnlock(got);
}

TEST_F(Win32Test, AcceleratorTablesCopyAndMergeInOrder) {
  const ACCEL base[] = {{FVIRTKEY | FCONTROL, 'A', 100}, {FVIRTKEY, VK_DELETE, 101}};
  const ACCEL mine[] = {{FVIRTKEY | FCONTROL, 'A', 200}, {FVIRTKEY | FCONTROL, 'F', 201}};
  // Taken before any table is made, so the check at the end finds leaks from this test alone,
  // whatever was live earlier.
  const int live = GetLiveAcceleratorTableCount();
  HACCEL hBase = CreateAcceleratorTableA(base, 2);
  HACCEL hMine = CreateAcceleratorTableA(mine, 2);
  ASSERT_TRUE(hBase && hMine);

  // Merge as the document does: base entries first, then the module's.
  const int nBase = CopyAcceleratorTableA(hBase, nullptr, 0);
  const int nMine = CopyAcceleratorTableA(hMine, nullptr, 0);
  ASSERT_EQ(nBase + nMine, 4);
  std::vector<ACCEL> all(static_cast<std::size_t>(nBase + nMine));
  EXPECT_EQ(CopyAcceleratorTableA(hBase, all.data(), nBase), nBase);
  EXPECT_EQ(CopyAcceleratorTableA(hMine, all.data() + nBase, nMine), nMine);
  HACCEL merged = CreateAcceleratorTableA(all.data(), nBase + nMine);
  // The merged table holds its own copies, so both sources can go before it is read.
  DestroyAcceleratorTable(hBase);
  DestroyAcceleratorTable(hMine);

  std::vector<ACCEL> check(4);
  ASSERT_EQ(CopyAcceleratorTable(merged, check.data(), 4), 4);
  EXPECT_EQ(check[0].cmd, 100);
  EXPECT_EQ(check[1].cmd, 101);
  EXPECT_EQ(check[2].cmd, 200);
  EXPECT_EQ(check[3].cmd, 201);
  EXPECT_EQ(FindAccelerator(merged, FCONTROL, 'A'), 100);  // bound in both: the base wins
  EXPECT_EQ(FindAccelerator(merged, FCONTROL, 'F'), 201);
  // Modifiers must match exactly: F is bound with Ctrl, so F alone finds nothing and gives 0.
  EXPECT_EQ(FindAccelerator(merged, 0, 'F'), 0);
  EXPECT_EQ(CopyAcceleratorTable(merged, check.data(), 2),
            2);  // a short buffer gets the first entries

  // A key press with Ctrl held becomes the command, sent to the window.
  static WPARAM sent = 0;
  HWND h = CreateWindowHandle(
      [](HWND, UINT m, WPARAM wp, LPARAM) -> LRESULT {
        if (m == WM_COMMAND) sent = wp;
        return 0;
      },
      nullptr);
  MSG key;
  key.hwnd = h;
  key.message = WM_KEYDOWN;
  key.wParam = 'F';
  EXPECT_FALSE(TranslateAccelerator(h, merged, &key));  // Ctrl is up
  SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(TranslateAccelerator(h, merged, &key));
  EXPECT_EQ(LOWORD(sent), 201);
  // A high word of 1 marks a WM_COMMAND that came from an accelerator; a menu would send 0.
  EXPECT_EQ(HIWORD(sent), 1);
  DestroyWindowHandle(h);

  EXPECT_TRUE(DestroyAcceleratorTable(merged));
  // A second destroy is refused, and a destroyed handle then reports no entries.
  EXPECT_FALSE(DestroyAcceleratorTable(merged));
  EXPECT_EQ(CopyAcceleratorTable(merged, nullptr, 0), 0);
  EXPECT_EQ(GetLiveAcceleratorTableCount(), live);
  EXPECT_EQ(CreateAcceleratorTable(nullptr, 3), nullptr);
}

TEST_F(Win32Test, CursorsAreSharedAndTheCurrentOneIsObservable) {
  ResourceModule mod("test");
  ResCursor c;
  c.hotX = 3;
  c.hotY = 4;
  mod.AddCursor(45500, c);

  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  // Loading the same cursor again returns the same handle, so handles can be compared for
  // identity.
  EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1234)), nullptr);
  HCURSOR mine = LoadCursor(mod.Handle(), MAKEINTRESOURCE(45500));
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(GetCursorInfoOf(mine)->hotX, 3);
  EXPECT_EQ(LoadCursor(mod.Handle(), MAKEINTRESOURCE(45501)), nullptr);

  // SetCursor returns the cursor it replaces, which is null here because none was set yet.
  EXPECT_EQ(SetCursor(arrow), nullptr);
  EXPECT_EQ(SetCursor(mine), arrow);
  EXPECT_EQ(GetCursor(), mine);
  EXPECT_EQ(GetCursorInfoOf(GetCursor())->id, 45500);
  EXPECT_EQ(ShowCursor(TRUE), 1);

  HBITMAP mask = CreateBitmap(32, 32, 1, 1, nullptr);
  ICONINFO info;
  info.xHotspot = 16;
  info.hbmMask = mask;
  HICON made = CreateIconIndirect(&info);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(GetCursorInfoOf(made)->hotX, 16);
  ICONINFO noMask;
  // A mask is required; without one no icon is made.
  EXPECT_EQ(CreateIconIndirect(&noMask), nullptr);
  EXPECT_TRUE(DestroyCursor(made));
  EXPECT_FALSE(DestroyCursor(arrow));  // shared cursors are never destroyed
  // The icon did not take over the mask, so the caller still has to delete it.
  DeleteObject(mask);

  SetCursorPos(100, 200);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 200);
}

TEST_F(Win32Test, MessageQueueDeliversInOrderAndNeverBlocks) {
  static std::vector<UINT> seen;
  // The static vector outlives the test body, so a repeated run needs it emptied.
  seen.clear();
  HWND h = CreateWindowHandle(
      [](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        seen.push_back(m);
        return 0;
      },
      nullptr);
  PostMessage(h, WM_MOUSEMOVE, 0, 0);
  PostMessage(h, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(GetQueuedMessageCount(), 2);
  MSG msg;
  // The filter reaches past the earlier mouse move, and PM_NOREMOVE leaves both messages queued
  // for the loop below.
  EXPECT_TRUE(PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_LBUTTONUP);
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONUP}));
  // With nothing queued this throws where a real GetMessage would wait, so a test can't hang.
  EXPECT_THROW(GetMessage(&msg, nullptr, 0, 0), MessageQueueEmpty);

  // A destroyed window's messages go with it.
  PostMessage(h, WM_MOUSEMOVE, 0, 0);
  DestroyWindowHandle(h);
  EXPECT_EQ(GetQueuedMessageCount(), 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(PostMessage(h, WM_MOUSEMOVE, 0, 0));
}

TEST_F(Win32Test, ResourceLoadersCopyOutOfTheModule) {
  ResourceModule mod("test");
  mod.AddString(45102, "Add new note\nAdd new note");
  ResBitmap b;
  b.width = 12;
  b.height = 12;
  mod.AddBitmap(45525, b);
  mod.AddAccelerators(45532, {{FVIRTKEY, VK_DELETE, 57632}});

  char buf[8];
  // Eight bytes hold seven characters and the terminator, and the return value counts only the
  // characters.
  EXPECT_EQ(LoadString(mod.Handle(), 45102, buf, sizeof buf), 7);  // truncated
  EXPECT_STREQ(buf, "Add new");
  // With no buffer the full length comes back: 12 + 1 + 12 = 25, the line break included.
  EXPECT_EQ(LoadString(mod.Handle(), 45102, nullptr, 0), 25);
  // A missing string also clears the buffer, which still held "Add new" from the earlier load.
  EXPECT_EQ(LoadString(mod.Handle(), 1, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");

  HBITMAP bmp = LoadBitmap(mod.Handle(), MAKEINTRESOURCE(45525));
  ASSERT_NE(bmp, nullptr);
  BITMAP bm;
  EXPECT_EQ(GetObject(bmp, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 12);
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(45525)), nullptr);

  HACCEL acc = LoadAccelerators(mod.Handle(), MAKEINTRESOURCE(45532));
  EXPECT_EQ(FindAccelerator(acc, 0, VK_DELETE), 57632);
  DestroyAcceleratorTable(acc);
}

}  // namespace
