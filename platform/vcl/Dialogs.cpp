/*
 * Shows a modal message box built at run time rather than from a resource. MessageDlg collects the
 * unique modal results, makes the system's message font and starts DialogBoxIndirectParamW with an
 * empty template. DialogProc keeps a pointer to that data in DWLP_USER, and on WM_INITDIALOG
 * Layout creates the icon, the message and the buttons and sizes and centres the box. A button's
 * control id is its modal result, so WM_COMMAND can end the box with it directly. The font must
 * exist before the box opens and is deleted only after it closes.
 */
#include "Dialogs.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "Forms.h"

namespace {

// Lives on MessageDlg's stack for the whole modal loop; `message` points at the caller's string.
struct TDialogData {
  const String* message;
  TMsgDlgType type;
  std::vector<int> buttons;  // their ids: the modal results
  HFONT font = nullptr;
};

// The empty caption only comes back for a value outside the four types.
const wchar_t* CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return L"Warning";
    case mtError: return L"Error";
    case mtInformation: return L"Information";
    case mtConfirmation: return L"Confirm";
  }
  return L"";
}

const wchar_t* IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return IDI_EXCLAMATION;
    case mtError: return IDI_HAND;
    case mtInformation: return IDI_ASTERISK;
    case mtConfirmation: return IDI_QUESTION;
  }
  return IDI_HAND;
}

// These modal results become the buttons' control ids and the dialog's return value.
int ResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
  }
  return mrCancel;
}

// The '&' marks the access key; every id that is not Yes, No or OK gets the Cancel caption.
const wchar_t* ButtonCaption(int result) {
  switch (result) {
    case mrYes: return L"&Yes";
    case mrNo: return L"&No";
    case mrOk: return L"OK";
    default: return L"Cancel";
  }
}

// Lays the box out in pixels: the icon at the left, the message beside it,
// the buttons centred in a row below, the whole box centred on the screen.
void Layout(HWND box, TDialogData& d) {
  // Worked example with a 32-pixel icon, text measured at 200 by 30 and one button: textLeft = 56,
  // top = 12 + (32 - 30) / 2 = 13, rowWidth = 75, clientWidth = max(256, 75) + 12 = 268, rowTop =
  // max(44, 43) + 12 = 56, the button's x = (268 - 75) / 2 = 96, and clientHeight = 56 + 25 + 12 =
  // 93.
  const int margin = 12, gap = 8, buttonWidth = 75, buttonHeight = 25;
  const int iconSize = GetSystemMetrics(SM_CXICON);
  HWND icon = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin, iconSize,
                              iconSize, box, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IconOf(d.type))), 0);

  HDC dc = GetDC(box);
  HGDIOBJ old = SelectObject(dc, d.font);
  // With DT_CALCRECT the text is only measured. It wraps at 360 pixels, and right and bottom
  // receive its extent. The box's font is selected first so that the measurement matches what the
  // static control will draw.
  RECT text{0, 0, 360, 0};
  DrawTextW(dc, d.message->c_str(), static_cast<int>(d.message->size()), &text,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(box, dc);

  const int textLeft = margin + iconSize + margin;
  // Text shorter than the icon is centred against it; taller text starts at the margin.
  const int top = margin + std::max(0, (iconSize - static_cast<int>(text.bottom)) / 2);
  HWND message = CreateWindowExW(0, L"STATIC", d.message->c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 textLeft, top, text.right, text.bottom, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(0xFFFF)), GetModuleHandleW(nullptr),
                                 nullptr);
  SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(d.font), FALSE);

  const int count = static_cast<int>(d.buttons.size());
  // MessageDlg guarantees at least one button, so this width is never negative.
  const int rowWidth = count * buttonWidth + (count - 1) * gap;
  const int clientWidth = std::max(textLeft + static_cast<int>(text.right), rowWidth) + margin;
  const int rowTop = std::max(margin + iconSize, top + static_cast<int>(text.bottom)) + margin;
  int x = (clientWidth - rowWidth) / 2;
  for (int i = 0; i < count; ++i, x += buttonWidth + gap) {
    // Only the first button is the default push button and starts the tab group.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON);
    // The control id is the button's modal result, which WM_COMMAND hands straight to EndDialog.
    HWND b = CreateWindowExW(0, L"BUTTON", ButtonCaption(d.buttons[i]), style, x, rowTop, buttonWidth, buttonHeight,
                             box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.buttons[i])),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(d.font), FALSE);
  }
  const int clientHeight = rowTop + buttonHeight + margin;

  // Turns the wanted client size into the outer window size for the box's own styles, so the
  // client area is exactly clientWidth by clientHeight.
  RECT r{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE)));
  const int width = r.right - r.left, height = r.bottom - r.top;
  SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DialogProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
  // Stays null until WM_INITDIALOG stores the pointer; that case takes it from lp itself.
  auto* d = reinterpret_cast<TDialogData*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      d = reinterpret_cast<TDialogData*>(lp);
      SetWindowLongPtrW(box, DWLP_USER, lp);
      SetWindowTextW(box, CaptionOf(d->type));
      SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(d->font), FALSE);
      Layout(box, *d);
      // Makes Enter choose the first button.
      SendMessageW(box, DM_SETDEFID, d->buttons.front(), 0);
      SetFocus(GetDlgItem(box, d->buttons.front()));
      // FALSE keeps the dialog manager from moving the focus set just above.
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      // A button of the box, or IDCANCEL for the close box, Escape, Alt+F4.
      int id = LOWORD(wp);
      // Other ids, such as the static's, fall through to FALSE.
      if (id == IDCANCEL || std::find(d->buttons.begin(), d->buttons.end(), id) != d->buttons.end()) {
        EndDialog(box, id == IDCANCEL ? mrCancel : id);
        return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

// Buttons are kept in the order given without repeats: {mbYes, mbNo, mbYes} gives [mrYes, mrNo],
// and an empty list gives a single OK.
int MessageDlg(const String& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int helpContext) {
  (void)helpContext;
  TDialogData d{&message, type, {}};
  for (TMsgDlgBtn b : buttons)
    if (std::find(d.buttons.begin(), d.buttons.end(), ResultOf(b)) == d.buttons.end()) d.buttons.push_back(ResultOf(b));
  if (d.buttons.empty()) d.buttons.push_back(mrOk);

  NONCLIENTMETRICSW metrics{};
  // SPI_GETNONCLIENTMETRICS needs cbSize set first.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  d.font = CreateFontIndirectW(&metrics.lfMessageFont);

  // An empty template: the box lays out its own controls when it opens.
  struct alignas(DWORD) {
    DLGTEMPLATE header;
    // The three zero words after the header mean no menu, the predefined dialog class and an empty
    // title. The zeroed item count means the template holds no controls.
    WORD menu, windowClass, title;
  } tmpl{};
  tmpl.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  tmpl.header.dwExtendedStyle = WS_EX_DLGMODALFRAME;

  // Remembered so that activation can be given back after the box closes.
  HWND active = GetActiveWindow();
  std::vector<HWND> disabled = Application->DisableTaskWindows(nullptr);
  INT_PTR r = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &tmpl.header, Application->Handle(), DialogProc,
                                      reinterpret_cast<LPARAM>(&d));
  // The windows are enabled again before SetActiveWindow, because a disabled window cannot be
  // activated.
  Application->EnableTaskWindows(disabled);
  if (active && IsWindow(active)) SetActiveWindow(active);
  DeleteObject(d.font);
  // A failed DialogBoxIndirectParamW returns 0 or -1; both become mrCancel.
  return r > 0 ? static_cast<int>(r) : mrCancel;
}
