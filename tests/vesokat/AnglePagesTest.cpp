// The three angle pages of the category "Уголок", driven as a person does:
// show the page from the category bar, pick a width (or a pair of widths),
// pick a thickness from the list that the width filled, type a quantity,
// press the buttons, choose the mode.
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

constexpr int kAngles = 6;  // the category "Уголок"
const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kNotChosen[] = L"Не выбрано";
// Typed into the Result field before a calculation that must write nothing.
const wchar_t kOld[] = L"прежний итог";

const wchar_t* const kModeLabels[2][4] = {{L"Длина:", L"метры", L"Масса:", L"килограммы"},
                                          {L"Масса:", L"килограммы", L"Длина:", L"метры"}};

// The controls of one angle page in the window under test.
struct AngleControls {
  TabcPage* page;
  TRadioGroup* mode;
  TLabel* firstCaption;
  TComboBox* first;  // widths, or pairs of widths
  TLabel* thicknessCaption;
  TComboBox* thickness;
  TLabel* labels[4];  // input caption, input unit, result caption, result unit
  TEdit* input;
  TGroupBox* group;
  TEdit* result;
  TButton* calculate;
  TButton* clear;
};

struct AnglePage {
  const char* name;
  int item;  // item of the category "Уголок"
  AngleControls (*controls)();
  const wchar_t* status;
  std::vector<std::wstring> firstItems;
  bool thicknessFirstInTab;
  // A cell chosen for the Clear and mode tests: first-list entry, thickness
  // entry, results for Input "1" (mode 1: null when the page writes nothing).
  int w, t;
  const wchar_t* mass;
  const wchar_t* inverse;
};

std::vector<std::wstring> Items(std::initializer_list<const wchar_t*> items) {
  return std::vector<std::wstring>(items.begin(), items.end());
}

const AnglePage kPages[] = {
    {"Equal", 1,
     [] {
       TForm5* f = Form5;
       return AngleControls{f->abcPage18, f->RadioGroup18, f->Label88, f->ComboBox19, f->Label87, f->ComboBox18,
                            {f->Label89, f->Label90, f->Label91, f->Label92}, f->Edit33, f->GroupBox17, f->Edit34,
                            f->Button35, f->Button36};
     },
     L"Текущий расчет: Уголок равнополочный",
     Items({L"Не выбрано", L"20", L"25", L"28", L"30", L"32", L"35", L"40", L"45", L"50", L"56", L"60", L"63", L"70",
            L"75", L"80", L"90", L"100", L"110", L"120", L"125", L"140", L"150", L"160", L"180", L"200", L"220",
            L"250"}),
     true, 15, 3, L"8.91", nullptr},
    {"Unequal", 2,
     [] {
       TForm5* f = Form5;
       return AngleControls{f->abcPage22, f->RadioGroup22, f->Label111, f->ComboBox26, f->Label112, f->ComboBox27,
                            {f->Label113, f->Label114, f->Label115, f->Label116}, f->Edit41, f->GroupBox21,
                            f->Edit42, f->Button43, f->Button44};
     },
     L"Текущий расчет: Уголок неравнополочный",
     Items({L"Не выбрано", L"25/16", L"30/20", L"32/20", L"40/25", L"40/30", L"45/28", L"50/32", L"56/36", L"63/40",
            L"65/50", L"70/45", L"75/60", L"80/50", L"80/60", L"90/56", L"100/63", L"100/65", L"110/70", L"125/80",
            L"140/90", L"160/100", L"180/110", L"200/125"}),
     false, 9, 2, L"3.91", L"0.25575"},
    {"Bent", 3,
     [] {
       TForm5* f = Form5;
       return AngleControls{f->abcPage23, f->RadioGroup23, f->Label117, f->ComboBox28, f->Label118, f->ComboBox29,
                            {f->Label119, f->Label120, f->Label121, f->Label122}, f->Edit43, f->GroupBox22,
                            f->Edit44, f->Button45, f->Button46};
     },
     L"Текущий расчет: Уголок гнутый равнополочный",
     Items({L"Не выбрано", L"36", L"40", L"50", L"60", L"70", L"80", L"100", L"120", L"160"}), false, 6, 3, L"5.93",
     L"0.16863"},
};

