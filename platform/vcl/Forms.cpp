/*
 * Builds top-level forms from their stored text and runs the single application object that owns
 * them. A form is read by TReader in LoadStoredForm: CreateHandle makes the window from the stored
 * client size, Loaded attaches the menu and corrects the size, then OnCreate runs and the form
 * shows if it was stored visible. The application object, made by a static object at module start,
 * owns a zero-size window that carries the taskbar entry and is the owner of every form. Both Run
 * and the loop in ShowModal pass each message through DispatchMsg, which handles tooltips,
 * Alt+letter mnemonics, dialog keys and hint tracking. Tooltip windows are deferred until the
 * first mouse move.
 */
#include "Forms.h"

#include <commctrl.h>
#include <algorithm>
#include <map>
#include <objbase.h>

#include "ComCtrls.h"
#include "FormReader.h"
#include "Libraries.h"
#include "Menus.h"
#include "Numbers.h"
#include "StdCtrls.h"

// Null until g_moduleStart has run, and cleared by nothing here; the checks for null in the
// destructor and the window procedure cover calls made before that.
TApplication* Application = nullptr;

namespace {
// The platform's modules start before the program's main: the application
// object exists and the regional settings are read.
struct ModuleStart {
  // Regional settings are read first, then the application object is made, which registers its
  // window class and creates its window.
  ModuleStart() {
    ReadRegionalSettings();
    Application = new TApplication();
  }
} g_moduleStart;
}  // namespace

// Example: "C:\Apps\CALC.EXE" gives "CALC.EXE", cut at the first dot to "CALC", then "Calc";
// "my.app.exe" gives "My".
String TitleFromExeName(const String& path) {
  size_t slash = path.find_last_of(L"\\/");
  String name = slash == String::npos ? path : path.substr(slash + 1);
  size_t dot = name.find(L'.');
  if (dot != String::npos) name.resize(dot);
  // The emptiness check keeps name.size() - 1 from wrapping round; a one-letter name lowers a
  // count of 0.
  if (!name.empty()) CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
  return name;
}

// ---- TCustomForm ---------------------------------------------------------

namespace {
// A form with an icon of its own is made of a window class that carries the
// icon, large and small: the window has it from the start, and the icon is
// not set (nor the window's frame done again) once the window is made.
const wchar_t* FormClassWithIcon(const String& resource) {
  // One window class per icon resource, registered once; the pointer returned stays valid because
  // std::map nodes never move.
  static std::map<String, String> classes;
  auto known = classes.find(resource);
  if (known != classes.end()) return known->second.c_str();
  String name = L"VkForm:" + resource;
  HINSTANCE module = GetModuleHandleW(nullptr);
  // The large icon comes from LoadIconW at the system size, and the small one from LoadImageW at
  // 16×16.
  RegisterControlClass(name.c_str(), CS_DBLCLKS,
                       LoadIconW(module, resource.c_str()),  // shared: the application window's icon too
                       static_cast<HICON>(LoadImageW(module, resource.c_str(), IMAGE_ICON, 16, 16, 0)));
  return classes.emplace(resource, name).first->second.c_str();
}
}  // namespace

// A form starts hidden and takes its own font and colour instead of its parent's; the stored
// properties read later may change these.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  FVisible = false;
  FParentFont = false;
  FParentColor = false;
  FColor = clBtnFace;
  FFont.Name = L"MS Sans Serif";
}

// When the main form goes, the application has no main form and its taskbar window is hidden.
TCustomForm::~TCustomForm() {
  if (Application && Application->MainForm() == this) {
    Application->SetMainForm(nullptr);
    ShowWindow(Application->Handle(), SW_HIDE);  // the taskbar entry goes with the main form
  }
}

