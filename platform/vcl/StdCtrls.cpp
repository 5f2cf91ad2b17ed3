/*
 * Standard controls built on the Win32 STATIC, EDIT, BUTTON and COMBOBOX window classes. Each
 * property is kept in a field: the form reader sets it through SetProperty, CreateHandle applies
 * it when the window is made, and setters push it to the window afterwards. Notifications arrive
 * through CommandNotify, or through WndProc for the radio group, and become Click or OnChange.
 * FSettingText in the edit and the combo box marks text changes made by code, so that the
 * notifications they cause do not reach OnChange. TLabel paints itself with the same DrawText
 * flags it was measured with.
 */
#include "StdCtrls.h"

#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TLabel)
VK_REGISTER_CLASS(TEdit)
VK_REGISTER_CLASS(TButton)
VK_REGISTER_CLASS(TCheckBox)
VK_REGISTER_CLASS(TComboBox)
VK_REGISTER_CLASS(TGroupBox)
VK_REGISTER_CLASS(TRadioGroup)

namespace {
bool SetStrings(TReader& r, TStrings* items, const String& name, const TValue& v) {
  // Both property names fill the list; false lets the caller try its own names.
  if (name != L"Items.Strings" && name != L"Items") return false;
  items->Assign(r.StrList(v));
  return true;
}
}  // namespace

// ---- TLabel ------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

void TLabel::CreateHandle() {
  // SS_NOTIFY makes the static window report clicks as STN_CLICKED; alignment chooses one text
  // style, and word wrap matters only for left alignment.
  DWORD style = SS_NOTIFY;
  if (FAlignment == taCenter) style |= SS_CENTER;
  else if (FAlignment == taRightJustify) style |= SS_RIGHT;
  else style |= FWordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
  if (!FShowAccelChar) style |= SS_NOPREFIX;
  AdjustSize();  // measured first: the window is made at its final size
  CreateChildWindow(L"STATIC", style, 0, FText);
}

void TLabel::FontChanged() {
  // A font change can change the caption's size, so an auto-sized label is measured again.
  ApplyFont();
  AdjustSize();
}

UINT TLabel::TextFormat() const {
  // AdjustSize and WndProc both use these flags, so the measured size and the drawn text agree.
  UINT flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  if (FAlignment == taCenter) flags |= DT_CENTER;
  else if (FAlignment == taRightJustify) flags |= DT_RIGHT;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

// Measured on the screen while the label has no window yet.
void TLabel::AdjustSize() {
  if (!FAutoSize) return;
  HDC dc = GetDC(FHandle);
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  // With word wrap, the width stays FWidth and DT_CALCRECT finds the height; without it, right
  // starts at 0 and DT_CALCRECT widens it to fit the caption.
  RECT r{0, 0, FWordWrap ? FWidth : 0, 0};
  // An empty caption is measured as a space, so the label keeps the height of one line.
  String text = FText.empty() ? String(L" ") : FText;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFormat() | DT_CALCRECT);
  // The caption is measured by the advance of its letters; a last letter
  // that draws past its advance (a negative C width: "." and ":" in some
  // fonts) would be cut by the label's own window, so leave room for it.
  ABC last{};
  if (!FWordWrap && !FText.empty() && GetCharABCWidthsW(dc, FText.back(), FText.back(), &last) && last.abcC < 0)
    r.right -= last.abcC;
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  int w = FWordWrap ? FWidth : r.right;
  int h = r.bottom;
  // A right-justified label keeps its right edge: left 100 and width 80 shrinking to 50 gives left
  // 130, with the right edge still at 180. A centred label keeps its middle: left 115.
  if (FAlignment == taRightJustify && !FWordWrap) FLeft += FWidth - w;
  if (FAlignment == taCenter && !FWordWrap) FLeft += (FWidth - w) / 2;
  SetBounds(FLeft, FTop, w, h);
}

