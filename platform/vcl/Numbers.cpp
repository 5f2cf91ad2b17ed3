/*
 * Converts between long double and text using the user's decimal separator, which is read from the
 * locale at first use. StrToFloat checks the text against its own grammar and rewrites it in the C
 * locale's form before calling strtold. FloatToStr formats with snprintf and rearranges the
 * digits. Floating-point checks follow a fixed order: ClearFloatStatus before an operation and
 * CheckFloat after it, as FloatMul does.
 */
#include "Numbers.h"

#include <windows.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
wchar_t g_decimal = L'.';
bool g_read = false;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

[[noreturn]] void NotAFloat(const String& text) {
  throw EConvertError(L"'" + text + L"' is not a valid floating point value");
}
}  // namespace

void ReadRegionalSettings() {
  wchar_t buf[8] = {};
  // Only the first character of the locale's separator is used; if the call fails or returns
  // nothing, the previous separator ('.' at first) stays.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 0 && buf[0]) g_decimal = buf[0];
  g_read = true;
}

wchar_t DecimalSeparator() {
  if (!g_read) ReadRegionalSettings();
  return g_decimal;
}

long double StrToFloat(const String& text) {
  const wchar_t sep = DecimalSeparator();
  size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (n > i && IsBlank(text[n - 1])) --n;
  // Only ASCII signs, digits, '.' and 'e' are added, so narrowing each wchar_t to char is exact.
  std::string plain;  // the number in the C locale's form
  if (i < n && (text[i] == L'+' || text[i] == L'-')) plain += static_cast<char>(text[i++]);
  // Digits are counted on both sides of the separator, so "5." and ".5" are accepted but "." alone
  // is not.
  int digits = 0;
  while (i < n && IsDigit(text[i])) { plain += static_cast<char>(text[i++]); ++digits; }
  if (i < n && text[i] == sep) {
    plain += '.';
    ++i;
    while (i < n && IsDigit(text[i])) { plain += static_cast<char>(text[i++]); ++digits; }
  }
  if (digits == 0) NotAFloat(text);
  if (i < n && (text[i] == L'E' || text[i] == L'e')) {
    plain += 'e';
    ++i;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) plain += static_cast<char>(text[i++]);
    int expDigits = 0;
    while (i < n && IsDigit(text[i])) { plain += static_cast<char>(text[i++]); ++expDigits; }
    // An exponent needs at least one digit: "1e" and "1e+" are rejected.
    if (expDigits == 0) NotAFloat(text);
  }
  // Anything left over rejects the text: with separator '.', "1,5" stops at ','.
  if (i != n) NotAFloat(text);
  errno = 0;
  long double v = std::strtold(plain.c_str(), nullptr);
  // Text such as "1e5000" overflows to infinity and is rejected.
  if (std::isinf(v) || std::isnan(v)) NotAFloat(text);
  return v;
}

String FloatToStr(long double value) {
  if (std::isnan(value)) return L"NAN";
  if (std::isinf(value)) return value < 0 ? L"-INF" : L"INF";
  // Zero is handled here because its %e form has no leading significant digit.
  if (value == 0) return L"0";
  char buf[64];
  // d.dddddddddddddde±X: 15 significant digits, correctly rounded.
  std::snprintf(buf, sizeof buf, "%.14Le", value);
  std::string s(buf);
  bool negative = false;
  if (s[0] == '-') { negative = true; s.erase(0, 1); }
  size_t e = s.find('e');
  // atoi also reads the exponent's sign: "e-04" gives -4.
  int exp10 = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (size_t k = 0; k < e; ++k)
    if (s[k] != '.') digits += s[k];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const wchar_t sep = DecimalSeparator();
  String out = negative ? L"-" : L"";
  int E = exp10 + 1;  // value = 0.d1d2... x 10^E
  // 1234.5 gives digits "12345" with E = 4, so "1234.5". 0.00012 gives E = -3, so "0.00012".
  // 0.00001234 gives E = -4, so "1.234E-5".
  if (E > 15 || E < -3) {
    out += static_cast<wchar_t>(digits[0]);
    if (digits.size() > 1) {
      out += sep;
      for (size_t k = 1; k < digits.size(); ++k) out += static_cast<wchar_t>(digits[k]);
    }
    out += L'E';
    if (exp10 < 0) out += L'-';
    out += std::to_wstring(exp10 < 0 ? -exp10 : exp10);
  } else if (E <= 0) {
    out += L'0';
    out += sep;
    out.append(static_cast<size_t>(-E), L'0');
    for (char c : digits) out += static_cast<wchar_t>(c);
  } else {
    // Zeros fill the places past the last digit: 1.5e10 gives "15000000000".
    for (int k = 0; k < E; ++k) out += k < static_cast<int>(digits.size()) ? static_cast<wchar_t>(digits[k]) : L'0';
    if (static_cast<int>(digits.size()) > E) {
      out += sep;
      for (size_t k = E; k < digits.size(); ++k) out += static_cast<wchar_t>(digits[k]);
    }
  }
  return out;
}

void ClearFloatStatus() { std::feclearexcept(FE_ALL_EXCEPT); }

void CheckFloat() {
  // All flags are cleared after the test, so the next check starts clean. When several are set,
  // the order of tests decides the exception. Underflow and inexact results are ignored.
  int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (flags & FE_INVALID) throw EInvalidOp(L"Invalid floating point operation");
  if (flags & FE_DIVBYZERO) throw EZeroDivide(L"Floating point division by zero");
  if (flags & FE_OVERFLOW) throw EOverflow(L"Floating point overflow");
}

long double FloatMul(long double a, long double b) {
  ClearFloatStatus();
  // volatile keeps the multiplication between the clear and the test.
  volatile long double r = a * b;
  CheckFloat();
  return r;
}
