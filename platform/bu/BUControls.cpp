/*
 * Holds a configured message box and shows it. Flags turns the stored buttons, icon, default
 * button and options into MessageBoxW flags. Execute shows the box over the owner's window. When
 * TopMost is set, Execute also installs a CBT hook on this thread for the length of the call, and
 * the hook raises the box as it activates.
 */
#include "BUControls.h"

#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TBUButton)
VK_REGISTER_CLASS(TBUMessageBox)

TBUMessageBox::TBUMessageBox(TComponent* owner) : TComponent(owner) {}

UINT TBUMessageBox::Flags() const {
  UINT f = 0;
  switch (FButtons) {
    case bsOk: f |= MB_OK; break;
    case bsOkCancel: f |= MB_OKCANCEL; break;
    case bsYesNo: f |= MB_YESNO; break;
  }
  switch (FIcon) {
    case bdIconNone: break;
    case bdIconWarning: f |= MB_ICONWARNING; break;
    case bdIconError: f |= MB_ICONERROR; break;
    case bdIconInformation: f |= MB_ICONINFORMATION; break;
    case bdIconQuestion: f |= MB_ICONQUESTION; break;
  }
  static const UINT defaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3, MB_DEFBUTTON4};
  // Only 1 to 4 pick a default button, so 2 gives MB_DEFBUTTON2, and any other value such as 7
  // falls back to MB_DEFBUTTON1.
  f |= defaults[(FDefaultButton >= 1 && FDefaultButton <= 4) ? FDefaultButton - 1 : 0];
  if (FApplModal) f |= MB_APPLMODAL;
  if (FTopMost) f |= MB_TOPMOST;
  return f;
}

namespace {
HHOOK g_topmostHook = nullptr;
// Puts the box above every window as it opens, whether or not the system's
// message box honours MB_TOPMOST by itself.
LRESULT CALLBACK TopmostHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wp);
    wchar_t cls[16] = {};
    GetClassNameW(box, cls, 16);
    // Only windows of the standard dialog class, which the message box uses, are raised. Other
    // windows activated on this thread pass untouched.
    if (lstrcmpW(cls, L"#32770") == 0)
      SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Every event is passed on, whatever its code, so later hooks in the chain still see it.
  return CallNextHookEx(g_topmostHook, code, wp, lp);
}
}  // namespace

int TBUMessageBox::Execute() {
  auto* form = dynamic_cast<TControl*>(Owner());
  // The previous handle is kept and put back afterwards. A box opened while another box's hook is
  // live then leaves the outer hook its own handle for CallNextHookEx.
  HHOOK outer = g_topmostHook;
  if (FTopMost) g_topmostHook = SetWindowsHookExW(WH_CBT, TopmostHook, nullptr, GetCurrentThreadId());
  // With no control as owner, the box gets no parent window.
  int result = MessageBoxW(form ? form->Handle() : nullptr, Text.c_str(), Caption.c_str(), Flags());
  if (FTopMost && g_topmostHook) UnhookWindowsHookEx(g_topmostHook);
  g_topmostHook = outer;
  return result;
}

bool TBUMessageBox::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Text") Text = r.Str(v);
  else if (name == L"Caption") Caption = r.Str(v);
  else if (name == L"Buttons")
    FButtons = r.Choice<TBUMsgButtons>(v, {{L"bsOk", bsOk}, {L"bsOkCancel", bsOkCancel}, {L"bsYesNo", bsYesNo}}, L"buttons");
  else if (name == L"Icon")
    FIcon = r.Choice<TBUMsgIcon>(v,
                                 {{L"bdIconNone", bdIconNone},
                                  {L"bdIconWarning", bdIconWarning},
                                  {L"bdIconError", bdIconError},
                                  {L"bdIconInformation", bdIconInformation},
                                  {L"bdIconQuestion", bdIconQuestion}},
                                 L"icon");
  else if (name == L"DefaultButton")
    FDefaultButton = r.Choice<int>(
        v, {{L"dbButton1", 1}, {L"dbButton2", 2}, {L"dbButton3", 3}, {L"dbButton4", 4}}, L"default button");
  else if (name == L"Modality")
    FApplModal = r.Choice<bool>(
        v, {{L"bmApplModal", true}, {L"bmTaskModal", false}, {L"bmSystemModal", false}}, L"modality");
  else if (name == L"Options") {
    if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
    // The set replaces the options, so an empty set turns TopMost off.
    FTopMost = false;
    for (const String& o : v.set) {
      if (o == L"boTopMost") FTopMost = true;
      else r.Fail(v.line, L"unknown option '" + o + L"'");
    }
  } else return TComponent::SetProperty(r, name, v);
  return true;
}