// LoadResourceText gives empty text for a missing resource, which is reported here. The order is
// fixed: all properties and children are read, then OnCreate runs, and only then does a form
// stored as Visible show.
void TCustomForm::LoadStoredForm(const String& resourceName, const TPublishedTable& table) {
  std::string text = LoadResourceText(resourceName);
  if (text.empty()) throw EFormError(L"Form " + resourceName + L": no stored form in the program");
  TReader reader(resourceName, table, this);
  reader.Read(this, text);
  if (OnCreate) OnCreate(this);
  if (FVisible) Show();
}

// bsNone replaces the whole style and drops the caption. The system menu is added for every style
// but bsNone; the minimize and maximize boxes only for bsSingle and bsSizeable. Example: bsDialog
// with all icons gives WS_CLIPCHILDREN | WS_CAPTION | DS_MODALFRAME | WS_SYSMENU.
DWORD TCustomForm::WindowStyle() const {
  DWORD s = WS_CLIPCHILDREN | WS_CAPTION;
  switch (FBorderStyle) {
    case bsSizeable: s |= WS_THICKFRAME; break;
    case bsDialog: s |= DS_MODALFRAME; break;
    case bsSingle: s |= WS_BORDER; break;
    case bsNone: s = WS_POPUP | WS_CLIPCHILDREN; break;
  }
  if (FBorderStyle != bsNone && FIconSystemMenu) s |= WS_SYSMENU;
  if (FBorderStyle != bsDialog && FBorderStyle != bsNone) {
    if (FIconMinimize) s |= WS_MINIMIZEBOX;
    if (FIconMaximize) s |= WS_MAXIMIZEBOX;
  }
  return s;
}

DWORD TCustomForm::WindowExStyle() const {
  DWORD ex = WS_EX_CONTROLPARENT;
  if (FBorderStyle == bsDialog) ex |= WS_EX_DLGMODALFRAME;
  if (FFormStyle == fsStayOnTop) ex |= WS_EX_TOPMOST;
  return ex;
}

