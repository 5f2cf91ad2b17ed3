// The five I-beam pages of the category "Балка", driven as a person does:
// show the page from the category bar, pick a size, type a quantity, press
// the buttons, choose the mode, move the mouse over the page.
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

// Shown in the Result field when Calculate runs with no usable size; Clear and a mode switch also
// put it into the size box.
const wchar_t kNoChoice[] = L"Нет выбора";

// The controls of one beam page in the window under test.
struct PageControls {
  TabcPage* page;
  TRadioGroup* mode;
  TComboBox* size;
  TEdit* input;
  TEdit* result;
  TButton* clear;
  TButton* calculate;
  TLabel* labels[4];       // input caption, input unit, result caption, result unit
  // For a radio group the focus may sit on one of its child buttons, which is why the check also
  // accepts IsChild.
  TWinControl* firstInTab;  // takes the focus when the page slides in
};

// One calculation: the mode item, the size list entry picked (-1: none),
// a text typed into the size box afterwards (null: none), the input typed,
// the text expected in the Result field. Numbers are written with '.'.
struct CalcCase {
  // 0 takes a length in metres and gives a mass in kilograms; 1 is the reverse (see kModeLabels).
  int mode;
  int pick;
  // Every case that types a size expects kNoChoice, even for "45Б2", which is list entry 21 of its
  // page. Typed text therefore never counts as a chosen size.
  const wchar_t* typedSize;
  const wchar_t* input;
  const wchar_t* expected;
};

// One row per page. controls reads Form5 only when called, so the pointers come from the window
// that SetUp has just shown.
struct BeamPage {
  const char* name;
  // Passed to ClickItem together with category 1.
  int item;  // item of the category "Балка"
  PageControls (*controls)();
  const wchar_t* status;
  // The AdditionalSeries and Special pages start with "Не выбрано" in the box; the others start
  // with kNoChoice.
  const wchar_t* startText;  // what the size list shows at start
  const wchar_t* modeCaption;
  const wchar_t* calculateCaption;
  // The list holds last + 1 entries, and entry 0 is "Не выбрано".
  int last;  // index of the last size
  const wchar_t* lastItem;
  // For example, HotRolled's "60" weighs 108 per metre, and lastInverse is 1 / 108 = 0.009259,
  // shown as 0.00926.
  const wchar_t* lastMass;  // for Input "1"
  const wchar_t* lastInverse;
  std::vector<CalcCase> cases;
};

// Rows are indexed by mode, and columns follow the order of PageControls::labels.
const wchar_t* const kModeLabels[2][4] = {{L"Длина:", L"метры", L"Масса:", L"килограммы"},
                                          {L"Масса:", L"килограммы", L"Длина:", L"метры"}};

