// Vuvud's window, built from its stored form as program main builds it, and
// driven as a person drives it: typed text, clicks, the Tab key, the close
// box; the error box is caught and read.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "Form1.h"
#include "Numbers.h"
#include "WinDriver.h"

namespace {

using vktest::CaughtBox;

// Each test gets a fresh Form1, built and shown as program main does it, with its pending messages
// pumped. TearDown destroys the form while the hook still counts, then clears the hook and pumps
// again so that no message reaches the next test.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // Program main ends on the first end request; here it is counted.
    rt::SetEndHook([this] { ++endRequests; });
    form = CreateForm1();
    form->Show();
    // Pumping lets creation, showing and focus messages finish before a test reads the window.
    vktest::Pump();
  }
  void TearDown() override {
    form.reset();
    rt::SetEndHook(nullptr);
    vktest::Pump();
  }

  // Returns nullptr for a name the form does not know, which the tests catch with ASSERT_TRUE.
  HWND Ctl(const wchar_t* name) {
    rt::Control* c = form->Find(name);
    return c ? c->Handle() : nullptr;
  }
  std::wstring TextOf(const wchar_t* name) { return vktest::TextOf(Ctl(name)); }
  // Clears and types by keystrokes, so the edit receives the same input a person would produce
  // instead of text set directly.
  void Enter(const wchar_t* name, const std::wstring& text) {
    vktest::ClearByKeys(Ctl(name));
    vktest::Type(Ctl(name), text);
  }
  // Types D1, D2, L and the decimals, presses "Рассчитать" and returns the
  // boxes that opened.
  std::vector<CaughtBox> Calculate(const std::wstring& d1, const std::wstring& d2, const std::wstring& l,
                                   const std::wstring& decimals) {
    Enter(L"Text1", d1);
    Enter(L"Text2", d2);
    Enter(L"Text3", l);
    Enter(L"Text5", decimals);
    // CatchBoxes collects every message box opened during the click, so an empty result means the
    // calculation raised no error.
    return vktest::CatchBoxes([&] { vktest::Click(Ctl(L"Command2")); });
  }

  std::unique_ptr<Form1> form;
  int endRequests = 0;
};

TEST_F(Window, OpensAsStored) {
  HWND wnd = form->Handle();
  EXPECT_EQ(vktest::TextOf(wnd), L"Form1");
  RECT client;
  GetClientRect(wnd, &client);
  // The client area is 712 by 427 pixels, the size the stored form gives.
  EXPECT_EQ(client.right, 712);
  EXPECT_EQ(client.bottom, 427);
  EXPECT_TRUE(vktest::IsShown(wnd));

  struct Case {
    const wchar_t* name;
    const wchar_t* cls;
    RECT place;  // left, top, right, bottom in pixels
    const wchar_t* text;
  } cases[] = {
      {L"Label1", L"Static", {8, 32, 81, 57}, L"Диаметр    D1"},
      {L"Text1", L"Edit", {88, 32, 201, 57}, L""},
      {L"Label2", L"Static", {8, 80, 81, 105}, L"Диаметр    D2"},
      {L"Text2", L"Edit", {88, 80, 201, 105}, L""},
      {L"Label3", L"Static", {8, 128, 81, 153}, L"Длина          L"},
      {L"Text3", L"Edit", {88, 128, 201, 153}, L""},
      {L"Label5", L"Static", {8, 176, 145, 217}, L"Колличество знаков после запятой (округление)"},
      {L"Text5", L"Edit", {160, 176, 225, 201}, L"4"},
      {L"Label4", L"Static", {8, 328, 97, 353}, L"Угол конуса"},
      {L"Text4", L"Edit", {88, 328, 201, 353}, L"результат"},
      {L"Command2", L"Button", {32, 376, 161, 409}, L"Рассчитать"},
      {L"Command1", L"Button", {320, 376, 449, 409}, L"Выход"},
      {L"Image1", L"Static", {280, 16, 680, 316}, L""},
  };
  HFONT defaultFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    HWND ctl = Ctl(c.name);
    ASSERT_TRUE(ctl);
    wchar_t cls[32] = {};
    GetClassNameW(ctl, cls, 32);
    EXPECT_EQ(lstrcmpiW(cls, c.cls), 0) << testing::PrintToString(cls);
    RECT r;
    GetWindowRect(ctl, &r);
    // With a null source, the two corners are mapped from screen coordinates to the form's client
    // coordinates, the same space as the places in the table.
    MapWindowPoints(nullptr, wnd, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, c.place.left);
    EXPECT_EQ(r.top, c.place.top);
    EXPECT_EQ(r.right, c.place.right);
    EXPECT_EQ(r.bottom, c.place.bottom);
    EXPECT_EQ(vktest::TextOf(ctl), c.text);
    EXPECT_TRUE(vktest::IsShown(ctl));
    bool isButton = lstrcmpiW(cls, L"Button") == 0;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(ctl, WM_GETFONT, 0, 0));
    // Labels and edits carry the stock GUI font. Image1 is left out of this check, and buttons are
    // checked below against the face, size, weight and character set of their stored font line.
    if (!isButton && lstrcmpW(c.name, L"Image1") != 0) {
      EXPECT_EQ(font, defaultFont);
    }
    if (isButton) {
      LOGFONTW lf{};
      GetObjectW(font, sizeof lf, &lf);
      EXPECT_STREQ(lf.lfFaceName, L"MS Sans Serif");
      EXPECT_EQ(lf.lfHeight, -13);  // 9.75 points at 96 dpi
      EXPECT_EQ(lf.lfWeight, FW_BOLD);
      EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
    }
  }
  // The text boxes are single-line and editable.
  for (const wchar_t* name : {L"Text1", L"Text2", L"Text3", L"Text4", L"Text5"}) {
    LONG style = GetWindowLongW(Ctl(name), GWL_STYLE);
    // A set ES_MULTILINE or ES_READONLY bit would make the masked value non-zero and fail the
    // check.
    EXPECT_FALSE(style & (ES_MULTILINE | ES_READONLY)) << testing::PrintToString(name);
  }
}

