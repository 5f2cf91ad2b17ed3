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
    if (lstrcmpW(cls, L"#32770") == 0)
      SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return CallNextHookEx(g_topmostHook, code, wp, lp);
}
}  // namespace

int TBUMessageBox::Execute() {
  auto* form = dynamic_cast<TControl*>(Owner());
  HHOOK outer = g_topmostHook;
  if (FTopMost) g_topmostHook = SetWindowsHookExW(WH_CBT, TopmostHook, nullptr, GetCurrentThreadId());
  int result = MessageBoxW(form ? form->Handle() : nullptr, Text.c_str(), Caption.c_str(), Flags());
  if (FTopMost && g_topmostHook) UnhookWindowsHookEx(g_topmostHook);
  g_topmostHook = outer;
  return result;
}

bool TBUMessageBox::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Text") Text = r.Str(v);
  else if (name == L"Caption") Caption = r.Str(v);
  else if (name == L"Buttons") {
    const String& s = r.Ident(v);
    if (s == L"bsOk") FButtons = bsOk;
    else if (s == L"bsOkCancel") FButtons = bsOkCancel;
    else if (s == L"bsYesNo") FButtons = bsYesNo;
    else r.Fail(v.line, L"unknown buttons '" + s + L"'");
  } else if (name == L"Icon") {
    const String& s = r.Ident(v);
    if (s == L"bdIconWarning") FIcon = bdIconWarning;
    else if (s == L"bdIconError") FIcon = bdIconError;
    else if (s == L"bdIconInformation") FIcon = bdIconInformation;
    else if (s == L"bdIconQuestion") FIcon = bdIconQuestion;
    else if (s == L"bdIconNone") FIcon = bdIconNone;
    else r.Fail(v.line, L"unknown icon '" + s + L"'");
  } else if (name == L"DefaultButton") {
    const String& s = r.Ident(v);
    if (s.size() == 9 && s.rfind(L"dbButton", 0) == 0 && s[8] >= L'1' && s[8] <= L'4') FDefaultButton = s[8] - L'0';
    else r.Fail(v.line, L"unknown default button '" + s + L"'");
  } else if (name == L"Modality") {
    const String& s = r.Ident(v);
    if (s == L"bmApplModal") FApplModal = true;
    else if (s == L"bmTaskModal" || s == L"bmSystemModal") FApplModal = false;
    else r.Fail(v.line, L"unknown modality '" + s + L"'");
  } else if (name == L"Options") {
    if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
    FTopMost = false;
    for (const String& o : v.set) {
      if (o == L"boTopMost") FTopMost = true;
      else r.Fail(v.line, L"unknown option '" + o + L"'");
    }
  } else return TComponent::SetProperty(r, name, v);
  return true;
}
