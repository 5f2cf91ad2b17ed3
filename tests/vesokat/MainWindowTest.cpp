// The main window: start state, the category bar and the page frame, hints,
// the warning box, the error display and closing.
#include <algorithm>
#include <set>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

#include <commctrl.h>

using namespace vktest;

namespace {

// Drives the main window of Vesokat through real window messages and reads the results back
// through window handles and the form's objects. It covers the start state, each category item and
// the page it brings, the page frame's slide, hints, tooltips, the drawn status line, the warning
// and error boxes, closing and the decimal separator. kItems and kCategories hold the expected
// captions and page names in bar order. Slides watches the frame with a thread timer, and
// PictureOfTheStatusLine repaints the line and scans its pixels. MenuItemGreyed reads a menu
// item's state by position.
bool MenuItemGreyed(HMENU bar, int menu, int item) {
  HMENU popup = GetSubMenu(bar, menu);
  return (GetMenuState(popup, static_cast<UINT>(item), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0;
}

// category and item are 1-based, as ClickItem takes them, so the test subtracts 1 before indexing
// Pages() and Items(); page is the Name the frame's active page must carry.
struct ItemCase {
  int category, item;
  const wchar_t* caption;
  const wchar_t* page;
};

// 33 rows with 33 distinct page names, which the size check on the set of shown pages relies on;
// captions must match the stored ones exactly, trailing space included.
const ItemCase kItems[] = {
    {1, 1, L"Двутавры стальные горячекатанные", L"abcPage4"},
    {1, 2, L"Двутавры стальные горячекатанные с паралельными гранями полок", L"abcPage5"},
    {1, 3, L"Двутавры дополнительной серии (Д)", L"abcPage1"},
    {1, 4, L"Балки двутавровые стальные специальные", L"abcPage2"},
    {1, 5, L"СТО АСЧМ 20-93", L"abcPage3"},
    {2, 1, L"Ромбочное рифление", L"abcPage9"},
    {2, 2, L"Чечевичное рифление", L"abcPage29"},
    {3, 1, L"Квадратный", L"abcPage30"},
    {3, 2, L"Круглый", L"abcPage31"},
    {4, 1, L"Железнодорожный", L"abcPage32"},
    {4, 2, L"Крановые", L"abcPage33"},
    {5, 1, L"Водогазопроводные", L"abcPage34"},
    {5, 2, L"Стальные бесшовные", L"abcPage35"},
    {5, 3, L"Электросварные со спиральным швом", L"abcPage36"},
    {5, 4, L"Электросварные прямошовные", L"abcPage37"},
    {5, 5, L"Чугунные", L"abcPage38"},
    {6, 1, L"Равнополочные", L"abcPage18"},
    {6, 2, L"Неравнополочные", L"abcPage22"},
    {6, 3, L"Гнутый равнополочный", L"abcPage23"},
    {7, 1, L"С уклоном внутренних граней полок", L"abcPage13"},
    {7, 2, L"С паралельными гранями полок", L"abcPage15"},
    {7, 3, L"Специальные для автомобилестроения", L"abcPage16"},
    {7, 4, L"Специальные для вогоностроения", L"abcPage17"},
    {8, 1, L"Арматура", L"abcPage11"},
    {9, 1, L"Полоса", L"abcPage8"},
    {10, 1, L"Шары", L"abcPage6"},
    {11, 1, L"Шестигранник", L"abcPage7"},
    {12, 1, L"Квадрат обыкновенный", L"abcPage25"},
    {12, 2, L"Квадрат калиброванный", L"abcPage26"},
    {13, 1, L"Круг (ГОСТ 2590-88)", L"abcPage24"},
    {14, 1, L"Гвозди строительные", L"abcPage28"},
    {15, 1, L"Жесть (ГОСТ 13345-85)", L"abcPage27"},
    {16, 1, L"Лента стальная горячекатанная ", L"abcPage39"},
};

// 16 captions compared by index with the bar's Pages(), so their order is the bar's order.
const wchar_t* const kCategories[] = {L"Балка",    L"Лист",         L"Пруток",  L"Рельсы",
                                      L"Труба",    L"Уголок",       L"Швеллер", L"Арматура",
                                      L"Полоса",   L"Шары",         L"Шестигранник", L"Квадрат",
                                      L"Круг",     L"Гвозди",       L"Жесть",   L"Лента стальная "};

}  // namespace

TEST_F(VesokatTest, StartsWithTheAboutPageAndTheLastCategoryOpen) {
  HWND wnd = Form5->Handle();
  EXPECT_EQ(TextOf(wnd), L"Весокат ");
  RECT client;
  GetClientRect(wnd, &client);
  // The client area must be 533 by 459 pixels.
  EXPECT_EQ(client.right, 533);
  EXPECT_EQ(client.bottom, 459);
  LONG style = GetWindowLongW(wnd, GWL_STYLE);
  // No maximize box and no sizing frame: the window is fixed in size.
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(GetWindowLongW(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindowVisible(wnd));
  // Centred on the screen.
  RECT w;
  GetWindowRect(wnd, &w);
  // A tolerance of 1 absorbs the rounding of the integer halving on both sides.
  EXPECT_NEAR((w.left + w.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((w.top + w.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // The about page, abcPage10, is shown first.
  EXPECT_EQ(ActivePage(), Form5->abcPage10);
  EXPECT_TRUE(IsWindowVisible(Form5->abcPage10->Handle()));
  RECT page;
  GetWindowRect(Form5->abcPage10->Handle(), &page);
  EXPECT_EQ(page.right - page.left, 351);
  EXPECT_EQ(page.bottom - page.top, 375);
  EXPECT_EQ(Status(), L"");
  // Menu 0, positions 2 and 3: the first is enabled and the second greyed at start.
  EXPECT_FALSE(MenuItemGreyed(GetMenu(wnd), 0, 2));  // "Установить приоритет"
  EXPECT_TRUE(MenuItemGreyed(GetMenu(wnd), 0, 3));   // "Снять приоритет"

  TabcButtonBar* bar = Form5->abcButtonBar1;
  ASSERT_EQ(bar->Pages().size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bar->Pages()[i]->Caption(), kCategories[i]);
  EXPECT_EQ(bar->ActivePage(), Form5->abcButtonPage16);
  EXPECT_TRUE(IsWindowVisible(Form5->abcButtonList16->Handle()));
  EXPECT_FALSE(IsWindowVisible(Form5->abcButtonList1->Handle()));
  RECT list;
  GetClientRect(Form5->abcButtonList16->Handle(), &list);
  EXPECT_EQ(list.right, 156);
  EXPECT_EQ(list.bottom, 85);
  ASSERT_EQ(Form5->abcButtonList16->Items().size(), 2u);
  EXPECT_EQ(Form5->abcButtonList16->Items()[0]->Caption, L"Лента стальная горячекатанная ");
  EXPECT_EQ(Form5->abcButtonList16->Items()[1]->Caption, L"О программе");
  // No item is selected in the open list even though its about page is shown.
  EXPECT_EQ(Form5->abcButtonList16->Selected(), -1);
}

TEST_F(VesokatTest, EveryCategoryItemShowsItsPage) {
  std::set<std::wstring> shown;
  for (const auto& c : kItems) {
    SCOPED_TRACE(testing::Message() << "category " << c.category << ", item " << c.item);
    // Set before each click so that an empty status afterwards proves the click cleared it.
    Form5->StatusBar1->SetSimpleText(L"busy");
    TabcButtonList* list = Form5->abcButtonBar1->Pages()[c.category - 1]->List();
    // Guards the index before Items() is read with it.
    ASSERT_LT(c.item - 1, static_cast<int>(list->Items().size()));
    EXPECT_EQ(list->Items()[c.item - 1]->Caption, c.caption);
    ClickItem(c.category, c.item);
    ASSERT_NE(ActivePage(), nullptr);
    EXPECT_EQ(ActivePage()->Name, c.page);
    EXPECT_TRUE(IsWindowVisible(ActivePage()->Handle()));
    RECT r;
    GetWindowRect(ActivePage()->Handle(), &r);
    POINT p{r.left, r.top};
    // The page's top-left corner, mapped into the frame's client area, must sit at (1, 1).
    ScreenToClient(Form5->abcAnimationFrame1->Handle(), &p);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(Status(), L"");
    shown.insert(c.page);
    // Exactly one page is visible.
    int visible = 0;
    for (TControl* page : Form5->abcAnimationFrame1->Controls()) visible += IsWindowVisible(page->Handle()) ? 1 : 0;
    EXPECT_EQ(visible, 1);
  }
  // Every row brought a different page, 33 in all.
  EXPECT_EQ(shown.size(), 33u);
  // Item 2 of category 16 is "О программе" and brings back abcPage10.
  ClickItem(16, 2);
  EXPECT_EQ(ActivePage(), Form5->abcPage10);
}

TEST_F(VesokatTest, TheSlideTakesItsTimeAndRefusesASecondSwitch) {
  OpenCategory(1);
  TabcButtonList* list = Form5->abcButtonList1;
  RECT first = list->ItemRect(0), second = list->ItemRect(1);
  // Both clicks are queued before any pumping, so the second is handled while the first slide
  // runs.
  QueueClick(list->Handle(), (first.left + first.right) / 2, (first.top + first.bottom) / 2);
  // The second click waits in the queue and arrives during the first slide.
  QueueClick(list->Handle(), (second.left + second.right) / 2, (second.top + second.bottom) / 2);
  DWORD start = GetTickCount();
  Pump();
  DWORD took = GetTickCount() - start;
  // A slide takes at least 250 ms.
  EXPECT_GE(took, 250u);
  // The second click was refused: the page of item 1 stays, not that of item 2.
  EXPECT_EQ(ActivePage(), Form5->abcPage4);
  // Further pumping shows no switch held back for later.
  Pump();
  EXPECT_EQ(ActivePage(), Form5->abcPage4);
  EXPECT_EQ(Status(), L"");
  EXPECT_FALSE(IsWindowVisible(Form5->abcPage5->Handle()));
}

// Whether the page frame slides while `action` runs (it is watched at every
// pass of the message loop, which the slide runs between its steps).
bool Slides(const std::function<void()>& action) {
  // Static because the timer callback is a captureless lambda converted to a TIMERPROC and cannot
  // capture; it is reset on each call.
  static bool slid;
  slid = false;
  // A timer with no window fires every 10 ms through message dispatch, so it only sees the frame
  // while action pumps messages.
  UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
    if (Form5->abcAnimationFrame1->Switching()) slid = true;
  });
  action();
  // Killed so the callback never runs after this call returns.
  KillTimer(nullptr, timer);
  return slid;
}

TEST_F(VesokatTest, TheItemOfThePageShownChangesNothingButTheStatusLine) {
  Form5->StatusBar1->SetSimpleText(L"busy");
  // No slide: the frame never starts a switch.
  EXPECT_FALSE(Slides([this] { ClickItem(16, 2); }));
  EXPECT_EQ(ActivePage(), Form5->abcPage10);
  EXPECT_EQ(Status(), L"");
}

TEST_F(VesokatTest, AHiddenPageKeepsWhatWasEntered) {
  ClickItem(1, 1);
  // Mode 1 of the hot-rolled I-beam page; the label below then reads "Масса:".
  Click(Form5->RadioGroup5->ButtonHandle(1));
  Pick(Form5->ComboBox4->Handle(), 3);
  Retype(Form5->Edit7->Handle(), L"42 м");
  // Written straight into the result box, so no calculation explains the text seen on return.
  SendMessageW(Form5->Edit8->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"прежний итог"));
  // Another page is shown, which hides abcPage4 without clearing it.
  ClickItem(2, 1);
  EXPECT_FALSE(IsWindowVisible(Form5->abcPage4->Handle()));
  ClickItem(1, 1);
  EXPECT_EQ(Form5->RadioGroup5->ItemIndex(), 1);
  EXPECT_EQ(SendMessageW(Form5->RadioGroup5->ButtonHandle(1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(Form5->Label18->Handle()), L"Масса:");
  EXPECT_EQ(TextOf(Form5->ComboBox4->Handle()), L"14");
  EXPECT_EQ(TextOf(Form5->Edit7->Handle()), L"42 м");
  EXPECT_EQ(TextOf(Form5->Edit8->Handle()), L"прежний итог");
}

TEST_F(VesokatTest, AltAndALetterReachOnlyThePageShown) {
  ClickItem(1, 2);
  Pick(Form5->ComboBox5->Handle(), 1);
  ClickItem(1, 1);
  Pick(Form5->ComboBox4->Handle(), 1);
  // Alt+Р as the keyboard sends it to the focused control, through the
  // message loop's dialog navigation.
  SetFocus(Form5->Edit7->Handle());
  // Bit 29 of lParam is the context code meaning Alt is held.
  PostMessageW(Form5->Edit7->Handle(), WM_SYSCHAR, L'р', 1 << 29);
  Application->ProcessMessages();
  // The Calculate of the page shown ran; the hidden page's, though it has a size chosen, did not.
  EXPECT_EQ(TextOf(Form5->Edit8->Handle()), Num(L"9.46"));
  EXPECT_EQ(TextOf(Form5->Edit10->Handle()), L"");  // "&Расчет" of the hidden page
  // From the category bar, whose pages come first in the window tree, too.
  SendMessageW(Form5->Edit8->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  SetFocus(Form5->abcButtonBar1->Handle());
  PostMessageW(Form5->abcButtonBar1->Handle(), WM_SYSCHAR, L'р', 1 << 29);
  Application->ProcessMessages();
  EXPECT_EQ(TextOf(Form5->Edit8->Handle()), Num(L"9.46"));
  EXPECT_EQ(TextOf(Form5->Edit10->Handle()), L"");
  // Alt+О: the Clear button of the page shown.
  PostMessageW(Form5->Edit7->Handle(), WM_SYSCHAR, L'о', 1 << 29);
  Application->ProcessMessages();
  EXPECT_EQ(TextOf(Form5->Edit8->Handle()), L"");
  EXPECT_EQ(TextOf(Form5->ComboBox4->Handle()), L"Нет выбора");
  // On the about page no page answers at all.
  ClickItem(16, 2);
  // Posted to the main window itself while the about page shows.
  PostMessageW(Form5->Handle(), WM_SYSCHAR, L'р', 1 << 29);
  Application->ProcessMessages();
  EXPECT_EQ(TextOf(Form5->Edit8->Handle()), L"");
  EXPECT_EQ(TextOf(Form5->Edit10->Handle()), L"");
}

TEST_F(VesokatTest, AnItemDraggedIntoAnotherCategoryStillShowsItsPage) {
  TabcButtonList* from = Form5->abcButtonList16;
  TabcButtonList* to = Form5->abcButtonList1;
  RECT about = from->ItemRect(1);
  POINT down{(about.left + about.right) / 2, (about.top + about.bottom) / 2};
  // Press and a 10-pixel move start the drag of "О программе".
  MouseDown(from->Handle(), down.x, down.y);
  MouseMove(from->Handle(), down.x, down.y + 10);
  // Over the button of "Балка": the bar opens that category.
  RECT button = Form5->abcButtonBar1->ButtonRect(0);
  POINT over{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  MouseMove(Form5->abcButtonBar1->Handle(), over.x, over.y);
  // Hovering over the first category's button opens that category during the drag.
  EXPECT_EQ(Form5->abcButtonBar1->ActivePage(), Form5->abcButtonPage1);
  // Dropped at the top of the list of "Балка".
  RECT target = to->ItemRect(0);
  // Two pixels below the top of the first item, so the drop lands before it.
  POINT drop{(target.left + target.right) / 2, target.top + 2};
  MouseMove(to->Handle(), drop.x, drop.y);
  MouseUp(to->Handle(), drop.x, drop.y);
  // The source list lost one item (2 to 1) and the target gained one (5 to 6).
  ASSERT_EQ(from->Items().size(), 1u);
  ASSERT_EQ(to->Items().size(), 6u);
  EXPECT_EQ(to->Items()[0]->Caption, L"О программе");
  EXPECT_EQ(to->Items()[1]->Caption, L"Двутавры стальные горячекатанные");
  // Positions moved, but each item keeps its page: item 2 is now the hot-rolled I-beams and brings
  // abcPage4.
  ClickItem(1, 2);
  EXPECT_EQ(ActivePage(), Form5->abcPage4);
  ClickItem(1, 1);
  EXPECT_EQ(ActivePage(), Form5->abcPage10);
}

TEST_F(VesokatTest, HintsReachTheStatusLine) {
  MouseMove(Form5->BUButton1->Handle(), 10, 10);
  EXPECT_EQ(Status(), L"Выход из программы");
  // The banner lies on the window itself.
  MouseMove(Form5->Handle(), 176 + 100, 392 + 20);
  EXPECT_EQ(Status(), L"Реклама спонсора");
  // The about page has no hint and no status text of its own.
  MouseMove(Form5->abcPage10->Handle(), 5, 200);
  EXPECT_EQ(Status(), L"");
  // A second move to another point checks the empty status stays and is no leftover of the first
  // move.
  MouseMove(Form5->abcPage10->Handle(), 6, 201);
  EXPECT_EQ(Status(), L"");
}

TEST_F(VesokatTest, TooltipsShowWhereThePointerRests) {
  struct Case {
    const char* what;
    HWND wnd;
    POINT at;  // in the client area of wnd
    const wchar_t* tip;
  } const cases[] = {
      {"exit button", Form5->BUButton1->Handle(), {10, 10}, L"Выход из программы"},
      {"banner", Form5->Handle(), {176 + 100, 392 + 20}, L"Реклама спонсора"},
      {"web link", Form5->BUHotLink1->Handle(), {3, 3}, L"Интернет-страница программы"},
      {"about page", Form5->abcPage10->Handle(), {5, 200}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Away from the window first: any tooltip shown goes.
    MouseAway();
    // Waits up to 100 pumps of 10 ms for a tooltip still showing to go.
    for (int i = 0; i < 100 && !ToolTipShown(0).empty(); ++i) Pump(10);
    ASSERT_EQ(ToolTipShown(0), L"");
    MouseMove(c.wnd, c.at.x, c.at.y);
    // A tip is awaited up to 3000 ms; where none is expected, 1500 ms of nothing is enough.
    EXPECT_EQ(ToolTipShown(*c.tip ? 3000 : 1500), c.tip);
  }
}

// The status line as it shows on the screen: where it stands in the main
// window, and the columns of its pane where its text put dark pixels.
struct StatusPicture {
  // In the main window's client coordinates, mapped from screen coordinates.
  RECT place{};  // in the main window's client area
  // -1 means no dark pixel was found; inkRows counts pixel rows holding at least one.
  int firstInk = -1, lastInk = -1;
  int inkRows = 0;
};
// Forces a full repaint with RDW_UPDATENOW so the pixels read are current, then scans the line
// from row 2 and up to two columns short of the right edge.
StatusPicture PictureOfTheStatusLine() {
  HWND line = Form5->StatusBar1->Handle();
  RedrawWindow(Form5->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  StatusPicture p;
  GetWindowRect(line, &p.place);
  MapWindowPoints(nullptr, Form5->Handle(), reinterpret_cast<POINT*>(&p.place), 2);
  HDC dc = GetDC(line);
  RECT r;
  GetClientRect(line, &r);
  for (int y = 2; y < r.bottom; ++y) {
    bool ink = false;
    for (int x = 0; x < r.right - 2; ++x) {
      COLORREF c = GetPixel(dc, x, y);
      // Dark means R+G+B below 200: black (0) counts, a mid grey of 128 each (384) does not.
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) {
        ink = true;
        if (p.firstInk < 0 || x < p.firstInk) p.firstInk = x;
        p.lastInk = std::max(p.lastInk, x);
      }
    }
    p.inkRows += ink;
  }
  ReleaseDC(line, dc);
  return p;
}

TEST_F(VesokatTest, TheStatusLineStandsAlongTheBottomAndShowsItsText) {
  RECT client;
  GetClientRect(Form5->Handle(), &client);
  StatusPicture empty = PictureOfTheStatusLine();
  EXPECT_EQ(empty.place.left, 0);
  EXPECT_EQ(empty.place.right, client.right);
  EXPECT_EQ(empty.place.bottom, client.bottom);
  // 21 pixels high, though stored as 19.
  EXPECT_EQ(empty.place.bottom - empty.place.top, 21);  // the stored 19, grown to its font
  // With no text nothing dark is drawn.
  EXPECT_EQ(empty.firstInk, -1);

  Form5->StatusBar1->SetSimpleText(L"Выход из программы");
  StatusPicture shortText = PictureOfTheStatusLine();
  // Text starts at column 3 whatever its length.
  EXPECT_EQ(shortText.firstInk, 3);
  // 8 to 12 inked rows matches one line of text in the line's font.
  EXPECT_GE(shortText.inkRows, 8);
  EXPECT_LE(shortText.inkRows, 12);
  Form5->StatusBar1->SetSimpleText(L"Текущий расчет: Двутавры стальные горячекатанные");
  StatusPicture longText = PictureOfTheStatusLine();
  EXPECT_EQ(longText.firstInk, 3);
  // The longer text must reach over 100 pixels further right than the short one.
  EXPECT_GT(longText.lastInk, shortText.lastInk + 100);
  EXPECT_EQ(Status(), L"Текущий расчет: Двутавры стальные горячекатанные");

  Form5->StatusBar1->SetSimpleText(L"");
  EXPECT_EQ(PictureOfTheStatusLine().firstInk, -1);
  // The line keeps its place when the window's client area is sized anew.
  SendMessageW(Form5->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  RECT after = PictureOfTheStatusLine().place;
  EXPECT_TRUE(EqualRect(&after, &empty.place));
}

TEST_F(VesokatTest, TheWarningBox) {
  int result = 0;
  // CatchBoxes records each message box raised inside the call and answers it; Execute returns the
  // button pressed.
  auto boxes = CatchBoxes([&] { result = Form5->BUMessageBox1->Execute(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"Нет данных для расчета.");
  EXPECT_EQ(boxes[0].caption, L"Весокат");
  EXPECT_EQ(boxes[0].icon, WarningIcon());
  EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"OK"});
  // The box stays on top and is owned by the main window.
  EXPECT_TRUE(boxes[0].topmost);
  EXPECT_EQ(boxes[0].owner, Form5->Handle());
  EXPECT_EQ(result, IDOK);
}

TEST_F(VesokatTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
  int runs = 0;
  Form5->BUButton1->OnClick = [&](TObject*) {
    ++runs;
    Form5->StatusBar1->SetSimpleText(L"before");
    // Throws, so the line after it never runs.
    StrToFloat(L"abc");
    Form5->StatusBar1->SetSimpleText(L"after");
  };
  auto boxes = CatchBoxes([&] { Click(Form5->BUButton1->Handle()); });
  ASSERT_EQ(boxes.size(), 1u);
  // The caption is the application's title, not a text of the form's.
  EXPECT_EQ(boxes[0].caption, Application->Title);
  EXPECT_EQ(boxes[0].text, L"'abc' is not a valid floating point value.");
  EXPECT_EQ(boxes[0].icon, StopIcon());
  EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"OK"});
  // "before" stays: the handler stopped at the throw.
  EXPECT_EQ(Status(), L"before");
  EXPECT_FALSE(Application->Terminated());
  // The program goes on: the same button works again.
  auto again = CatchBoxes([&] { Click(Form5->BUButton1->Handle()); });
  // A second click raises a second box, so the handler runs again after the error.
  EXPECT_EQ(again.size(), 1u);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(IsWindowVisible(Form5->Handle()));
}

// The full stop is added after "overflow" (w) and "80004005" (5) but not after a quote, a full
// stop or a bracket.
TEST(ErrorDisplay, AddsAFullStopOnlyAfterALetterOrDigit) {
  struct Case {
    const wchar_t* message;
    const wchar_t* shown;
  } cases[] = {
      {L"Floating point overflow", L"Floating point overflow."},
      {L"Invalid data type for 'Desktop'", L"Invalid data type for 'Desktop'"},
      {L"OLE error 80004005", L"OLE error 80004005."},
      {L"Done.", L"Done."},
      {L"(see above)", L"(see above)"},
  };
  for (const auto& c : cases) {
    auto boxes = CatchBoxes([&] { Application->ShowException(c.message); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.shown);
  }
  // The title is the file name up to its first dot: "VESOKAT.EXE" and "Vesokat.1.1.exe" both give
  // "Vesokat".
  EXPECT_EQ(TitleFromExeName(L"C:\\Программы\\VESOKAT.EXE"), L"Vesokat");
  EXPECT_EQ(TitleFromExeName(L"C:\\x\\Vesokat.1.1.exe"), L"Vesokat");
}

TEST_F(VesokatTest, TheExitButtonEndsTheProgram) {
  Click(Form5->BUButton1->Handle());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(IsWindowVisible(Form5->Handle()));
  MSG msg;
  // PM_NOREMOVE checks that WM_QUIT was posted without taking it from the queue.
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(VesokatTest, TheCloseBoxAndExitInTheMenuEndTheProgram) {
  SendMessageW(Form5->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(Application->Terminated());
  // Clears the flag and shows the window again so the menu path is tested from the same state.
  Application->ResetTerminated();
  Form5->Show();
  // WM_COMMAND with the menu item's command id and notification code 0, as a menu sends it.
  SendMessageW(Form5->Handle(), WM_COMMAND, MAKEWPARAM(Form5->N16->Command(), 0), 0);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(IsWindowVisible(Form5->Handle()));
}

TEST_F(VesokatTest, TheAboutBoxAndTheDeviationsDialogStartHidden) {
  EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
  EXPECT_EQ(TextOf(AboutBox->Handle()), L"О программе");
  EXPECT_EQ(TextOf(Form1->Handle()), L"Отклонения");
  RECT r;
  GetClientRect(Form1->Handle(), &r);
  EXPECT_EQ(r.right, 293);
  EXPECT_EQ(r.bottom, 300);
  // Form5 is the main form, though AboutBox and Form1 exist too.
  EXPECT_EQ(Application->MainForm(), Form5);
}

TEST_F(VesokatTest, TheDecimalSeparatorFollowsTheRegionalSettings) {
  // The user's separator is saved so it can be put back at the end.
  wchar_t old[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, 8);
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
  // WM_SETTINGCHANGE with "intl" makes the program read the regional settings again.
  SendMessageW(Form5->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(FloatToStr(18.92L), L"18,92");
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
  SendMessageW(Form5->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(FloatToStr(18.92L), L"18.92");
  // Restores the saved separator and lets the program read it once more.
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old);
  SendMessageW(Form5->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

TEST_F(VesokatTest, HintsShowAsTooltipsInTheirColours) {
  struct Case {
    TControl* control;
    COLORREF background;
  } cases[] = {
      {Form5->BUButton1, GetSysColor(COLOR_INFOBK)},
      {Form5->BUHotLink1, RGB(255, 255, 255)},
      {Form5->BUMailTo1, GetSysColor(COLOR_MENU)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.control->Name.begin(), c.control->Name.end()));
    HWND tip = Application->ToolTipOf(c.control);
    ASSERT_NE(tip, nullptr);
    // Each control's tooltip has its own background colour.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0)), c.background);
    wchar_t text[128] = {};
    TOOLINFOW ti{};
    // The tool is found by its parent window and the control's own handle as uId.
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = GetParent(c.control->Handle());
    ti.uId = reinterpret_cast<UINT_PTR>(c.control->Handle());
    ti.lpszText = text;
    // 128 characters is the buffer size given in wParam.
    SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(std::wstring(text), c.control->Hint());
  }
  // The banner has no window: its tooltip covers its place on the main window.
  HWND tip = Application->ToolTipOf(Form5->Image3);
  ASSERT_NE(tip, nullptr);
  wchar_t text[128] = {};
  TOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.hwnd = Form5->Handle();
  // With no window, the tool is keyed by the object's address on the main window.
  ti.uId = reinterpret_cast<UINT_PTR>(Form5->Image3);
  ti.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&ti));
  EXPECT_EQ(std::wstring(text), L"Реклама спонсора");
}
