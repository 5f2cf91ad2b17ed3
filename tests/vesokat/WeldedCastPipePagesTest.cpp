// The water-gas, welded and cast-iron pipe pages of the category "Труба",
// driven as a person does: show the page from the category bar, pick a bore
// or diameter and a wall, type a quantity, press the buttons, choose the
// mode (and on the cast-iron page the kind), move the mouse over the page.
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kPlaceholder[] = L"Не выбрано";
const wchar_t kWarningText[] = L"Нет данных для расчета.";
const int kPipeCategory = 5;

const wchar_t* const kModeLabels[2][4] = {{L"Длина:", L"метры", L"Масса:", L"килограммы"},
                                          {L"Масса:", L"килограммы", L"Длина:", L"метры"}};

// Whether the focus is on `c` or inside it (a combo box's edit, a radio
// group's button, a group box's edit).
bool HasFocus(TWinControl* c) {
  HWND focus = GetFocus();
  return focus == c->Handle() || IsChild(c->Handle(), focus);
}

// The Tab key as the program's message loop hands it to the main window.
void PressTab() {
  MSG msg{GetFocus(), WM_KEYDOWN, VK_TAB, 0};
  IsDialogMessageW(Form5->Handle(), &msg);
  Pump();
}

// What a page is made of, for the helpers every pipe page shares.
struct PageControls {
  TabcPage* page;
  TRadioGroup* mode;
  TComboBox* first;   // bore or outer diameter
  TComboBox* walls;
  TEdit* input;
  TEdit* result;
  TButton* calculate;
  TButton* clear;
  TLabel* labels[4];  // input caption, input unit, result caption, result unit
};

class PipePageTest : public VesokatTest {
 protected:
  void Show(int item, PageControls controls) {
    ClickItem(kPipeCategory, item);
    p = controls;
    ASSERT_EQ(ActivePage(), p.page);
  }

  void ChooseMode(int item) const { Click(p.mode->ButtonHandle(item)); }
  bool ModeChecked(int item) const {
    return SendMessageW(p.mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  void TypeInput(const std::wstring& text) const { Retype(p.input->Handle(), text); }
  void TypeInto(TComboBox* box, const std::wstring& text) const { Retype(box->Handle(), text); }
  // Presses the Calculate button and returns the boxes that opened.
  std::vector<CaughtBox> Press(TButton* button) const {
    return CatchBoxes([&] { Click(button->Handle()); });
  }
  // Presses the Calculate button; no box may open.
  void Calculate() const { ExpectNoBox(Press(p.calculate)); }
  // Presses the Calculate button; the warning box must open, once.
  void CalculateExpectingWarning() const {
    auto boxes = Press(p.calculate);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kWarningText);
    EXPECT_EQ(boxes[0].icon, WarningIcon());
    EXPECT_EQ(boxes[0].owner, Form5->Handle());
  }
  // An unreadable input: the error display, and the result as it was.
  void ExpectConversionError(const std::wstring& input) const {
    std::wstring before = Result();
    TypeInput(input);
    auto boxes = Press(p.calculate);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, L"'" + input + L"' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(Result(), before);
    EXPECT_EQ(Input(), input);
  }

  std::wstring First() const { return TextOf(p.first->Handle()); }
  std::wstring Wall() const { return TextOf(p.walls->Handle()); }
  std::vector<std::wstring> Walls() const { return ItemsOf(p.walls->Handle()); }
  std::wstring Input() const { return TextOf(p.input->Handle()); }
  std::wstring Result() const { return TextOf(p.result->Handle()); }
  void ExpectLabelsOfMode(int mode) const {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(p.labels[k]->Handle()), kModeLabels[mode][k]) << "label " << k;
  }
  void ExpectStatusAfterMouseMove(const std::wstring& status) const {
    MouseMove(p.page->Handle(), 5, 365);
    MouseMove(p.page->Handle(), 6, 366);
    EXPECT_EQ(Status(), status);
  }
  // Walks the page with the Tab key from its first control.
  void ExpectTabOrder(const std::vector<TWinControl*>& order) const {
    order.front()->SetFocus();
    if (auto* group = dynamic_cast<TRadioGroup*>(order.front())) ::SetFocus(group->ButtonHandle(group->ItemIndex()));
    for (size_t i = 1; i < order.size(); ++i) {
      PressTab();
      EXPECT_TRUE(HasFocus(order[i])) << "stop " << i;
    }
  }

  PageControls p{};
};