// FVisible is cleared while the window is made and restored after it, so that the stored
// visibility is applied by the Show at the end of LoadStoredForm.
void TCustomForm::CreateHandle() {
  bool visible = FVisible;
  FVisible = false;  // shown at the end of the loading
  // Made at the size that gives the stored client area below a menu bar.
  int width = FWidth, height = FHeight;
  // FWidth and FHeight hold the outer size only while the window is made; they are restored at the
  // end, so the fields keep the stored size. Example: a 400×300 client in a frame adding 8 on each
  // side and 31 above gives 416×339.
  RECT r{0, 0, FWidth, FHeight};
  // FHasMenu counts one menu bar line even though the menu is attached only later, in Loaded.
  AdjustWindowRectEx(&r, WindowStyle(), FHasMenu, WindowExStyle());
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
  // The centre is worked out from the outer size, so that the window is made where Centre would
  // put it.
  if (FPosition == poScreenCenter) {  // where Show will put it
    FLeft = (GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2;
    FTop = (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2;
  }
  CreateOwnWindow(WindowStyle(), WindowExStyle(), Application->Handle(), FText,
                  FIconResource.empty() ? nullptr : FormClassWithIcon(FIconResource));
  FWidth = width;
  FHeight = height;
  FVisible = visible;
}

// A non-zero stored ClientWidth or ClientHeight replaces the stored Width or Height before the
// base class uses them; a zero value leaves them as they are.
void TCustomForm::PropertiesRead() {
  if (FClientWidth) FWidth = FClientWidth;
  if (FClientHeight) FHeight = FClientHeight;
  TWinControl::PropertiesRead();
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // The menu can be attached only here, because its reference is resolved only after the whole
  // form has been read.
  if (FMenu) SetMenu(FHandle, FMenu->Handle());
  // The stored size is that of the client area, below the menu bar; a menu
  // bar that wraps takes more room.
  int wantWidth = FClientWidth ? FClientWidth : FWidth, wantHeight = FClientHeight ? FClientHeight : FHeight;
  RECT c, w;
  GetClientRect(FHandle, &c);
  // The outer size grows by the difference. Example: a wanted height of 300 with a wrapped menu
  // bar leaving 281 makes the window 19 pixels taller.
  if (c.right != wantWidth || c.bottom != wantHeight) {
    GetWindowRect(FHandle, &w);
    SetWindowPos(FHandle, nullptr, 0, 0, w.right - w.left + wantWidth - c.right, w.bottom - w.top + wantHeight - c.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Centres the outer window on the whole screen; when the window is already there, nothing moves.
void TCustomForm::Centre() {
  RECT w;
  GetWindowRect(FHandle, &w);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int width = w.right - w.left, height = w.bottom - w.top;
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (w.left == x && w.top == y) return;
  SetWindowPos(FHandle, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// IsMainForm is also true for the first form while it is being built, so the taskbar window shows
// before the form's own window.
void TCustomForm::Show() {
  if (FPosition == poScreenCenter) Centre();
  FVisible = true;
  // The application window carries the taskbar entry: it shows with the main form.
  if (Application->IsMainForm(this)) ShowWindow(Application->Handle(), SW_SHOWNOACTIVATE);
  ShowWindow(FHandle, SW_SHOW);
  SetForegroundWindow(FHandle);
  HWND focus = GetFocus();
  // Activation leaves the focus on the window itself: a control of the form
  // takes it, as when no control of the form had it.
  if (!focus || focus == FHandle || !IsChild(FHandle, focus)) SelectFirst();
  if (OnShow) OnShow(this);
}

void TCustomForm::Hide() {
  FVisible = false;
  ShowWindow(FHandle, SW_HIDE);
  if (Application->IsMainForm(this)) ShowWindow(Application->Handle(), SW_HIDE);
}

// For a modal form, mrCancel ends the loop in ShowModal. For the main form, Terminate posts
// WM_QUIT, which ends Run. Any other form only hides.
void TCustomForm::Close() {
  if (FModal) {
    ModalResult = mrCancel;
  } else if (Application->MainForm() == this) {
    Hide();
    Application->Terminate();
  } else {
    Hide();
  }
}

// Throws when the form is already modal or already visible. The window is owned by the active
// window, or else by the main form, and its old owner is kept so it can be restored. It is made
// topmost only when that window is topmost and the form is not stay-on-top.
int TCustomForm::ShowModal() {
  if (FModal || IsWindowVisible(FHandle)) throw Exception(L"Cannot make a visible window modal");
  HWND active = GetActiveWindow();
  // The window stands above the one it is opened from, whether or not that
  // one stays on top: it is owned by it, and topmost while it is open when
  // that one is.
  HWND from = active && active != FHandle ? active : nullptr;
  if (!from && Application->MainForm()) from = Application->MainForm()->Handle();
  HWND owner = GetWindow(FHandle, GW_OWNER);
  bool raised = from && (GetWindowLongW(from, GWL_EXSTYLE) & WS_EX_TOPMOST) && FFormStyle != fsStayOnTop;
  if (from) SetWindowLongPtrW(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(from));
  if (raised) SetWindowPos(FHandle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  std::vector<HWND> disabled = Application->DisableTaskWindows(FHandle);
  FModal = true;
  ModalResult = mrNone;
  int result = mrNone;
  // The same clean-up runs on a normal end and, through the catch, when a handler throws; the
  // exception then goes on to the caller.
  auto end = [&] {
    FModal = false;
    // The windows are enabled before this one hides, so that the system
    // gives the activation back to one of them.
    Application->EnableTaskWindows(disabled);
    Hide();
    if (raised) SetWindowPos(FHandle, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (from) SetWindowLongPtrW(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  };
  try {
    Show();
    // The loop ends when some handler sets ModalResult to a value other than mrNone.
    while (ModalResult == mrNone) {
      MSG msg;
      if (!GetMessageW(&msg, nullptr, 0, 0)) {
        // WM_QUIT is taken off the queue by GetMessageW, so it is posted again for the outer loop
        // in Run to end too.
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      Application->DispatchMsg(msg);
    }
    result = ModalResult;
  } catch (...) {
    end();
    throw;
  }
  end();
  // Activation goes back to the window that was active before, if it still exists.
  if (active && IsWindow(active)) SetActiveWindow(active);
  return result;
}

// Without a window the style takes effect through WindowExStyle when the window is made.
void TCustomForm::SetFormStyle(TFormStyle style) {
  FFormStyle = style;
  if (FHandle)
    SetWindowPos(FHandle, style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
  FIconSystemMenu = systemMenu;
  FIconMinimize = minimize;
  FIconMaximize = maximize;
  if (!FHandle) return;
  // WindowStyle has no WS_VISIBLE, so that bit is copied from the current style to keep the
  // window's visibility.
  SetWindowLongW(FHandle, GWL_STYLE, static_cast<LONG>(WindowStyle() | (GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE)));
  // The buttons take no room of their own: a hidden window draws its new
  // frame when it shows.
  if (IsWindowVisible(FHandle))
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool TCustomForm::HasMaximizeButton() const {
  return FHandle && (GetWindowLongW(FHandle, GWL_STYLE) & WS_MAXIMIZEBOX) != 0;
}

// Searches the form's owned components in order and returns the first Default button that is
// visible and enabled.
TButton* TCustomForm::DefaultButton() const {
  for (TComponent* c : Components())
    if (auto* b = dynamic_cast<TButton*>(c))
      if (b->Default() && b->Visible() && b->Enabled()) return b;
  return nullptr;
}

// Returns true for a property handled here; any other name goes to TWinControl, whose result is
// returned.
bool TCustomForm::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"ClientWidth") FClientWidth = r.Int(v);
  else if (name == L"ClientHeight") FClientHeight = r.Int(v);
  else if (name == L"OnCreate") OnCreate = r.Event<TNotifyEvent>(v);
  else if (name == L"OnShow") OnShow = r.Event<TNotifyEvent>(v);
  else if (name == L"Icon") FIconResource = r.Str(v);
  else if (name == L"Menu") {
    // Set at once because CreateHandle needs it before the reference is resolved, which happens
    // only after the whole form has been read.
    FHasMenu = true;
    r.Reference(v, [this, &r, line = v.line](TComponent* c) {
      FMenu = dynamic_cast<TMainMenu*>(c);
      // The reader is captured by reference; this is safe only because the fixups run inside Read,
      // while the reader exists.
      if (!FMenu) r.Fail(line, L"'" + c->Name + L"' is not a main menu");
    });
  }
  else if (name == L"FormStyle")
    FFormStyle = r.Choice<TFormStyle>(v, {{L"fsNormal", fsNormal}, {L"fsStayOnTop", fsStayOnTop}}, L"form style");
  else if (name == L"BorderStyle")
    FBorderStyle = r.Choice<TBorderStyle>(
        v, {{L"bsSingle", bsSingle}, {L"bsDialog", bsDialog}, {L"bsSizeable", bsSizeable}, {L"bsNone", bsNone}},
        L"border style");
  else if (name == L"Position")
    FPosition = r.Choice<TPosition>(
        v, {{L"poDesigned", poDesigned}, {L"poScreenCenter", poScreenCenter}, {L"poDefault", poDefault}}, L"position");
  else if (name == L"BorderIcons") {
    if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
    // The stored set replaces all three icons, so an empty set [] removes them all.
    FIconSystemMenu = FIconMinimize = FIconMaximize = false;
    for (const String& s : v.set) {
      if (s == L"biSystemMenu") FIconSystemMenu = true;
      else if (s == L"biMinimize") FIconMinimize = true;
      else if (s == L"biMaximize") FIconMaximize = true;
      else r.Fail(v.line, L"unknown border icon '" + s + L"'");
    }
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

// WM_CLOSE goes to Close, so the window is hidden or the modal loop ended instead of the window
// being destroyed.
LRESULT TCustomForm::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      // A zero lParam and a zero high word mark a menu command; it goes to the form's main menu.
      if (lp == 0 && HIWORD(wp) == 0) {
        if (FMenu) FMenu->DispatchCommand(LOWORD(wp));
        return 0;
      }
      break;
    case WM_MENUSELECT:
      if (FMenu) FMenu->MenuSelect(LOWORD(wp), HIWORD(wp), reinterpret_cast<HMENU>(lp));
      return 0;
    case WM_UNINITMENUPOPUP:  // a menu closed: the highlight left its items
    case WM_EXITMENULOOP:
      Application->SetHint(L"");
      break;
    case DM_GETDEFID:
      // DM_GETDEFID lets IsDialogMessageW press the Default button when Enter is pressed.
      if (TButton* b = DefaultButton()) return MAKELONG(GetDlgCtrlID(b->Handle()), DC_HASDEFID);
      return 0;
    case WM_SETTINGCHANGE:
      ReadRegionalSettings();
      break;
    case WM_SIZE:
      // The status line keeps to the bottom edge.
      for (TControl* c : FControls)
        if (dynamic_cast<TStatusBar*>(c) && c->HandleAllocated()) SendMessageW(c->Handle(), WM_SIZE, 0, 0);
      break;
    case WM_SYSCOMMAND:
      // Minimizing the main form minimizes the application window, which carries the taskbar
      // entry, and hides the form; AppWndProc shows it again on restore.
      if ((wp & 0xFFF0) == SC_MINIMIZE && Application->MainForm() == this) {
        ShowWindow(Application->Handle(), SW_MINIMIZE);
        ShowWindow(FHandle, SW_HIDE);
        return 0;
      }
      break;
  }
  return TWinControl::WndProc(msg, wp, lp);
}

// ---- TApplication ----------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {
  Title = TitleFromExeName(ExeName());
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = AppWndProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  // The class takes the MAINICON resource if there is one, or else the system's default icon.
  wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.lpszClassName = L"VkApplication";
  RegisterClassExW(&wc);
  // The application window: it carries the taskbar entry with the title and
  // owns the forms; it has no size of its own.
  int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
  FHandle = CreateWindowExW(0, L"VkApplication", Title.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

TApplication::~TApplication() {
  while (!Components().empty()) delete Components().back();
  if (FToolTip) DestroyWindow(FToolTip);
  for (auto& [control, tip] : FOwnToolTips) DestroyWindow(tip);
  if (FHandle) DestroyWindow(FHandle);
  if (FComInitialized) {
    // CoUninitialize is looked up by name in ole32.dll, as CoInitializeEx was, so the program
    // imports no COM library.
    auto uninitialize = reinterpret_cast<decltype(&CoUninitialize)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ole32.dll"), "CoUninitialize")));
    if (uninitialize) uninitialize();
  }
}

void TApplication::Initialize() {
  FComWanted = true;
  ComNeeded();
}

void TApplication::CommonControlsNeeded() {
  if (FCommonControls) return;
  // The flag is set before the call, so a library that fails to load is not tried again.
  FCommonControls = true;
  auto initialize = LibraryFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  if (initialize) initialize(&icc);
}

void TApplication::ComNeeded() {
  // COM is initialised only after Initialize has asked for it, and only once; FComInitialized is
  // true only when CoInitializeEx succeeded.
  if (!FComWanted || FComInitialized) return;
  auto initialize = LibraryFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  FComInitialized = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
}

String TApplication::ExeName() const {
  wchar_t buf[MAX_PATH * 2];
  // n is the count of characters copied, so the string holds no trailing null.
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH * 2);
  return String(buf, n);
}

void TApplication::FormCreated(TCustomForm* f) {
  // The first form that finishes its constructor becomes the main form; later forms change
  // nothing.
  if (!FMainForm) FMainForm = f;
}

LRESULT CALLBACK TApplication::AppWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETTINGCHANGE:
      ReadRegionalSettings();
      break;
    case WM_SYSCOMMAND:
      // Restoring from the taskbar shows the main form again, which was hidden when it was
      // minimized, and brings it to the foreground.
      if ((wp & 0xFFF0) == SC_RESTORE && Application && Application->MainForm()) {
        DefWindowProcW(wnd, msg, wp, lp);
        ShowWindow(Application->MainForm()->Handle(), SW_SHOW);
        SetForegroundWindow(Application->MainForm()->Handle());
        return 0;
      }
      break;
    case WM_CLOSE:
      if (Application && Application->MainForm()) {
        Application->MainForm()->Close();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // Activation passes to the main form only when it is visible and enabled; while a modal
      // window has disabled it, the application window keeps the activation.
      if (LOWORD(wp) != WA_INACTIVE && Application && Application->MainForm() &&
          IsWindowVisible(Application->MainForm()->Handle()) && IsWindowEnabled(Application->MainForm()->Handle()))
        SetActiveWindow(Application->MainForm()->Handle());
      return 0;
  }
  return DefWindowProcW(wnd, msg, wp, lp);
}

namespace {
// CharUpperW with a single character in the low word of its pointer argument returns that
// character in upper case.
wchar_t Upper(wchar_t c) { return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(c)))); }

// The accelerator letter of a caption ("&Расчет" -> Р), or 0.
wchar_t MnemonicOf(const String& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] != L'&') return Upper(caption[i + 1]);
    ++i;
  }
  return 0;
}

// Alt+letter: the next control after `from` whose caption marks that letter
// answers, among the controls a user can see and use; a control on a page
// hidden in the frame never does. A button is clicked, a label gives the
// focus to the control after it.
bool AnswerMnemonic(HWND root, HWND from, wchar_t letter) {
  std::vector<HWND> all;
  EnumChildWindows(root, [](HWND w, LPARAM lp) -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&all));
  // The search starts after `from` and wraps round. Example: with five windows and `from` at index
  // 3, the order is 4, 0, 1, 2, 3; when `from` is not found it starts at 0.
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == from) start = i + 1;
  letter = Upper(letter);
  for (size_t k = 0; k < all.size(); ++k) {
    HWND w = all[(start + k) % all.size()];
    if (!IsWindowVisible(w) || !IsWindowEnabled(w)) continue;
    LRESULT code = SendMessageW(w, WM_GETDLGCODE, 0, 0);
    if (!(code & (DLGC_BUTTON | DLGC_STATIC))) continue;
    int len = GetWindowTextLengthW(w);
    String text(len + 1, L'\0');
    text.resize(GetWindowTextW(w, text.data(), len + 1));
    if (MnemonicOf(text) != letter) continue;
    LONG type = GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK;
    // Labels and group boxes pass the focus to the next tab stop after them. Push buttons are
    // clicked without taking the focus, and other buttons such as check boxes are focused first.
    if ((code & DLGC_STATIC) || ((code & DLGC_BUTTON) && type == BS_GROUPBOX)) {
      if (HWND next = GetNextDlgTabItem(root, w, FALSE)) SetFocus(next);
    } else {
      if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) SetFocus(w);
      SendMessageW(w, BM_CLICK, 0, 0);
    }
    return true;
  }
  return false;
}

// The control under the pointer for a mouse move: the control of the window
// the move went to, or the graphic control that window paints there.
TControl* PointedControl(const MSG& msg) {
  // The cursor position is cast through short so that negative client coordinates keep their sign.
  TControl* c = TControl::FromHandleOrParent(msg.hwnd);
  if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Handle() == msg.hwnd)
    if (TControl* g = w->GraphicAt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))))
      return g;
  return c;
}
}  // namespace

