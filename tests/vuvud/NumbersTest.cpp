// The runtime's numbers, without a window, with "." as the separator.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>

#include "Numbers.h"
#include "Runtime.h"

namespace {

// Same pattern as the form tests: the rt::Error message, or "(no error)" when f returns normally.
std::wstring ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::Error& e) {
    return e.message;
  }
  return L"(no error)";
}

// The runtime takes the separator only from the user's settings; the
// window tests change it, these expect the point of the test prefix.
class Numbers : public testing::Test {
 protected:
  // The separator is read again before each test because the window tests change it. The test is
  // skipped rather than failed when the texts below, written with ".", would not apply.
  void SetUp() override {
    rt::ReadLocale();
    if (rt::DecimalSeparator() != L".") GTEST_SKIP() << "the user's decimal separator is not \".\"";
  }
};

TEST_F(Numbers, ReadsTheTextsAPersonTypes) {
  struct Case {
    const wchar_t* text;
    double value;
  } cases[] = {
      {L"100", 100},     {L"  100.5 ", 100.5}, {L"-5", -5},      {L"+2.5", 2.5},   {L".5", 0.5},
      {L"5.", 5},        {L"1e3", 1000},       {L"1E-2", 0.01},  {L"2.5e+1", 25},  {L"0", 0},
      {L"1e-400", 0},    {L"1.7976931348623157e308", 1.7976931348623157e308},
  };
  // Spaces around the text, a leading sign, and a point with no digits on one side are all
  // accepted. 1e-400 underflows quietly to 0.
  for (const auto& c : cases) EXPECT_EQ(rt::TextToDouble(c.text), c.value) << testing::PrintToString(c.text);
  // 1e400 is rejected although 1e-400 is accepted. "1,5" fails because the separator here is ".",
  // and inf, nan and hex forms are not numbers to the runtime.
  for (const wchar_t* bad : {L"", L"  ", L"abc", L"1,5", L"1.2.3", L"1e", L"e5", L"--1", L"1 000", L"inf",
                             L"nan", L"0x10", L"1e400", L"12a"})
    EXPECT_EQ(ErrorOf([&] { rt::TextToDouble(bad); }), L"'" + std::wstring(bad) + L"' is not a valid number")
        << testing::PrintToString(bad);
}

TEST_F(Numbers, WholeNumbersRoundHalfToEven) {
  struct Case {
    const wchar_t* text;
    int32_t value;
  } cases[] = {{L"2.5", 2}, {L"3.5", 4}, {L"2.51", 3}, {L"-2.5", -2}, {L"0.5", 0}, {L"7", 7},
               {L"2147483647", 2147483647}, {L"-2147483648", INT32_MIN}};
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 is
  // past the half and gives 3. Both ends of the int32 range are accepted.
  for (const auto& c : cases) EXPECT_EQ(rt::TextToInt32(c.text), c.value) << testing::PrintToString(c.text);
  // One past INT32_MAX is a range error, a different message from the one for a text that is not a
  // number.
  EXPECT_EQ(ErrorOf([] { rt::TextToInt32(L"2147483648"); }), L"'2147483648' is out of the range of whole numbers");
  EXPECT_EQ(ErrorOf([] { rt::TextToInt32(L"x"); }), L"'x' is not a valid number");
}

TEST_F(Numbers, RoundsToDecimalsHalfToEven) {
  struct Case {
    double value;
    int32_t decimals;
    double rounded;
  } cases[] = {
      {2.5, 0, 2},          {3.5, 0, 4},         {-2.5, 0, -2},        {0.125, 2, 0.12},
      {0.375, 2, 0.38},     {5.7105931, 2, 5.71}, {5.7105931, 3, 5.711}, {33.69, 0, 34},
      {45.00000000000001, 6, 45}, {1.5, 2000000000, 1.5}, {-0.4, 0, -0.0},
  };
  // 0.125 and 0.375 are exact in binary, so they are true halves: 0.125 goes down to 0.12 and
  // 0.375 up to 0.38. A count of 2000000000 decimals returns 1.5 unchanged instead of failing.
  for (const auto& c : cases)
    EXPECT_EQ(rt::RoundDecimals(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
  EXPECT_EQ(ErrorOf([] { rt::RoundDecimals(1, -1); }), L"Cannot round to a negative number of decimals");
}

TEST_F(Numbers, WritesTheStandardForm) {
  struct Case {
    double value;
    const wchar_t* text;
  } cases[] = {
      {14.0362, L"14.0362"}, {34, L"34"},           {-5.7106, L"-5.7106"}, {0.0, L"0"},
      {-0.0, L"0"},          {5.71, L"5.71"},       {1.0 / 3, L"0.333333333333333"},
      {1e20, L"1E+20"},      {1.5e-7, L"1.5E-07"},  {0.000123, L"0.000123"},
      {123456789012345.0, L"123456789012345"},      {1e15, L"1E+15"}, {45.00000000000001, L"45"},
  };
  // Up to 15 significant digits are written. 1/3 gives fifteen threes, and 123456789012345 (15
  // digits) is written in full while 1e15 turns to "1E+15". The exponent keeps a sign and at least
  // two digits, as in "1.5E-07", and -0.0 is written "0".
  for (const auto& c : cases) EXPECT_EQ(rt::DoubleToText(c.value), c.text) << c.value;
}

TEST_F(Numbers, FloatingPointStatusIsAnError) {
  // volatile stops the compiler from folding these operations, so the status flags are raised at
  // run time inside each step.
  volatile double zero = 0, big = 1e308, one = 1;
  struct Case {
    std::function<double()> step;
    const wchar_t* message;
  } cases[] = {
      {[&] { return one / zero; }, L"Division by zero"},
      {[&] { return zero / zero; }, L"Invalid floating point operation"},
      {[&] { return big * 10; }, L"Floating point overflow"},
  };
  for (const auto& c : cases) {
    // Clearing before each step means CheckFloat sees only the flag raised by the step evaluated
    // as its argument.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ErrorOf([&] { rt::CheckFloat(c.step()); }), c.message);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(ErrorOf([&] { rt::CheckFloat(one / 3); }), L"(no error)");
  // The conversions keep their own status to themselves.
  ErrorOf([] { rt::TextToDouble(L"1e400"); });
  rt::DoubleToText(1e300);
  rt::RoundDecimals(1e300, 5);
  EXPECT_EQ(ErrorOf([&] { rt::CheckFloat(0); }), L"(no error)");
}

}  // namespace
