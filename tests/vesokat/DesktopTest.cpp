// The main window as a desktop sees it: the taskbar entry, and the modal
// windows it opens standing above it, whether or not it stays on top.
#include "VesokatFixture.h"

using namespace vktest;

namespace {

using DesktopTest = VesokatTest;

bool Topmost(HWND wnd) { return (GetWindowLongW(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Whether `upper` stands above `lower` in the z-order of the screen.
bool StandsAbove(HWND upper, HWND lower) {
  for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
    if (w == upper) return true;
  return false;
}

// The icon a taskbar shows for a window: the one the window gives, else its
// class's.
HICON EntryIcon(HWND wnd) {
  for (WPARAM kind : {ICON_BIG, ICON_SMALL2, ICON_SMALL})
    if (auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, kind, 0))) return icon;
  return reinterpret_cast<HICON>(GetClassLongPtrW(wnd, GCLP_HICON));
}

// Whether Windows gives the window a taskbar button: a visible top-level
// window that is unowned and no tool window, or that asks for a button.
bool HasTaskbarButton(HWND wnd) {
  LONG ex = GetWindowLongW(wnd, GWL_EXSTYLE);
  if (!IsWindowVisible(wnd) || (GetWindowLongW(wnd, GWL_STYLE) & WS_CHILD)) return false;
  if (ex & WS_EX_APPWINDOW) return true;
  return !(ex & WS_EX_TOOLWINDOW) && !GetWindow(wnd, GW_OWNER);
}

// The menu commands, chosen with the keyboard as a person does: F10 takes
// the menu bar, the arrows walk it, Enter chooses.
void ChooseStayOnTop() { PressKeys({VK_F10, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}); }
void ChooseAbout() { PressKeys({VK_F10, VK_RIGHT, VK_DOWN, VK_RETURN}); }

}  // namespace

TEST_F(DesktopTest, TheTaskbarEntryShowsTheApplicationTitleAndIcon) {
  HWND main = Form5->Handle();
  // The main window has no button of its own: its owner carries the entry.
  EXPECT_FALSE(HasTaskbarButton(main));
  HWND entry = GetWindow(main, GW_OWNER);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(HasTaskbarButton(entry));
  EXPECT_EQ(TextOf(entry), L"vesokat_tests");  // the test program's name
  EXPECT_EQ(EntryIcon(entry), LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
  // The hidden about box and deviations dialog add no entry.
  EXPECT_FALSE(HasTaskbarButton(AboutBox->Handle()));
  EXPECT_FALSE(HasTaskbarButton(Form1->Handle()));

  // Minimised, the entry stays; restored from it, the window is back.
  SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_TRUE(HasTaskbarButton(entry));
  SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_TRUE(HasTaskbarButton(entry));

  // Closed, the program leaves the taskbar at once.
  Click(Form5->BUButton1->Handle());
  EXPECT_FALSE(HasTaskbarButton(entry));
}

TEST_F(DesktopTest, ModalWindowsOpenAboveTheMainWindowAndCloseBackToIt) {
  HWND main = Form5->Handle();
  ClickItem(5, 2);  // the seamless pipe page, with its button "Отклонения"
  struct Opening {
    const char* what;
    HWND dialog;
    std::function<void()> open, close;
  };
  const Opening openings[] = {
      {"about box", AboutBox->Handle(), ChooseAbout, [] { PressKeys({VK_RETURN}); }},
      {"deviations dialog", Form1->Handle(), [] { ClickAtCentre(Form5->Button77->Handle()); },
       [] { ClickAtCentre(Form1->Button1->Handle()); }},
  };
  for (bool stayOnTop : {true, false}) {
    SCOPED_TRACE(stayOnTop ? "stays on top" : "normal");
    if (stayOnTop) ChooseStayOnTop();
    ASSERT_EQ(Topmost(main), stayOnTop);
    for (const Opening& o : openings) {
      SCOPED_TRACE(o.what);
      auto boxes = CatchBoxes(o.open, [&](HWND box) {
        EXPECT_EQ(box, o.dialog);
        EXPECT_TRUE(IsWindowVisible(box));
        EXPECT_TRUE(StandsAbove(box, main));
        EXPECT_EQ(GetForegroundWindow(), box);
        EXPECT_EQ(GetActiveWindow(), box);
        EXPECT_FALSE(IsEnabled(main));
        // Closed with the pointer or a key, which reach it only when it is
        // the window a person sees there.
        o.close();
        // (The window hides when its loop ends, after this.)
        auto* form = dynamic_cast<TCustomForm*>(TControl::FromHandle(box));
        if (form && form->ModalResult == mrNone) {
          ADD_FAILURE() << "the close did not reach the window";
          form->ModalResult = mrCancel;
        }
      });
      EXPECT_EQ(boxes.size(), 1u);
      EXPECT_FALSE(IsWindowVisible(o.dialog));
      EXPECT_TRUE(IsEnabled(main));
      EXPECT_EQ(Topmost(main), stayOnTop);
      EXPECT_EQ(GetForegroundWindow(), main);
      EXPECT_EQ(GetActiveWindow(), main);
    }
    if (stayOnTop) SendMessageW(main, WM_COMMAND, MAKEWPARAM(Form5->N7->Command(), 0), 0);
  }
}
