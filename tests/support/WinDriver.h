// Drives real windows the way a person does: clicks, picks, typed text,
// and catches the modal boxes a program opens, reading what they say.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace vktest {

// The program's own message loop step. Pump hands every message it takes to
// it, as the program's loop would; without one, a message is translated and
// dispatched as a bare Windows loop does.
void SetLoopStep(std::function<void(MSG&)> step);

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

// Pointer input as a person gives it: through the input queue (SendInput),
// taken by the program's loop. The point (x, y) is in the client area of
// `wnd`; whichever window lies there on the screen gets the input, and the
// calls return when the loop has handled it.
// The pointer moved to (x, y).
void MouseMove(HWND wnd, int x, int y);
// The left button pressed and released at (x, y), after a move there.
void MouseClick(HWND wnd, int x, int y);
// The same click put in the input queue only: the loop that runs next
// takes it (a click that arrives while the program is busy).
void QueueClick(HWND wnd, int x, int y);
// The left button pressed, or released, at (x, y) (a drag in between moves
// with the button held).
void MouseDown(HWND wnd, int x, int y);
void MouseUp(HWND wnd, int x, int y);
// The left button pressed and released at the centre of `wnd`.
void ClickAtCentre(HWND wnd);
// The pointer put where no window of a test stands (the screen's corner).
void MouseAway();

// The text of the tooltip that shows, waiting up to `ms` for one to appear
// (it shows after the pointer rests); empty when none shows.
std::wstring ToolTipShown(int ms = 3000);

// Keys pressed and released one after the other through the input queue
// (SendInput), all sent at once as fast typing sends them (a menu opened by
// the first takes the next); the call returns when the loop has handled them.
void PressKeys(const std::vector<WORD>& keys);
// The same keys put in the input queue only: whatever loop runs takes them
// (a menu's or a dialog's own loop, from a step of RunSteps).
void SendKeys(const std::vector<WORD>& keys);

// Runs `action`, and meanwhile, from a timer of this thread, each of `steps`
// in turn, a tick apart: for what happens while a loop of the system (an
// open menu) runs inside the action. Steps left when the action returns do
// not run.
void RunSteps(const std::function<void()>& action, const std::vector<std::function<void()>>& steps);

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

// Runs `action`; every modal box of this thread that opens meanwhile (a
// window shown, not a menu or a tooltip) is recorded and answered by
// `answer` (default: its default button through IDOK, else the first
// button). Returns the boxes in the order they opened.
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