// ---- the water-gas pipe page ---------------------------------------------

class WaterGasPipePageTest : public PipePageTest {
 protected:
  void SetUp() override {
    PipePageTest::SetUp();
    TForm5* f = Form5;
    Show(1, {f->abcPage34, f->RadioGroup33, f->ComboBox43, f->ComboBox42, f->Edit66, f->Edit67, f->Button67,
             f->Button68, {f->Label190, f->Label191, f->Label192, f->Label193}});
  }
  std::wstring OuterDiameter() const { return TextOf(Form5->Label228->Handle()); }
  HWND Keep() const { return Form5->CheckBox1->Handle(); }
  bool KeepChecked() const { return SendMessageW(Keep(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

TEST_F(WaterGasPipePageTest, StartStateStatusAndTabOrder) {
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(CurSel(p.first->Handle()), -1);
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_EQ(Walls(), std::vector<std::wstring>{kPlaceholder});
  EXPECT_EQ(ItemsOf(p.first->Handle()).size(), 16u);
  EXPECT_EQ(ItemsOf(p.first->Handle()).back(), L"150");
  EXPECT_EQ(OuterDiameter(), L"0");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  EXPECT_TRUE(IsEnabled(Keep()));
  EXPECT_FALSE(KeepChecked());
  EXPECT_EQ(TextOf(Keep()), L"Не изменять исходные данные расчета");
  EXPECT_EQ(TextOf(p.calculate->Handle()), L"&Расчитать");

  // Nothing chosen: nothing to write in either mode.
  Calculate();
  EXPECT_EQ(Result(), L"");

  EXPECT_EQ(Status(), L"");
  ExpectStatusAfterMouseMove(L"Текущий расчет: Труба водогазопроводная");

  // The wall list comes before the bore list; the check box comes last.
  TForm5* f = Form5;
  ExpectTabOrder({f->RadioGroup33, f->ComboBox42, f->ComboBox43, f->Edit66, f->GroupBox34, f->Button67, f->Button68,
                  f->CheckBox1});
}

TEST_F(WaterGasPipePageTest, CalculatesByBoreAndWall) {
  struct Case {
    int mode, bore, wall;
    const wchar_t* input;
    const wchar_t* wallText;
    const wchar_t* outer;
    const wchar_t* expected;
  } const cases[] = {
      {0, 1, 1, L"1", L"1.8", L"10,2", L"0.37"},
      {1, 1, 3, L"1", L"2.5", L"10,2", L"2.12766"},
      {1, 7, 2, L"1", L"3.2", L"42,3", L"0.33003"},
      {1, 12, 1, L"1", L"3.5", L"101,3", L"0.11848"},
      {0, 9, 3, L"2", L"4.0", L"60,0", L"12.32"},
      {0, 3, 3, L"1", L"2.35", L"17,0", L"0.85"},
      {1, 3, 3, L"1", L"2.35", L"17,0", L"1.17647"},
      {0, 4, 1, L"1", L"2.35", L"21,3", L"1.1"},
      {1, 4, 1, L"1", L"2.35", L"21,3", L"0.90909"},
      {0, 4, 4, L"1.5", L"3.2", L"21,3", L"2.145"},
      {0, 15, 3, L"1", L"5.5", L"165,0", L"21.63"},
      {1, 15, 3, L"1", L"5.5", L"165,0", L"0.04623"},
      {0, 10, 0, L"abc", kNoChoice, L"75,5", kNoChoice},
      {1, 14, 0, L"abc", kNoChoice, L"140,0", kNoChoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", bore " << c.bore << ", wall " << c.wall);
    ChooseMode(c.mode);
    Pick(p.first->Handle(), c.bore);
    EXPECT_EQ(OuterDiameter(), c.outer);
    Pick(p.walls->Handle(), c.wall);
    EXPECT_EQ(Wall(), c.wallText);
    TypeInput(Num(c.input));
    Calculate();
    EXPECT_EQ(Result(), Num(c.expected));
  }
}

TEST_F(WaterGasPipePageTest, MissingChoicesTypedTextAndClear) {
  Pick(p.first->Handle(), 5);  // "20"
  EXPECT_EQ(Wall(), kPlaceholder);  // the first refill keeps what the box showed
  EXPECT_EQ(CurSel(p.walls->Handle()), -1);
  EXPECT_EQ(Walls(), (std::vector<std::wstring>{kNoChoice, L"2.5", L"2.8", L"3.2"}));
  Pick(p.walls->Handle(), 2);
  Calculate();
  ASSERT_EQ(Result(), Num(L"1.66"));

  // Another bore, no wall yet: the result stays as it was.
  Pick(p.first->Handle(), 6);  // "25"
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(CurSel(p.walls->Handle()), -1);
  EXPECT_EQ(Result(), Num(L"1.66"));
  Calculate();
  EXPECT_EQ(Result(), Num(L"1.66"));

  // An unreadable input once a wall is chosen.
  Pick(p.walls->Handle(), 3);
  Calculate();
  ASSERT_EQ(Result(), Num(L"2.91"));
  ExpectConversionError(L"abc");
  ExpectConversionError(L"");

  // The placeholder bore: no diameter, no walls, "Нет выбора".
  Pick(p.first->Handle(), 0);
  EXPECT_EQ(OuterDiameter(), L"0");
  EXPECT_EQ(Walls(), std::vector<std::wstring>{kNoChoice});
  Calculate();
  EXPECT_EQ(Result(), kNoChoice);
  EXPECT_EQ(CurSel(p.walls->Handle()), 0);

  // A typed bore: the walls go, the diameter stays, nothing is computed.
  Pick(p.first->Handle(), 8);  // "40"
  Pick(p.walls->Handle(), 1);
  TypeInput(L"2");
  Calculate();
  ASSERT_EQ(Result(), Num(L"6.76"));
  TypeInto(p.first, L"40");
  EXPECT_EQ(Walls(), std::vector<std::wstring>{kNoChoice});
  EXPECT_EQ(OuterDiameter(), L"48,0");
  Calculate();
  EXPECT_EQ(Result(), Num(L"6.76"));
  EXPECT_EQ(Input(), L"2");

  // Clear: the walls of the last bore stay, the bore is the placeholder.
  Pick(p.first->Handle(), 13);  // "100"
  Pick(p.walls->Handle(), 2);
  TypeInput(L"4");
  Click(p.clear->Handle());
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(Walls(), (std::vector<std::wstring>{kNoChoice, L"4.0", L"4.5", L"5.0"}));
  EXPECT_EQ(OuterDiameter(), L"0");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_FALSE(IsEnabled(Keep()));
  EXPECT_FALSE(KeepChecked());
  Pick(p.walls->Handle(), 3);
  Calculate();
  EXPECT_EQ(Result(), kNoChoice);
}

TEST_F(WaterGasPipePageTest, CheckBoxKeepsTheDataAcrossTheModeSwitchAndTheCaptionsFollow) {
  // A bore change unchecks and disables the box; any wall change enables it.
  Click(Keep());
  ASSERT_TRUE(KeepChecked());
  Pick(p.first->Handle(), 7);  // "32"
  EXPECT_FALSE(KeepChecked());
  EXPECT_FALSE(IsEnabled(Keep()));
  TypeInto(p.walls, L"3");
  EXPECT_TRUE(IsEnabled(Keep()));
  Pick(p.first->Handle(), 7);
  EXPECT_FALSE(IsEnabled(Keep()));
  Pick(p.walls->Handle(), 2);  // "3.2"
  EXPECT_TRUE(IsEnabled(Keep()));
  Click(Keep());
  ASSERT_TRUE(KeepChecked());

  TypeInput(L"3");
  Calculate();
  ASSERT_EQ(Result(), Num(L"9.09"));

  // Checked: the result goes, the data stay, the captions name the new mode.
  for (int mode : {1, 0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ChooseMode(mode);
    EXPECT_EQ(Result(), L"");
    EXPECT_EQ(First(), L"32");
    EXPECT_EQ(Wall(), L"3.2");
    EXPECT_EQ(Input(), L"3");
    EXPECT_EQ(OuterDiameter(), L"42,3");
    ExpectLabelsOfMode(mode);
    EXPECT_TRUE(KeepChecked());
    Calculate();
    EXPECT_EQ(Result(), Num(mode == 0 ? L"9.09" : L"0.99009"));
  }

  // Unchecked: the mode switch resets the page and swaps the captions; the
  // wall list keeps the walls of the last bore.
  Click(Keep());
  ChooseMode(0);
  EXPECT_EQ(Result(), L"");
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(Walls(), (std::vector<std::wstring>{kNoChoice, L"2.8", L"3.2", L"4.0"}));
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(OuterDiameter(), L"0");
  ExpectLabelsOfMode(0);
  EXPECT_TRUE(IsEnabled(Keep()));
  Calculate();
  EXPECT_EQ(Result(), kNoChoice);
}

// ---- the two electric-welded pipe pages ------------------------------------

// One calculation: mode, diameter entry, wall entry, input, the wall's text,
// the expected result. Numbers are written with '.'.
struct WeldCase {
  int mode, diameter, wall;
  const wchar_t* input;
  const wchar_t* wallText;
  const wchar_t* expected;
};

struct WeldedPage {
  const char* name;
  int item;  // item of the category "Труба"
  PageControls (*controls)();
  TCheckBox* (*keep)();  // null on the straight-seam page
  std::vector<TWinControl*> (*tabOrder)();
  const wchar_t* status;
  std::vector<std::wstring> firstWalls;  // walls of diameter 1
  const wchar_t* firstInverse;           // metres per kilogram of its first wall
  std::vector<WeldCase> cases;
};

const WeldedPage kWeldedPages[] = {
    {"SpiralSeam", 3,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage36, f->RadioGroup35, f->ComboBox46, f->ComboBox47, f->Edit70, f->Edit71,
                        f->Button71, f->Button72, {f->Label206, f->Label207, f->Label208, f->Label209}};
     },
     [] { return Form5->CheckBox2; },
     [] {
       TForm5* f = Form5;
       return std::vector<TWinControl*>{f->RadioGroup35, f->ComboBox46, f->ComboBox47, f->Edit70,
                                        f->Edit71, f->CheckBox2, f->Button71, f->Button72};
     },
     L"Текущий расчет: Труба электросварная со спиральным швом",
     {kNoChoice, L"3.5", L"4.0"}, L"0.07342",
     {
         {0, 1, 1, L"1", L"3.5", L"13.62"},
         {1, 1, 1, L"1000", L"3.5", L"73.42"},
         {1, 1, 2, L"1", L"4.0", L"0.06443"},
         {0, 21, 11, L"2", L"25.0", L"3122.4"},
         {1, 21, 11, L"1", L"25.0", L"0.00064"},
         {0, 11, 7, L"1", L"11.0", L"222.7"},
         {1, 11, 7, L"1", L"11.0", L"0.00449"},
         {0, 15, 14, L"1", L"21.0", L"735.4"},
         {0, 20, 3, L"1", L"17.0", L"973.4"},
         {0, 12, 0, L"abc", kNoChoice, kNoChoice},
         {1, 12, 0, L"abc", kNoChoice, kNoChoice},
     }},
    {"StraightSeam", 4,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage37, f->RadioGroup36, f->ComboBox48, f->ComboBox49, f->Edit73, f->Edit72,
                        f->Button74, f->Button73, {f->Label213, f->Label212, f->Label210, f->Label211}};
     },
     nullptr,
     [] {
       TForm5* f = Form5;
       return std::vector<TWinControl*>{f->Button73, f->Button74, f->Edit72, f->Edit73,
                                        f->ComboBox48, f->ComboBox49, f->RadioGroup36};
     },
     L"Текущий расчет: Труба элетросварная прямошовная",
     {kNoChoice, L"3.0", L"3.5", L"4.0", L"4.5", L"5.0", L"5.5", L"6.0", L"7.0", L"8.0", L"9.0", L"10.0"},
     L"0.28169",
     {
         {0, 1, 1, L"1", L"3.0", L"3.55"},
         {1, 1, 1, L"1", L"3.0", L"0.28169"},
         {0, 1, 1, L"2.5", L"3.0", L"8.875"},
         {0, 1, 11, L"1", L"10.0", L"10.11"},
         {0, 12, 6, L"1", L"5.5", L"28.95"},  // 219 x 5.5
         // The products that fall on a half go up.
         {0, 3, 11, L"1", L"10.0", L"12.33"},
         {0, 14, 11, L"1", L"20.0", L"150.37"},
         {0, 18, 4, L"1", L"10.0", L"175.02"},
         {0, 19, 4, L"1", L"10.0", L"199.67"},
         {0, 20, 4, L"1", L"10.0", L"224.32"},
         {0, 21, 4, L"1", L"10.0", L"248.97"},
         {0, 22, 2, L"1", L"10.0", L"298.27"},
         {0, 23, 1, L"1", L"10.0", L"347.57"},
         {1, 23, 1, L"1", L"10.0", L"0.00288"},
         {0, 13, 1, L"1", L"5.0", L"33.03"},
         {0, 23, 8, L"1", L"20.0", L"690.2"},
         {1, 23, 8, L"1", L"20.0", L"0.00145"},
         // The wall item "6.5" weighs as a wall of 6.5 mm.
         {0, 13, 2, L"1", L"6.5", L"42.7"},
         {1, 13, 2, L"1", L"6.5", L"0.02342"},
         {0, 21, 2, L"1", L"6.5", L"162.39"},
         {0, 12, 0, L"abc", kNoChoice, kNoChoice},
         {1, 23, 0, L"abc", kNoChoice, kNoChoice},
     }},
};

class WeldedPipePageTest : public PipePageTest, public ::testing::WithParamInterface<const WeldedPage*> {
 protected:
  void SetUp() override {
    PipePageTest::SetUp();
    Show(GetParam()->item, GetParam()->controls());
  }
  bool KeepChecked() const {
    TCheckBox* keep = GetParam()->keep ? GetParam()->keep() : nullptr;
    return keep && SendMessageW(keep->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  // Picks a diameter and a wall, types the input and computes.
  void Compute(int diameter, int wall, const wchar_t* input) const {
    Pick(p.first->Handle(), diameter);
    Pick(p.walls->Handle(), wall);
    TypeInput(Num(input));
    Calculate();
  }
};

TEST_P(WeldedPipePageTest, StartStateStatusAndTabOrder) {
  const WeldedPage& w = *GetParam();
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(CurSel(p.first->Handle()), -1);
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_EQ(Walls(), std::vector<std::wstring>{kPlaceholder});
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  EXPECT_FALSE(KeepChecked());

  // Nothing chosen: nothing is written and no box opens. The mode switch
  // clicks Clear, which chooses the placeholder: then the warning box.
  Calculate();
  EXPECT_EQ(Result(), L"");
  ChooseMode(1);
  CalculateExpectingWarning();
  EXPECT_EQ(Result(), kNoChoice);
  ChooseMode(0);

  EXPECT_EQ(Status(), L"");
  ExpectStatusAfterMouseMove(w.status);
  ExpectTabOrder(w.tabOrder());
}

TEST_P(WeldedPipePageTest, CalculatesByDiameterAndWall) {
  for (const WeldCase& c : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", diameter " << c.diameter << ", wall " << c.wall);
    ChooseMode(c.mode);
    Pick(p.first->Handle(), c.diameter);
    Pick(p.walls->Handle(), c.wall);
    EXPECT_EQ(Wall(), c.wallText);
    TypeInput(Num(c.input));
    Calculate();
    EXPECT_EQ(Result(), Num(c.expected));
  }
}

TEST_P(WeldedPipePageTest, NoDiameterShowsTheWarningBoxNoWallWritesNothing) {
  const WeldedPage& w = *GetParam();
  // The first refill keeps the box's text; no wall is chosen, nothing is written.
  Pick(p.first->Handle(), 1);
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_EQ(CurSel(p.walls->Handle()), -1);
  EXPECT_EQ(Walls(), w.firstWalls);
  Calculate();
  EXPECT_EQ(Result(), L"");
  // The wall list's placeholder: "Нет выбора" without the box.
  Pick(p.walls->Handle(), 0);
  Calculate();
  EXPECT_EQ(Result(), kNoChoice);
  // Later refills show "Нет выбора", still with nothing chosen.
  Pick(p.first->Handle(), 2);
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(CurSel(p.walls->Handle()), -1);
  EXPECT_EQ(Result(), L"");
  Calculate();
  EXPECT_EQ(Result(), L"");
  std::vector<std::wstring> secondWalls = Walls();

  // The diameter's placeholder, in both modes and after Clear: the wall list
  // goes to its first entry, "Нет выбора", the warning box.
  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ChooseMode(mode);
    Pick(p.first->Handle(), 2);
    Pick(p.walls->Handle(), 1);
    Pick(p.first->Handle(), 0);
    EXPECT_EQ(Walls(), secondWalls);  // not refilled
    CalculateExpectingWarning();
    EXPECT_EQ(Result(), kNoChoice);
    EXPECT_EQ(CurSel(p.walls->Handle()), 0);
    EXPECT_EQ(Wall(), kNoChoice);
  }
  Click(p.clear->Handle());
  EXPECT_EQ(Walls(), secondWalls);
  Pick(p.walls->Handle(), 2);
  CalculateExpectingWarning();
  EXPECT_EQ(Result(), kNoChoice);
  // No diameter chosen at all (typed text): nothing, no box.
  TypeInto(p.first, L"219");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_EQ(Walls(), secondWalls);
  Calculate();
  EXPECT_EQ(Result(), L"");
}

TEST_P(WeldedPipePageTest, TypedDiameterWallPickAndClearResetTheFields) {
  Compute(1, 1, L"12");
  ASSERT_NE(Result(), L"");
  // Every edit of the diameter box: the wall list's first entry, input "1",
  // result empty; the list itself stays.
  std::vector<std::wstring> walls = Walls();
  Type(p.first->Handle(), L"9");
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(CurSel(p.walls->Handle()), 0);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_EQ(Walls(), walls);

  // A wall pick with the box unchecked sets the input back to "1".
  Compute(1, 1, L"12");
  Pick(p.walls->Handle(), 2);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");

  // Clear.
  Compute(2, 2, L"7");
  Click(p.clear->Handle());
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(CurSel(p.first->Handle()), 0);
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
}

TEST_P(WeldedPipePageTest, ModeSwitchClearsThenSwapsTheCaptions) {
  Compute(1, 1, L"3");
  ASSERT_NE(Result(), L"");
  if (TCheckBox* keep = GetParam()->keep ? GetParam()->keep() : nullptr) Click(keep->Handle());
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(Wall(), kNoChoice);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_FALSE(KeepChecked());
  Compute(1, 1, L"1");
  EXPECT_EQ(Result(), Num(GetParam()->firstInverse));
  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
}

TEST_P(WeldedPipePageTest, UnreadableInputAndOverflowShowTheErrorAndKeepTheResult) {
  // No wall chosen: the input is not read.
  Pick(p.first->Handle(), 1);
  TypeInput(L"abc");
  Calculate();
  EXPECT_EQ(Result(), L"");

  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ChooseMode(mode);
    Compute(1, 1, L"1");
    ASSERT_NE(Result(), L"");
    ExpectConversionError(L"abc");
    ExpectConversionError(L"1,2.3");
  }
  // A product past the extended range (the factor is above 1).
  ChooseMode(0);
  Compute(1, 1, L"1");
  std::wstring before = Result();
  TypeInput(L"1E4932");
  auto boxes = Press(p.calculate);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"Floating point overflow.");
  EXPECT_EQ(Result(), before);
}