// One calculation: the mode item, the first-list entry picked, the thickness
// entry picked after it (-1: none), the input typed, and the text expected in
// the Result field (null: nothing is written). Numbers are written with '.'.
struct CalcCase {
  int mode;
  int w;
  int t;
  const wchar_t* input;
  const wchar_t* expected;
};

class AnglePageTest : public VesokatTest {
 protected:
  void Show(const AnglePage& p) {
    ClickItem(kAngles, p.item);
    c = p.controls();
  }

  void ChooseMode(int item) const { Click(c.mode->ButtonHandle(item)); }
  static void Retype(TWinControl* box, const std::wstring& text) { vktest::Retype(box->Handle(), text); }
  // Presses the Calculate button; no box may open.
  void Calculate() const { ClickWithNoBox(c.calculate->Handle()); }
  std::wstring FirstText() const { return TextOf(c.first->Handle()); }
  std::wstring ThicknessText() const { return TextOf(c.thickness->Handle()); }
  std::vector<std::wstring> Thicknesses() const { return ItemsOf(c.thickness->Handle()); }
  std::wstring InputText() const { return TextOf(c.input->Handle()); }
  std::wstring ResultText() const { return TextOf(c.result->Handle()); }
  void ExpectLabelsOfMode(int mode) const {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(c.labels[k]->Handle()), kModeLabels[mode][k]) << "label " << k;
  }
  bool ModeChecked(int item) const {
    return SendMessageW(c.mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  // Runs the cases in turn on the page shown; the Result field holds kOld
  // before each calculation, so that "nothing written" can be seen.
  void RunCases(const std::vector<CalcCase>& cases) const {
    for (const CalcCase& k : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.w << ", thickness " << k.t
                                      << ", input " << k.input);
      ChooseMode(k.mode);
      Pick(c.first->Handle(), k.w);
      if (k.t >= 0) Pick(c.thickness->Handle(), k.t);
      Retype(c.input, Num(k.input));
      Retype(c.result, kOld);
      Calculate();
      EXPECT_EQ(ResultText(), k.expected ? Num(k.expected) : kOld);
    }
  }

  AngleControls c{};
};

// ---- what the three pages have in common

class AnglePagesTest : public AnglePageTest, public ::testing::WithParamInterface<const AnglePage*> {
 protected:
  void SetUp() override {
    AnglePageTest::SetUp();
    Show(*GetParam());
  }
};

