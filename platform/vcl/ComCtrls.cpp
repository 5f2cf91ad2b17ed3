#include "ComCtrls.h"

#include <commctrl.h>

#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TStatusBar)

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {}

TStatusBar::~TStatusBar() {
  if (FAutoHint && Application) Application->OnHint = nullptr;
}

void TStatusBar::CreateHandle() {
  CreateChildWindow(STATUSCLASSNAMEW, CCS_BOTTOM, 0);
  int parts[1] = {-1};
  SendMessageW(FHandle, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(parts));
  SendMessageW(FHandle, SB_SETMINHEIGHT, FHeight, 0);
  SendMessageW(FHandle, WM_SIZE, 0, 0);
}

void TStatusBar::SetSimpleText(const String& text) {
  if (text == FSimpleText) return;
  FSimpleText = text;
  if (FHandle) SendMessageW(FHandle, SB_SETTEXTW, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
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