TEST_F(Window, ShowsTheDrawingAndTheLine) {
  // The drawing: 400 x 300, white paper around a grey body in the middle.
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendMessageW(Ctl(L"Image1"), STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_TRUE(bitmap);
  BITMAP bm{};
  GetObjectW(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 400);
  EXPECT_EQ(bm.bmHeight, 300);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, bitmap);
  // (5, 295) lies near the bottom-left corner of the 400 by 300 bitmap, on the paper. (200, 190)
  // lies in the middle, on the body.
  COLORREF paper = GetPixel(mem, 5, 295), body = GetPixel(mem, 200, 190);
  SelectObject(mem, old);
  DeleteDC(mem);
  EXPECT_GT(GetRValue(paper), 240);
  EXPECT_GT(GetGValue(paper), 240);
  EXPECT_LT(GetRValue(body), 200);
  EXPECT_GT(GetRValue(body), 60);
  // Red and blue within 8 of each other, together with red between 60 and 200, is what the test
  // takes as grey.
  EXPECT_NEAR(GetRValue(body), GetBValue(body), 8);  // grey

  // The line across the window at 304, outside the drawing.
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC dc = GetDC(form->Handle());
  // x values 0, 100, 250 and 700 are all outside Image1's span of 280 to 680, so they read the
  // form's own painting. y 300 must not be black, which shows the line does not reach up there.
  for (int x : {0, 100, 250, 700}) EXPECT_EQ(GetPixel(dc, x, 304), RGB(0, 0, 0)) << x;
  EXPECT_NE(GetPixel(dc, 100, 300), RGB(0, 0, 0));
  ReleaseDC(form->Handle(), dc);
}

TEST_F(Window, FocusStartsOnExitAndTabFollowsTheStoredOrder) {
  EXPECT_EQ(GetFocus(), Ctl(L"Command1"));
  // Tab as the program's message loop hands it to the window.
  for (const wchar_t* next : {L"Command2", L"Text1", L"Text2", L"Text3", L"Text4", L"Text5", L"Command1"}) {
    // The key message is built by hand and given to IsDialogMessageW, which returns true when it
    // handles the Tab. The list ends on Command1, so the order wraps back to where focus started.
    MSG msg{GetFocus(), WM_KEYDOWN, VK_TAB, 0};
    EXPECT_TRUE(IsDialogMessageW(form->Handle(), &msg));
    vktest::Pump();
    EXPECT_EQ(GetFocus(), Ctl(next)) << testing::PrintToString(next);
  }
}