// Left, top, width, height of a control in its parent, as the window shows it.
RECT PlaceOf(TControl* control) {
  RECT r;
  GetWindowRect(control->Handle(), &r);
  MapWindowPoints(nullptr, GetParent(control->Handle()), reinterpret_cast<POINT*>(&r), 2);
  return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

TEST_P(AnglePagesTest, StartStateLayoutTabOrderAndStatusText) {
  const AnglePage& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);

  // Texts and lists as stored.
  EXPECT_EQ(TextOf(c.mode->Handle()), L"Расчитать");
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(0)), L"Массу по длине");
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(1)), L"Длину по массе");
  EXPECT_TRUE(ModeChecked(0));
  EXPECT_FALSE(ModeChecked(1));
  EXPECT_EQ(TextOf(c.firstCaption->Handle()), L"Ширина полки, мм.");
  EXPECT_EQ(TextOf(c.thicknessCaption->Handle()), L"Толщина полки, мм.");
  EXPECT_EQ(FirstText(), kNotChosen);
  EXPECT_EQ(ItemsOf(c.first->Handle()), p.firstItems);
  EXPECT_EQ(CurSel(c.first->Handle()), -1);
  EXPECT_EQ(ThicknessText(), kNotChosen);
  EXPECT_EQ(Thicknesses(), Items({kNotChosen}));
  EXPECT_EQ(CurSel(c.thickness->Handle()), -1);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(TextOf(c.group->Handle()), L"Итоги расчета:");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(TextOf(c.calculate->Handle()), L"&Расчет");
  EXPECT_EQ(TextOf(c.clear->Handle()), L"&Очистить");
  // The Result field takes typing.
  Retype(c.result, L"12");
  EXPECT_EQ(ResultText(), L"12");

  // Places: the same on all three pages.
  const struct {
    TControl* control;
    RECT place;  // left, top, width, height
    bool sized;  // a label sizes itself and a combo box's window holds its list
  } places[] = {
      {c.mode, {16, 16, 321, 105}, true},        {c.firstCaption, {32, 128, 96, 13}, false},
      {c.first, {24, 144, 113, 21}, false},      {c.thicknessCaption, {208, 128, 101, 13}, false},
      {c.thickness, {208, 144, 105, 21}, false}, {c.labels[0], {88, 192, 36, 13}, false},
      {c.input, {136, 184, 73, 21}, true},       {c.labels[1], {224, 192, 32, 13}, false},
      {c.group, {16, 224, 321, 97}, true},       {c.labels[2], {24, 32, 34, 13}, false},
      {c.result, {24, 56, 121, 21}, true},       {c.labels[3], {160, 64, 61, 13}, false},
      {c.calculate, {152, 336, 75, 25}, true},   {c.clear, {248, 336, 75, 25}, true},
  };
  for (const auto& k : places) {
    SCOPED_TRACE(testing::Message() << "control " << std::string(k.control->Name.begin(), k.control->Name.end()));
    RECT r = PlaceOf(k.control);
    EXPECT_EQ(r.left, k.place.left);
    EXPECT_EQ(r.top, k.place.top);
    if (k.sized) {
      EXPECT_EQ(r.right, k.place.right);
      EXPECT_EQ(r.bottom, k.place.bottom);
    }
  }
  EXPECT_EQ(GetParent(c.result->Handle()), c.group->Handle());
  EXPECT_EQ(GetParent(c.labels[2]->Handle()), c.group->Handle());
  EXPECT_EQ(GetParent(c.labels[3]->Handle()), c.group->Handle());

  // Tab order, as the Tab key walks it from the control that has the focus.
  std::vector<TWinControl*> order = {c.mode, c.first, c.thickness, c.input, c.result, c.calculate, c.clear};
  if (p.thicknessFirstInTab) std::swap(order[1], order[2]);
  HWND at = GetFocus();
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "tab stop " << k);
    if (k > 0) at = GetNextDlgTabItem(Form5->Handle(), at, FALSE);
    EXPECT_TRUE(at == order[k]->Handle() || IsChild(order[k]->Handle(), at));
  }

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  MouseMove(c.page->Handle(), 5, 365);
  MouseMove(c.page->Handle(), 6, 366);
  EXPECT_EQ(Status(), p.status);
}

TEST_P(AnglePagesTest, ClearAndTheModeSwitchKeepTheChosenEntries) {
  const AnglePage& p = *GetParam();
  Pick(c.first->Handle(), p.w);
  Pick(c.thickness->Handle(), p.t);
  const std::wstring thicknesses = TextOf(c.thickness->Handle());
  const std::vector<std::wstring> items = Thicknesses();
  Retype(c.input, L"3");
  Calculate();
  ASSERT_NE(ResultText(), L"");

  Click(c.clear->Handle());
  EXPECT_EQ(FirstText(), kNotChosen);
  EXPECT_EQ(ThicknessText(), kNotChosen);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(Thicknesses(), items);
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  // The cell chosen before is the one computed with.
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.mass));

  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(FirstText(), kNotChosen);
  EXPECT_EQ(ThicknessText(), kNotChosen);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(Thicknesses(), items);
  EXPECT_EQ(c.first->ItemIndex(), p.w);
  EXPECT_EQ(c.thickness->ItemIndex(), p.t);
  Calculate();
  EXPECT_EQ(ResultText(), p.inverse ? Num(p.inverse) : L"");

  // The item already chosen runs nothing.
  Retype(c.input, L"5");
  ChooseMode(1);
  EXPECT_EQ(InputText(), L"5");
  ExpectLabelsOfMode(1);

  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.mass));
}

TEST_P(AnglePagesTest, UnreadableInputShowsTheErrorAndKeepsTheResult) {
  const AnglePage& p = *GetParam();
  struct {
    int mode;
    const wchar_t* input;
    const wchar_t* message;
  } const bad[] = {{0, L"abc", L"'abc' is not a valid floating point value."},
                   {0, L"", L"'' is not a valid floating point value."},
                   {1, L"1,5.2", L"'1,5.2' is not a valid floating point value."}};
  Pick(c.first->Handle(), p.w);
  Pick(c.thickness->Handle(), p.t);
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", input '" << b.input << "'");
    ChooseMode(b.mode);  // the cell stays chosen across the switch
    const wchar_t* kept = b.mode == 0 ? p.mass : p.inverse;
    if (!kept) continue;  // nothing to compute, nothing is read
    Retype(c.input, L"1");
    Calculate();
    ASSERT_EQ(ResultText(), Num(kept));
    Retype(c.input, b.input);
    auto boxes = CatchBoxes([&] { Click(c.calculate->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, b.message);
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(ResultText(), Num(kept));
    EXPECT_EQ(InputText(), b.input);
  }
}