const BeamPage kPages[] = {
    {"HotRolled", 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage4, f->RadioGroup5, f->ComboBox4, f->Edit7, f->Edit8, f->Button8, f->Button9,
                           {f->Label18, f->Label19, f->Label20, f->Label21}, f->RadioGroup5};
     },
     L"Текущий расчет: Двутавры стальные горячекатанные", kNoChoice, L"Рассчитать", L"&Расчет", 23, L"60", L"108",
     L"0.00926",
     {
         {0, 1, nullptr, L"1", L"9.46"},
         {0, 1, nullptr, L"2", L"18.92"},
         {0, 1, nullptr, L"1.5", L"14.19"},
         {0, 1, nullptr, L"-2", L"-18.92"},
         {0, 1, nullptr, L"0", L"0"},
         {0, 15, nullptr, L"1", L"36.5"},  // "30"
         {0, 16, nullptr, L"1", L"36.5"},  // "30а"
         {0, 23, nullptr, L"1", L"108"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"20", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.10571"},
         {1, 15, nullptr, L"1", L"0.0274"},
         {1, 16, nullptr, L"1", L"0.0274"},
         {1, 17, nullptr, L"1", L"0.0237"},  // "33"
         {1, 23, nullptr, L"1", L"0.00926"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 23, L"20", L"1", kNoChoice},
     }},
    {"ParallelFlange", 2,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage5, f->RadioGroup6, f->ComboBox5, f->Edit9, f->Edit10, f->Button11, f->Button10,
                           {f->Label23, f->Label24, f->Label25, f->Label26}, f->RadioGroup6};
     },
     L"Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок", kNoChoice, L"Рассчитать",
     L"&Расчет", 35, L"100Б41", L"314.5", L"0.00318",
     {
         {0, 1, nullptr, L"1", L"8.1"},
         {0, 21, nullptr, L"2", L"135"},  // "45Б2"
         {0, 35, nullptr, L"1", L"314.5"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 35, L"45Б2", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.12346"},
         {1, 2, nullptr, L"1", L"0.11494"},
         {1, 5, nullptr, L"1", L"0.07752"},
         {1, 35, nullptr, L"1", L"0.00318"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 1, L"10Б1", L"1", kNoChoice},
     }},
    {"AdditionalSeries", 3,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage1, f->RadioGroup2, f->ComboBox2, f->Edit3, f->Edit4, f->Button3, f->Button4,
                           {f->Label8, f->Label9, f->Label10, f->Label11}, f->ComboBox2};
     },
     L"Текущий расчет: Двутавры дополнительной серии (Д)", L"Не выбрано", L"Расчитать", L"&Расчитать", 10,
     L"50ДШ1", L"155", L"0.00645",
     {
         {0, 1, nullptr, L"1", L"27.8"},
         {0, 10, nullptr, L"2", L"310"},
         {0, 3, nullptr, L"1", L"49.1"},  // "35ДБ1" weighs more than "36ДБ1"
         {0, 4, nullptr, L"1", L"33.6"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"24ДБ1", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.03597"},
         {1, 10, nullptr, L"1", L"0.00645"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 10, L"x", L"1", kNoChoice},
     }},
    {"Special", 4,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage2, f->RadioGroup1, f->ComboBox1, f->Edit1, f->Edit2, f->Button1, f->Button2,
                           {f->Label2, f->Label3, f->Label4, f->Label5}, f->ComboBox1};
     },
     L"Текущий расчет: Балки двутавровые стальные специальные", L"Не выбрано", L"Рассчитать", L"&Расчет", 12, L"45М",
     L"77.6", L"0.01289",
     {
         {0, 1, nullptr, L"1", L"16.9"},
         {0, 6, nullptr, L"3", L"141"},  // "27Са"
         {0, 12, nullptr, L"1", L"77.6"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 12, L"14С", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.05917"},
         {1, 12, nullptr, L"1", L"0.01289"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 1, L"14", L"1", kNoChoice},
     }},
    {"StoAschm", 5,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage3, f->RadioGroup4, f->ComboBox3, f->Edit5, f->Edit6, f->Button6, f->Button7,
                           {f->Label13, f->Label14, f->Label15, f->Label16}, f->RadioGroup3};
     },
     L"Текущий расчет: СТО АСЧМ 20-93 - нормальные", kNoChoice, L"Рассчитать", L"&Расчет", 29, L"61Б2А", L"114.3",
     L"0.00875",
     {
         {0, 1, nullptr, L"1", L"21.3"},
         {0, 17, nullptr, L"1", L"105.531"},  // "60Б2"
         {0, 29, nullptr, L"1", L"114.3"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"20Б1", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.04695"},
         {1, 4, nullptr, L"1", L"0.03125"},  // "30Б1"
         {1, 29, nullptr, L"1", L"0.00875"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 29, L"61", L"1", kNoChoice},
     }},
};

// The test parameter points at one row of kPages.
class IBeamPageTest : public VesokatTest, public ::testing::WithParamInterface<const BeamPage*> {
 protected:
  // The category click must come first: it shows the page, and the controls are then fetched from
  // that window.
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(1, GetParam()->item);
    c = GetParam()->controls();
  }

  // Clicks the window of the radio button for item, as a mouse click would.
  void ChooseMode(int item) const { Click(c.mode->ButtonHandle(item)); }
  // Replaces the whole text of Input with text.
  void TypeInput(const std::wstring& text) const { Retype(c.input->Handle(), text); }
  // Presses the Calculate button; no box may open.
  void Calculate() const { ClickWithNoBox(c.calculate->Handle()); }
  std::wstring SizeText() const { return TextOf(c.size->Handle()); }
  std::wstring InputText() const { return TextOf(c.input->Handle()); }
  std::wstring ResultText() const { return TextOf(c.result->Handle()); }
  void ExpectLabelsOfMode(int mode) const {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(c.labels[k]->Handle()), kModeLabels[mode][k]) << "label " << k;
  }
  bool ModeChecked(int item) const {
    // Reads the real check state of the button window rather than the group's own index.
    return SendMessageW(c.mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  // Filled in by SetUp; empty until then.
  PageControls c{};
};

TEST_P(IBeamPageTest, StartStateAndStatusText) {
  const BeamPage& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);
  EXPECT_EQ(SizeText(), p.startText);
  // The start text is not a list selection.
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(ModeChecked(0));
  EXPECT_FALSE(ModeChecked(1));
  ExpectLabelsOfMode(0);
  EXPECT_EQ(TextOf(c.mode->Handle()), p.modeCaption);
  EXPECT_EQ(TextOf(c.calculate->Handle()), p.calculateCaption);
  EXPECT_EQ(TextOf(c.clear->Handle()), L"&Очистить");
  std::vector<std::wstring> items = ItemsOf(c.size->Handle());
  // The size list has no entries beyond the last size.
  ASSERT_EQ(static_cast<int>(items.size()), p.last + 1);
  EXPECT_EQ(items.front(), L"Не выбрано");
  EXPECT_EQ(items.back(), p.lastItem);
  // The page's first control in tab order has the focus.
  HWND focus = GetFocus();
  EXPECT_TRUE(focus == p.controls().firstInTab->Handle() || IsChild(p.controls().firstInTab->Handle(), focus));

  // Nothing chosen: "Нет выбора" in both modes.
  Calculate();
  // ClickWithNoBox also fails if a message box opens, so "no choice" is shown only in the field.
  EXPECT_EQ(ResultText(), kNoChoice);
  ChooseMode(1);
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  // The status line is checked after two moves at different points over the page.
  MouseMove(c.page->Handle(), 5, 365);
  MouseMove(c.page->Handle(), 6, 366);
  EXPECT_EQ(Status(), p.status);
}

