// The user's regional decimal separator, set in the test's own Wine prefix
// (as the regional settings store it) and announced to the windows
// as Windows does, with WM_SETTINGCHANGE.
#pragma once
#include <windows.h>

#include <string>

#include "Numbers.h"

class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(const wchar_t* separator) {
    wchar_t old[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, 16);
    old_ = old;
    Set(separator);
  }
  ~DecimalSeparatorScope() { Set(old_.c_str()); }

 private:
  // As the user changes it in the regional settings: the setting is stored
  // and every window is told.
  static void Set(const wchar_t* s) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, s);
    DWORD_PTR result;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_NORMAL, 2000,
                        &result);
    ReadRegionalSettings();  // no window of the program may exist yet
  }
  std::wstring old_;
};

// A number as the program writes it: '.' in the text becomes the user's separator.
inline std::wstring Num(std::wstring s) {
  for (auto& c : s)
    if (c == L'.') c = DecimalSeparator();
  return s;
}