INSTANTIATE_TEST_SUITE_P(AnglePages, AnglePagesTest, ::testing::ValuesIn([] {
                           std::vector<const AnglePage*> pages;
                           for (const AnglePage& p : kPages) pages.push_back(&p);
                           return pages;
                         }()),
                         [](const testing::TestParamInfo<const AnglePage*>& info) { return info.param->name; });

// ---- equal angles (abcPage18)

class EqualAnglesTest : public AnglePageTest {
 protected:
  void SetUp() override {
    AnglePageTest::SetUp();
    Show(kPages[0]);
  }
};

TEST_F(EqualAnglesTest, MassesByWidthAndThicknessWithACommaSeparator) {
  DecimalSeparatorScope comma(L",");
  RunCases({
      {0, 1, 1, L"1", L"0.89"},      // "20" "3": the first cell
      {0, 1, 2, L"2", L"2.3"},       // "20" "4"
      {0, 9, 3, L"2", L"7.54"},      // "50" "5"
      {0, 15, 3, L"1", L"8.91"},     // "80" "7"
      {0, 15, 4, L"1", L"9.65"},     // "80" "8"
      {0, 15, 1, L"1.5", L"10.17"},  // "80" "5,5"
      {0, 10, 2, L"1", L"4.25"},     // "56" "5"
      {0, 3, 1, L"1", L"1.27"},      // "28" offers the one thickness "3"
      {0, 17, 8, L"1", L"23.3"},     // "100" "16": the last cell with a factor
      {0, 17, 8, L"-2", L"-46.6"},
      {0, 15, 0, L"1", kNoChoice},   // the thickness list's "Нет выбора"
      {0, 15, -1, L"1", kNoChoice},  // no thickness picked after the width
      {0, 0, 0, L"abc", kNoChoice},  // the width's placeholder: the input is not read
      {0, 18, 0, L"abc", kNoChoice},
      {0, 18, 1, L"abc", nullptr},   // "110" "7": no factor, nothing written
      {0, 27, 7, L"abc", nullptr},   // "250" "30": the last width
      {0, 27, -1, L"abc", nullptr},
      // Mode 1 has no factors: only a placeholder writes.
      {1, 15, 3, L"abc", nullptr},
      {1, 1, 1, L"1", nullptr},
      {1, 15, 0, L"abc", kNoChoice},
      {1, 0, 0, L"abc", kNoChoice},
      {1, 27, 7, L"1", nullptr},
      {1, 15, -1, L"1", nullptr},
  });
}

TEST_F(EqualAnglesTest, AWidthPickedOrTypedResetsAndRefillsTheThicknessList) {
  // At start only the stored entry: it is the placeholder.
  Pick(c.thickness->Handle(), 0);
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);

  Retype(c.input, L"5");
  Retype(c.result, kOld);
  Pick(c.first->Handle(), 1);  // "20"
  EXPECT_EQ(FirstText(), L"20");
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3", L"4"}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(CurSel(c.thickness->Handle()), -1);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"5");

  Pick(c.thickness->Handle(), 2);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.75"));
  Pick(c.first->Handle(), 3);  // "28"
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3"}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(c.thickness->ItemIndex(), -1);
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);

  Pick(c.first->Handle(), 27);  // "250"
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"16", L"18", L"20", L"22", L"25", L"28", L"30"}));
  Pick(c.first->Handle(), 13);  // "70": a comma inside an item
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"4,5", L"5", L"6", L"7", L"8", L"10"}));

  // The width's placeholder leaves "Нет выбора" alone.
  Pick(c.thickness->Handle(), 1);
  Pick(c.first->Handle(), 0);
  EXPECT_EQ(FirstText(), kNotChosen);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);

  // Typing a width selects none: the thickness list shows "Нет выбора" but
  // keeps its items and its chosen entry, the result is emptied, and
  // Calculate writes nothing.
  Pick(c.first->Handle(), 15);  // "80"
  Pick(c.thickness->Handle(), 3);
  Retype(c.input, L"1");
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"8.91"));
  Retype(c.first, L"90");
  EXPECT_EQ(FirstText(), L"90");
  EXPECT_EQ(c.first->ItemIndex(), -1);
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"5,5", L"6", L"7", L"8", L"10", L"12"}));
  EXPECT_EQ(c.thickness->ItemIndex(), 3);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"1");
  Retype(c.result, kOld);
  Calculate();
  EXPECT_EQ(ResultText(), kOld);
  // ... unless the thickness is on its "Нет выбора".
  Pick(c.thickness->Handle(), 0);
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);

  // Typing a thickness selects none: "Нет выбора" for a width with factors.
  Pick(c.first->Handle(), 9);  // "50"
  Retype(c.thickness, L"5");
  Calculate();
  EXPECT_EQ(ResultText(), kNoChoice);
}

