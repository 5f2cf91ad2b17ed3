/*
 * Binds controls to their windows and routes the window messages to them. A window of the layer's
 * own class is attached at WM_NCCREATE through its creation parameter, while a system control is
 * subclassed once it exists. Either way, ControlWindowProc finds the control in the window's user
 * data and calls its virtual WndProc. TWinControl keeps its children in stored order, makes their
 * windows when they are needed, and stacks them by tab order, cutting overlapped places out of
 * earlier siblings. It paints its windowless (graphic) children itself and forwards mouse moves,
 * clicks and the cursor shape to them.
 */
#include "Controls.h"

#include <commctrl.h>

#include <algorithm>

#include "FormReader.h"
#include "Forms.h"

namespace {
const wchar_t kControlProp[] = L"VkControl";

// A window of the layer's (of its own class, or a system control it
// subclasses) names its control twice: in a window property, which any code
// can ask of any window, and in the window's user data, which the window
// procedure reads for every message at no cost of a call to the window
// system.
TControl* ControlOf(HWND wnd) { return reinterpret_cast<TControl*>(GetWindowLongPtrW(wnd, GWLP_USERDATA)); }
// Passing null clears both stores, so FromHandle and ControlOf return null for the window from
// then on.
void SetControlOf(HWND wnd, TControl* c) {
  if (c) SetPropW(wnd, kControlProp, c);
  else RemovePropW(wnd, kControlProp);
  SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c));
}
}  // namespace

// Before WM_NCCREATE, a window of the layer's class has no control, so earlier messages go to
// DefWindowProcW. At WM_NCCREATE, the control given as CreateWindowExW's last argument (see
// CreateOwnWindow) is attached with DefWindowProcW as its default procedure.
LRESULT CALLBACK ControlWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  TControl* c = ControlOf(wnd);
  if (!c) {
    if (msg == WM_NCCREATE) {
      c = static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
      if (c) c->Attach(wnd, DefWindowProcW);
    }
    if (!c) return DefWindowProcW(wnd, msg, wp, lp);
  }
  // WM_NCDESTROY is a window's last message, so the control is detached here. No later message can
  // reach it, and a null FHandle tells the control that its window is gone.
  if (msg == WM_NCDESTROY) {
    WNDPROC def = c->FDefProc;
    SetControlOf(wnd, nullptr);
    c->FHandle = nullptr;
    return CallWindowProcW(def, wnd, msg, wp, lp);
  }
  // An exception must not unwind through the window system. It goes to the application with the
  // control as sender, and the message is answered with 0.
  try {
    return c->WndProc(msg, wp, lp);
  } catch (...) {
    Application->HandleException(c);
    return 0;
  }
}

// Every window of a class registered here runs through ControlWindowProc. Callers register each
// name once, guarded by a static flag, as OwnWindowClass and StatusWindowClass do.
void RegisterControlClass(const wchar_t* name, UINT style, HICON icon, HICON smallIcon) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = ControlWindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = icon;
  wc.hIconSm = smallIcon;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

// The default class of CreateOwnWindow, registered at the first call.
const wchar_t* OwnWindowClass() {
  static bool registered = false;
  if (!registered) {
    RegisterControlClass(L"VkWindow", CS_DBLCLKS);
    registered = true;
  }
  return L"VkWindow";
}

// Any identifier outside these three fails through Choice, with "alignment" named as what was
// expected.
TAlignment ReadAlignment(TReader& r, const TValue& v) {
  return r.Choice<TAlignment>(v, {{L"taLeftJustify", taLeftJustify}, {L"taCenter", taCenter}, {L"taRightJustify", taRightJustify}},
                              L"alignment");
}

namespace {
// The stored set holds bare names. Each is read as an identifier carrying the set's line, so an
// unknown name fails at that line. The flags are ORed: [akLeft, akTop] gives akLeft | akTop, and
// an empty set gives 0.
int ReadAnchors(TReader& r, const TValue& v) {
  if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
  int anchors = 0;
  for (const String& s : v.set) {
    TValue name = v;
    name.kind = TValue::Ident;
    name.s = s;
    anchors |= r.Choice<TAnchorKind>(name, {{L"akLeft", akLeft}, {L"akTop", akTop}, {L"akRight", akRight},
                                            {L"akBottom", akBottom}}, L"anchor");
  }
  return anchors;
}
}  // namespace

