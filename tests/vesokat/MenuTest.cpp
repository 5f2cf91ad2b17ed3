// The main menu: the stay-on-top pair with the window's topmost style, the
// pages keeping their entries, the hints of the items in the status line and
// the accelerator letters.
#include <cwctype>
#include <map>

#include "VesokatFixture.h"

namespace {

using MenuTest = VesokatTest;

// Sends the menu command of `item` as Windows does when the user chooses it.
void Choose(TMenuItem* item) {
  SendMessageW(Form5->Handle(), WM_COMMAND, MAKEWPARAM(item->Command(), 0), 0);
  vktest::Pump();
}

bool Greyed(TMenuItem* item) {
  return (GetMenuState(GetMenu(Form5->Handle()), item->Command(), MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
}

bool Topmost() { return (GetWindowLongW(Form5->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

std::wstring ClassOf(HWND wnd) {
  wchar_t cls[64] = {};
  GetClassNameW(wnd, cls, 64);
  return cls;
}

// What a person sees of every control in the window: texts, choices, checks,
// enabled and shown states, and where the window stands.
std::vector<std::wstring> Snapshot() {
  std::vector<std::wstring> lines;
  RECT r;
  GetWindowRect(Form5->Handle(), &r);
  lines.push_back(L"window " + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
                  std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom));
  lines.push_back(L"page " + Form5->abcAnimationFrame1->ActivePage()->Name);
  EnumChildWindows(Form5->Handle(), [](HWND w, LPARAM lp) -> BOOL {
    auto* out = reinterpret_cast<std::vector<std::wstring>*>(lp);
    std::wstring cls = ClassOf(w);
    std::wstring line = cls + L" " + vktest::TextOf(w) + L" enabled=" + std::to_wstring(IsWindowEnabled(w) != 0) +
                        L" visible=" + std::to_wstring(IsWindowVisible(w) != 0);
    if (lstrcmpiW(cls.c_str(), L"ComboBox") == 0) line += L" sel=" + std::to_wstring(vktest::CurSel(w));
    if (lstrcmpiW(cls.c_str(), L"Button") == 0)
      line += L" check=" + std::to_wstring(SendMessageW(w, BM_GETCHECK, 0, 0));
    if (lstrcmpiW(cls.c_str(), L"msctls_statusbar32") != 0) out->push_back(line);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&lines));
  return lines;
}

// Gives the pages entries of a person's: a typed quantity, a size picked,
// the other mode chosen (on whatever pages the window holds).
void EnterSomething() {
  vktest::CatchBoxes([] {
    bool typed = false, picked = false, switched = false;
    std::vector<HWND> all;
    EnumChildWindows(Form5->Handle(), [](HWND w, LPARAM lp) -> BOOL {
      reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
      return TRUE;
    }, reinterpret_cast<LPARAM>(&all));
    for (HWND w : all) {
      std::wstring cls = ClassOf(w);
      LONG style = GetWindowLongW(w, GWL_STYLE);
      if (!typed && lstrcmpiW(cls.c_str(), L"Edit") == 0 && !(style & ES_READONLY) &&
          lstrcmpiW(ClassOf(GetParent(w)).c_str(), L"ComboBox") != 0) {
        vktest::Type(w, L"12");
        typed = true;
      } else if (!picked && lstrcmpiW(cls.c_str(), L"ComboBox") == 0 && vktest::ItemsOf(w).size() > 1) {
        vktest::Pick(w, 1);
        picked = true;
      } else if (!switched && lstrcmpiW(cls.c_str(), L"Button") == 0 &&
                 ((style & BS_TYPEMASK) == BS_AUTORADIOBUTTON || (style & BS_TYPEMASK) == BS_RADIOBUTTON) &&
                 SendMessageW(w, BM_GETCHECK, 0, 0) == BST_UNCHECKED) {
        vktest::Click(w);
        switched = true;
      }
    }
    vktest::Pump();
  });
}

}  // namespace

TEST_F(MenuTest, StayOnTopAndBackSwitchTheStyleAndTheMenuAndKeepEveryPage) {
  EnterSomething();
  const std::vector<std::wstring> before = Snapshot();
  EXPECT_FALSE(Topmost());
  EXPECT_FALSE(Greyed(Form5->N5));
  EXPECT_TRUE(Greyed(Form5->N7));

  // "Установить приоритет"
  auto boxes = vktest::CatchBoxes([] { Choose(Form5->N5); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(Topmost());
  EXPECT_TRUE(Greyed(Form5->N5));
  EXPECT_FALSE(Greyed(Form5->N7));
  EXPECT_EQ(Snapshot(), before);

  // The greyed item does nothing.
  Choose(Form5->N5);
  EXPECT_TRUE(Topmost());
  EXPECT_TRUE(Greyed(Form5->N5));

  // "Снять приоритет"
  boxes = vktest::CatchBoxes([] { Choose(Form5->N7); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(Topmost());
  EXPECT_FALSE(Greyed(Form5->N5));
  EXPECT_TRUE(Greyed(Form5->N7));
  EXPECT_EQ(Snapshot(), before);

  // And once more round.
  Choose(Form5->N5);
  EXPECT_TRUE(Topmost());
  Choose(Form5->N7);
  EXPECT_FALSE(Topmost());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MenuTest, AHighlightedItemShowsItsHintInTheStatusLineUntilTheMenuCloses) {
  // The menu is walked with the keyboard while it is open: F10 takes the
  // bar, Down opens "Действия" on its first item, each Down highlights the
  // next item (the separator is passed over).
  struct Case {
    TMenuItem* item;
    const wchar_t* hint;
    std::vector<WORD> next;  // the keys that go on from this item
  };
  const Case cases[] = {
      {Form5->N1, L"Установка иконки программы на рабочий стол", {VK_DOWN}},
      {Form5->N4, L"Сделать ссылку в стартовом меню...", {VK_DOWN}},
      {Form5->N5, L"Установить приоритет программы относительно других окон...", {VK_DOWN}},
      {Form5->N7, L"Снятие установки приоритета перед другими окнами...", {VK_DOWN}},  // greyed
      // Escape closes the menu and leaves its title highlighted on the bar.
      {Form5->N16, L"Выход из программы...", {VK_ESCAPE}},
      {nullptr, L"", {VK_RIGHT, VK_DOWN}},  // the title "Действия": no hint
      {Form5->N6, L"О программе...", {VK_ESCAPE, VK_ESCAPE}},
  };
  std::vector<std::function<void()>> steps;
  for (const Case& c : cases)
    steps.push_back([&] {
      SCOPED_TRACE(c.item ? c.item->Name : String(L"menu title"));
      EXPECT_EQ(Status(), c.hint);
      vktest::SendKeys(c.next);
    });
  vktest::RunSteps([] { vktest::PressKeys({VK_F10, VK_DOWN}); }, steps);
  // Closed: the line is empty.
  EXPECT_EQ(Status(), L"");
  EXPECT_EQ(GetActiveWindow(), Form5->Handle());
}

TEST_F(MenuTest, EveryCaptionHasAnAcceleratorLetterOfItsOwnInItsMenu) {
  HMENU bar = GetMenu(Form5->Handle());
  std::vector<HMENU> menus = {bar, GetSubMenu(bar, 0), GetSubMenu(bar, 1)};
  for (HMENU m : menus) {
    std::map<wchar_t, int> letters;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      wchar_t text[128] = {};
      GetMenuStringW(m, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
      std::wstring s = text;
      bool hasLetter = false;
      for (wchar_t ch : s) hasLetter = hasLetter || iswalnum(ch);
      if (!hasLetter) continue;  // the separator, "?"
      size_t amp = s.find(L'&');
      ASSERT_NE(amp, std::wstring::npos) << s;
      ASSERT_LT(amp + 1, s.size()) << s;
      ++letters[static_cast<wchar_t>(towupper(s[amp + 1]))];
      s.erase(amp, 1);
      EXPECT_EQ(s.find(L'&'), std::wstring::npos);
    }
    for (auto [letter, count] : letters) EXPECT_EQ(count, 1) << "letter " << static_cast<int>(letter);
  }
  wchar_t text[128] = {};
  GetMenuStringW(bar, 0, text, 128, MF_BYPOSITION);
  std::wstring shown = text;
  shown.erase(shown.find(L'&'), 1);
  EXPECT_EQ(shown, L"Действия");
}
