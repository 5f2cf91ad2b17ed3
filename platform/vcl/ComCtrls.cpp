#include "ComCtrls.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TStatusBar)

namespace {
// The status line is drawn by the layer itself, so that the program needs no
// common controls library to show its main window. Its window class has a
// name of its own: under the system's name for a status window, the system
// would load that library to make the window.
const wchar_t kStatusClass[] = L"VkStatusLine";

const wchar_t* StatusWindowClass() {
  static bool registered = false;
  if (!registered) {
    RegisterControlClass(kStatusClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    registered = true;
  }
  return kStatusClass;
}

const int kTextIndent = 3;  // left of the text, inside its pane
const int kTextPadding = 9;  // above and below the text together
const int kPaneTop = 2;  // the pane of the text, inside the line
}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {}

TStatusBar::~TStatusBar() {
  if (FAutoHint && Application) Application->OnHint = nullptr;
}

void TStatusBar::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPSIBLINGS | CCS_BOTTOM, 0, FParent->Handle(), FSimpleText, StatusWindowClass());
  PlaceAtBottom();
}

int TStatusBar::LineHeight() const {
  HFONT font = Font().Handle();
  if (font != FMeasuredFont) {  // measured once for each font
    HDC dc = GetDC(FHandle);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(FHandle, dc);
    FMeasuredFont = font;
    FTextHeight = tm.tmHeight;
  }
  return std::max(FHeight, FTextHeight + kTextPadding);
}

void TStatusBar::PlaceAtBottom() {
  if (!FHandle) return;
  RECT parent;
  GetClientRect(GetParent(FHandle), &parent);
  int height = LineHeight();
  RECT now;
  GetWindowRect(FHandle, &now);
  MapWindowPoints(nullptr, GetParent(FHandle), reinterpret_cast<POINT*>(&now), 2);
  RECT want{0, parent.bottom - height, parent.right, parent.bottom};
  if (!EqualRect(&now, &want))
    SetWindowPos(FHandle, nullptr, want.left, want.top, want.right - want.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TStatusBar::SetSimpleText(const String& text) {
  if (text == FSimpleText) return;
  FSimpleText = text;
  if (FHandle) {
    SetWindowTextW(FHandle, FSimpleText.c_str());
    InvalidateRect(FHandle, nullptr, TRUE);
  }
}

void TStatusBar::Paint(HDC dc) {
  RECT r;
  GetClientRect(FHandle, &r);
  RECT pane{r.left, r.top + kPaneTop, r.right, r.bottom};
  HTHEME theme = IsAppThemed() ? OpenThemeData(FHandle, L"Status") : nullptr;
  if (theme) {
    DrawThemeBackground(theme, dc, 0, 0, &r, nullptr);
    DrawThemeBackground(theme, dc, SP_PANE, 0, &pane, nullptr);
    CloseThemeData(theme);
  } else {
    FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
  }
  if (FSimpleText.empty()) return;
  r = pane;
  r.left += kTextIndent;
  r.bottom -= 1;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  DrawTextW(dc, FSimpleText.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

LRESULT TStatusBar::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      // Sent by the form when its client area changes: the line keeps to
      // the bottom, across the whole width.
      PlaceAtBottom();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole by Paint
  }
  return TWinControl::WndProc(msg, wp, lp);
}

void TStatusBar::Loaded() {
  TWinControl::Loaded();
  if (FAutoHint) Application->OnHint = [this](TObject*) { SetSimpleText(Application->Hint()); };
}

bool TStatusBar::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"AutoHint") FAutoHint = r.Bool(v);
  else if (name == L"SimplePanel") FSimplePanel = r.Bool(v);
  else if (name == L"SimpleText") FSimpleText = r.Str(v);
  else if (name == L"Align") {
    if (r.Ident(v) != L"alBottom") r.Fail(v.line, L"a status line stands at the bottom");
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}