// ---- TControl ------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// Leaving the parent's list first keeps the parent's mouse and pressed pointers off this object.
// The window is detached and its first procedure restored before DestroyWindow, so the messages
// sent while it is destroyed never reach this half-destroyed control.
TControl::~TControl() {
  if (Application) Application->ControlGone(this);
  if (FParent) FParent->RemoveControl(this);
  if (FHandle) {
    HWND h = FHandle;
    SetControlOf(h, nullptr);
    SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FDefProc));
    FHandle = nullptr;
    DestroyWindow(h);
  }
}

// Moves the control from the old parent's list to the end of the new one's. That list order is the
// stored order that painting, GraphicAt and ClipCoveredPlaces rely on. The same parent again adds
// no duplicate entry.
void TControl::SetParent(TWinControl* parent) {
  if (FParent == parent) return;
  if (FParent) FParent->RemoveControl(this);
  FParent = parent;
  if (FParent) FParent->InsertControl(this);
}

// Reads the window property, so it works on any window and gives null for a window that names no
// control.
TControl* TControl::FromHandle(HWND wnd) {
  return wnd ? static_cast<TControl*>(GetPropW(wnd, kControlProp)) : nullptr;
}

// Gives the nearest window up the parent chain that names a control, or null when none does.
TControl* TControl::FromHandleOrParent(HWND wnd) {
  for (; wnd; wnd = GetParent(wnd))
    if (TControl* c = FromHandle(wnd)) return c;
  return nullptr;
}

// Walks to the topmost parent; the result is null when that is not a form.
TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->FParent) c = c->FParent;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::Attach(HWND wnd, WNDPROC defProc) {
  FHandle = wnd;
  FDefProc = defProc;
  SetControlOf(wnd, this);
}

// Used for system control classes. The window is made first, then subclassed by swapping in
// ControlWindowProc, with the class's own procedure kept as FDefProc for Default. Messages sent
// during CreateWindowExW therefore reach only the system's procedure.
HWND TControl::CreateChildWindow(const wchar_t* cls, DWORD style, DWORD exStyle, const String& text) {
  HWND parent = FParent ? FParent->Handle() : nullptr;
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (FVisible) style |= WS_VISIBLE;
  if (!FEnabled) style |= WS_DISABLED;
  // Child ids count up from 100 across all such controls; CreateOwnWindow counts from 30000.
  static int nextId = 100;
  HWND h = CreateWindowExW(exStyle, cls, text.c_str(), style, FLeft, FTop, FWidth, FHeight, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)), GetModuleHandleW(nullptr), nullptr);
  if (!h) throw Exception(L"Cannot create the window of '" + Name + L"'");
  auto def = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)));
  Attach(h, def);
  ApplyFont();
  return h;
}

// Before any window is attached, FDefProc is null and DefWindowProcW answers instead.
LRESULT TControl::Default(UINT msg, WPARAM wp, LPARAM lp) {
  return CallWindowProcW(FDefProc ? FDefProc : DefWindowProcW, FHandle, msg, wp, lp);
}

void TControl::ApplyFont() {
  if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
}

void TControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

// The fields are always updated. Without a window, they are the bounds its window is made with
// later.
void TControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left; FTop = top; FWidth = width; FHeight = height;
  if (FHandle) SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_SHOWNA shows the window without activating it.
void TControl::SetVisible(bool visible) {
  FVisible = visible;
  if (FHandle) ShowWindow(FHandle, visible ? SW_SHOWNA : SW_HIDE);
  // A control that must show now gets its window (made visible).
  else if (visible && FParent && FParent->FHandle) HandleNeeded();
}

void TControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (FHandle) EnableWindow(FHandle, enabled);
}

// With a window, the text is read from it, so text the user has edited is returned rather than
// FText. The buffer has room for the terminating null and is then cut to the count copied: for
// "abc", the length is 3, the buffer 4, and the result 3 characters.
String TControl::Text() const {
  if (!FHandle) return FText;
  int len = GetWindowTextLengthW(FHandle);
  String s(len + 1, L'\0');
  s.resize(GetWindowTextW(FHandle, s.data(), len + 1));
  return s;
}

