#include "Numbers.h"

#include <windows.h>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime.h"

namespace rt {

namespace {

std::wstring g_separator = L".";

// The conversions keep their own floating-point flags to themselves: the
// status the handlers test is that of the handlers' arithmetic.
class QuietFloat {
 public:
  QuietFloat() { std::feholdexcept(&env_); }
  ~QuietFloat() { std::fesetenv(&env_); }
  QuietFloat(const QuietFloat&) = delete;
  QuietFloat& operator=(const QuietFloat&) = delete;

 private:
  std::fenv_t env_;
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

Error NotANumber(const std::wstring& text) { return Error{L"'" + text + L"' is not a valid number"}; }

// Plain ASCII text with "." as separator -> double. Returns false when the
// value is beyond the double range; a value too small for it becomes 0.
bool ParseAscii(const std::string& ascii, double& value) {
  QuietFloat quiet;
  auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (res.ec == std::errc()) return true;
  if (res.ec != std::errc::result_out_of_range) return false;
  // Out of range: too large, or too small (then it reads as zero).
  long double wide = std::strtold(ascii.c_str(), nullptr);
  if (!(std::fabs(wide) < 1.0L)) return false;
  value = static_cast<double>(wide);
  return true;
}

}  // namespace

void ReadLocale() {
  wchar_t buf[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 0 && buf[0])
    g_separator = buf;
  else
    g_separator = L".";
}

const std::wstring& DecimalSeparator() { return g_separator; }

double TextToDouble(const std::wstring& text) {
  size_t i = 0, end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  std::string ascii;
  if (i < end && (text[i] == L'+' || text[i] == L'-')) {
    if (text[i] == L'-') ascii += '-';
    ++i;
  }
  size_t digits = 0;
  bool separator = false;
  while (i < end) {
    if (IsDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      ++digits;
    } else if (!separator && text.compare(i, g_separator.size(), g_separator) == 0) {
      ascii += '.';
      separator = true;
      i += g_separator.size();
    } else {
      break;
    }
  }
  if (digits == 0) throw NotANumber(text);
  if (i < end && (text[i] == L'E' || text[i] == L'e')) {
    ascii += 'e';
    ++i;
    if (i < end && (text[i] == L'+' || text[i] == L'-')) ascii += static_cast<char>(text[i++]);
    size_t expDigits = 0;
    while (i < end && IsDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      ++expDigits;
    }
    if (expDigits == 0) throw NotANumber(text);
  }
  if (i != end) throw NotANumber(text);
  double value = 0;
  if (!ParseAscii(ascii, value)) throw NotANumber(text);
  return value;
}

int32_t TextToInt32(const std::wstring& text) {
  double value = TextToDouble(text);
  double whole;
  {
    QuietFloat quiet;
    whole = std::nearbyint(value);  // the current rounding: to nearest, ties to even
  }
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
    throw Error{L"'" + text + L"' is out of the range of whole numbers"};
  return static_cast<int32_t>(whole);
}

std::wstring DoubleToText(double value) {
  if (value == 0) return L"0";  // and no "-0"
  if (std::isnan(value)) return L"NaN";
  if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
  char buf[64];
  {
    QuietFloat quiet;
    std::snprintf(buf, sizeof buf, "%.14e", value);  // [-]d.dddddddddddddde[+-]dd
  }
  std::wstring sign = buf[0] == '-' ? L"-" : L"";
  const char* p = buf + sign.size();
  std::wstring digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += static_cast<wchar_t>(*p);
  int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == L'0') digits.pop_back();

  std::wstring out = sign;
  if (exponent >= 15 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) out += g_separator + digits.substr(1);
    wchar_t exp[16];
    swprintf(exp, 16, L"E%c%02d", exponent < 0 ? L'-' : L'+', std::abs(exponent));
    out += exp;
  } else if (exponent >= 0) {
    size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::wstring(whole - digits.size(), L'0');
    } else {
      out += digits.substr(0, whole) + g_separator + digits.substr(whole);
    }
  } else {
    out += L"0" + g_separator + std::wstring(static_cast<size_t>(-exponent - 1), L'0') + digits;
  }
  return out;
}

double Atan(double x) { return std::atan(x); }

double RoundDecimals(double value, int32_t decimals) {
  if (decimals < 0) throw Error{L"Cannot round to a negative number of decimals"};
  if (!std::isfinite(value)) return value;
  // Rounding at 400 decimals already leaves every double as it is.
  int count = std::min<int32_t>(decimals, 400);
  QuietFloat quiet;
  // The decimal digits of the exact binary value, rounded at `count`
  // decimals to the nearest, a tie to the even digit, then read back.
  std::vector<char> buf(static_cast<size_t>(count) + 400);
  std::snprintf(buf.data(), buf.size(), "%.*f", count, value);
  double rounded = value;
  std::from_chars(buf.data(), buf.data() + std::strlen(buf.data()), rounded);
  return rounded;
}

void CheckFloat(double last) {
  (void)last;
  int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (!raised) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_INVALID) throw Error{L"Invalid floating point operation"};
  if (raised & FE_DIVBYZERO) throw Error{L"Division by zero"};
  throw Error{L"Floating point overflow"};
}

}  // namespace rt