void TApplication::DispatchMsg(MSG& msg) {
  if (msg.message == WM_MOUSEMOVE && !FPendingToolTips.empty()) {
    // The first move over the program makes the tooltips; they see this move too.
    std::vector<TControl*> made = FPendingToolTips;
    MakeToolTips();
    std::vector<HWND> tips;
    for (TControl* c : made)
      if (HWND tip = ToolTipOf(c); tip && std::find(tips.begin(), tips.end(), tip) == tips.end()) tips.push_back(tip);
    for (HWND tip : tips) SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  }
  // Alt+letter on a form goes to AnswerMnemonic and is never translated; when no control answers,
  // the default dispatch lets the menu bar take it.
  if (msg.message == WM_SYSCHAR && msg.hwnd) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (root && dynamic_cast<TCustomForm*>(TControl::FromHandle(root))) {
      // No control answers: the menu bar may (the system's default).
      if (!AnswerMnemonic(root, msg.hwnd, static_cast<wchar_t>(msg.wParam))) DispatchMessageW(&msg);
      return;
    }
  }
  if (msg.hwnd) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    // IsDialogMessageW handles Tab, Enter and Escape. A mouse move that it handles still updates
    // the hint.
    if (root && dynamic_cast<TCustomForm*>(TControl::FromHandle(root)) && IsDialogMessageW(root, &msg)) {
      if (msg.message == WM_MOUSEMOVE) MouseOver(PointedControl(msg));
      return;
    }
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  if (msg.message == WM_MOUSEMOVE && msg.hwnd) MouseOver(PointedControl(msg));
}