// FText is always kept. The window is written only when it shows something else.
void TControl::SetText(const String& text) {
  FText = text;
  if (FHandle && Text() != text) SetWindowTextW(FHandle, text.c_str());
}

// With ParentFont set, this is the parent's effective font, found recursively up the chain; FFont
// is ignored until SetFont or a stored Font. property clears the flag.
const TFont& TControl::Font() const {
  if (FParentFont && FParent) return FParent->Font();
  return FFont;
}

void TControl::SetFont(const TFont& font) {
  FFont = font;
  FParentFont = false;
  FontChanged();
}

// The same inheritance as Font: the parent's effective colour while ParentColor holds and a parent
// exists.
TColor TControl::Color() const {
  if (FParentColor && FParent) return FParent->Color();
  return FColor;
}

void TControl::SetColor(TColor color) {
  FColor = color;
  FParentColor = false;
  Invalidate();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

// Answers the WM_CTLCOLOR messages for this control. ColorToRGB resolves system colours, and the
// brush is a cached one that must not be deleted.
HBRUSH TControl::CtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

// On WM_MOUSEMOVE, the default procedure runs first. The coordinates are then sign-extended
// through short, so places left of or above the client area come out negative: a LOWORD of 0xFFFB
// gives -5.
LRESULT TControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_MOUSEMOVE: {
      LRESULT r = Default(msg, wp, lp);
      MouseMove(static_cast<TShiftState>(wp), static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
      Application->MouseOver(this);
      return r;
    }
    case WM_SETCURSOR:
      // Only the client area of this very window is covered, since wp is the window under the
      // cursor. Everything else falls to the default procedure.
      if (FCursor == crHandPoint && LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == FHandle) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
  }
  return Default(msg, wp, lp);
}

// Each recognised name sets a field and returns true; any other name goes to TComponent. ShowHint
// clears ParentShowHint and Color clears ParentColor, so an explicit value overrides inheritance,
// unless a later Parent line sets the flag again.
bool TControl::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Left") FLeft = r.Int(v);
  else if (name == L"Top") FTop = r.Int(v);
  else if (name == L"Width") FWidth = r.Int(v);
  else if (name == L"Height") FHeight = r.Int(v);
  else if (name == L"Visible") FVisible = r.Bool(v);
  else if (name == L"Enabled") FEnabled = r.Bool(v);
  else if (name == L"Hint") FHint = r.Str(v);
  else if (name == L"ShowHint") { FShowHint = r.Bool(v); FParentShowHint = false; }
  else if (name == L"ParentShowHint") FParentShowHint = r.Bool(v);
  else if (name == L"Anchors") FAnchors = ReadAnchors(r, v);
  else if (name == L"Caption" || name == L"Text") FText = r.Str(v);
  else if (name == L"TabOrder") FTabOrder = r.Int(v);
  else if (name == L"TabStop") FTabStop = r.Bool(v);
  else if (name == L"ParentFont") FParentFont = r.Bool(v);
  else if (name == L"ParentColor") FParentColor = r.Bool(v);
  else if (name == L"Color") { FColor = r.Color(v); FParentColor = false; }
  else if (name == L"Cursor") FCursor = r.Choice<TCursor>(v, {{L"crDefault", crDefault}, {L"crHandPoint", crHandPoint}}, L"cursor");
  else if (name == L"OnClick") OnClick = r.Event<TNotifyEvent>(v);
  else if (name == L"OnMouseMove") OnMouseMove = r.Event<TMouseMoveEvent>(v);
  else if (name.rfind(L"Font.", 0) == 0) {
    // A control still following its parent first copies the parent's effective font. A single
    // Font. property then changes only that part of the inherited font, not of the defaults.
    if (FParentFont) { FFont = Font(); FParentFont = false; }
    return r.FontProperty(FFont, name, v);
  } else return TComponent::SetProperty(r, name, v);
  return true;
}

