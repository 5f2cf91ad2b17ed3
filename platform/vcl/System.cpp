/*
 * Builds the error base and the silent stop, and converts text between UTF-8 and UTF-16 with the
 * Windows conversion calls.
 */
#include "System.h"

#include <windows.h>

// The UTF-8 copy is kept so what() returns a pointer that lives as long as the exception.
Exception::Exception(String message) : FMessage(std::move(message)), FWhat(StringToUtf8(FMessage)) {}

void Abort() { throw EAbort(L"Operation aborted"); }

String Utf8ToString(const std::string& s) {
  if (s.empty()) return {};
  // A null buffer makes this call only measure; the second call fills the string sized from it.
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  String w(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string StringToUtf8(const String& s) {
  if (s.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string a(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), a.data(), n, nullptr, nullptr);
  return a;
}
