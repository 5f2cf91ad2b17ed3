// Numbers of the runtime: text <-> double by the user's regional decimal
// separator, whole numbers, the arctangent, rounding half to even and the
// test of the floating-point status. All raise rt::Error.
#pragma once
#include <cstdint>
#include <string>

namespace rt {

// Reads the user's decimal separator (GetLocaleInfoW, LOCALE_SDECIMAL);
// called at start and on WM_SETTINGCHANGE.
void ReadLocale();
const std::wstring& DecimalSeparator();

// A number typed by the user: blanks around it, an optional sign, digits
// with at most one decimal separator (the regional one), an optional
// exponent ("E" or "e", optional sign, digits). Anything else, an empty
// text or a value beyond the double range is an error.
double TextToDouble(const std::wstring& text);

// The same number as a 32-bit whole number: a fraction goes to the nearest
// whole number, a tie to the even one; beyond the 32-bit range, an error.
int32_t TextToInt32(const std::wstring& text);

// The standard form: at most 15 significant digits, the regional decimal
// separator, no trailing zeros, no thousands separators; a whole value has
// no separator. Exponent form ("1.5E+20", "2E-07") below 1E-5 and from
// 1E15 on.
std::wstring DoubleToText(double value);

// Arctangent in radians.
double Atan(double x);

// `value` rounded to `decimals` decimals, a tie going to the even digit;
// a negative count is an error.
double RoundDecimals(double value, int32_t decimals);

// Tests the floating-point status: an invalid operation, a division by zero
// or an overflow since the handler began is an error. `last` is the result
// of the last step; taking it makes that step happen before the test.
void CheckFloat(double last);

}  // namespace rt