// ---- unequal angles (abcPage22)

class UnequalAnglesTest : public AnglePageTest {
 protected:
  void SetUp() override {
    AnglePageTest::SetUp();
    Show(kPages[1]);
  }
};

TEST_F(UnequalAnglesTest, MassesAndLengthsByPairAndThickness) {
  RunCases({
      {0, 1, 1, L"1", L"0.91"},  // "25/16" "3": the first cell
      {1, 1, 1, L"1", L"1.0989"},
      {0, 9, 2, L"10", L"39.1"},  // "63/40" "5"
      {1, 9, 2, L"1", L"0.25575"},
      {1, 9, 2, L"4", L"1.023"},
      {0, 15, 1, L"2", L"12.34"},  // "90/56" "5.5"
      {0, 23, 4, L"1", L"39.07"},  // "200/125" "16": the last cell
      {1, 23, 4, L"1", L"0.0256"},
      {1, 23, 4, L"1000", L"25.6"},
      {0, 9, 0, L"abc", kNotChosen},  // the thickness list's "Нет выбора"
      {1, 23, 0, L"abc", kNotChosen},
      {0, 9, -1, L"abc", nullptr},  // no thickness picked after the pair
      {1, 9, -1, L"abc", nullptr},
      {0, 0, 1, L"abc", nullptr},  // the pair's placeholder
      {1, 0, 0, L"abc", nullptr},
  });
}

TEST_F(UnequalAnglesTest, APickOfAPairRefillsTheThicknessListAndNothingElse) {
  // Before any pair, the stored "Не выбрано" is the only thickness; no pair
  // is selected, so Calculate writes nothing.
  Pick(c.thickness->Handle(), 0);
  Retype(c.result, kOld);
  Calculate();
  EXPECT_EQ(ResultText(), kOld);

  Retype(c.input, L"2");
  Pick(c.first->Handle(), 9);  // "63/40"
  EXPECT_EQ(FirstText(), L"63/40");
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"4", L"5", L"6", L"8"}));
  EXPECT_EQ(ThicknessText(), kNotChosen);  // the text shown before
  EXPECT_EQ(CurSel(c.thickness->Handle()), -1);
  EXPECT_EQ(ResultText(), kOld);
  EXPECT_EQ(InputText(), L"2");

  Pick(c.thickness->Handle(), 4);  // "8"
  Retype(c.input, L"1");
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"6.03"));
  Pick(c.first->Handle(), 1);  // "25/16"
  EXPECT_EQ(ThicknessText(), L"8");
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3"}));
  EXPECT_EQ(c.thickness->ItemIndex(), -1);
  EXPECT_EQ(ResultText(), Num(L"6.03"));
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"6.03"));

  // The pair's placeholder changes nothing at all.
  Pick(c.thickness->Handle(), 0);
  Calculate();
  EXPECT_EQ(ResultText(), kNotChosen);
  Pick(c.first->Handle(), 0);
  EXPECT_EQ(FirstText(), kNotChosen);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3"}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(c.thickness->ItemIndex(), 0);
  Retype(c.result, kOld);
  Calculate();
  EXPECT_EQ(ResultText(), kOld);

  // Typing a pair runs nothing and selects none.
  Pick(c.first->Handle(), 23);  // "200/125"
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"11", L"12", L"14", L"16"}));
  Pick(c.thickness->Handle(), 1);
  Retype(c.first, L"25/16");
  EXPECT_EQ(c.first->ItemIndex(), -1);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"11", L"12", L"14", L"16"}));
  EXPECT_EQ(ThicknessText(), L"11");
  EXPECT_EQ(ResultText(), kOld);
  Calculate();
  EXPECT_EQ(ResultText(), kOld);

  // Typing a thickness selects none: nothing is written.
  Pick(c.first->Handle(), 9);
  Retype(c.thickness, L"5");
  Calculate();
  EXPECT_EQ(ResultText(), kOld);
}