// While a form loads, the form gets its window and each visible control
// whose parent has one gets its own; a hidden control and all it holds wait.
void TControl::PropertiesRead() {
  // A graphic control has no window of its own. Once its parent has one, it only registers its
  // hint.
  if (IsGraphic()) {
    if (FParent && FParent->FHandle) HandleCreated();
  } else if (!FHandle && (!FParent || (FVisible && FParent->FHandle))) {
    CreateHandle();
    // CreateHandle may leave no window, and then no hint is registered.
    if (FHandle) HandleCreated();
  }
}

// A tooltip is added only when ShowHint is on and there is hint text.
void TControl::HandleCreated() {
  if (FShowHint && !FHint.empty()) Application->AddToolTip(this);
}

// Makes the missing windows up the chain first. If making the parent's window also made this one
// as part of its tree, nothing is left to do. Otherwise this control's tree is made, and the
// parent restacks all its children, untabbed ones too, so the new window takes its place among its
// siblings.
void TControl::HandleNeeded() {
  if (FHandle || IsGraphic() || !FParent) return;
  if (!FParent->FHandle) {
    FParent->HandleNeeded();
    if (FHandle || !FParent->FHandle) return;  // made with its parent's window
  }
  CreateWindowTree();
  FParent->RestackChildren();
}

// Builds depth first: this window and its hint, then each visible windowed child still lacking a
// window, and hints for the graphic children. Hidden children and all they hold are skipped.
// Stacking runs once every child window exists.
void TControl::CreateWindowTree() {
  CreateHandle();
  if (!FHandle) return;
  HandleCreated();
  auto* self = dynamic_cast<TWinControl*>(this);
  if (!self) return;
  for (TControl* c : self->Controls()) {
    if (c->IsGraphic()) c->HandleCreated();
    else if (c->FVisible && !c->FHandle) c->CreateWindowTree();
  }
  self->ArrangeTabOrder();
}

// ---- TGraphicControl -----------------------------------------------------

void TGraphicControl::Repaint() {
  if (FParent && FParent->HandleAllocated()) {
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, TRUE);
  }
}

void TGraphicControl::SetVisible(bool visible) {
  FVisible = visible;
  Repaint();
}

// Both the old and the new place are invalidated, so the old place is erased too: moving from
// (0,0,10,10) to (20,0,10,10) repaints both rectangles.
void TGraphicControl::SetBounds(int left, int top, int width, int height) {
  Repaint();
  FLeft = left; FTop = top; FWidth = width; FHeight = height;
  Repaint();
}

// ---- TWinControl ---------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// A child destroyed after this parent finds FParent null and does not call RemoveControl on a
// destroyed object.
TWinControl::~TWinControl() {
  for (TControl* c : FControls) c->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* c) { FControls.push_back(c); }

// The mouse and pressed pointers are cleared so that a later mouse message never uses a removed
// control.
void TWinControl::RemoveControl(TControl* c) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), c), FControls.end());
  if (FMouseGraphic == c) FMouseGraphic = nullptr;
  if (FPressedGraphic == c) FPressedGraphic = nullptr;
}

// Only controls get a parent; any other component is left to its owner.
void TWinControl::AddChild(TReader& reader, TComponent* child) {
  (void)reader;
  if (auto* c = dynamic_cast<TControl*>(child)) c->SetParent(this);
  // Components without a window (menus, message boxes) belong to the form.
}

// `this` goes in as the creation parameter, so ControlWindowProc attaches the control at
// WM_NCCREATE and no subclassing is needed. The caller gives the parent and the style; WS_CHILD is
// not added here. Child ids count from 30000, apart from CreateChildWindow's range.
HWND TWinControl::CreateOwnWindow(DWORD style, DWORD exStyle, HWND parent, const String& text,
                                  const wchar_t* windowClass) {
  if (FVisible) style |= WS_VISIBLE;
  if (!FEnabled) style |= WS_DISABLED;
  HMENU id = nullptr;
  if (style & WS_CHILD) {
    static int nextId = 30000;
    id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++));
  }
  HWND h = CreateWindowExW(exStyle, windowClass ? windowClass : OwnWindowClass(), text.c_str(), style, FLeft, FTop,
                           FWidth, FHeight, parent, id, GetModuleHandleW(nullptr), this);
  if (!h) throw Exception(L"Cannot create the window of '" + Name + L"'");
  ApplyFont();
  return h;
}

