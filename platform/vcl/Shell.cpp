#include "Shell.h"

#include <windows.h>
#include <shellapi.h>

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
  ShellExecuteW(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

TShellOpenHook SetShellOpenHook(TShellOpenHook hook) {
  TShellOpenHook old = std::move(Hook());
  Hook() = std::move(hook);
  return old;
}
