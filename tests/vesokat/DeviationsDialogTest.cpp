// The deviations dialog, opened with the button "Отклонения" of the seamless
// pipe page: a real modal window, caught and driven while it is open, hidden
// when closed and shown again as it was left.
#include <functional>

#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kPlaceholder[] = L"Не выбрано";

RECT PlaceOf(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  MapWindowPoints(nullptr, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class DeviationsDialogTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(5, 2);
  }

  // Presses "Отклонения" on the page; `whileOpen` runs while the dialog is
  // open and must close it. Returns the windows that opened.
  std::vector<CaughtBox> OpenDialog(const std::function<void()>& whileOpen) {
    int opened = 0;
    auto boxes = CatchBoxes([] { Click(Form5->Button77->Handle()); },
                            [&](HWND box) {
                              ++opened;
                              EXPECT_EQ(box, Form1->Handle());
                              EXPECT_TRUE(IsShown(Form1->Handle()));
                              EXPECT_FALSE(IsEnabled(Form5->Handle()));  // modal
                              whileOpen();
                            });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(IsShown(Form1->Handle()));
    EXPECT_TRUE(IsWindow(Form1->Handle()));  // hidden, not destroyed
    EXPECT_TRUE(IsEnabled(Form5->Handle()));
    return boxes;
  }

  HWND List() const { return Form1->ComboBox1->Handle(); }
  std::wstring Higher() const { return TextOf(Form1->Edit1->Handle()); }
  std::wstring Ordinary() const { return TextOf(Form1->Edit2->Handle()); }
  void CloseWithTheButton() const { Click(Form1->Button1->Handle()); }
  void CloseWithTheCloseBox() const { SendMessageW(Form1->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }
};

TEST_F(DeviationsDialogTest, ShowsTheDeviationsOfTheChosenClass) {
  auto boxes = OpenDialog([&] {
    // The first showing.
    EXPECT_EQ(TextOf(List()), kPlaceholder);
    EXPECT_EQ(CurSel(List()), -1);
    EXPECT_EQ(ItemsOf(List()), (std::vector<std::wstring>{kPlaceholder, L"До 50 включ.", L"Св. 50 до 219",
                                                           L"Свыше 219"}));
    EXPECT_EQ(Higher(), kPlaceholder);
    EXPECT_EQ(Ordinary(), kPlaceholder);

    // Each pick, in this order: "Не выбрано" and a typed text keep what the
    // fields show.
    struct {
      int pick;                 // -1: a text typed into the list
      const wchar_t* higher;
      const wchar_t* ordinary;
    } const steps[] = {
        {0, kPlaceholder, kPlaceholder},
        {1, L"+0,5мм либо -0,5 мм", L"+0,5мм либо -0,5 мм"},
        {3, L"+1,0% либо -1,0%", L"+1,25% либо -1,25%"},
        {2, L"+0,8% либо -0,8%", L"+1,0% либо -1,0%"},
        {0, L"+0,8% либо -0,8%", L"+1,0% либо -1,0%"},
        {1, L"+0,5мм либо -0,5 мм", L"+0,5мм либо -0,5 мм"},
        {-1, L"+0,5мм либо -0,5 мм", L"+0,5мм либо -0,5 мм"},
        {3, L"+1,0% либо -1,0%", L"+1,25% либо -1,25%"},
    };
    for (const auto& s : steps) {
      SCOPED_TRACE(testing::Message() << "pick " << s.pick);
      if (s.pick >= 0) {
        Pick(List(), s.pick);
      } else {
        ClearByKeys(List());
        Type(List(), L"Св. 50");
        EXPECT_EQ(CurSel(List()), -1);
      }
      EXPECT_EQ(Higher(), s.higher);
      EXPECT_EQ(Ordinary(), s.ordinary);
    }
    CloseWithTheButton();
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Отклонения");
  // The page is as it was.
  EXPECT_EQ(ActivePage(), Form5->abcPage35);
  EXPECT_EQ(TextOf(Form5->ComboBox44->Handle()), kPlaceholder);
  EXPECT_EQ(TextOf(Form5->Edit68->Handle()), L"1");
}

// The button lies over the mode switch's frame; the pointer reaches it there.
TEST_F(DeviationsDialogTest, OpensAndClosesWithThePointer) {
  int opened = 0;
  auto boxes = CatchBoxes(
      // The dialog's loop runs inside the click until the dialog is closed.
      [] { ClickAtCentre(Form5->Button77->Handle()); },
      [&](HWND box) {
        ++opened;
        EXPECT_EQ(box, Form1->Handle());
        ClickAtCentre(Form1->Button1->Handle());
      });
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Отклонения");
  EXPECT_FALSE(IsShown(Form1->Handle()));
  EXPECT_TRUE(IsEnabled(Form5->Handle()));
  // The mode switch kept its choice: the click went to the button alone.
  EXPECT_EQ(Form5->RadioGroup34->ItemIndex(), 0);
}

TEST_F(DeviationsDialogTest, KeepsWhatItShowsBetweenShowings) {
  OpenDialog([&] {
    Pick(List(), 2);
    ClearByKeys(Form1->Edit2->Handle());
    Type(Form1->Edit2->Handle(), L"уточнить");
    CloseWithTheCloseBox();
  });
  // Another diameter on the page changes nothing in the dialog.
  Pick(Form5->ComboBox44->Handle(), 70);
  OpenDialog([&] {
    EXPECT_EQ(TextOf(List()), L"Св. 50 до 219");
    EXPECT_EQ(CurSel(List()), 2);
    EXPECT_EQ(Higher(), L"+0,8% либо -0,8%");
    EXPECT_EQ(Ordinary(), L"уточнить");
    Pick(List(), 0);
    ClearByKeys(Form1->Edit1->Handle());
    Type(Form1->Edit1->Handle(), L"x");
    CloseWithTheButton();
  });
  OpenDialog([&] {
    EXPECT_EQ(TextOf(List()), kPlaceholder);
    EXPECT_EQ(CurSel(List()), 0);
    EXPECT_EQ(Higher(), L"x");
    EXPECT_EQ(Ordinary(), L"уточнить");
    // Enter and Escape do not close it: it has no default or cancel button.
    MSG enter{Form1->Edit1->Handle(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    Application->DispatchMsg(enter);
    MSG escape{Form1->Edit1->Handle(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    Application->DispatchMsg(escape);
    Pump();
    EXPECT_TRUE(IsShown(Form1->Handle()));
    EXPECT_EQ(Form1->ModalResult, mrNone);
    CloseWithTheButton();
  });
  EXPECT_EQ(Form1->ModalResult, mrCancel);
  EXPECT_EQ(TextOf(Form5->ComboBox44->Handle()), L"(550)");
}

TEST_F(DeviationsDialogTest, LayoutOfTheDialog) {
  OpenDialog([&] {
    HWND w = Form1->Handle();
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 293);
    EXPECT_EQ(client.bottom, 300);
    LONG style = GetWindowLongW(w, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    // Centred on the screen.
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    // The dialog's font.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Form1->Edit1->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);

    struct Place {
      TControl* control;
      int left, top, width, height;
      const wchar_t* text;
    } const places[] = {
        {Form1->Label2, 72, 24, 0, 0, L"Наружний диаметр, мм."},
        {Form1->ComboBox1, 72, 48, 145, 0, kPlaceholder},
        {Form1->GroupBox1, 24, 80, 241, 161, L"Предельные отклонения для труб точности"},
        {Form1->Label3, 24, 32, 0, 0, L"Повышенной"},
        {Form1->Edit1, 24, 56, 121, 21, kPlaceholder},
        {Form1->Label4, 24, 96, 0, 0, L"Обычной"},
        {Form1->Edit2, 24, 120, 121, 21, kPlaceholder},
        {Form1->Button1, 112, 256, 75, 25, L"Закрыть"},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(testing::Message() << "control " << std::string(p.control->Name.begin(), p.control->Name.end()));
      RECT c = PlaceOf(p.control->Handle());
      EXPECT_EQ(c.left, p.left);
      EXPECT_EQ(c.top, p.top);
      if (p.width) { EXPECT_EQ(c.right - c.left, p.width); }
      if (p.height) { EXPECT_EQ(c.bottom - c.top, p.height); }
      EXPECT_EQ(TextOf(p.control->Handle()), p.text);
      EXPECT_TRUE(IsEnabled(p.control->Handle()));
    }
    EXPECT_EQ(GetParent(Form1->Edit1->Handle()), Form1->GroupBox1->Handle());
    EXPECT_EQ(GetParent(Form1->Edit2->Handle()), Form1->GroupBox1->Handle());
    EXPECT_FALSE(Form1->Edit1->ReadOnly());
    EXPECT_FALSE(Form1->Edit2->ReadOnly());
    // Not the default button.
    EXPECT_EQ(GetWindowLongW(Form1->Button1->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);

    // Tab order: the list, the two fields, the button.
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == List() || GetParent(focus) == List());
    HWND order[] = {List(), Form1->Edit1->Handle(), Form1->Edit2->Handle(), Form1->Button1->Handle(), List()};
    for (size_t i = 1; i < std::size(order); ++i) {
      HWND next = GetNextDlgTabItem(w, order[i - 1], FALSE);
      EXPECT_TRUE(next == order[i] || GetParent(next) == order[i]) << "tab stop " << i;
    }
    CloseWithTheCloseBox();
  });
}

}  // namespace
