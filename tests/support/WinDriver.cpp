/*
 * Test helpers that drive the current thread's Win32 windows: pumping its message loop, reading
 * window texts and combo items, sending clicks, characters and real mouse and keyboard input
 * through SendInput, and catching the message boxes an action opens. RunSteps and CatchBoxes rely
 * on thread timers, which fire only while some message loop of this thread runs, such as a modal
 * loop inside the action. Both save the outer global state and restore it afterwards, so calls may
 * nest. Every pump goes through LoopStep, which SetLoopStep can replace.
 */
#include "WinDriver.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <set>

namespace vktest {

namespace {
// Empty means the plain translate-and-dispatch step.
std::function<void(MSG&)> g_loopStep;

void LoopStep(MSG& msg) {
  if (g_loopStep) {
    g_loopStep(msg);
  } else {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}
}  // namespace

void SetLoopStep(std::function<void(MSG&)> step) { g_loopStep = std::move(step); }

namespace {
// Whether the window is of the window class `name` (letter case aside).
bool ClassIs(HWND wnd, const wchar_t* name) {
  wchar_t cls[64] = {};
  GetClassNameW(wnd, cls, 64);
  return lstrcmpiW(cls, name) == 0;
}
}  // namespace

void Pump(int ms) {
  // For zero or negative ms one pass drains the queue without sleeping.
  DWORD end = GetTickCount() + (ms > 0 ? ms : 0);
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) LoopStep(msg);
    if (ms > 0) Sleep(5);
  } while (ms > 0 && static_cast<LONG>(GetTickCount() - end) < 0);
}

std::wstring TextOf(HWND wnd) {
  int len = static_cast<int>(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0));
  // One more for the terminating null, which the resize to the copied count drops.
  std::wstring s(len + 1, L'\0');
  int got = static_cast<int>(SendMessageW(wnd, WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(s.data())));
  s.resize(got);
  return s;
}

void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

// For a combo box with an edit part that part is returned, so typed characters reach it; any other
// window is returned itself.
static HWND EditPart(HWND wnd) {
  if (ClassIs(wnd, L"ComboBox")) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(wnd, &info) && info.hwndItem) return info.hwndItem;
  }
  return wnd;
}

void Type(HWND edit, const std::wstring& text) {
  HWND target = EditPart(edit);
  // Characters only, with a repeat count of 1: no key down or up messages are sent.
  for (wchar_t ch : text) SendMessageW(target, WM_CHAR, ch, 1);
}

void ClearByKeys(HWND edit) {
  HWND target = EditPart(edit);
  // Select all, then one backspace deletes the whole selection.
  SendMessageW(target, EM_SETSEL, 0, -1);
  SendMessageW(target, WM_CHAR, VK_BACK, 1);
}

void Retype(HWND edit, const std::wstring& text) {
  ClearByKeys(edit);
  Type(edit, text);
}

void Pick(HWND combo, int index) {
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL sends no notification, so the parent is sent the CBN_SELCHANGE a user pick would
  // cause.
  SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

int CurSel(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

std::vector<std::wstring> ItemsOf(HWND combo) {
  std::vector<std::wstring> items;
  int n = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    int len = static_cast<int>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0));
    std::wstring s(len + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(s.data()));
    s.resize(len);
    items.push_back(s);
  }
  return items;
}

namespace {
// Runs the loop until the input queue holds nothing more for this thread.
void TakeInput() {
  // Waits at most 500 ms, even if input keeps arriving.
  DWORD end = GetTickCount() + 500;
  do {
    Pump();
  } while (GetQueueStatus(QS_INPUT) && static_cast<LONG>(GetTickCount() - end) < 0);
}

// Mouse input at a point of the screen: the pointer moves there first.
void SendMouse(POINT screen, DWORD buttons, bool take = true) {
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute places run from 0 to 65535 across the screen; the smallest
  // value that lands on the pixel.
  in.mi.dx = static_cast<LONG>((static_cast<long long>(screen.x) * 65536 + width - 1) / width);
  // The same rule for rows; with a height of 1080, y 540 gives 32768.
  in.mi.dy = static_cast<LONG>((static_cast<long long>(screen.y) * 65536 + height - 1) / height);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  SendInput(1, &in, sizeof in);
  // Without take the input stays queued for whichever loop runs next.
  if (take) TakeInput();
}

POINT OnScreen(HWND wnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(wnd, &p);
  return p;
}
}  // namespace

void MouseMove(HWND wnd, int x, int y) { SendMouse(OnScreen(wnd, x, y), 0); }

void MouseClick(HWND wnd, int x, int y) {
  POINT p = OnScreen(wnd, x, y);
  // The pointer moves first so the press lands on the point.
  SendMouse(p, 0);
  SendMouse(p, MOUSEEVENTF_LEFTDOWN);
  SendMouse(p, MOUSEEVENTF_LEFTUP);
}

