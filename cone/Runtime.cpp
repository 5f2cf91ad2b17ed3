/*
 * Holds the runtime's shared state: the title shown on message boxes and an optional hook that End
 * calls instead of posting the quit message. Start sets the title and rereads the decimal
 * separator. Dispatch runs an event handler from a cleared floating-point status and turns any
 * exception it throws into a stop-icon message box owned by the given window.
 */
#include "Runtime.h"

#include <cfenv>
#include <cstring>
#include <exception>
#include <new>

#include "Numbers.h"

namespace rt {

namespace {
std::wstring g_title = L"Vuvud";
std::function<void()> g_endHook;
}  // namespace

void Start(const std::wstring& title) {
  g_title = title;
  ReadLocale();
}

const std::wstring& Title() { return g_title; }

void ShowError(HWND owner, const std::wstring& message) {
  std::wstring text = message;
  // A message ending in a letter or digit gets a closing full stop.
  if (!text.empty() && IsCharAlphaNumericW(text.back())) text += L'.';
  MessageBoxW(owner, text.c_str(), g_title.c_str(), MB_OK | MB_ICONSTOP);
}

void Dispatch(HWND owner, const std::function<void()>& handler) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::wstring message;
  try {
    handler();
    return;
  } catch (const Error& e) {
    message = e.message;
  } catch (const std::bad_alloc&) {
    message = L"Out of memory";
  } catch (const std::exception& e) {
    const char* what = e.what();
    message.assign(what, what + strlen(what));
  } catch (...) {
    message = L"Unknown error";
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  ShowError(owner, message);
}

void End() {
  if (g_endHook)
    g_endHook();
  else
    PostQuitMessage(0);
}

void SetEndHook(std::function<void()> hook) { g_endHook = std::move(hook); }

int Run(HWND dialogWindow) {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (dialogWindow && IsDialogMessageW(dialogWindow, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace rt