// Follows the same rule as CreateWindowTree: only visible windowed children without a window are
// made.
void TWinControl::CreateChildHandles() {
  for (TControl* c : FControls)
    if (!c->IsGraphic() && c->FVisible && !c->FHandle) c->CreateWindowTree();
}

// Runs after the whole form is read, when every window made so far exists.
void TWinControl::Loaded() { ArrangeTabOrder(); }

namespace {
// Puts a window just below `after` among its siblings (HWND_TOP: above them
// all), unless it stands there already, as windows made one after another
// in the order of the stored form mostly do.
void StackAfter(HWND wnd, HWND after) {
  // GW_HWNDPREV is the sibling just above. For HWND_TOP, having nothing above means the window is
  // already on top.
  HWND above = GetWindow(wnd, GW_HWNDPREV);
  if (after == HWND_TOP ? above == nullptr : above == after) return;
  SetWindowPos(wnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}  // namespace

// Windows with a tab order of at least 0 are stacked from the top in rising tab order, and equal
// orders keep the stored order. Windows with a negative tab order follow below only when
// untabbedToo is set; otherwise they stay where they are. For tab orders 2, 0, -1, 1 the stack is
// 0, 1, 2, then -1 when untabbedToo.
void TWinControl::StackChildren(bool untabbedToo) {
  std::vector<TControl*> tabbed, rest;
  for (TControl* c : FControls)
    if (c->FHandle) (c->FTabOrder >= 0 ? tabbed : rest).push_back(c);
  std::stable_sort(tabbed.begin(), tabbed.end(), [](TControl* a, TControl* b) { return a->FTabOrder < b->FTabOrder; });
  if (untabbedToo) tabbed.insert(tabbed.end(), rest.begin(), rest.end());
  HWND after = HWND_TOP;
  for (TControl* c : tabbed) {
    StackAfter(c->FHandle, after);
    after = c->FHandle;
  }
}

void TWinControl::ArrangeTabOrder() {
  if (!FHandle) return;
  StackChildren(false);
  ClipCoveredPlaces();
}

void TWinControl::ClipCoveredPlaces() {
  // The z-order follows the tab order, yet a control stored after a sibling
  // that it overlaps must show above it (a button over a radio group's
  // frame): the sibling's window region leaves out the place of the later
  // control, for painting and for the mouse alike.
  auto placeOf = [this](HWND wnd) {
    RECT r;
    GetWindowRect(wnd, &r);
    MapWindowPoints(nullptr, FHandle, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  // Lower tab orders stack higher, so a later-stored sibling b whose tab order is not below a's
  // would sit under a. Its overlap is cut out of a. Rectangles are in parent client coordinates,
  // while the hole is in a's window coordinates. With a at (10,10)-(110,60) and b at
  // (50,40)-(80,70), the overlap (50,40)-(80,60) becomes the hole (40,30)-(70,50).
  for (size_t i = 0; i < FControls.size(); ++i) {
    TControl* a = FControls[i];
    // A control with a negative tab order is never clipped.
    if (!a->HandleAllocated() || a->FTabOrder < 0) continue;
    RECT ra = placeOf(a->FHandle);
    HRGN region = nullptr;
    for (size_t j = i + 1; j < FControls.size(); ++j) {
      TControl* b = FControls[j];
      if (!b->HandleAllocated() || b->FTabOrder < a->FTabOrder) continue;  // already above a
      RECT rb = placeOf(b->FHandle), both;
      if (!IntersectRect(&both, &ra, &rb)) continue;
      if (!region) region = CreateRectRgn(0, 0, ra.right - ra.left, ra.bottom - ra.top);
      HRGN hole = CreateRectRgn(both.left - ra.left, both.top - ra.top, both.right - ra.left, both.bottom - ra.top);
      CombineRgn(region, region, hole, RGN_DIFF);
      DeleteObject(hole);
    }
    if (region) SetWindowRgn(a->FHandle, region, TRUE);  // the window owns the region now
  }
}

// Unlike ArrangeTabOrder, this stacks untabbed windows too and clips nothing.
void TWinControl::RestackChildren() {
  if (FHandle) StackChildren(true);
}

// Every control up the chain must be visible and enabled, and this one must have a window.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FVisible || !c->FEnabled) return false;
  return FHandle != nullptr;
}

void TWinControl::SetFocus() {
  if (FHandle) ::SetFocus(FHandle);
}

// GetNextDlgTabItem with a null start gives the first tab stop. Only a window inside this one is
// focused.
bool TWinControl::SelectFirst() {
  if (!FHandle) return false;
  HWND first = GetNextDlgTabItem(FHandle, nullptr, FALSE);
  if (first && IsChild(FHandle, first)) {
    ::SetFocus(first);
    return true;
  }
  return false;
}

// The search runs from the last stored child, so where graphics overlap, the one painted last (on
// top) wins. Hidden ones are skipped. BoundsRect is in the parent's client coordinates, and
// PtInRect leaves out the right and bottom edges.
TControl* TWinControl::GraphicAt(int x, int y) const {
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (!c->IsGraphic() || !c->Visible()) continue;
    POINT p{x, y};
    RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

LRESULT TWinControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // A control's notification carries its window in lp and its code in HIWORD(wp). Menus and
    // accelerators send lp 0 and fall through.
    case WM_COMMAND:
      if (lp) {
        if (TControl* child = FromHandle(reinterpret_cast<HWND>(lp))) {
          child->CommandNotify(HIWORD(wp));
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      if (TControl* child = FromHandle(hdr->hwndFrom)) return child->Notify(hdr);
      break;
    }
    // The child's own colours come first. If it gives no brush, static and button backgrounds take
    // this control's colours so they match its face; edits and list boxes keep the system's.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      if (TControl* child = FromHandle(reinterpret_cast<HWND>(lp)))
        if (HBRUSH b = child->CtlColor(reinterpret_cast<HDC>(wp))) return reinterpret_cast<LRESULT>(b);
      if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) return reinterpret_cast<LRESULT>(CtlColor(reinterpret_cast<HDC>(wp)));
      break;
    }
    // Only windows of the layer's own class, whose default procedure is DefWindowProcW, fill their
    // background here. Subclassed system controls paint themselves.
    case WM_ERASEBKGND:
      if (FDefProc == DefWindowProcW) {
        RECT r;
        GetClientRect(FHandle, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, ColorBrush(Color()));
        return 1;
      }
      break;
    // Graphic children are painted after this control, in stored order, so later ones cover
    // earlier ones, as GraphicAt expects.
    case WM_PAINT:
      if (FDefProc == DefWindowProcW) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(FHandle, &ps);
        Paint(dc);
        for (TControl* c : FControls)
          if (c->IsGraphic() && c->Visible()) c->PaintGraphic(dc);
        EndPaint(FHandle, &ps);
        return 0;
      }
      break;
    // A graphic child gets coordinates relative to itself: the point (30,20) over a child at Left
    // 10, Top 5 gives (20,15). Elsewhere the message goes on to TControl's handling for this
    // window.
    case WM_MOUSEMOVE: {
      int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
      if (TControl* g = GraphicAt(x, y)) {
        FMouseGraphic = g;
        g->MouseMove(static_cast<TShiftState>(wp), x - g->Left(), y - g->Top());
        Application->MouseOver(g);
        return 0;
      }
      FMouseGraphic = nullptr;
      break;
    }
    case WM_LBUTTONDOWN: {
      FPressedGraphic = GraphicAt(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
      if (FPressedGraphic) return 0;
      break;
    }
    // A click needs the button to go down and up over the same graphic child. Pressing on one and
    // releasing elsewhere clicks nothing, and the pressed child is forgotten either way.
    case WM_LBUTTONUP: {
      TControl* g = GraphicAt(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
      TControl* pressed = FPressedGraphic;
      FPressedGraphic = nullptr;
      if (g && g == pressed) {
        g->Click();
        return 0;
      }
      break;
    }
    // WM_SETCURSOR carries no position, so the cursor is read and mapped to the client area.
    // Everywhere else, TControl applies this control's own cursor.
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == FHandle) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(FHandle, &p);
        if (TControl* g = GraphicAt(p.x, p.y)) {
          if (g->Cursor() == crHandPoint) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
          }
        }
      }
      break;
  }
  return TControl::WndProc(msg, wp, lp);
}