void QueueClick(HWND wnd, int x, int y) {
  POINT p = OnScreen(wnd, x, y);
  // Queued only: the caller's next call that runs a loop delivers it.
  SendMouse(p, 0, false);
  SendMouse(p, MOUSEEVENTF_LEFTDOWN, false);
  SendMouse(p, MOUSEEVENTF_LEFTUP, false);
}

void MouseDown(HWND wnd, int x, int y) { SendMouse(OnScreen(wnd, x, y), MOUSEEVENTF_LEFTDOWN); }
void MouseUp(HWND wnd, int x, int y) { SendMouse(OnScreen(wnd, x, y), MOUSEEVENTF_LEFTUP); }

void ClickAtCentre(HWND wnd) {
  RECT r;
  GetClientRect(wnd, &r);
  // The centre of the client area, in client coordinates.
  MouseClick(wnd, r.right / 2, r.bottom / 2);
}

namespace {
BOOL CALLBACK FindShownToolTip(HWND wnd, LPARAM lp) {
  // The first visible tooltip window of this thread ends the search.
  if (!IsWindowVisible(wnd) || !ClassIs(wnd, TOOLTIPS_CLASSW)) return TRUE;
  *reinterpret_cast<HWND*>(lp) = wnd;
  return FALSE;
}
}  // namespace

std::wstring ToolTipShown(int ms) {
  DWORD end = GetTickCount() + ms;
  HWND tip = nullptr;
  for (;;) {
    EnumThreadWindows(GetCurrentThreadId(), FindShownToolTip, reinterpret_cast<LPARAM>(&tip));
    // Polls about every 20 ms until a tooltip shows or ms have passed.
    if (tip || static_cast<LONG>(GetTickCount() - end) >= 0) break;
    Pump(20);
  }
  if (!tip) return L"";
  wchar_t text[256] = {};
  TOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.lpszText = text;
  // A tooltip with no current tool gives an empty string.
  if (!SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) return L"";
  // At most 256 characters, null included, are read.
  SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
  return text;
}

void MouseAway() {
  // The bottom-right pixel of the screen, away from the windows under test.
  SendMouse(POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}, 0);
}

void PressKeys(const std::vector<WORD>& keys) {
  SendKeys(keys);
  TakeInput();
}

void SendKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> input;
  // Each key is pressed and released before the next, so {VK_TAB, VK_RETURN} is two keys, not a
  // chord.
  for (WORD vk : keys)
    for (bool up : {false, true}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = vk;
      in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
      in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      input.push_back(in);
    }
  // One SendInput call keeps the events together in order.
  SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

namespace {
const std::vector<std::function<void()>>* g_steps = nullptr;
size_t g_nextStep = 0;

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD) {
  // A step waits until the loop has taken the input the last one gave.
  if (HIWORD(GetQueueStatus(QS_INPUT))) return;
  if (g_steps && g_nextStep < g_steps->size()) (*g_steps)[g_nextStep++]();
}
}  // namespace

void RunSteps(const std::function<void()>& action, const std::vector<std::function<void()>>& steps) {
  // Kept so a RunSteps inside a step leaves the outer run intact.
  const auto* outerSteps = g_steps;
  size_t outerNext = g_nextStep;
  g_steps = &steps;
  g_nextStep = 0;
  // The steps run only while the action runs a message loop, for instance a modal one.
  UINT_PTR timer = SetTimer(nullptr, 0, 50, StepTimer);
  action();
  KillTimer(nullptr, timer);
  // An action that returns with steps left fails the test.
  EXPECT_EQ(g_nextStep, steps.size()) << "the action ended before every step ran";
  g_steps = outerSteps;
  g_nextStep = outerNext;
}

