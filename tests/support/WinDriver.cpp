#include "WinDriver.h"

#include <gtest/gtest.h>

#include <set>

namespace vktest {

void Pump(int ms) {
  DWORD end = GetTickCount() + (ms > 0 ? ms : 0);
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (ms > 0) Sleep(5);
  } while (ms > 0 && static_cast<LONG>(GetTickCount() - end) < 0);
}

std::wstring TextOf(HWND wnd) {
  int len = static_cast<int>(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0));
  std::wstring s(len + 1, L'\0');
  int got = static_cast<int>(SendMessageW(wnd, WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(s.data())));
  s.resize(got);
  return s;
}

void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

static HWND EditPart(HWND wnd) {
  wchar_t cls[64] = {};
  GetClassNameW(wnd, cls, 64);
  if (lstrcmpiW(cls, L"ComboBox") == 0) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(wnd, &info) && info.hwndItem) return info.hwndItem;
  }
  return wnd;
}

void Type(HWND edit, const std::wstring& text) {
  HWND target = EditPart(edit);
  for (wchar_t ch : text) SendMessageW(target, WM_CHAR, ch, 1);
}

void ClearByKeys(HWND edit) {
  HWND target = EditPart(edit);
  SendMessageW(target, EM_SETSEL, 0, -1);
  SendMessageW(target, WM_CHAR, VK_BACK, 1);
}

void Retype(HWND edit, const std::wstring& text) {
  ClearByKeys(edit);
  Type(edit, text);
}

void Pick(HWND combo, int index) {
  SendMessageW(combo, CB_SETCURSEL, index, 0);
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

void MouseMove(HWND wnd, int x, int y) { SendMessageW(wnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

void MouseClick(HWND wnd, int x, int y) {
  SendMessageW(wnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(wnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

namespace {
struct FindData {
  const std::wstring* text;
  const wchar_t* cls;
  HWND found;
};
BOOL CALLBACK FindProc(HWND wnd, LPARAM lp) {
  auto* d = reinterpret_cast<FindData*>(lp);
  if (d->cls) {
    wchar_t cls[64] = {};
    GetClassNameW(wnd, cls, 64);
    if (lstrcmpiW(cls, d->cls) != 0) return TRUE;
  }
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
  return d.found;
}

bool IsEnabled(HWND wnd) { return IsWindowEnabled(wnd) != FALSE; }
bool IsShown(HWND wnd) { return IsWindowVisible(wnd) != FALSE; }

void ExpectNoBox(const std::vector<CaughtBox>& boxes) {
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::wstring() : boxes[0].text);
}

void ClickWithNoBox(HWND button) { ExpectNoBox(CatchBoxes([&] { Click(button); })); }

HICON StopIcon() { return LoadIconW(nullptr, IDI_HAND); }
HICON WarningIcon() { return LoadIconW(nullptr, IDI_EXCLAMATION); }

namespace {

struct CatchState {
  std::set<HWND> seen;
  std::vector<CaughtBox>* boxes = nullptr;
  const std::function<void(HWND)>* answer = nullptr;
  bool busy = false;
};
CatchState* g_catch = nullptr;

BOOL CALLBACK CollectChild(HWND wnd, LPARAM lp) {
  auto* box = reinterpret_cast<CaughtBox*>(lp);
  wchar_t cls[64] = {};
  GetClassNameW(wnd, cls, 64);
  LONG style = GetWindowLongW(wnd, GWL_STYLE);
  if (lstrcmpiW(cls, L"Static") == 0) {
    if ((style & SS_TYPEMASK) == SS_ICON) {
      box->icon = reinterpret_cast<HICON>(SendMessageW(wnd, STM_GETICON, 0, 0));
    } else {
      std::wstring t = TextOf(wnd);
      if (!t.empty() && (box->text.empty() || GetDlgCtrlID(wnd) == 0xFFFF)) box->text = t;
    }
  } else if (lstrcmpiW(cls, L"Button") == 0 && IsWindowVisible(wnd)) {
    box->buttons.push_back(TextOf(wnd));
  }
  return TRUE;
}

void DefaultAnswer(HWND box) {
  HWND def = nullptr;
  HWND first = nullptr;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[64] = {};
    GetClassNameW(c, cls, 64);
    if (lstrcmpiW(cls, L"Button") != 0 || !IsWindowVisible(c)) continue;
    LONG type = GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK;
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
  if (!IsWindowVisible(wnd) || g_catch->seen.count(wnd)) return TRUE;
  *reinterpret_cast<HWND*>(lp) = wnd;
  return FALSE;
}

void CALLBACK CatchTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_catch || g_catch->busy) return;
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindNewBox, reinterpret_cast<LPARAM>(&box));
  if (!box) return;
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
  EnumThreadWindows(GetCurrentThreadId(), RememberVisible, reinterpret_cast<LPARAM>(&state.seen));
  state.boxes = &boxes;
  state.answer = &answer;
  CatchState* outer = g_catch;
  g_catch = &state;
  UINT_PTR timer = SetTimer(nullptr, 0, 30, CatchTimer);
  action();
  KillTimer(nullptr, timer);
  g_catch = outer;
  return boxes;
}

}  // namespace vktest
