// The form reader: each slip in a stored form is an error that names the
// form, the line and the name. The stored form of the window is taken from
// the resources and spoiled one line at a time.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "Form1.h"

namespace {

// Reads the resource named VUVUD_FORM of type 10 (RT_RCDATA) from the running program and converts
// it from UTF-8 in two passes: the first MultiByteToWideChar call sizes the string, the second
// fills it. A missing resource gives an empty string, which the test's ASSERT_FALSE turns into a
// failure.
std::wstring StoredForm() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(module, L"VUVUD_FORM", MAKEINTRESOURCEW(10));
  if (!res) return {};
  const char* data = static_cast<const char*>(LockResource(LoadResource(module, res)));
  int size = static_cast<int>(SizeofResource(module, res));
  std::wstring text(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, data, size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, data, size, text.data(), static_cast<int>(text.size()));
  return text;
}

// Returns the message of the rt::Error thrown while loading under the name "Spoilt.form", or "(no
// error)" so that a form that loads cleanly fails the comparison with a readable value.
std::wstring LoadError(const std::wstring& text) {
  Form1 form;
  try {
    form.Load(text, L"Spoilt.form");
  } catch (const rt::Error& e) {
    return e.message;
  }
  return L"(no error)";
}

TEST(FormReader, NamesTheFormTheLineAndTheName) {
  const std::wstring stored = StoredForm();
  ASSERT_FALSE(stored.empty());
  struct Case {
    const wchar_t* line;         // a line of the stored form...
    const wchar_t* replacement;  // ...spoilt
    const wchar_t* message;      // after "Spoilt.form, line N: "
  } cases[] = {
      {L"textbox Text3", L"slider Text3", L"unknown control kind 'slider'"},
      {L"  caption = \"Угол конуса\"", L"  colour = \"Угол конуса\"", L"unknown property 'colour'"},
      {L"  click = Command2_Click", L"  click = Command3_Click", L"click: unknown handler 'Command3_Click'"},
      {L"  place = 1320, 1920, 1695, 375", L"  place = 1320, 1920", L"place: 4 values expected"},
      {L"  picture = VUVUD_DRAWING", L"  picture = NO_SUCH_PICTURE",
       L"picture: no JPEG picture 'NO_SUCH_PICTURE' in the resources"},
      {L"  font = \"MS Sans Serif\", 9.75, bold, cyrillic", L"  font = \"MS Sans Serif\", 9.75, wide",
       L"font: unknown font style 'wide'"},
      {L"form Form1", L"window Form1", L"the stored form must begin with \"form <name>\", not 'window'"},
  };
  for (const auto& c : cases) {
    // The trailing newline makes the search match a whole line, not the start of a longer one.
    size_t at = stored.find(std::wstring(c.line) + L"\n");
    ASSERT_NE(at, std::wstring::npos) << testing::PrintToString(c.line);
    int line = 1 + static_cast<int>(std::count(stored.begin(), stored.begin() + at, L'\n'));
    // Each case spoils a fresh copy, so only one slip is present and the error names that one.
    std::wstring spoilt = stored;
    spoilt.replace(at, wcslen(c.line), c.replacement);
    EXPECT_EQ(LoadError(spoilt), L"Spoilt.form, line " + std::to_wstring(line) + L": " + c.message);
  }
}

// Text4 renamed to Text9 still reads line by line, so the error comes from the later check that
// each field has a control, and it carries no line number.
TEST(FormReader, EveryFieldOfTheWindowNeedsItsControl) {
  std::wstring spoilt = StoredForm();
  size_t at = spoilt.find(L"textbox Text4\n");
  ASSERT_NE(at, std::wstring::npos);
  // 13 is the length of "textbox Text4", so the newline stays in place.
  spoilt.replace(at, 13, L"textbox Text9");
  EXPECT_EQ(LoadError(spoilt), L"Spoilt.form: no control 'Text4' for the field of that name");
}

}  // namespace
