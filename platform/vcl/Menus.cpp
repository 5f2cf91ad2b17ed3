/*
 * Builds Win32 menus from the TMainMenu and TMenuItem trees that the form reader fills through
 * AddChild and SetProperty. It also routes menu commands and hover selections back to the items.
 * Loaded creates the bar, and Build walks the tree recursively. For each item, Build records the
 * menu that shows it, its position, its command id and the menu it belongs to, and adds it to
 * FAll. DispatchCommand and MenuSelect look items up in FAll. SetEnabled uses the recorded menu
 * and position to change an item that is already shown, and then has the bar redrawn.
 */
#include "Menus.h"

#include <cwctype>

#include "Controls.h"
#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TMainMenu)
VK_REGISTER_CLASS(TMenuItem)

namespace {
// Shared by all menus of the process; each leaf item takes the next id, so ids never repeat.
UINT g_nextCommand = 1000;  // clear of IDOK and IDCANCEL

// Gives each caption of one menu level an accelerator letter of its own.
void AssignHotkeys(const std::vector<TMenuItem*>& items, std::vector<String>& shown) {
  std::vector<wchar_t> used;
  for (size_t k = 0; k < items.size(); ++k) {
    String caption = items[k]->Caption();
    shown.push_back(caption);
    if (caption == L"-" || caption.find(L'&') != String::npos) continue;
    for (size_t i = 0; i < caption.size(); ++i) {
      wchar_t c = static_cast<wchar_t>(towupper(caption[i]));
      if (!iswalnum(caption[i])) continue;
      bool taken = false;
      for (wchar_t u : used) taken = taken || u == c;
      if (taken) continue;
      used.push_back(c);
      shown.back() = caption.substr(0, i) + L"&" + caption.substr(i);
      break;
    }
  }
}
}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// Once the item is shown, its submenu is left to the menu that shows it, because destroying a menu
// also destroys its popups.
TMenuItem::~TMenuItem() {
  if (FSubMenu && !FInMenu) DestroyMenu(FSubMenu);
}

void TMenuItem::Click() {
  // A disabled item ignores clicks, including ones raised by code.
  if (FEnabled && OnClick) OnClick(this);
}

void TMenuItem::SetEnabled(bool enabled) {
  FEnabled = enabled;
  // Before Build, only the field changes; Build reads it when the item is appended.
  if (!FInMenu) return;
  // Items are addressed by position because popup items have no command id.
  EnableMenuItem(FInMenu, static_cast<UINT>(FPosition), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  if (FMenu) FMenu->Changed();
}

bool TMenuItem::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Caption") FCaption = r.Str(v);
  else if (name == L"Hint") FHint = r.Str(v);
  else if (name == L"Enabled") FEnabled = r.Bool(v);
  else if (name == L"OnClick") OnClick = r.Event<TNotifyEvent>(v);
  else return TComponent::SetProperty(r, name, v);
  return true;
}

void TMenuItem::AddChild(TReader& r, TComponent* child) {
  auto* item = dynamic_cast<TMenuItem*>(child);
  // Only menu items become sub-items; any other child goes to the base class.
  if (!item) return TComponent::AddChild(r, child);
  item->FParent = this;
  FItems.push_back(item);
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {}

TMainMenu::~TMainMenu() = default;

bool TMainMenu::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"AutoHotkeys") {
    const String& s = r.Ident(v);
    // Any value other than maManual turns automatic accelerators on.
    FAutoHotkeys = s != L"maManual";
    return true;
  }
  return TComponent::SetProperty(r, name, v);
}

void TMainMenu::AddChild(TReader& r, TComponent* child) {
  auto* item = dynamic_cast<TMenuItem*>(child);
  if (!item) return TComponent::AddChild(r, child);
  FItems.push_back(item);
}

void TMainMenu::Build(HMENU menu, const std::vector<TMenuItem*>& items) {
  std::vector<String> shown;
  if (FAutoHotkeys) AssignHotkeys(items, shown);
  for (size_t k = 0; k < items.size(); ++k) {
    TMenuItem* item = items[k];
    item->FMenu = this;
    item->FInMenu = menu;
    item->FPosition = static_cast<int>(k);
    // FShown comes from AssignHotkeys when it ran; otherwise it is the caption as written.
    item->FShown = FAutoHotkeys ? shown[k] : item->FCaption;
    FAll.push_back(item);
    UINT state = item->FEnabled ? 0 : MF_GRAYED;
    // A separator takes no command id, so its FCommand stays 0.
    if (item->FCaption == L"-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->FItems.empty()) {
      // The popup is filled before it is appended, and its handle is passed in place of a command
      // id.
      item->FSubMenu = CreatePopupMenu();
      Build(item->FSubMenu, item->FItems);
      AppendMenuW(menu, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(item->FSubMenu), item->FShown.c_str());
    } else {
      item->FCommand = g_nextCommand++;
      AppendMenuW(menu, MF_STRING | state, item->FCommand, item->FShown.c_str());
    }
  }
}

// Runs after all children are read, so the whole tree is present when the bar is built.
void TMainMenu::Loaded() {
  FHandle = CreateMenu();
  Build(FHandle, FItems);
}

TMenuItem* TMainMenu::FindItem(UINT command) const {
  for (TMenuItem* i : FAll)
    if (i->FCommand == command && command != 0) return i;
  return nullptr;
}

void TMainMenu::DispatchCommand(UINT command) {
  if (TMenuItem* i = FindItem(command)) i->Click();
}

void TMainMenu::MenuSelect(UINT item, UINT flags, HMENU menu) {
  // Win32 reports a closed menu as flags 0xFFFF with no menu handle; the hint is cleared.
  if (flags == 0xFFFF && menu == nullptr) {
    Application->SetHint(L"");
    return;
  }
  TMenuItem* found = nullptr;
  // For a popup, item is its index in the menu, matched against the recorded menu and position;
  // otherwise item is a command id. With no match, the hint becomes empty.
  if (flags & MF_POPUP) {
    for (TMenuItem* i : FAll)
      if (i->FInMenu == menu && i->FPosition == static_cast<int>(item)) found = i;
  } else {
    found = FindItem(item);
  }
  Application->SetHint(found ? found->Hint() : String());
}

void TMainMenu::Changed() {
  // Redraws only when the owner is a control whose visible window shows this bar.
  if (auto* form = dynamic_cast<TControl*>(Owner()))
    // A hidden window draws its menu bar when it shows.
    if (form->HandleAllocated() && IsWindowVisible(form->Handle()) && GetMenu(form->Handle()) == FHandle)
      DrawMenuBar(form->Handle());
}
