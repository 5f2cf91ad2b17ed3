// Text <-> number conversions under both decimal separators.
#include <gtest/gtest.h>

#include "Numbers.h"
#include "Regional.h"

namespace {

struct ParseCase {
  const wchar_t* text;  // '.' stands for the user's separator, '!' for the other one
  long double value;
  bool valid;
};

std::wstring WithSeparators(const wchar_t* text, wchar_t sep, wchar_t other) {
  std::wstring s = text;
  for (auto& c : s) {
    if (c == L'.') c = sep;
    else if (c == L'!') c = other;
  }
  return s;
}

// Each row is run under both separators; per these rows "1E4000" must give exactly 1e4000L, while
// "1E5000" and "-1E99999" fail with the same conversion error as text that is no number at all.
const ParseCase kParse[] = {
    {L"1", 1, true},          {L"18.92", 18.92L, true},  {L"  2.5  ", 2.5L, true},
    {L"-3", -3, true},        {L"+4.25", 4.25L, true},   {L".5", 0.5L, true},
    {L"5.", 5, true},         {L"1E20", 1e20L, true},    {L"1.83e-5", 1.83e-5L, true},
    {L"2E+3", 2000, true},    {L"0", 0, true},           {L"1E4000", 1e4000L, true},
    {L"", 0, false},          {L"   ", 0, false},       {L"abc", 0, false},
    {L"1.2.3", 0, false},     {L"1!5", 0, false},        {L"inf", 0, false},
    {L"nan", 0, false},       {L"0x10", 0, false},       {L"1E", 0, false},
    {L"E5", 0, false},        {L"1 2", 0, false},        {L"--1", 0, false},
    {L".", 0, false},         {L"12x", 0, false},        {L"1E5000", 0, false},
    {L"-1E99999", 0, false},
};

// Valid rows are compared with ==, so the parse must be exact; invalid rows must throw
// EConvertError whose message quotes the text after the separators were put in.
void CheckParsing(wchar_t sep, wchar_t other) {
  for (const auto& c : kParse) {
    std::wstring text = WithSeparators(c.text, sep, other);
    SCOPED_TRACE(testing::Message() << "text: \"" << std::string(text.begin(), text.end()) << "\"");
    if (c.valid) {
      EXPECT_EQ(StrToFloat(text), c.value);
    } else {
      try {
        StrToFloat(text);
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), L"'" + text + L"' is not a valid floating point value");
      }
    }
  }
}

struct FormatCase {
  long double value;
  const wchar_t* text;  // '.' stands for the user's separator
};

// Per these rows the general format keeps 15 significant digits (1/3 gives 0.333333333333333),
// writes plain digits up to 1e14 and down to 0.0001, and switches to an exponent beyond that (1e15
// gives 1E15, 0.00001 gives 1E-5), with no plus sign or leading zeros in the exponent.
const FormatCase kFormat[] = {
    {18.92L, L"18.92"},
    {9.46L, L"9.46"},
    {0.000183L, L"0.000183"},
    {1.83e-5L, L"1.83E-5"},
    {1e20L, L"1E20"},
    {1e14L, L"100000000000000"},
    {1e15L, L"1E15"},
    {123456789012345678.0L, L"1.23456789012346E17"},
    {0.1L, L"0.1"},
    {0.001L, L"0.001"},
    {0.0001L, L"0.0001"},
    {0.00001L, L"1E-5"},
    {135.0L, L"135"},
    {-5.25L, L"-5.25"},
    {0.0L, L"0"},
    {1.0L / 3.0L, L"0.333333333333333"},
    {2.0L / 3.0L, L"0.666666666666667"},
    {123456789012345.6L, L"123456789012346"},
    {2.0L * 0.00926L, L"0.01852"},
    {100.0L, L"100"},
};

void CheckFormatting(wchar_t sep) {
  for (const auto& c : kFormat) {
    // The format texts hold no '!', so both marks map to the one separator.
    std::wstring want = WithSeparators(c.text, sep, sep);
    EXPECT_EQ(FloatToStr(c.value), want) << "value " << static_cast<double>(c.value);
  }
}

}  // namespace

TEST(Numbers, ReadWithPointSeparator) {
  DecimalSeparatorScope point(L".");
  // Checks that the program's own reading of the separator follows the scope's setting before any
  // text is parsed.
  ASSERT_EQ(DecimalSeparator(), L'.');
  CheckParsing(L'.', L',');
}

TEST(Numbers, ReadWithCommaSeparator) {
  DecimalSeparatorScope comma(L",");
  ASSERT_EQ(DecimalSeparator(), L',');
  CheckParsing(L',', L'.');
}

TEST(Numbers, WriteInTheGeneralFormat) {
  {
    DecimalSeparatorScope point(L".");
    CheckFormatting(L'.');
  }
  DecimalSeparatorScope comma(L",");
  CheckFormatting(L',');
}

TEST(Numbers, FloatingPointErrors) {
  EXPECT_THROW(FloatMul(1e4000L, 1e4000L), EOverflow);
  long double zero = 0;
  // The status is cleared before each operation so that CheckFloat reports only the flag the next
  // division raises; volatile keeps the division from being folded away.
  ClearFloatStatus();
  volatile long double q = 1.0L / zero;
  (void)q;
  EXPECT_THROW(CheckFloat(), EZeroDivide);
  ClearFloatStatus();
  volatile long double nan = zero / zero;
  (void)nan;
  try {
    CheckFloat();
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOp& e) {
    EXPECT_EQ(e.Message(), L"Invalid floating point operation");
  }
  // After the errors a plain product still comes out as 18.92 under ==.
  EXPECT_EQ(FloatMul(2, 9.46L), 18.92L);
}