// The label draws its caption itself, with the flags it was measured with,
// so that a label sized to its caption shows all of it.
LRESULT TLabel::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT || msg == WM_PRINTCLIENT) {
    PAINTSTRUCT ps{};
    // WM_PRINTCLIENT passes its device context in wp instead of through BeginPaint.
    HDC dc = msg == WM_PAINT ? BeginPaint(FHandle, &ps) : reinterpret_cast<HDC>(wp);
    RECT r;
    GetClientRect(FHandle, &r);
    HBRUSH brush = CtlColor(dc);
    FillRect(dc, &r, brush);
    SetBkMode(dc, TRANSPARENT);
    // Set after CtlColor so that grey replaces the font colour.
    if (!FEnabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = SelectObject(dc, Font().Handle());
    String text = Text();
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFormat());
    SelectObject(dc, old);
    if (msg == WM_PAINT) EndPaint(FHandle, &ps);
    return 0;
  }
  // The background is filled in WM_PAINT, so erasing reports success without drawing.
  if (msg == WM_ERASEBKGND) return 1;
  return TControl::WndProc(msg, wp, lp);
}

void TLabel::SetText(const String& text) {
  // A transparent label's old area on the parent is invalidated before the text and size change,
  // so the parent repaints the old caption away even where the new bounds no longer reach.
  if (FTransparent && FHandle && FParent && FParent->HandleAllocated()) {
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, TRUE);
  }
  TControl::SetText(text);
  AdjustSize();
}

HBRUSH TLabel::CtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color));
  if (FTransparent) {
    // The label's window is clipped out of its parent's painting, so a null
    // brush would leave whatever stood there before: fill with the colour of
    // the surface the label stands on.
    SetBkMode(dc, TRANSPARENT);
    return ColorBrush(FParent ? FParent->Color() : Color());
  }
  return TControl::CtlColor(dc);
}

// Relies on the SS_NOTIFY style set in CreateHandle.
void TLabel::CommandNotify(WORD code) {
  if (code == STN_CLICKED) Click();
}

bool TLabel::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"AutoSize") FAutoSize = r.Bool(v);
  else if (name == L"WordWrap") FWordWrap = r.Bool(v);
  else if (name == L"Transparent") FTransparent = r.Bool(v);
  else if (name == L"ShowAccelChar") FShowAccelChar = r.Bool(v);
  else if (name == L"Alignment") FAlignment = ReadAlignment(r, v);
  else return TControl::SetProperty(r, name, v);
  return true;
}

// ---- TEdit -------------------------------------------------------------------

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  FTabStop = true;
  FParentColor = false;
  FColor = clWindow;
}

void TEdit::CreateHandle() {
  DWORD style = ES_AUTOHSCROLL | (FTabStop ? WS_TABSTOP : 0) | (FReadOnly ? ES_READONLY : 0);
  // Any EN_CHANGE raised while the window takes its first text is kept from OnChange.
  FSettingText = true;
  CreateChildWindow(L"EDIT", style, WS_EX_CLIENTEDGE, FText);
  FSettingText = false;
}

void TEdit::SetText(const String& text) {
  // A change made by code does not fire OnChange.
  FSettingText = true;
  TControl::SetText(text);
  FSettingText = false;
}

void TEdit::SetReadOnly(bool readOnly) {
  FReadOnly = readOnly;
  // Before the window exists, CreateHandle applies the field.
  if (FHandle) SendMessageW(FHandle, EM_SETREADONLY, readOnly, 0);
}

void TEdit::CommandNotify(WORD code) {
  // EN_CHANGE goes to OnChange only for the user's typing.
  if (code == EN_CHANGE && !FSettingText && OnChange) OnChange(this);
  else if (code == EN_SETFOCUS && OnEnter) OnEnter(this);
}

HBRUSH TEdit::CtlColor(HDC dc) {
  // The brush and the background colour both use FColor, so the text cells match the filled area.
  SetTextColor(dc, ColorToRGB(Font().Color));
  SetBkColor(dc, ColorToRGB(FColor));
  return ColorBrush(FColor);
}