TEST_F(Window, CalculatesTheAngle) {
  struct Case {
    // The expected angles agree with the arctangent of (D1 - D2) / (2 * L) in degrees. For
    // example, 100, 50, 100 gives atan(0.25) = 14.0362, and 50, 10, 30 gives atan(40 / 60) =
    // 33.69, written as 34 with 0 decimals.
    const wchar_t *d1, *d2, *l, *decimals, *angle;
  } cases[] = {
      {L"100", L"50", L"100", L"4", L"14.0362"},
      {L"40", L"20", L"100", L"2", L"5.71"},
      {L"40", L"20", L"100", L"3", L"5.711"},
      {L"20", L"40", L"100", L"4", L"-5.7106"},
      {L"50", L"10", L"30", L"0", L"34"},
      {L"30", L"30", L"100", L"4", L"0"},
      {L"40", L"20", L"100", L"2.5", L"5.71"},    // 2.5 decimals count as 2
      {L"40", L"20", L"100", L"3.5", L"5.7106"},  // and 3.5 as 4
      {L"40", L"20", L"-100", L"3", L"-5.711"},   // the sign of L counts
      {L"200", L"0", L"100", L"6", L"45"},        // with pi itself, not 44.999995
      {L" 1e2 ", L"+5e1", L"100", L"4", L"14.0362"},
  };
  // The texts here use ".", so they only apply when that is the user's separator.
  if (rt::DecimalSeparator() != L".") GTEST_SKIP() << "the user's decimal separator is not \".\"";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::wstring>{c.d1, c.d2, c.l, c.decimals}));
    EXPECT_TRUE(Calculate(c.d1, c.d2, c.l, c.decimals).empty());
    EXPECT_EQ(TextOf(L"Text4"), c.angle);
  }
  // No calculation, in any case, asks the program to end.
  EXPECT_EQ(endRequests, 0);
}

TEST_F(Window, AnErrorShowsTheBoxAndTheProgramGoesOn) {
  if (rt::DecimalSeparator() != L".") GTEST_SKIP() << "the user's decimal separator is not \".\"";
  // An error is one stop box captioned "Vuvud" with a single OK button. The window stays shown and
  // no end is requested, so the program carries on. The box text ends with a period that the
  // rt::Error message itself does not have.
  auto expectErrorBox = [&](const std::vector<CaughtBox>& boxes, const std::wstring& text) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Vuvud");
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].icon, vktest::StopIcon());
    EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(IsWindow(form->Handle()) && vktest::IsShown(form->Handle()));
    EXPECT_EQ(endRequests, 0);
  };
  // Right after start, with the three boxes still empty.
  {
    SCOPED_TRACE("at start");
    // At start the edits are empty, so D1 reads as '' and Text4 keeps its stored "результат".
    expectErrorBox(vktest::CatchBoxes([&] { vktest::Click(Ctl(L"Command2")); }), L"'' is not a valid number.");
    EXPECT_EQ(TextOf(L"Text4"), L"результат");
  }
  struct Case {
    const wchar_t *d1, *d2, *l, *decimals, *message;
  } cases[] = {
      {L"", L"", L"", L"4", L"'' is not a valid number."},
      {L"x", L"y", L"z", L"4", L"'x' is not a valid number."},  // D1 is read first,
      {L"40", L"y", L"z", L"4", L"'y' is not a valid number."},  // then D2, then L
      {L"40", L"20", L"z", L"w", L"'z' is not a valid number."},
      {L"40", L"20", L"100", L"", L"'' is not a valid number."},
      {L"1,5", L"20", L"100", L"4", L"'1,5' is not a valid number."},
      {L"40", L"20", L"0", L"4", L"Division by zero."},
      {L"40", L"40", L"0", L"4", L"Invalid floating point operation."},
      {L"1e308", L"-1e308", L"100", L"4", L"Floating point overflow."},  // D1 - D2
      {L"1e300", L"0", L"1e-300", L"4", L"Floating point overflow."},    // t / L
      {L"40", L"20", L"100", L"-1", L"Cannot round to a negative number of decimals."},
      {L"40", L"20", L"100", L"3e9", L"'3e9' is out of the range of whole numbers."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::wstring>{c.d1, c.d2, c.l, c.decimals}));
    // A good calculation first puts 14.0362 into Text4, so the failing one can be shown to leave
    // the result untouched.
    ASSERT_TRUE(Calculate(L"100", L"50", L"100", L"4").empty());
    ASSERT_EQ(TextOf(L"Text4"), L"14.0362");
    expectErrorBox(Calculate(c.d1, c.d2, c.l, c.decimals), c.message);
    EXPECT_EQ(TextOf(L"Text4"), L"14.0362");
  }
  // The window still works.
  EXPECT_TRUE(Calculate(L"40", L"20", L"100", L"2").empty());
  EXPECT_EQ(TextOf(L"Text4"), L"5.71");
}