namespace {
struct FindData {
  const std::wstring* text;
  const wchar_t* cls;
  HWND found;
};
BOOL CALLBACK FindProc(HWND wnd, LPARAM lp) {
  auto* d = reinterpret_cast<FindData*>(lp);
  if (d->cls && !ClassIs(wnd, d->cls)) return TRUE;
  // The text must match exactly; EnumChildWindows walks every descendant, and the first match
  // wins.
  if (TextOf(wnd) == *d->text) {
    d->found = wnd;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND FindByText(HWND parent, const std::wstring& text, const wchar_t* cls) {
  FindData d{&text, cls, nullptr};
  EnumChildWindows(parent, FindProc, reinterpret_cast<LPARAM>(&d));
  // Null when no window matches.
  return d.found;
}

bool IsEnabled(HWND wnd) { return IsWindowEnabled(wnd) != FALSE; }
bool IsShown(HWND wnd) { return IsWindowVisible(wnd) != FALSE; }

void ExpectNoBox(const std::vector<CaughtBox>& boxes) {
  // The failure message is the first box's text.
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::wstring() : boxes[0].text);
}

void ClickWithNoBox(HWND button) { ExpectNoBox(CatchBoxes([&] { Click(button); })); }

HICON StopIcon() { return LoadIconW(nullptr, IDI_HAND); }
HICON WarningIcon() { return LoadIconW(nullptr, IDI_EXCLAMATION); }

namespace {

struct CatchState {
  // Windows visible before the action, plus every box caught, so each box is recorded once.
  std::set<HWND> seen;
  std::vector<CaughtBox>* boxes = nullptr;
  const std::function<void(HWND)>* answer = nullptr;
  // Blocks re-entry while an answer runs a nested loop that can dispatch the timer again.
  bool busy = false;
};
CatchState* g_catch = nullptr;

BOOL CALLBACK CollectChild(HWND wnd, LPARAM lp) {
  auto* box = reinterpret_cast<CaughtBox*>(lp);
  LONG style = GetWindowLongW(wnd, GWL_STYLE);
  if (ClassIs(wnd, L"Static")) {
    if ((style & SS_TYPEMASK) == SS_ICON) {
      box->icon = reinterpret_cast<HICON>(SendMessageW(wnd, STM_GETICON, 0, 0));
    } else {
      std::wstring t = TextOf(wnd);
      // The first non-empty static text is kept unless a static with ID 0xFFFF comes later, which
      // replaces it.
      if (!t.empty() && (box->text.empty() || GetDlgCtrlID(wnd) == 0xFFFF)) box->text = t;
    }
  } else if (ClassIs(wnd, L"Button") && IsWindowVisible(wnd)) {
    box->buttons.push_back(TextOf(wnd));
  }
  return TRUE;
}

void DefaultAnswer(HWND box) {
  HWND def = nullptr;
  HWND first = nullptr;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!ClassIs(c, L"Button") || !IsWindowVisible(c)) continue;
    LONG type = GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK;
    // The first visible default push button wins, then the first visible push button; a box with
    // neither gets WM_CLOSE.
    if (type == BS_DEFPUSHBUTTON && !def) def = c;
    if ((type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && !first) first = c;
  }
  if (def || first) {
    SendMessageW(def ? def : first, BM_CLICK, 0, 0);
  } else {
    PostMessageW(box, WM_CLOSE, 0, 0);
  }
}

BOOL CALLBACK FindNewBox(HWND wnd, LPARAM lp) {
  // Windows already seen are skipped.
  if (!IsWindowVisible(wnd) || g_catch->seen.count(wnd)) return TRUE;
  // An open menu or a tooltip is not a box.
  if (ClassIs(wnd, L"#32768") || ClassIs(wnd, TOOLTIPS_CLASSW)) return TRUE;
  *reinterpret_cast<HWND*>(lp) = wnd;
  return FALSE;
}

void CALLBACK CatchTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_catch || g_catch->busy) return;
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindNewBox, reinterpret_cast<LPARAM>(&box));
  if (!box) return;
  // Marked seen before it is answered, so a box still shown on the next tick is not recorded
  // twice.
  g_catch->seen.insert(box);
  CaughtBox caught;
  caught.caption = TextOf(box);
  caught.topmost = (GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  caught.owner = GetWindow(box, GW_OWNER);
  EnumChildWindows(box, CollectChild, reinterpret_cast<LPARAM>(&caught));
  g_catch->boxes->push_back(caught);
  g_catch->busy = true;
  if (g_catch->answer && *g_catch->answer)
    (*g_catch->answer)(box);
  else
    DefaultAnswer(box);
  if (g_catch) g_catch->busy = false;
}

BOOL CALLBACK RememberVisible(HWND wnd, LPARAM lp) {
  if (IsWindowVisible(wnd)) reinterpret_cast<std::set<HWND>*>(lp)->insert(wnd);
  return TRUE;
}

}  // namespace

std::vector<CaughtBox> CatchBoxes(const std::function<void()>& action,
                                  const std::function<void(HWND box)>& answer) {
  std::vector<CaughtBox> boxes;
  CatchState state;
  // Snapshot of the thread's visible windows, so only windows opened by the action count as boxes.
  EnumThreadWindows(GetCurrentThreadId(), RememberVisible, reinterpret_cast<LPARAM>(&state.seen));
  state.boxes = &boxes;
  state.answer = &answer;
  CatchState* outer = g_catch;
  g_catch = &state;
  // Every 30 ms while the action's loops run.
  UINT_PTR timer = SetTimer(nullptr, 0, 30, CatchTimer);
  action();
  KillTimer(nullptr, timer);
  // Restores the outer catcher so nested CatchBoxes calls work.
  g_catch = outer;
  return boxes;
}

}  // namespace vktest
