// Text <-> number conversions with the user's regional decimal separator,
// and the floating-point checks that turn a bad operation into an error.
#pragma once
#include "System.h"

// The decimal separator in force: read at start and again on a settings change.
wchar_t DecimalSeparator();
void ReadRegionalSettings();

// Blanks around the text, an optional sign, digits with at most one decimal
// separator, an optional exponent; anything else raises EConvertError.
long double StrToFloat(const String& text);

// The general format: up to 15 significant digits, no trailing zeros, no
// thousands separator, scientific when the decimal exponent is above 15 or
// below -3.
String FloatToStr(long double value);

// Clears the floating-point status; CheckFloat raises EInvalidOp, EZeroDivide
// or EOverflow for what the operations since then have flagged.
void ClearFloatStatus();
void CheckFloat();

// a * b in extended precision, checked.
long double FloatMul(long double a, long double b);
