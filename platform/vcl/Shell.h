// Addresses handed to the Windows shell: web pages and mail-to links go to
// the shell's default action for them (the user's browser, mail program).
#pragma once
#include <functional>

#include "System.h"

// Opens `address` with the shell's default action: no verb, no parameters,
// normal window. The shell's answer is not looked at. Every link of the
// program goes through this one function.
void ShellOpen(const String& address);

// Tests replace the shell with a hook that receives the address instead, so
// that nothing is opened; an empty hook gives the shell back. Returns the
// hook that was set before.
using TShellOpenHook = std::function<void(const String& address)>;
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);