INSTANTIATE_TEST_SUITE_P(WeldedPages, WeldedPipePageTest, ::testing::ValuesIn([] {
                           std::vector<const WeldedPage*> pages;
                           for (const WeldedPage& w : kWeldedPages) pages.push_back(&w);
                           return pages;
                         }()),
                         [](const testing::TestParamInfo<const WeldedPage*>& info) { return info.param->name; });

class SpiralSeamPipePageTest : public PipePageTest {
 protected:
  void SetUp() override {
    PipePageTest::SetUp();
    Show(3, kWeldedPages[0].controls());
  }
  HWND Keep() const { return Form5->CheckBox2->Handle(); }
  bool KeepChecked() const { return SendMessageW(Keep(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

TEST_F(SpiralSeamPipePageTest, CheckBoxKeepsTheInputOnAWallChangeOnly) {
  EXPECT_EQ(TextOf(Keep()), L"Не изменять условия расчета");
  Pick(p.first->Handle(), 6);  // 426
  Pick(p.walls->Handle(), 1);
  TypeInput(L"12");
  Calculate();
  ASSERT_EQ(Result(), Num(L"507"));

  Click(Keep());
  ASSERT_TRUE(KeepChecked());
  for (int wall : {3, 0, 5}) {
    SCOPED_TRACE(testing::Message() << "wall " << wall);
    Pick(p.walls->Handle(), wall);
    EXPECT_EQ(Input(), L"12");
    EXPECT_EQ(Result(), L"");
    Calculate();
  }
  EXPECT_EQ(Result(), Num(L"1004.4"));  // 12 x 83.7
  TypeInto(p.walls, L"8");
  EXPECT_EQ(Input(), L"12");
  EXPECT_EQ(Result(), L"");

  // Another diameter sets "1" whatever the box says; the box stays checked.
  Pick(p.first->Handle(), 7);
  EXPECT_EQ(Input(), L"1");
  EXPECT_TRUE(KeepChecked());
  // Clear unchecks it.
  Click(p.clear->Handle());
  EXPECT_FALSE(KeepChecked());
  Pick(p.first->Handle(), 7);
  Pick(p.walls->Handle(), 1);
  TypeInput(L"12");
  Pick(p.walls->Handle(), 2);
  EXPECT_EQ(Input(), L"1");
}

// ---- the cast-iron pipe page -------------------------------------------------

class CastIronPipePageTest : public PipePageTest {
 protected:
  void SetUp() override {
    PipePageTest::SetUp();
    TForm5* f = Form5;
    Show(5, {f->abcPage38, f->RadioGroup38, f->ComboBox50, f->ComboBox51, f->Edit74, f->Edit75, f->Button75,
             f->Button76, {f->Label222, f->Label223, f->Label224, f->Label225}});
  }
  void ChooseKind(int item) const { Click(Form5->RadioGroup37->ButtonHandle(item)); }
  // The outer diameter, read from the object while the label is hidden.
  std::wstring OuterDiameter() const { return Form5->Label231->Caption(); }
  bool DiameterShown() const {
    TForm5* f = Form5;
    bool shown = f->Label229->Visible() && IsShown(f->Label229->Handle());
    EXPECT_EQ(f->Label230->Visible(), shown);
    EXPECT_EQ(f->Label231->Visible(), shown);
    return shown;
  }
};

const wchar_t* const kCastIronStatus[3] = {
    L"Текущий расчет: Труба чугунная, С раструбным соединением",
    L"Текущий расчет: Труба чугунная, Канализационная",
    L"Текущий расчет: Труба чугунная, Фланцевая стыкосварная",
};

TEST_F(CastIronPipePageTest, StartStateTheKindSwitchAndTabOrder) {
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(CurSel(p.first->Handle()), -1);
  EXPECT_EQ(ItemsOf(p.first->Handle()),
            (std::vector<std::wstring>{kPlaceholder, L"65", L"100", L"150", L"200", L"250", L"300", L"400"}));
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_TRUE(Walls().empty());
  EXPECT_TRUE(DiameterShown());
  EXPECT_EQ(TextOf(Form5->Label231->Handle()), L"0.0");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  EXPECT_EQ(Status(), L"");
  ExpectStatusAfterMouseMove(kCastIronStatus[0]);

  // Each kind: its status text at once and on a mouse move, its bores, the
  // outer diameter shown for socket pipes only; the fields keep their texts.
  Pick(p.first->Handle(), 3);
  Pick(p.walls->Handle(), 1);
  TypeInput(L"2");
  Calculate();
  ASSERT_EQ(Result(), Num(L"286.6"));
  struct {
    int kind;
    std::vector<std::wstring> bores;
  } const kinds[] = {
      {1, {kNoChoice, L"50.0", L"100.0", L"150.0"}},
      {2, {kNoChoice, L"100.0", L"150.0"}},
      {0, {kNoChoice, L"65.0", L"100.0", L"150.0", L"200.0", L"250.0", L"300.0", L"400.0"}},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind);
    ChooseKind(k.kind);
    EXPECT_EQ(Status(), kCastIronStatus[k.kind]);
    MouseMove(p.page->Handle(), 5, 365);
    EXPECT_EQ(Status(), kCastIronStatus[k.kind]);
    EXPECT_EQ(ItemsOf(p.first->Handle()), k.bores);
    EXPECT_EQ(First(), kPlaceholder);
    EXPECT_EQ(CurSel(p.first->Handle()), -1);
    EXPECT_EQ(Wall(), kPlaceholder);
    EXPECT_EQ(Walls(), (std::vector<std::wstring>{kNoChoice, L"9.2"}));  // the walls stay
    EXPECT_EQ(DiameterShown(), k.kind == 0);
    EXPECT_EQ(Input(), L"2");
    EXPECT_EQ(Result(), Num(L"286.6"));
    EXPECT_TRUE(ModeChecked(0));
    Calculate();  // no bore chosen: nothing
    EXPECT_EQ(Result(), Num(L"286.6"));
  }
  EXPECT_EQ(OuterDiameter(), L"0.0");

  TForm5* f = Form5;
  ExpectTabOrder({f->RadioGroup37, f->RadioGroup38, f->Edit74, f->GroupBox38, f->Button75, f->Button76,
                  f->ComboBox50, f->ComboBox51});
}

TEST_F(CastIronPipePageTest, CalculatesByKindAndBore) {
  struct Case {
    int kind, mode, bore;
    const wchar_t* input;
    const wchar_t* wallText;
    const wchar_t* outer;  // null: hidden
    const wchar_t* expected;
  } const cases[] = {
      {0, 0, 2, L"1", L"8.3", L"118.0", L"66.7"},
      {0, 1, 7, L"1000", L"13.8", L"429.0", L"1.81"},
      {1, 1, 1, L"1", L"4.0", nullptr, L"0.18182"},
      {1, 0, 3, L"2", L"5.0", nullptr, L"41.8"},
      {2, 1, 2, L"1", L"9.2", nullptr, L"0.02611"},
      {2, 0, 1, L"1", L"8.3", nullptr, L"28.8"},
      {0, 0, 1, L"1", L"7.4", L"81.0", L"39.7"},
      {0, 1, 7, L"1", L"13.8", L"429.0", L"0.00181"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", mode " << c.mode << ", bore " << c.bore);
    ChooseKind(c.kind);
    ChooseMode(c.mode);
    Pick(p.first->Handle(), c.bore);
    EXPECT_EQ(Wall(), kPlaceholder);
    EXPECT_EQ(CurSel(p.walls->Handle()), -1);
    std::wstring before = Result();
    Calculate();  // no wall chosen yet: nothing
    EXPECT_EQ(Result(), before);
    if (c.outer) {
      EXPECT_EQ(TextOf(Form5->Label231->Handle()), c.outer);
    }
    EXPECT_EQ(DiameterShown(), c.outer != nullptr);
    Pick(p.walls->Handle(), 1);
    EXPECT_EQ(Wall(), c.wallText);
    TypeInput(Num(c.input));
    Calculate();
    EXPECT_EQ(Result(), Num(c.expected));
  }
}

TEST_F(CastIronPipePageTest, PlaceholdersModeSwitchAndBadInput) {
  // Clear at start: the stored bore list's first entry; the empty wall list
  // stays as it is; nothing to compute.
  Click(p.clear->Handle());
  EXPECT_EQ(First(), kPlaceholder);
  EXPECT_EQ(CurSel(p.first->Handle()), 0);
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_TRUE(Walls().empty());
  Calculate();
  EXPECT_EQ(Result(), L"");

  Pick(p.first->Handle(), 2);  // "100"
  Pick(p.walls->Handle(), 1);
  Calculate();
  ASSERT_EQ(Result(), Num(L"66.7"));
  // The wall's placeholder writes "Нет выбора".
  Pick(p.walls->Handle(), 0);
  EXPECT_EQ(Result(), L"");  // a wall change empties the result
  Calculate();
  EXPECT_EQ(Result(), kNoChoice);

  // The bore's placeholder keeps the walls, the diameter and the result.
  Pick(p.walls->Handle(), 1);
  Calculate();
  Pick(p.first->Handle(), 0);
  EXPECT_EQ(Wall(), kPlaceholder);
  EXPECT_EQ(Walls(), (std::vector<std::wstring>{kNoChoice, L"8.3"}));
  EXPECT_EQ(OuterDiameter(), L"118.0");
  Pick(p.walls->Handle(), 1);
  Calculate();
  EXPECT_EQ(Result(), L"");  // emptied by the wall pick, nothing computed
  // A typed bore does nothing either.
  TypeInto(p.first, L"100");
  Calculate();
  EXPECT_EQ(Result(), L"");

  // Bad input once a factor applies.
  Pick(p.first->Handle(), 4);
  Pick(p.walls->Handle(), 1);
  Calculate();
  ASSERT_EQ(Result(), Num(L"207.6"));
  ExpectConversionError(L"abc");
  ExpectConversionError(L" ");

  // The mode switch clears the page and keeps the kind, for every kind.
  for (int kind : {2, 0}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    ChooseKind(kind);
    Pick(p.first->Handle(), 1);
    Pick(p.walls->Handle(), 1);
    TypeInput(L"5");
    Calculate();
    ChooseMode(1);
    EXPECT_EQ(First(), kNoChoice);
    EXPECT_EQ(CurSel(p.first->Handle()), 0);
    EXPECT_EQ(Wall(), kNoChoice);
    EXPECT_EQ(Input(), L"1");
    EXPECT_EQ(Result(), L"");
    EXPECT_EQ(OuterDiameter(), L"0.0");
    ExpectLabelsOfMode(1);
    EXPECT_EQ(SendMessageW(Form5->RadioGroup37->ButtonHandle(kind), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(DiameterShown(), kind == 0);
    Calculate();  // bore on the placeholder: nothing at all
    EXPECT_EQ(Result(), L"");
    ChooseMode(0);
    ExpectLabelsOfMode(0);
  }
}

}  // namespace