void TApplication::Run() {
  // Returns at once when no form has become the main form.
  if (!FMainForm) return;
  MSG msg;
  while (!FTerminated) {
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      FTerminated = true;
      break;
    }
    DispatchMsg(msg);
  }
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is posted again so that the loop running outside this one ends too.
    if (msg.message == WM_QUIT) {
      FTerminated = true;
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    DispatchMsg(msg);
  }
}

void TApplication::Terminate() {
  // Posts WM_QUIT only once, however often it is called.
  if (!FTerminated) PostQuitMessage(0);
  FTerminated = true;
}

void TApplication::ResetTerminated() {
  MSG msg;
  // Removes any WM_QUIT still queued, so that the next Run does not end at once.
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
  FTerminated = false;
}

void TApplication::HandleException(TObject* sender) {
  (void)sender;
  // Must be called inside a catch block, since it rethrows the error being handled. EAbort is
  // caught first and shows nothing.
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowException(e.Message());
  } catch (const std::exception& e) {
    ShowException(Utf8ToString(e.what()));
  } catch (...) {
    ShowException(L"Unknown error");
  }
}

void TApplication::ShowException(const String& message) {
  String text = message;
  // A dot is added when the last character sorts after '.'. Example: "Division by zero" becomes
  // "Division by zero."; "Done!" and "(x)" are left as they are.
  if (!text.empty() && text.back() > L'.') text += L'.';
  MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

std::vector<HWND> TApplication::DisableTaskWindows(HWND except) {
  struct Data { HWND except; std::vector<HWND> list; } d{except, {}};
  EnumThreadWindows(GetCurrentThreadId(), [](HWND w, LPARAM lp) -> BOOL {
    auto* d = reinterpret_cast<Data*>(lp);
    // Only visible, enabled windows are listed, so EnableTaskWindows later enables only the
    // windows this call disabled.
    if (w != d->except && IsWindowVisible(w) && IsWindowEnabled(w)) d->list.push_back(w);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&d));
  for (HWND w : d.list) EnableWindow(w, FALSE);
  return d.list;
}

void TApplication::EnableTaskWindows(const std::vector<HWND>& windows) {
  for (HWND w : windows)
    if (IsWindow(w)) EnableWindow(w, TRUE);
}

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  HWND active = GetActiveWindow();
  // No window is excepted, so the box is modal to every window of the thread.
  std::vector<HWND> disabled = DisableTaskWindows(nullptr);
  int r = ::MessageBoxW(FHandle, text.c_str(), caption.c_str(), flags);
  EnableTaskWindows(disabled);
  if (active && IsWindow(active)) SetActiveWindow(active);
  return r;
}

