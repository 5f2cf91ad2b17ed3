// Drives real windows the way a person does: clicks, picks, typed text,
// and catches the modal boxes a program opens, reading what they say.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace vktest {

// Processes the messages waiting for this thread; with ms > 0, keeps doing so
// for that long.
void Pump(int ms = 0);

// Text of a window (WM_GETTEXT).
std::wstring TextOf(HWND wnd);

// A button's click as the mouse gives it (BM_CLICK).
void Click(HWND button);

// Types the text character by character (WM_CHAR) into an edit or into the
// edit part of a combo box.
void Type(HWND edit, const std::wstring& text);

// Selects the text of an edit (or of a combo box's edit part) and deletes it
// with the Delete key, as a person clearing the field would.
void ClearByKeys(HWND edit);

// Replaces the text of an edit (or of a combo box's edit part) as a person
// does: clears it by keys, then types `text`.
void Retype(HWND edit, const std::wstring& text);

// A pick in a combo box's list: selects entry `index` and sends the
// notification the control sends for a user's pick (CBN_SELCHANGE).
void Pick(HWND combo, int index);

// The entry chosen in a combo box's list (CB_GETCURSEL).
int CurSel(HWND combo);

// Item texts of a combo box.
std::vector<std::wstring> ItemsOf(HWND combo);

// Mouse moved to (x, y) in the client area of `wnd` (WM_MOUSEMOVE).
void MouseMove(HWND wnd, int x, int y);

// Left button pressed and released at (x, y) in the client area of `wnd`.
void MouseClick(HWND wnd, int x, int y);

// The first descendant of `parent` whose text is `text` (any class when
// `cls` is null).
HWND FindByText(HWND parent, const std::wstring& text, const wchar_t* cls = nullptr);

bool IsEnabled(HWND wnd);
bool IsShown(HWND wnd);  // the window and all its parents are visible

// A message box or dialog caught while it was open.
struct CaughtBox {
  std::wstring caption;  // window text of the box
  std::wstring text;     // text of its message (the static text of a message box)
  std::vector<std::wstring> buttons;  // captions of its buttons
  HICON icon = nullptr;  // the icon shown, if any
  bool topmost = false;
  HWND owner = nullptr;
};

// Runs `action`; every modal box of this thread that opens meanwhile is
// recorded and answered by `answer` (default: its default button through
// IDOK, else the first button). Returns the boxes in the order they opened.
std::vector<CaughtBox> CatchBoxes(const std::function<void()>& action,
                                  const std::function<void(HWND box)>& answer = nullptr);

// Expects that no box opened (naming the first one's text if one did).
void ExpectNoBox(const std::vector<CaughtBox>& boxes);
// Clicks a button; no box may open.
void ClickWithNoBox(HWND button);

// The icons Windows shows in message boxes, for comparison with CaughtBox::icon.
HICON StopIcon();
HICON WarningIcon();

}  // namespace vktest
