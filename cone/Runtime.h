// The small runtime under Vuvud's window: the error a handler raises, the
// error box, the dispatch that runs a handler and shows what escapes it,
// the message loop and the one way the program ends.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace rt {

// An error of the runtime or of a handler; `message` is what the error box
// says.
struct Error {
  std::wstring message;
};

// Starts the runtime: remembers the program's title (the caption of the
// error box) and reads the user's regional settings.
void Start(const std::wstring& title);
const std::wstring& Title();

// The error box: the message (a "." added when it ends in a letter or a
// digit), the program's title as caption, the stop icon and OK.
void ShowError(HWND owner, const std::wstring& message);

// Runs an event handler. Whatever escapes it ends the handler there and is
// shown in the error box, then the program goes on. The floating-point
// status is cleared before the handler runs, so that its tests see only
// what the handler's own arithmetic raised.
void Dispatch(HWND owner, const std::function<void()>& handler);

// Ends the program. This is the only way out: "Выход", the close box and
// the start-up failure all come here. In the program it posts WM_QUIT, so
// that Run() returns and main ends. A test installs a hook with SetEndHook
// and sees the request instead, and its process goes on.
void End();
void SetEndHook(std::function<void()> hook);  // an empty hook restores the default

// The message loop; `dialogWindow` gets the keyboard navigation of a
// dialog (Tab between the controls). Returns the exit code of WM_QUIT.
int Run(HWND dialogWindow);

}  // namespace rt