void TApplication::SetHint(const String& hint) {
  // OnHint runs only when the hint changes.
  if (FHint == hint) return;
  FHint = hint;
  if (OnHint) OnHint(this);
}

void TApplication::MouseOver(TControl* control) {
  if (control == FMouseControl) return;
  FMouseControl = control;
  String hint;
  // The hint of the nearest control up the parent chain that has one; no such control, or a null
  // control, gives an empty hint.
  for (TControl* c = control; c; c = c->Parent())
    if (!c->Hint().empty()) {
      hint = c->Hint();
      break;
    }
  SetHint(hint);
}

void TApplication::ControlGone(TControl* control) {
  // Drops every reference to a control being destroyed: the pointer under the mouse, any pending
  // tooltip and its own tooltip window.
  if (FMouseControl == control) FMouseControl = nullptr;
  FPendingToolTips.erase(std::remove(FPendingToolTips.begin(), FPendingToolTips.end(), control), FPendingToolTips.end());
  auto own = FOwnToolTips.find(control);
  if (own != FOwnToolTips.end()) {
    DestroyWindow(own->second);
    FOwnToolTips.erase(own);
  }
}

void TApplication::AddToolTip(TControl* control) { FPendingToolTips.push_back(control); }

void TApplication::MakeToolTips() {
  std::vector<TControl*> pending;
  // Swapping empties the pending list before the tooltips are made.
  pending.swap(FPendingToolTips);
  for (TControl* c : pending) MakeToolTip(c);
}