TEST_P(IBeamPageTest, CalculatesByTheChosenSizeInBothModes) {
  // All cases run in one window without a reset, so each case sets mode, size and input itself. A
  // pick of -1 would keep the size left by the previous case.
  for (const CalcCase& k : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.pick << ", input "
                                    << k.input);
    ChooseMode(k.mode);
    if (k.pick >= 0) Pick(c.size->Handle(), k.pick);
    if (k.typedSize) Retype(c.size->Handle(), k.typedSize);
    // The cases write numbers with '.', so both the input and the expected text pass through Num.
    TypeInput(Num(k.input));
    Calculate();
    EXPECT_EQ(ResultText(), Num(k.expected));
  }
}

TEST_P(IBeamPageTest, ClearShowsNoChoiceButKeepsTheChosenSize) {
  const BeamPage& p = *GetParam();
  // Picks the last size; with input "7" the result must be non-empty.
  Pick(c.size->Handle(), p.last);
  EXPECT_EQ(SizeText(), p.lastItem);
  TypeInput(L"7");
  Calculate();
  ASSERT_NE(ResultText(), L"");

  // Clear resets the shown size text, the result, the input and the mode, but the calculation
  // afterwards still uses the last size. Because Input is back to "1", the result is lastMass and
  // not seven times it.
  Click(c.clear->Handle());
  EXPECT_EQ(SizeText(), kNoChoice);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"1");
  ExpectLabelsOfMode(0);
  EXPECT_TRUE(ModeChecked(0));
  // The size chosen before is still the one computed with.
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastMass));

  // Another size picked: the old result stays until the next calculation.
  Pick(c.size->Handle(), 1);
  // Picking a size does not recalculate by itself.
  EXPECT_EQ(ResultText(), Num(p.lastMass));
}

TEST_P(IBeamPageTest, ModeSwitchSwapsTheLabelsThenClears) {
  const BeamPage& p = *GetParam();
  Pick(c.size->Handle(), p.last);
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastMass));

  // A switch clears like Clear but keeps the chosen size, so Calculate with input "1" gives
  // lastInverse.
  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(SizeText(), kNoChoice);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"1");
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  // The item already chosen runs nothing.
  TypeInput(L"5");
  // Clicking the item already checked leaves the typed "5", the result and the labels as they
  // were.
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(InputText(), L"5");
  EXPECT_EQ(ResultText(), Num(p.lastInverse));
  EXPECT_EQ(SizeText(), kNoChoice);

  // Switching back resets the input and empties the result.
  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
}

// Each row first calculates with the last size to obtain a known result. It then types bad input
// and expects exactly one stop box with the application title and a fixed text, while Result and
// Input stay as they were.
TEST_P(IBeamPageTest, UnreadableInputShowsTheErrorAndKeepsTheResult) {
  const BeamPage& p = *GetParam();
  struct {
    int mode;
    const wchar_t* input;
    const wchar_t* message;
    const wchar_t* kept;  // the result of the size with Input "1"
  } const bad[] = {{0, L"abc", L"'abc' is not a valid floating point value.", p.lastMass},
                   {1, L"", L"'' is not a valid floating point value.", p.lastInverse}};
  Pick(c.size->Handle(), p.last);
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", input '" << b.input << "'");
    ChooseMode(b.mode);  // the size stays chosen across the switch
    // The mode switch has reset Input to "1", even after the "abc" of the first row, so this
    // result equals kept.
    Calculate();
    ASSERT_EQ(ResultText(), Num(b.kept));
    TypeInput(b.input);
    // Uses a plain Click, not ClickWithNoBox, because a box is expected here; CatchBoxes gathers
    // every box opened during the click.
    auto boxes = CatchBoxes([&] { Click(c.calculate->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, b.message);
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(ResultText(), Num(b.kept));
    EXPECT_EQ(InputText(), b.input);
  }
}

// Each row of kPages becomes one instance, named by the row's name field, for example
// BeamPages/IBeamPageTest.StartStateAndStatusText/HotRolled.
INSTANTIATE_TEST_SUITE_P(BeamPages, IBeamPageTest, ::testing::ValuesIn([] {
                           std::vector<const BeamPage*> pages;
                           for (const BeamPage& p : kPages) pages.push_back(&p);
                           return pages;
                         }()),
                         [](const testing::TestParamInfo<const BeamPage*>& info) { return info.param->name; });

}  // namespace