// The user's decimal separator in the test prefix, put back afterwards;
// the window hears of each change by WM_SETTINGCHANGE. It is set with
// SetLocaleInfoW, which writes HKCU\Control Panel\International sDecimal:
// under wine a value written there with the registry functions alone is not
// seen by GetLocaleInfoW in a process that has already read it.
class UserSeparator {
 public:
  UserSeparator(HWND notify, const std::wstring& separator) : notify_(notify) {
    wchar_t old[16] = {};
    DWORD size = sizeof old;
    // RegGetValueW takes the size in bytes, so sizeof old (32 bytes for 16 wide characters) is
    // right here. had_ records whether the value existed at all, so the destructor can tell
    // restoring it from removing it.
    had_ = RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, old, &size) == ERROR_SUCCESS;
    old_ = old;
    Write(separator);
  }
  ~UserSeparator() {
    // The write goes first, so the window hears of the change. The registry value is then removed
    // again if it was absent before.
    Write(had_ ? old_ : L".");
    if (!had_) RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
  }
  // The value in the registry.
  static std::wstring Stored() {
    wchar_t value[16] = {};
    DWORD size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, value, &size);
    return value;
  }

 private:
  static constexpr const wchar_t* kKey = L"Control Panel\\International";
  void Write(const std::wstring& s) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, s.c_str());
    // SendMessageW returns only after the window has handled "intl", so the next typed number is
    // already read with the new separator.
    SendMessageW(notify_, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  }

  HWND notify_;
  bool had_ = false;
  std::wstring old_;
};

// The separator as GetLocaleInfoW reports it, compared with the registry value and with the
// runtime's own.
std::wstring UserDecimal() {
  wchar_t buf[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8);
  return buf;
}

TEST_F(Window, ReadsAndWritesTheUsersDecimalComma) {
  {
    UserSeparator comma(form->Handle(), L",");
    ASSERT_EQ(UserSeparator::Stored(), L",");
    ASSERT_EQ(UserDecimal(), L",");
    EXPECT_TRUE(Calculate(L"100,5", L"50", L"100", L"4").empty());
    // 100,5 and 50 over 100 give atan(50.5 / 200) = 14.1710. With 4 decimals it is written
    // "14,171", the trailing zero dropped and "," as the separator.
    EXPECT_EQ(TextOf(L"Text4"), L"14,171");
    // "2,5" decimals rounds half to even, to 2, so the result becomes 14,17.
    EXPECT_TRUE(Calculate(L"100,5", L"50", L"100", L"2,5").empty());
    EXPECT_EQ(TextOf(L"Text4"), L"14,17");
    // With "," in force, "100.5" is rejected and Text4 keeps the last good result.
    auto boxes = Calculate(L"100.5", L"50", L"100", L"4");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"'100.5' is not a valid number.");
    EXPECT_EQ(TextOf(L"Text4"), L"14,17");
  }
  // Back to the prefix's own separator.
  EXPECT_EQ(rt::DecimalSeparator(), UserDecimal());
}

TEST_F(Window, ExitAndTheCloseBoxEndTheProgram) {
  // Exit and the close box each make exactly one end request, seen through the hook and not by
  // ending the process. Neither opens a box, and the window survives, so the second request can
  // still be sent.
  EXPECT_TRUE(vktest::CatchBoxes([&] { vktest::Click(Ctl(L"Command1")); }).empty());
  EXPECT_EQ(endRequests, 1);
  EXPECT_TRUE(vktest::CatchBoxes([&] { SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }).empty());
  EXPECT_EQ(endRequests, 2);
}

TEST(Program, CarriesItsVersion) {
  std::wstring path = VUVUD_EXE;
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;  // the build's path seen from wine
  // The path comes from the build as VUVUD_EXE, and GetFileVersionInfoW is given it with
  // backslashes.
  std::replace(path.begin(), path.end(), L'/', L'\\');
  DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u) << testing::PrintToString(path);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  struct {
    WORD language, codepage;
  }* translation = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &len));
  wchar_t block[64];
  // The first translation entry names the string block: language and code page each as four hex
  // digits after \StringFileInfo\.
  swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codepage);
  auto value = [&](const wchar_t* name) {
    wchar_t* text = nullptr;
    UINT n = 0;
    std::wstring query = block + std::wstring(name);
    // A missing entry or null text gives an empty string, so an absent field fails the comparison
    // instead of crashing.
    return VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&text), &n) && text ? std::wstring(text)
                                                                                                 : std::wstring();
  };
  EXPECT_EQ(value(L"ProductName"), L"Vuvud");
  EXPECT_EQ(value(L"InternalName"), L"Vuvud");
  EXPECT_EQ(value(L"FileVersion"), L"1.00");
  EXPECT_EQ(value(L"ProductVersion"), L"1.00");
}

}  // namespace