void TApplication::MakeToolTip(TControl* control) {
  // A graphic control has no window of its own, so its tool is a rectangle in its parent's window;
  // a graphic control without a parent gets no tooltip.
  HWND host = control->IsGraphic() ? (control->Parent() ? control->Parent()->Handle() : nullptr) : control->Handle();
  if (!host) return;
  CommonControlsNeeded();
  auto make = [this] {
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, FHandle, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  };
  HWND tip;
  if (control->HintColor() != clNone) {
    // A tooltip window of its own, in the control's colour.
    tip = FOwnToolTips[control] = make();
    SendMessageW(tip, TTM_SETTIPBKCOLOR, ColorToRGB(control->HintColor()), 0);
  } else {
    if (!FToolTip) FToolTip = make();
    tip = FToolTip;
  }
  TOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_SUBCLASS lets the tooltip watch the host window's mouse messages itself.
  ti.uFlags = TTF_SUBCLASS;
  if (control->IsGraphic()) {
    ti.hwnd = host;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.rect = control->BoundsRect();
  } else {
    ti.uFlags |= TTF_IDISHWND;
    // A windowed control is registered by its handle, with its parent as the owner window.
    ti.hwnd = GetParent(host);
    ti.uId = reinterpret_cast<UINT_PTR>(host);
  }
  ti.lpszText = const_cast<wchar_t*>(control->Hint().c_str());
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

HWND TApplication::ToolTipOf(TControl* control) const {
  // Makes any pending tooltips first, so the answer holds even before the first mouse move.
  if (!FPendingToolTips.empty()) const_cast<TApplication*>(this)->MakeToolTips();
  auto own = FOwnToolTips.find(control);
  if (own != FOwnToolTips.end()) return own->second;
  // The shared tooltip is returned only for a control that shows a non-empty hint.
  return control->ShowHint() && !control->Hint().empty() ? FToolTip : nullptr;
}