bool TEdit::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"ReadOnly") FReadOnly = r.Bool(v);
  else if (name == L"OnChange") OnChange = r.Event<TNotifyEvent>(v);
  else if (name == L"OnEnter") OnEnter = r.Event<TNotifyEvent>(v);
  else return TWinControl::SetProperty(r, name, v);
  return true;
}

// ---- TButton -----------------------------------------------------------------

TButton::TButton(TComponent* owner) : TWinControl(owner) { FTabStop = true; }

void TButton::CreateHandle() {
  // BS_DEFPUSHBUTTON gives the button the default-button look.
  DWORD style = (FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (FTabStop ? WS_TABSTOP : 0);
  CreateChildWindow(L"BUTTON", style, 0, FText);
}

void TButton::Click() {
  // The modal result reaches the form before the click handlers run; 0 leaves the form's result
  // unchanged.
  if (ModalResult != 0)
    if (TCustomForm* f = ParentForm()) f->ModalResult = ModalResult;
  TWinControl::Click();
}

void TButton::CommandNotify(WORD code) {
  if (code == BN_CLICKED) Click();
}

bool TButton::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Default") FDefault = r.Bool(v);
  else if (name == L"ModalResult") {
    // Accepts a number or one of three names; any other name makes the reader fail with that line.
    if (v.kind == TValue::Int) ModalResult = r.Int(v);
    else if (r.Ident(v) == L"mrOk") ModalResult = mrOk;
    else if (r.Ident(v) == L"mrCancel") ModalResult = mrCancel;
    else if (r.Ident(v) == L"mrNone") ModalResult = mrNone;
    else r.Fail(v.line, L"unknown modal result '" + v.s + L"'");
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

// ---- TCheckBox ---------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) { FTabStop = true; }

void TCheckBox::CreateHandle() {
  CreateChildWindow(L"BUTTON", BS_AUTOCHECKBOX | (FTabStop ? WS_TABSTOP : 0), 0, FText);
  // The check state read from the form is applied once the window exists.
  SendMessageW(FHandle, BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::Checked() const {
  // BS_AUTOCHECKBOX toggles itself when clicked, so the window, not the field, holds the current
  // state.
  return FHandle ? SendMessageW(FHandle, BM_GETCHECK, 0, 0) == BST_CHECKED : FChecked;
}

void TCheckBox::SetChecked(bool checked) {
  FChecked = checked;
  if (FHandle) SendMessageW(FHandle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Checked") FChecked = r.Bool(v);
  else return TWinControl::SetProperty(r, name, v);
  return true;
}

// ---- TComboBox ---------------------------------------------------------------

void TComboBoxStrings::Add(const String& s) {
  TStrings::Add(s);
  // Without a window, the string is only stored; CreateHandle adds all stored strings later.
  if (FBox->HandleAllocated()) SendMessageW(FBox->Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void TComboBoxStrings::Clear() {
  TStrings::Clear();
  FBox->FItemIndex = -1;
  if (!FBox->HandleAllocated()) return;
  // Resetting the list also empties the edit part, so the shown text is saved, then written back;
  // FSettingText keeps the notifications of the reset from OnChange.
  String shown = FBox->Text();
  FBox->FSettingText = true;
  SendMessageW(FBox->Handle(), CB_RESETCONTENT, 0, 0);
  FBox->FSettingText = false;
  FBox->SetEditText(shown);
}

// The combo box owns Items and deletes it in its destructor.
TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), Items(new TComboBoxStrings(this)) {
  FTabStop = true;
  FParentColor = false;
  FColor = clWindow;
}

TComboBox::~TComboBox() { delete Items; }

HWND TComboBox::EditHandle() const {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  // The edit child of the drop-down combo box; null while there is no window.
  if (FHandle && GetComboBoxInfo(FHandle, &info)) return info.hwndItem;
  return nullptr;
}

void TComboBox::CreateHandle() {
  int height = FHeight;
  // The window's height must include the drop-down list: 21 with 8 entries gives 21 + 128 + 4 =
  // 153. FHeight is restored afterwards, so it keeps the height of the edit part.
  FHeight = FHeight + FDropDownCount * 16 + 4;  // the window includes its drop-down list
  CreateChildWindow(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | (FTabStop ? WS_TABSTOP : 0), 0);
  FHeight = height;
  SetItemHeight(FItemHeight);
  for (const String& s : Items->Items()) SendMessageW(FHandle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  // The entry chosen and the text written before the window came.
  FSettingText = true;
  if (FItemIndex >= 0) SendMessageW(FHandle, CB_SETCURSEL, FItemIndex, 0);
  FSettingText = false;
  // The text comes last, so text written before the window existed replaces the chosen entry's
  // text.
  SetEditText(FText);
}

void TComboBox::SetEditText(const String& text) {
  // FText keeps the text, so Text() can answer before the window exists.
  FText = text;
  FSettingText = true;
  if (HWND edit = EditHandle()) SetWindowTextW(edit, text.c_str());
  FSettingText = false;
}

String TComboBox::Text() const { return FHandle ? TControl::Text() : FText; }

void TComboBox::SetText(const String& text) { SetEditText(text); }

// The height of the list's entries: CB_SETITEMHEIGHT for the list part (0);
// where the combo box refuses it for a list it draws itself (Wine does), the
// list box is told directly (LB_SETITEMHEIGHT).
void TComboBox::SetItemHeight(int height) {
  FItemHeight = height;
  // A height of zero or less is only stored.
  if (!FHandle || height <= 0) return;
  if (SendMessageW(FHandle, CB_SETITEMHEIGHT, 0, height) != CB_ERR) return;
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(FHandle, &info) && info.hwndList) SendMessageW(info.hwndList, LB_SETITEMHEIGHT, 0, height);
}

void TComboBox::SetItemIndex(int index) {
  // An index out of range is ignored, as is any index while the list is empty, -1 included. -1
  // removes the choice but keeps the text.
  if (Items->Count() == 0 || index < -1 || index >= Items->Count()) return;
  FItemIndex = index;
  FSettingText = true;
  if (FHandle) SendMessageW(FHandle, CB_SETCURSEL, index, 0);
  FSettingText = false;
  if (index >= 0) SetEditText((*Items)[index]);
}

void TComboBox::CommandNotify(WORD code) {
  // Notifications raised by code are ignored.
  if (FSettingText) return;
  if (code == CBN_SELCHANGE) {
    // CB_GETCURSEL answers -1 when nothing is chosen, so the range check drops that case.
    int picked = static_cast<int>(SendMessageW(FHandle, CB_GETCURSEL, 0, 0));
    if (picked < 0 || picked >= Items->Count()) return;
    FItemIndex = picked;
    SetEditText((*Items)[picked]);
    Click();
    if (OnChange) OnChange(this);
    // The completed pick shows the picked entry, whatever a handler wrote.
    if (picked < Items->Count() && FItemIndex == picked) SetEditText((*Items)[picked]);
  } else if (code == CBN_EDITCHANGE) {
    // Typed text no longer matches a chosen entry.
    FItemIndex = -1;
    if (OnChange) OnChange(this);
  }
}

bool TComboBox::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (SetStrings(r, Items, name, v)) return true;
  if (name == L"OnChange") OnChange = r.Event<TNotifyEvent>(v);
  else if (name == L"DropDownCount") FDropDownCount = r.Int(v);
  else if (name == L"ItemHeight") FItemHeight = r.Int(v);
  else if (name == L"ItemIndex") {
    // The form may only state -1; any other value makes the reader fail.
    if (r.Int(v) != -1) r.Fail(v.line, L"a combo box starts with no entry chosen");
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

// ---- TGroupBox ---------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {}

void TGroupBox::CreateHandle() {
  // WS_EX_CONTROLPARENT lets dialog keyboard navigation reach the controls inside the box.
  CreateChildWindow(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, FText);
}

LRESULT TGroupBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The button class treats a group box as transparent to the mouse; HTCLIENT makes the box
  // receive mouse messages itself.
  if (msg == WM_NCHITTEST) return HTCLIENT;
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(FHandle, &r);
    // The client area is filled with the control's colour.
    FillRect(reinterpret_cast<HDC>(wp), &r, ColorBrush(Color()));
    return 1;
  }
  return TWinControl::WndProc(msg, wp, lp);
}

// ---- TRadioGroup -------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner), Items(new TStrings) { FTabStop = true; }

TRadioGroup::~TRadioGroup() { delete Items; }

void TRadioGroup::CreateHandle() {
  TGroupBox::CreateHandle();
  for (int i = 0; i < Items->Count(); ++i) {
    // BS_RADIOBUTTON does not check itself; SetItemIndex sets the check. WS_GROUP on the first
    // button starts the group for arrow-key movement. Each child's id is its index + 1.
    HWND b = CreateWindowExW(0, L"BUTTON", (*Items)[i].c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                             0, 0, 0, 0, FHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    FButtons.push_back(b);
  }
  ArrangeButtons();
  // The index read from the form is applied, which checks a button and sets the tab stop.
  SetItemIndex(FItemIndex);
}

void TRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  HDC dc = GetDC(FHandle);
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  int count = static_cast<int>(FButtons.size());
  // Buttons fill each column top to bottom. With 5 items, 2 columns, a 200 x 105 box and 13-pixel
  // text: 3 per column, width 95, height 29, top 14. Button 3 is then placed at x 103, y 14.
  int perColumn = (count + FColumns - 1) / FColumns;
  int buttonWidth = (FWidth - 10) / FColumns;
  int room = FHeight - tm.tmHeight - 5;
  int buttonHeight = room / perColumn;
  int topMargin = tm.tmHeight + 1 + (room % perColumn) / 2;
  for (int i = 0; i < count; ++i)
    SetWindowPos(FButtons[i], nullptr, (i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                 buttonWidth - 8, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TRadioGroup::ButtonHandle(int index) const {
  Handle();  // the buttons come with the group's window
  return index >= 0 && index < static_cast<int>(FButtons.size()) ? FButtons[index] : nullptr;
}

void TRadioGroup::SetItemIndex(int index) {
  // An out-of-range index is ignored.
  if (index < -1 || index >= Items->Count()) return;
  FItemIndex = index;
  for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) {
    SendMessageW(FButtons[i], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    LONG style = GetWindowLongW(FButtons[i], GWL_STYLE);
    // Only the checked button, or the first one when none is checked, is a tab stop, so Tab enters
    // the group at the choice.
    bool stop = i == (index >= 0 ? index : 0);
    SetWindowLongW(FButtons[i], GWL_STYLE, stop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
}

LRESULT TRadioGroup::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The buttons are the group's children, so their BN_CLICKED arrives here, with the sending
  // button in lp.
  if (msg == WM_COMMAND && lp && HIWORD(wp) == BN_CLICKED) {
    HWND from = reinterpret_cast<HWND>(lp);
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i)
      if (FButtons[i] == from) {
        // Clicking the button that is already checked changes nothing and raises no Click.
        if (i != FItemIndex) {
          SetItemIndex(i);
          Click();
        }
        return 0;
      }
  }
  return TGroupBox::WndProc(msg, wp, lp);
}

bool TRadioGroup::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (SetStrings(r, Items, name, v)) return true;
  // Only stored here; CreateHandle applies it through SetItemIndex, which ignores an out-of-range
  // value.
  if (name == L"ItemIndex") FItemIndex = r.Int(v);
  else if (name == L"Columns") FColumns = r.Int(v);
  else return TGroupBox::SetProperty(r, name, v);
  return true;
}