// ---- bent equal angles (abcPage23)

class BentAnglesTest : public AnglePageTest {
 protected:
  void SetUp() override {
    AnglePageTest::SetUp();
    Show(kPages[2]);
  }
};

TEST_F(BentAnglesTest, MassesAndLengthsByWidthAndThickness) {
  RunCases({
      {0, 1, 1, L"1", L"1.57"},  // "36" "3": the first cell
      {1, 1, 1, L"1", L"0.63694"},
      {0, 2, 1, L"1", L"1.48"},  // "40" "2.5"
      {1, 2, 1, L"1", L"0.67568"},
      {0, 6, 3, L"2", L"11.86"},  // "80" "5"
      {1, 6, 3, L"1", L"0.16863"},
      {0, 7, 2, L"1", L"7.5"},  // "100" "5"
      {1, 7, 2, L"1", L"0.13333"},
      {0, 9, 1, L"1", L"9.76"},  // "160" "4": the last cell
      {1, 9, 1, L"1", L"0.10246"},
      {0, 6, 0, L"abc", kNotChosen},  // the thickness list's "Нет выбора"
      {1, 9, 0, L"abc", kNotChosen},
      {0, 6, -1, L"abc", nullptr},  // no thickness picked after the width
      {1, 6, -1, L"abc", nullptr},
      {0, 0, -1, L"abc", nullptr},  // the width's placeholder
      {1, 0, 1, L"abc", nullptr},
  });
}

TEST_F(BentAnglesTest, AWidthChangeSelectsTheFirstThicknessThenRefills) {
  Retype(c.result, kOld);
  Retype(c.input, L"2");
  Pick(c.first->Handle(), 1);  // "36": the stored entry is shown, then the refill
  EXPECT_EQ(FirstText(), L"36");
  EXPECT_EQ(ThicknessText(), kNotChosen);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3"}));
  EXPECT_EQ(CurSel(c.thickness->Handle()), -1);
  EXPECT_EQ(ResultText(), kOld);
  EXPECT_EQ(InputText(), L"2");

  Pick(c.first->Handle(), 3);  // "50"
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3", L"4"}));
  EXPECT_EQ(c.thickness->ItemIndex(), -1);

  Pick(c.thickness->Handle(), 2);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.8"));
  // Another width keeps the result; with no thickness Calculate keeps it too.
  Pick(c.first->Handle(), 6);  // "80"
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3", L"4", L"5", L"6", L"7"}));
  EXPECT_EQ(ResultText(), Num(L"5.8"));
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.8"));

  // The width's placeholder: the previous items stay, the first one chosen.
  Pick(c.thickness->Handle(), 4);
  Pick(c.first->Handle(), 0);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"3", L"4", L"5", L"6", L"7"}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(c.thickness->ItemIndex(), 0);
  EXPECT_EQ(CurSel(c.thickness->Handle()), 0);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.8"));

  // Typing a width: the same, at every edit.
  Pick(c.first->Handle(), 9);  // "160"
  Pick(c.thickness->Handle(), 1);
  Retype(c.first, L"120");
  EXPECT_EQ(c.first->ItemIndex(), -1);
  EXPECT_EQ(Thicknesses(), Items({kNoChoice, L"4"}));
  EXPECT_EQ(ThicknessText(), kNoChoice);
  EXPECT_EQ(c.thickness->ItemIndex(), 0);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.8"));

  // Typing a thickness selects none: nothing is written.
  Pick(c.first->Handle(), 9);
  Retype(c.thickness, L"4");
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"5.8"));
}

}  // namespace
