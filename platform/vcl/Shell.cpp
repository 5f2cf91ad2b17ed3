#include "Shell.h"

#include <windows.h>
#include <shellapi.h>

#include "Forms.h"
#include "Libraries.h"

namespace {
TShellOpenHook& Hook() {
  static TShellOpenHook hook;
  return hook;
}
}  // namespace

void ShellOpen(const String& address) {
  if (Hook()) {
    Hook()(address);
    return;
  }
  // The shell's library is loaded at the first link opened, not at start.
  Application->ComNeeded();
  static const auto shellExecute = LibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (shellExecute) shellExecute(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

TShellOpenHook SetShellOpenHook(TShellOpenHook hook) {
  TShellOpenHook old = std::move(Hook());
  Hook() = std::move(hook);
  return old;
}
