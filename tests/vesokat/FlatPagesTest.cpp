// The flat product pages: checkered sheets (rhomb and lentil relief),
// tinplate, hot-rolled steel tape and strip, driven as a person does: show
// the page from the category bar, pick sizes, type quantities, press the
// buttons, answer the boxes the pages open.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kPlaceholder[] = L"Не выбрано";

// A decimal number given as an integer count of 10^-places, written as the
// program writes it: trailing zeros dropped, the user's decimal separator.
std::wstring Decimal(long long units, int places) {
  long long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  std::wstring s = std::to_wstring(units / scale);
  long long frac = units % scale;
  if (frac == 0) return s;
  std::wstring digits = std::to_wstring(frac);
  digits.insert(0, places - digits.size(), L'0');
  while (digits.back() == L'0') digits.pop_back();
  return s + DecimalSeparator() + digits;
}

// The leading digits of a text ("20\t" -> 20, "3.5" -> 3).
long long LeadingNumber(const std::wstring& s, size_t* end = nullptr) {
  size_t i = 0;
  long long n = 0;
  while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') n = n * 10 + (s[i++] - L'0');
  if (end) *end = i;
  return n;
}

// A thickness text with one decimal ("1.2"), in tenths of a millimetre.
long long Tenths(const std::wstring& s) {
  size_t end = 0;
  long long whole = LeadingNumber(s, &end);
  return whole * 10 + (end + 1 < s.size() ? s[end + 1] - L'0' : 0);
}

class FlatPageTest : public VesokatTest {
 protected:
  static std::wstring Text(TControl* c) { return TextOf(c->Handle()); }
  static void TypeInto(TControl* c, const std::wstring& text) { Retype(c->Handle(), text); }
  static bool ModeChecked(TRadioGroup* g, int item) {
    return SendMessageW(g->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  // Presses a button; no box may open.
  static void Press(TButton* b) { ClickWithNoBox(b->Handle()); }
  // Presses a button and expects the default error display for `input`.
  void PressExpectingConversionError(TButton* b, const std::wstring& input) const {
    auto boxes = CatchBoxes([&] { Click(b->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, L"'" + input + L"' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, StopIcon());
  }
  static void ExpectWarningBox(const std::vector<CaughtBox>& boxes) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Нет данных для расчета.");
    EXPECT_EQ(boxes[0].icon, WarningIcon());
  }
  void ExpectStatusOnMouseMove(TabcPage* page, const wchar_t* status) const {
    EXPECT_EQ(Status(), L"");
    MouseMove(page->Handle(), 5, 365);
    MouseMove(page->Handle(), 6, 366);
    EXPECT_EQ(Status(), status);
  }
};

// ---- checkered sheets -------------------------------------------------------

struct SheetControls {
  TabcPage* page;
  TRadioGroup* mode;
  TComboBox* size;
  TEdit* input;
  TEdit* result;
  TButton* calculate;
  TButton* clear;
  TLabel* labels[4];  // input caption, input unit, result caption, result unit
};

// One press of the Calculate button: the mode item, the thickness entry
// picked (-1: none), a text typed into the thickness box afterwards (null:
// none), the input, the result expected (null: the field keeps its text).
struct SheetCase {
  int mode;
  int pick;
  const wchar_t* typedSize;
  const wchar_t* input;
  const wchar_t* expected;
};

struct SheetPage {
  const char* name;
  int item;  // of the category "Лист"
  SheetControls (*controls)();
  const wchar_t* status;
  bool resultReadOnly;
  std::vector<SheetCase> cases;
};

const wchar_t* const kSheetLabels[2][4] = {{L"Площадь:", L"кв.метры", L"Масса:", L"килограммы"},
                                           {L"Масса:", L"килограммы", L"Площадь:", L"кв.метры"}};

const SheetPage kSheetPages[] = {
    {"Rhomb", 1,
     [] {
       TForm5* f = Form5;
       return SheetControls{f->abcPage9, f->RadioGroup10, f->ComboBox10, f->Edit17, f->Edit18, f->Button19,
                            f->Button20, {f->Label45, f->Label46, f->Label47, f->Label48}};
     },
     L"Текущий расчет: Лист ромбочное рифление", true,
     {
         {0, 1, nullptr, L"1", L"21"},
         {0, 3, nullptr, L"10", L"335"},
         {0, 3, nullptr, L"0.5", L"16.75"},
         {0, 8, nullptr, L"1", L"99.3"},
         {0, 8, nullptr, L"-2", L"-198.6"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {0, 3, L"4,0", L"abc", nullptr},
         {1, 1, nullptr, L"1", L"0.04762"},
         {1, 5, nullptr, L"1", L"0.02"},
         {1, 8, nullptr, L"1", L"0.01007"},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {1, 8, L"12,0", L"abc", nullptr},
     }},
    {"Lentil", 2,
     [] {
       TForm5* f = Form5;
       return SheetControls{f->abcPage29, f->RadioGroup28, f->ComboBox37, f->Edit56, f->Edit57, f->Button18,
                            f->Button58, {f->Label160, f->Label161, f->Label162, f->Label163}};
     },
     L"Текущий расчет: Лист чечевичное рифление", false,
     {
         {0, 1, nullptr, L"1", L"20.1"},
         {0, 3, nullptr, L"10", L"322"},
         {0, 8, nullptr, L"1", L"96.8"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {0, 3, L"4,0", L"abc", nullptr},
         {1, 1, nullptr, L"1", L"0.04975"},
         {1, 3, nullptr, L"100", L"3.106"},
         {1, 8, nullptr, L"1", L"0.01033"},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {1, 1, L"2,5", L"abc", nullptr},
     }},
};

class SheetPageTest : public FlatPageTest, public ::testing::WithParamInterface<const SheetPage*> {
 protected:
  void SetUp() override {
    FlatPageTest::SetUp();
    ClickItem(2, GetParam()->item);
    c = GetParam()->controls();
  }
  void ExpectLabelsOfMode(int mode) const {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Text(c.labels[k]), kSheetLabels[mode][k]) << "label " << k;
  }
  SheetControls c{};
};

TEST_P(SheetPageTest, StartStateStatusTextAndTheResultField) {
  const SheetPage& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);
  EXPECT_EQ(Text(c.size), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  EXPECT_EQ(ItemsOf(c.size->Handle()),
            (std::vector<std::wstring>{kPlaceholder, L"2,5", L"3,0", L"4,0", L"5,0", L"6,0", L"8,0", L"10,0",
                                       L"12,0"}));
  EXPECT_EQ(Text(c.input), L"1");
  EXPECT_EQ(Text(c.result), L"");
  EXPECT_TRUE(ModeChecked(c.mode, 0));
  ExpectLabelsOfMode(0);
  EXPECT_EQ(SendMessageW(c.size->Handle(), CB_GETITEMHEIGHT, 0, 0), 13);
  EXPECT_EQ(Text(c.mode), L"Расчитать");
  EXPECT_EQ(Text(c.calculate), L"&Расчитать");
  EXPECT_EQ(Text(c.clear), L"&Очистить");

  // Nothing chosen: the Calculate button does nothing; after Clear the
  // placeholder entry is chosen and its text is written.
  Press(c.calculate);
  EXPECT_EQ(Text(c.result), L"");
  Press(c.clear);
  EXPECT_EQ(CurSel(c.size->Handle()), 0);
  Press(c.calculate);
  EXPECT_EQ(Text(c.result), kPlaceholder);

  // The rhomb page's Result field is read-only, the lentil page's is not;
  // the next calculation overwrites what was typed.
  EXPECT_EQ((GetWindowLongW(c.result->Handle(), GWL_STYLE) & ES_READONLY) != 0, p.resultReadOnly);
  TypeInto(c.result, L"7");
  EXPECT_EQ(Text(c.result), p.resultReadOnly ? kPlaceholder : L"7");
  Pick(c.size->Handle(), 1);
  Press(c.calculate);
  EXPECT_EQ(Text(c.result), Num(p.cases[0].expected));

  ExpectStatusOnMouseMove(c.page, p.status);
}

TEST_P(SheetPageTest, CalculatesByTheChosenThicknessInBothModes) {
  DecimalSeparatorScope comma(L",");  // "3,106": the user's separator, read and written
  ASSERT_EQ(DecimalSeparator(), L',');
  int mode = 0;
  for (const SheetCase& k : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.pick << ", input " << k.input);
    if (k.mode != mode) Click(c.mode->ButtonHandle(mode = k.mode));
    if (k.pick >= 0) Pick(c.size->Handle(), k.pick);
    if (k.typedSize) TypeInto(c.size, k.typedSize);
    TypeInto(c.input, Num(k.input));
    std::wstring before = Text(c.result);
    Press(c.calculate);
    EXPECT_EQ(Text(c.result), k.expected ? Num(k.expected) : before);
  }
}

TEST_P(SheetPageTest, ModeSwitchClearsThenSwapsTheLabels) {
  Pick(c.size->Handle(), 3);
  TypeInto(c.input, L"10");
  Press(c.calculate);
  ASSERT_NE(Text(c.result), L"");

  Click(c.mode->ButtonHandle(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(Text(c.result), L"");
  EXPECT_EQ(Text(c.input), L"1");
  EXPECT_EQ(Text(c.size), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), 0);
  Press(c.calculate);
  EXPECT_EQ(Text(c.result), kPlaceholder);

  Click(c.mode->ButtonHandle(0));
  ExpectLabelsOfMode(0);
  EXPECT_EQ(Text(c.result), L"");
}

TEST_P(SheetPageTest, UnreadableInputShowsTheErrorAndKeepsTheResult) {
  Pick(c.size->Handle(), 8);
  Press(c.calculate);
  std::wstring kept = Text(c.result);
  ASSERT_NE(kept, L"");
  for (const wchar_t* bad : {L"abc", L"", L"1,2,3"}) {
    TypeInto(c.input, bad);
    PressExpectingConversionError(c.calculate, bad);
    EXPECT_EQ(Text(c.result), kept);
  }
}

INSTANTIATE_TEST_SUITE_P(CheckeredSheets, SheetPageTest, ::testing::ValuesIn([] {
                           std::vector<const SheetPage*> pages;
                           for (const SheetPage& p : kSheetPages) pages.push_back(&p);
                           return pages;
                         }()),
                         [](const testing::TestParamInfo<const SheetPage*>& info) { return info.param->name; });

// ---- tinplate ---------------------------------------------------------------

class TinplateTest : public FlatPageTest {
 protected:
  void SetUp() override {
    FlatPageTest::SetUp();
    ClickItem(15, 1);
    f = Form5;
  }
  // Presses the Calculate button; returns the boxes that opened, each with
  // the mass field's text while it was open.
  std::vector<CaughtBox> Calculate(std::vector<std::wstring>* massWhileOpen = nullptr) const {
    return CatchBoxes([&] { Click(f->Button51->Handle()); },
                      [&](HWND box) {
                        if (massWhileOpen) massWhileOpen->push_back(Text(f->Edit50));
                        SendMessageW(box, WM_COMMAND, IDOK, 0);
                      });
  }
  TForm5* f = nullptr;
};

TEST_F(TinplateTest, StartStateAndTheHiddenAreaButton) {
  ASSERT_EQ(ActivePage(), f->abcPage27);
  EXPECT_EQ(Text(f->ComboBox32), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox33), kPlaceholder);
  EXPECT_EQ(CurSel(f->ComboBox32->Handle()), -1);
  EXPECT_EQ(CurSel(f->ComboBox33->Handle()), -1);
  std::vector<std::wstring> sizes = ItemsOf(f->ComboBox32->Handle());
  ASSERT_EQ(sizes.size(), 22u);
  EXPECT_EQ(sizes[1], L"635x716");
  EXPECT_EQ(sizes[21], L"1024x712");
  EXPECT_EQ(ItemsOf(f->ComboBox33->Handle()),
            (std::vector<std::wstring>{kPlaceholder, L"0,18", L"0,20", L"0,22", L"0,25", L"0,28", L"0,32", L"0,36"}));
  EXPECT_EQ(Text(f->Edit49), L"1");
  EXPECT_EQ(Text(f->Edit51), L"");
  EXPECT_EQ(Text(f->Edit50), L"");
  EXPECT_EQ(Text(f->GroupBox26), L"Расчет площади :");
  EXPECT_EQ(Text(f->Label139), L"Масса ");
  EXPECT_TRUE(GetWindowLongW(f->Edit51->Handle(), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongW(f->Edit50->Handle(), GWL_STYLE) & ES_READONLY);
  // The area group stands above the mass group.
  EXPECT_LT(f->GroupBox26->Top(), f->GroupBox25->Top());
  // The area button is never seen; the Calculate button runs it.
  EXPECT_FALSE(IsShown(f->Button53->Handle()));
  EXPECT_EQ(f->Button53->Hint(), L"Расчет площади");

  // At start: "Нет выбора" for the area, the mass field untouched, no box.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit51), kNoChoice);
  EXPECT_EQ(Text(f->Edit50), L"");

  ExpectStatusOnMouseMove(f->abcPage27, L"Текущий расчет: Жесть");
}

TEST_F(TinplateTest, AreaAndMassOfTheSheets) {
  struct Case {
    const wchar_t* count;
    int size, thickness;
    const wchar_t* area;
    const wchar_t* mass;
  } const cases[] = {
      {L"3", 2, 2, L"1.0992", L"1.725"},      // "712x512", "0,20"
      {L"2", 20, 7, L"1.8258", L"5.16"},      // "1000x910", "0,36"
      {L"1", 1, 1, L"0.4567", L"0.644"},      // first size, first thickness
      {L"1", 21, 7, L"0.7317", L"2.068"},     // last size, last thickness
      {L"10", 8, 4, L"6.503", L"12.76"},      // "712x910", "0,25"
      {L"0", 5, 3, L"0", L"0"},
      {L"-1", 12, 6, L"-0.7397", L"-1.858"},  // no range is checked
      {L"1.5", 0, 3, kNoChoice, L""},         // no size: the mass is not written
      {L"2", 3, 0, L"0.9082", kNoChoice},     // no thickness
  };
  DecimalSeparatorScope comma(L",");
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "count " << k.count << ", size " << k.size << ", thickness " << k.thickness);
    Pick(f->ComboBox32->Handle(), k.size);
    Pick(f->ComboBox33->Handle(), k.thickness);
    TypeInto(f->Edit49, Num(k.count));
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(Text(f->Edit51), Num(k.area));
    EXPECT_EQ(Text(f->Edit50), Num(k.mass));
  }
}

// Every sheet's area against the sheet's sides read from its list entry:
// (a + 1.5) x (b + 1.5) mm2 in m2, rounded half up to 4 decimals; the one
// size stored otherwise is named.
TEST_F(TinplateTest, SheetAreasFollowTheSidesOfEachSize) {
  std::vector<std::wstring> sizes = ItemsOf(f->ComboBox32->Handle());
  Pick(f->ComboBox33->Handle(), 1);
  for (int s = 1; s < static_cast<int>(sizes.size()); ++s) {
    SCOPED_TRACE(testing::Message() << "size " << s);
    size_t x = 0;
    long long a = LeadingNumber(sizes[s], &x);
    long long b = LeadingNumber(sizes[s].substr(x + 1));
    // (2a + 3)(2b + 3) / 4 mm2 = that / 400 in units of 10^-4 m2.
    long long area = ((2 * a + 3) * (2 * b + 3) + 200) / 400;
    if (sizes[s] == L"712x910") area = 6503;  // stored one below the rule's 6504
    Pick(f->ComboBox32->Handle(), s);
    Calculate();
    EXPECT_EQ(Text(f->Edit51), Decimal(area, 4));
  }
}

TEST_F(TinplateTest, TheFirstSizeWithoutAThicknessWarns) {
  // "635x716" with the thickness list's "Не выбрано" picked: the box, with
  // the mass field showing "Не выбрано" while it is open.
  Pick(f->ComboBox32->Handle(), 1);
  Pick(f->ComboBox33->Handle(), 0);
  std::vector<std::wstring> massWhileOpen;
  auto boxes = Calculate(&massWhileOpen);
  ExpectWarningBox(boxes);
  EXPECT_EQ(massWhileOpen, std::vector<std::wstring>{kPlaceholder});
  EXPECT_EQ(Text(f->Edit51), Num(L"0.4567"));
  EXPECT_EQ(Text(f->Edit50), kNoChoice);

  // Another size: no box.
  Pick(f->ComboBox32->Handle(), 2);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit50), kNoChoice);

  // "635x716" picked after "0,25": the thickness list shows "Не выбрано" but
  // "0,25" stays chosen; both results for it, no box.
  Pick(f->ComboBox33->Handle(), 4);
  Pick(f->ComboBox32->Handle(), 1);
  EXPECT_EQ(Text(f->ComboBox33), kPlaceholder);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit51), Num(L"0.4567"));
  EXPECT_EQ(Text(f->Edit50), Num(L"0.895"));
}

TEST_F(TinplateTest, ListChangesClearAndTypedSizes) {
  Pick(f->ComboBox32->Handle(), 20);
  Pick(f->ComboBox33->Handle(), 7);
  TypeInto(f->Edit49, L"2");
  Calculate();
  ASSERT_EQ(Text(f->Edit50), Num(L"5.16"));

  // Another size: both results stay; another thickness: both are emptied.
  Pick(f->ComboBox32->Handle(), 3);
  EXPECT_EQ(Text(f->Edit51), Num(L"1.8258"));
  EXPECT_EQ(Text(f->Edit50), Num(L"5.16"));
  Pick(f->ComboBox33->Handle(), 2);
  EXPECT_EQ(Text(f->Edit51), L"");
  EXPECT_EQ(Text(f->Edit50), L"");

  // A size typed into the box, even one of the list, is no size chosen.
  Calculate();
  std::wstring mass = Text(f->Edit50);
  ASSERT_NE(mass, L"");
  TypeInto(f->ComboBox32, L"712x635");
  EXPECT_EQ(Text(f->ComboBox33), kPlaceholder);
  TypeInto(f->Edit49, L"abc");  // not read without a size
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit51), kNoChoice);
  EXPECT_EQ(Text(f->Edit50), mass);
}

TEST_F(TinplateTest, ClearKeepsTheCountAndTheChosenSizes) {
  Pick(f->ComboBox32->Handle(), 2);
  Pick(f->ComboBox33->Handle(), 2);
  TypeInto(f->Edit49, L"5");
  Calculate();
  Click(f->Button52->Handle());
  EXPECT_EQ(Text(f->Edit49), L"5");
  EXPECT_EQ(Text(f->Edit51), L"");
  EXPECT_EQ(Text(f->Edit50), L"");
  EXPECT_EQ(Text(f->ComboBox32), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox33), kPlaceholder);
  // The size and thickness chosen before are still the ones computed with.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit51), Num(L"1.832"));
  EXPECT_EQ(Text(f->Edit50), Num(L"2.875"));
}

TEST_F(TinplateTest, UnreadableCountEndsTheCalculationAtTheArea) {
  // The first size without a thickness: with a count, the box and both fields.
  Pick(f->ComboBox32->Handle(), 1);
  Pick(f->ComboBox33->Handle(), 0);
  ExpectWarningBox(Calculate());
  std::wstring area = Text(f->Edit51), mass = Text(f->Edit50);
  ASSERT_EQ(mass, kNoChoice);
  // With a count that is no number: the error display only, nothing written.
  TypeInto(f->Edit49, L"x");
  PressExpectingConversionError(f->Button51, L"x");
  EXPECT_EQ(Text(f->Edit51), area);
  EXPECT_EQ(Text(f->Edit50), mass);
  // Without a size the count is not read.
  Pick(f->ComboBox32->Handle(), 0);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit51), kNoChoice);
  EXPECT_EQ(Text(f->Edit50), mass);
}

// ---- hot-rolled steel tape --------------------------------------------------

class SteelTapeTest : public FlatPageTest {
 protected:
  void SetUp() override {
    FlatPageTest::SetUp();
    ClickItem(16, 1);
    f = Form5;
  }
  void ChooseMode(int item) const { Click(f->RadioGroup39->ButtonHandle(item)); }
  std::vector<CaughtBox> Calculate() const { return CatchBoxes([&] { Click(f->Button78->Handle()); }); }
  void Choose(int width, int thickness) const {
    Pick(f->ComboBox52->Handle(), width);
    if (thickness >= 0) Pick(f->ComboBox53->Handle(), thickness);
  }
  TForm5* f = nullptr;
};

TEST_F(SteelTapeTest, StartStateWidthsAndStatusText) {
  ASSERT_EQ(ActivePage(), f->abcPage39);
  EXPECT_EQ(Text(f->ComboBox52), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox53), kPlaceholder);
  EXPECT_EQ(CurSel(f->ComboBox52->Handle()), -1);
  EXPECT_TRUE(ItemsOf(f->ComboBox53->Handle()).empty());
  std::vector<std::wstring> widths = ItemsOf(f->ComboBox52->Handle());
  ASSERT_EQ(widths.size(), 31u);
  EXPECT_EQ(widths[0], kPlaceholder);
  EXPECT_EQ(widths[1], L"20\t");
  EXPECT_EQ(widths[10], L"50\t");
  EXPECT_EQ(widths[30], L"220\t");
  EXPECT_EQ(SendMessageW(f->ComboBox52->Handle(), CB_GETITEMHEIGHT, 0, 0), 13);
  EXPECT_EQ(SendMessageW(f->ComboBox53->Handle(), CB_GETITEMHEIGHT, 0, 0), 13);
  EXPECT_EQ(Text(f->Edit77), L"1");
  EXPECT_EQ(Text(f->Edit76), L"");
  EXPECT_EQ(Text(f->Label242), L"Длина, в метрах");
  EXPECT_EQ(Text(f->Label241), L"Масса, в килограммах");
  EXPECT_EQ(Text(f->GroupBox39), L"Итоги расчета");
  EXPECT_EQ(Text(f->Label235), L"Настоящий стандарт распространяется на стальную ленту ");
  EXPECT_TRUE(f->Label235->Font().Underline);
  EXPECT_EQ(f->Label235->Font().Color, clRed);
  EXPECT_EQ(f->Label245->Font().Color, clBlue);
  EXPECT_TRUE(IsEnabled(f->Button78->Handle()));
  EXPECT_FALSE(IsShown(f->Label245->Handle()));
  EXPECT_EQ(Text(f->Button78), L"Расчитать");
  EXPECT_EQ(Text(f->Button5), L"Очистить");

  // At start nothing is chosen: nothing happens.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit76), L"");

  ExpectStatusOnMouseMove(f->abcPage39, L"Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74");
}

TEST_F(SteelTapeTest, EachWidthOffersItsThicknesses) {
  struct Case {
    int width;
    std::vector<std::wstring> items;
  } const cases[] = {
      {1, {L"1.2", L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {4, {L"1.2", L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {5, {L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {10, {L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {11, {L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {17, {L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}},
      {18, {L"2.5", L"3.0", L"3.5"}},
      {27, {L"2.5", L"3.0", L"3.5"}},
      {28, {L"2.5", L"3.0", L"3.5", L"4.0", L"4.5", L"5.0"}},
      {29, {L"3.0", L"3.5", L"4.0", L"4.5", L"5.0"}},
      {30, {L"3.0", L"3.5", L"4.0", L"4.5", L"5.0"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "width entry " << k.width);
    Pick(f->ComboBox53->Handle(), 1);  // a thickness chosen before (where the list has one)
    Pick(f->ComboBox52->Handle(), k.width);
    std::vector<std::wstring> expected{kNoChoice};
    expected.insert(expected.end(), k.items.begin(), k.items.end());
    EXPECT_EQ(ItemsOf(f->ComboBox53->Handle()), expected);
    EXPECT_EQ(Text(f->ComboBox53), kPlaceholder);
    EXPECT_EQ(CurSel(f->ComboBox53->Handle()), -1);
  }

  // The width's placeholder entry keeps the list and its chosen entry.
  Pick(f->ComboBox53->Handle(), 2);
  Pick(f->ComboBox52->Handle(), 0);
  EXPECT_EQ(Text(f->ComboBox53), kPlaceholder);
  EXPECT_EQ(ItemsOf(f->ComboBox53->Handle()).size(), 6u);
  EXPECT_EQ(CurSel(f->ComboBox53->Handle()), 2);

  // Each keystroke in the width box resets the thickness text only.
  Choose(10, 3);
  TypeInto(f->ComboBox52, L"4");
  EXPECT_EQ(Text(f->ComboBox52), L"4");
  EXPECT_EQ(Text(f->ComboBox53), kPlaceholder);
  EXPECT_EQ(ItemsOf(f->ComboBox53->Handle()).size(), 10u);
  EXPECT_EQ(CurSel(f->ComboBox53->Handle()), 3);
  EXPECT_EQ(f->ComboBox53->ItemIndex(), 3);
}

TEST_F(SteelTapeTest, CalculatesByWidthAndThickness) {
  struct Case {
    int mode, width, thickness;
    const wchar_t* input;
    const wchar_t* expected;
  } const cases[] = {
      {0, 1, 1, L"1", L"0.188"},    // 20 x 1.2
      {0, 1, 1, L"2", L"0.376"},
      {0, 2, 1, L"1", L"0.207"},    // 22 x 1.2
      {0, 3, 1, L"1", L"0.236"},    // 25 x 1.2
      {0, 14, 1, L"1", L"1.072"},   // 70 x 2.0
      {0, 30, 5, L"1", L"8.635"},   // 220 x 5.0
      {0, 28, 6, L"10", L"78.5"},   // 200 x 5.0
      {1, 7, 1, L"1", L"2.5252"},   // 36 x 1.4
      {1, 30, 4, L"1", L"0.12886"}, // 220 x 4.5
      {1, 1, 1, L"1", L"5.3191"},
      {1, 3, 1, L"1", L"4.236"},    // 25 x 1.2
      {1, 1, 3, L"1", L"4.236"},    // 20 x 1.5
      {1, 3, 7, L"1", L"2.3137"},   // 25 x 2.2
      {1, 14, 1, L"1", L"0.9328"},  // 70 x 2.0
      {1, 17, 2, L"1", L"0.673"},   // 85 x 2.2
      {1, 6, 6, L"1", L"1.80831826401447"},  // 32 x 2.2: 1 / 0.553
      {1, 30, 5, L"2", L"0.2316"},
      {0, 5, 0, L"1", kNoChoice},   // the thickness list's "Нет выбора"
      {1, 5, 0, L"1", kNoChoice},
  };
  int mode = 0;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", width " << k.width << ", thickness " << k.thickness);
    if (k.mode != mode) ChooseMode(mode = k.mode);
    Choose(k.width, k.thickness);
    TypeInto(f->Edit77, Num(k.input));
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(Text(f->Edit76), Num(k.expected));
  }
}

// Every mass factor against width x thickness x 7.85 / 1000 rounded half up
// to 3 decimals, from the sizes the lists show; the cells stored otherwise
// are named.
TEST_F(SteelTapeTest, MassFactorsFollowTheSizes) {
  struct Stored {
    long long width, tenths, thousandths;
  } const stored[] = {{28, 15, 327},  {70, 20, 1072},  {85, 20, 1334},  {85, 22, 1486}, {85, 35, 2336},
                      {160, 25, 3136}, {170, 25, 3332}, {190, 25, 3724}, {200, 25, 3920}};
  std::vector<std::wstring> widths = ItemsOf(f->ComboBox52->Handle());
  int cells = 0;
  for (int k = 1; k < static_cast<int>(widths.size()); ++k) {
    long long w = LeadingNumber(widths[k]);
    Pick(f->ComboBox52->Handle(), k);
    std::vector<std::wstring> thicknesses = ItemsOf(f->ComboBox53->Handle());
    for (int j = 1; j < static_cast<int>(thicknesses.size()); ++j, ++cells) {
      long long t = Tenths(thicknesses[j]);
      long long mass = (w * t * 785 + 500) / 1000;
      for (const Stored& s : stored)
        if (s.width == w && s.tenths == t) mass = s.thousandths;
      Pick(f->ComboBox53->Handle(), j);
      Calculate();
      EXPECT_EQ(Text(f->Edit76), Decimal(mass, 3))
          << w << " x " << std::string(thicknesses[j].begin(), thicknesses[j].end());
    }
  }
  EXPECT_EQ(cells, 175);
}

TEST_F(SteelTapeTest, WidthPlaceholderWarnsInEitherMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ChooseMode(mode);
    // The thickness list was never filled in mode 0: nothing to select.
    Pick(f->ComboBox52->Handle(), 0);
    ExpectWarningBox(Calculate());
    EXPECT_EQ(Text(f->Edit76), kNoChoice);
    EXPECT_EQ(CurSel(f->ComboBox53->Handle()), mode == 0 ? -1 : 0);
    // Filled, it shows its "Нет выбора" entry.
    Choose(12, 2);
    Pick(f->ComboBox52->Handle(), 0);
    ExpectWarningBox(Calculate());
    EXPECT_EQ(CurSel(f->ComboBox53->Handle()), 0);
    EXPECT_EQ(Text(f->ComboBox53), kNoChoice);
    EXPECT_EQ(Text(f->Edit76), kNoChoice);
  }
}

TEST_F(SteelTapeTest, NoThicknessChosenAndClearLeaveTheResult) {
  Choose(1, 1);
  Calculate();
  ASSERT_EQ(Text(f->Edit76), Num(L"0.188"));
  // Right after a width is picked no thickness is chosen: nothing happens.
  Pick(f->ComboBox52->Handle(), 30);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit76), Num(L"0.188"));
  // A thickness typed into its box is none chosen either.
  Pick(f->ComboBox53->Handle(), 1);
  TypeInto(f->ComboBox53, L"3.0");
  TypeInto(f->Edit77, L"abc");  // not read
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit76), Num(L"0.188"));
  // A width typed into its box: nothing either.
  Choose(30, 1);
  TypeInto(f->ComboBox52, L"220");
  EXPECT_TRUE(Calculate().empty());

  // After Clear both boxes show "Не выбрано" but compute with the sizes
  // chosen before.
  Choose(30, 1);
  Click(f->Button5->Handle());
  EXPECT_EQ(Text(f->ComboBox52), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox53), kPlaceholder);
  EXPECT_EQ(Text(f->Edit77), L"1");
  EXPECT_EQ(Text(f->Edit76), L"");
  EXPECT_EQ(ItemsOf(f->ComboBox53->Handle()).size(), 6u);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit76), Num(L"5.181"));
}

TEST_F(SteelTapeTest, ModeSwitchClearsAndSwapsTheCaptions) {
  Choose(30, 5);
  TypeInto(f->Edit77, L"2");
  Calculate();
  ASSERT_EQ(Text(f->Edit76), Num(L"17.27"));
  ChooseMode(1);
  EXPECT_EQ(Text(f->Label242), L"Масса, в килограммах");
  EXPECT_EQ(Text(f->Label241), L"Длина, в метрах");
  EXPECT_EQ(Text(f->Edit76), L"");
  EXPECT_EQ(Text(f->Edit77), L"1");
  EXPECT_EQ(Text(f->ComboBox52), kPlaceholder);
  Calculate();
  EXPECT_EQ(Text(f->Edit76), Num(L"0.1158"));
  ChooseMode(0);
  EXPECT_EQ(Text(f->Label242), L"Длина, в метрах");
  EXPECT_EQ(Text(f->Label241), L"Масса, в килограммах");
}

TEST_F(SteelTapeTest, DesignationExampleLocksTheCalculateButton) {
  TLabel* example = f->Label244;
  EXPECT_EQ(Text(example), L"Лента 3,5 х 50 БСт2пс");
  EXPECT_EQ(example->Font().Color, clRed);
  EXPECT_FALSE(example->Font().Underline);
  // A hand over it, and its hint as a tooltip where the pointer rests.
  vktest::MouseMove(example->Handle(), 3, 3);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(vktest::ToolTipShown(), L"Расшифровать обозначения");
  HWND tip = Application->ToolTipOf(example);
  ASSERT_NE(tip, nullptr);
  wchar_t text[128] = {};
  TOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.hwnd = GetParent(example->Handle());
  ti.uId = reinterpret_cast<UINT_PTR>(example->Handle());
  ti.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&ti));
  EXPECT_EQ(std::wstring(text), L"Расшифровать обозначения");

  Choose(1, 1);
  TypeInto(f->Edit77, L"3");
  Calculate();
  std::wstring result = Text(f->Edit76);
  MouseClick(example->Handle(), 5, 5);
  EXPECT_EQ(Text(f->ComboBox52), L"50");
  EXPECT_EQ(Text(f->ComboBox53), L"3.5");
  EXPECT_EQ(CurSel(f->ComboBox52->Handle()), 1);  // chosen as before, not refilled
  EXPECT_EQ(ItemsOf(f->ComboBox53->Handle()).size(), 11u);
  EXPECT_FALSE(IsEnabled(f->Button78->Handle()));
  EXPECT_TRUE(IsShown(f->Label245->Handle()));
  EXPECT_EQ(Text(f->Label245), L"Расчет невозможен. Отмена режима-\"Очистить\"");
  EXPECT_EQ(Text(f->Edit77), L"3");
  EXPECT_EQ(Text(f->Edit76), result);

  // Picking sizes keeps the lock; a second click keeps it too.
  Choose(2, 2);
  MouseClick(example->Handle(), 5, 5);
  EXPECT_FALSE(IsEnabled(f->Button78->Handle()));
  // Clear ends it.
  Click(f->Button5->Handle());
  EXPECT_TRUE(IsEnabled(f->Button78->Handle()));
  EXPECT_FALSE(IsShown(f->Label245->Handle()));

  // So does a change of mode, which clears the page.
  MouseClick(example->Handle(), 5, 5);
  ASSERT_FALSE(IsEnabled(f->Button78->Handle()));
  ChooseMode(1);
  EXPECT_TRUE(IsEnabled(f->Button78->Handle()));
  EXPECT_FALSE(IsShown(f->Label245->Handle()));
  EXPECT_EQ(Text(f->ComboBox52), kPlaceholder);
}

TEST_F(SteelTapeTest, TheInputFieldEmptiesItselfOnFocus) {
  Choose(10, 9);  // 50 x 3.5
  // By mouse.
  MouseClick(f->Edit77->Handle(), 5, 5);
  EXPECT_EQ(GetFocus(), f->Edit77->Handle());
  EXPECT_EQ(Text(f->Edit77), L"");
  Type(f->Edit77->Handle(), L"2");
  EXPECT_EQ(Text(f->Edit77), L"2");
  Calculate();
  EXPECT_EQ(Text(f->Edit76), Num(L"2.748"));
  // By keyboard, coming back from another control.
  SetFocus(f->ComboBox52->Handle());
  EXPECT_EQ(Text(f->Edit77), L"2");
  SetFocus(f->Edit77->Handle());
  EXPECT_EQ(Text(f->Edit77), L"");
  // The empty text is no number.
  PressExpectingConversionError(f->Button78, L"");
  EXPECT_EQ(Text(f->Edit76), Num(L"2.748"));
}

// ---- strip ------------------------------------------------------------------

class StripTest : public FlatPageTest {
 protected:
  void SetUp() override {
    FlatPageTest::SetUp();
    ClickItem(9, 1);
    f = Form5;
  }
  void ChooseMode(int item) const { Click(f->RadioGroup9->ButtonHandle(item)); }
  std::vector<CaughtBox> Calculate(const std::function<void(HWND)>& answer = nullptr) const {
    return CatchBoxes([&] { Click(f->Button17->Handle()); }, answer);
  }
  void Choose(int width, int thickness) const {
    Pick(f->ComboBox8->Handle(), width);
    if (thickness >= 0) Pick(f->ComboBox9->Handle(), thickness);
  }
  void ExpectLabels(const wchar_t* a, const wchar_t* b, const wchar_t* c, const wchar_t* d) const {
    EXPECT_EQ(Text(f->Label39), a);
    EXPECT_EQ(Text(f->Label40), b);
    EXPECT_EQ(Text(f->Label41), c);
    EXPECT_EQ(Text(f->Label42), d);
  }
  TForm5* f = nullptr;
};

TEST_F(StripTest, StartStateAndStatusText) {
  ASSERT_EQ(ActivePage(), f->abcPage8);
  EXPECT_EQ(Text(f->ComboBox8), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox9), kPlaceholder);
  EXPECT_EQ(CurSel(f->ComboBox8->Handle()), -1);
  EXPECT_TRUE(ItemsOf(f->ComboBox9->Handle()).empty());
  std::vector<std::wstring> widths = ItemsOf(f->ComboBox8->Handle());
  ASSERT_EQ(widths.size(), 38u);
  EXPECT_EQ(widths[1], L"12");
  EXPECT_EQ(widths[37], L"200");
  EXPECT_EQ(Text(f->RadioGroup9), L"Рассчитать");
  EXPECT_EQ(Text(f->Label37), L"Ширина полосы,мм");
  ExpectLabels(L"Длина:", L"метры", L"Масса", L"килограммы");
  EXPECT_EQ(Text(f->Edit15), L"1");
  EXPECT_EQ(Text(f->Edit16), L"");
  EXPECT_FALSE(GetWindowLongW(f->Edit16->Handle(), GWL_STYLE) & ES_READONLY);
  // The Clear button comes before the Calculate button in tab order.
  EXPECT_LT(f->Button16->TabOrder(), f->Button17->TabOrder());
  EXPECT_GT(f->Button16->Left(), f->Button17->Left());

  // Nothing chosen: nothing written, no dialog, in either mode.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit16), L"");
  ChooseMode(1);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit16), L"");

  ExpectStatusOnMouseMove(f->abcPage8, L"Текущий расчет: Полоса");
}

TEST_F(StripTest, CalculatesByWidthAndThickness) {
  struct Case {
    int mode, width, thickness;
    const wchar_t* input;
    const wchar_t* expected;
  } const cases[] = {
      {0, 1, 1, L"1", L"0.38"},        // 12 x 4
      {0, 1, 5, L"1", L"0.75"},        // 12 x 8
      {0, 25, 15, L"2", L"39.26"},     // 100 x 25
      {0, 5, 2, L"1", L"0.79"},        // 20 x 5
      {0, 37, 24, L"1", L"94.2"},      // 200 x 60
      {0, 12, 18, L"1", L"10.05"},     // 40 x 32
      {0, 20, 21, L"1", L"26.49"},     // 75 x 45
      {0, 3, 1, L"0.5", L"0.25"},      // 16 x 4
      {0, 1, 0, L"1", kNoChoice},
      {1, 1, 1, L"1", L"2.63158"},
      {1, 1, 5, L"1", L"1.33333"},
      {1, 3, 1, L"1", L"2"},
      {1, 5, 2, L"1", L"1.26582"},
      {1, 12, 18, L"1", L"0.0995"},
      {1, 20, 21, L"1", L"0.03775"},
      {1, 25, 15, L"1", L"0.05094"},
      {1, 37, 24, L"1", L"0.01062"},
      {1, 37, 24, L"-3", L"-0.03186"},
      {1, 37, 0, L"1", kNoChoice},
  };
  DecimalSeparatorScope comma(L",");
  int mode = 0;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", width " << k.width << ", thickness " << k.thickness);
    if (k.mode != mode) ChooseMode(mode = k.mode);
    Choose(k.width, k.thickness);
    EXPECT_EQ(Text(f->Edit15), L"1");  // the thickness pick put it back
    TypeInto(f->Edit15, Num(k.input));
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(Text(f->Edit16), Num(k.expected));
  }
}

// Every cell against the rule, from the sizes the lists show: mass W x T x
// 7.85 / 1000 rounded half up to 2 decimals, length 1 / that mass rounded
// half up to 5 decimals; in integers, so that no half is lost.
TEST_F(StripTest, EveryCellFollowsTheRule) {
  std::vector<std::wstring> widths = ItemsOf(f->ComboBox8->Handle());
  for (int mode : {0, 1}) {
    ChooseMode(mode);
    int cells = 0;
    for (int w = 1; w < static_cast<int>(widths.size()); ++w) {
      long long width = LeadingNumber(widths[w]);
      Pick(f->ComboBox8->Handle(), w);
      std::vector<std::wstring> thicknesses = ItemsOf(f->ComboBox9->Handle());
      for (int t = 1; t < static_cast<int>(thicknesses.size()); ++t, ++cells) {
        long long hundredths = (width * LeadingNumber(thicknesses[t]) * 785 + 500) / 1000;
        long long length = (2 * 10000000LL + hundredths) / (2 * hundredths);  // 10^7 / hundredths, half up
        Pick(f->ComboBox9->Handle(), t);
        Click(f->Button17->Handle());
        ASSERT_EQ(Text(f->Edit16), mode == 0 ? Decimal(hundredths, 2) : Decimal(length, 5))
            << "mode " << mode << ": " << width << " x " << std::string(thicknesses[t].begin(), thicknesses[t].end());
      }
    }
    EXPECT_EQ(cells, 714);
  }
}

TEST_F(StripTest, WidthPickRefillsTheThicknessesAndClears) {
  struct Case {
    int width;
    size_t count;
    const wchar_t* last;
  } const cases[] = {{1, 5, L"8"},   {2, 5, L"8"},   {3, 9, L"12"},  {5, 11, L"16"}, {6, 12, L"18"},
                     {7, 13, L"20"}, {9, 14, L"22"}, {11, 15, L"25"}, {12, 18, L"32"}, {13, 19, L"36"},
                     {15, 20, L"40"}, {16, 21, L"45"}, {17, 22, L"50"}, {18, 22, L"50"}, {19, 21, L"45"},
                     {20, 21, L"45"}, {21, 24, L"60"}, {37, 24, L"60"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "width entry " << k.width);
    Choose(1, 1);
    TypeInto(f->Edit15, L"5");
    Calculate();
    ASSERT_NE(Text(f->Edit16), L"");
    Pick(f->ComboBox8->Handle(), k.width);
    std::vector<std::wstring> items = ItemsOf(f->ComboBox9->Handle());
    ASSERT_EQ(items.size(), k.count + 1);
    EXPECT_EQ(items[0], kNoChoice);
    EXPECT_EQ(items[1], L"4");
    EXPECT_EQ(items.back(), k.last);
    // The pick stands, the rest of the page is cleared.
    EXPECT_EQ(Text(f->ComboBox8), ItemsOf(f->ComboBox8->Handle())[k.width]);
    EXPECT_EQ(CurSel(f->ComboBox8->Handle()), k.width);
    EXPECT_EQ(Text(f->ComboBox9), kPlaceholder);
    EXPECT_EQ(CurSel(f->ComboBox9->Handle()), -1);
    EXPECT_EQ(Text(f->Edit15), L"1");
    EXPECT_EQ(Text(f->Edit16), L"");
  }
  // No thickness chosen after the pick: nothing in mode 0, "Нет выбора" in mode 1.
  Calculate();
  EXPECT_EQ(Text(f->Edit16), L"");
  ChooseMode(1);
  Pick(f->ComboBox8->Handle(), 4);
  Calculate();
  EXPECT_EQ(Text(f->Edit16), kNoChoice);

  // Typing into the width box puts "Не выбрано" back at once; no width is
  // chosen, the thicknesses stay, and no factor applies.
  Pick(f->ComboBox9->Handle(), 2);
  TypeInto(f->ComboBox8, L"50");
  EXPECT_EQ(Text(f->ComboBox8), kPlaceholder);
  EXPECT_EQ(f->ComboBox8->ItemIndex(), -1);
  EXPECT_EQ(ItemsOf(f->ComboBox9->Handle()).size(), 10u);
  Calculate();
  EXPECT_EQ(Text(f->Edit16), L"");

  // A thickness pick puts "1" back into the Input field and keeps the result.
  Choose(4, 2);
  Calculate();
  std::wstring result = Text(f->Edit16);
  TypeInto(f->Edit15, L"5");
  Pick(f->ComboBox9->Handle(), 3);
  EXPECT_EQ(Text(f->Edit15), L"1");
  EXPECT_EQ(Text(f->Edit16), result);
}

TEST_F(StripTest, NoChoiceAtAllAsksWithTheErrorDialog) {
  // The width list's placeholder entry alone: "Нет выбора", no dialog.
  Pick(f->ComboBox8->Handle(), 0);
  EXPECT_EQ(ItemsOf(f->ComboBox9->Handle()), std::vector<std::wstring>{kNoChoice});
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit16), kNoChoice);

  // Both placeholder entries: the dialog; Yes writes "Нет выбора".
  Choose(0, 0);
  ASSERT_EQ(Text(f->Edit16), L"");
  bool mainDisabled = false;
  RECT place{};
  auto boxes = Calculate([&](HWND box) {
    mainDisabled = !IsWindowEnabled(Form5->Handle());
    GetWindowRect(box, &place);
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(boxes[0].text, L"У Вас не сделан выбор!");
  EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"&Yes"});
  EXPECT_EQ(boxes[0].icon, StopIcon());
  EXPECT_TRUE(mainDisabled);
  EXPECT_NEAR((place.left + place.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((place.top + place.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(Text(f->Edit16), kNoChoice);
  EXPECT_TRUE(IsWindowEnabled(Form5->Handle()));

  // Its default button answers Enter, in mode 1 alike.
  ChooseMode(1);
  Choose(0, 0);
  boxes = Calculate([](HWND box) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); (void)box; });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Text(f->Edit16), kNoChoice);

  // Closed by its close box: a silent stop, nothing written, no other box.
  Choose(0, 0);
  TypeInto(f->Edit16, L"kept");
  boxes = Calculate([](HWND box) { SendMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(Text(f->Edit16), L"kept");
  // And by Escape.
  boxes = Calculate([](HWND box) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); (void)box; });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Text(f->Edit16), L"kept");
}

TEST_F(StripTest, ModeSwitchSwapsTheLabelsThenClears) {
  Choose(25, 15);
  TypeInto(f->Edit15, L"2");
  Calculate();
  ASSERT_EQ(Text(f->Edit16), Num(L"39.26"));
  ChooseMode(1);
  ExpectLabels(L"Масса:", L"килограммы", L"Длина:", L"метры");
  EXPECT_EQ(Text(f->ComboBox8), kPlaceholder);
  EXPECT_EQ(Text(f->ComboBox9), kPlaceholder);
  EXPECT_EQ(Text(f->Edit15), L"1");
  EXPECT_EQ(Text(f->Edit16), L"");
  // The sizes stay chosen behind the placeholder texts.
  Calculate();
  EXPECT_EQ(Text(f->Edit16), Num(L"0.05094"));
  ChooseMode(0);
  ExpectLabels(L"Длина:", L"метры", L"Масса:", L"килограммы");
  EXPECT_EQ(Text(f->Edit16), L"");
}

TEST_F(StripTest, UnreadableInputShowsTheErrorAndKeepsTheResult) {
  Choose(1, 1);
  Calculate();
  ASSERT_EQ(Text(f->Edit16), Num(L"0.38"));
  for (int mode : {0, 1}) {
    if (mode == 1) {
      ChooseMode(1);
      Calculate();
    }
    std::wstring kept = Text(f->Edit16);
    TypeInto(f->Edit15, L"1 2");
    PressExpectingConversionError(f->Button17, L"1 2");
    EXPECT_EQ(Text(f->Edit16), kept);
  }
  // No factor applies: the input is not read.
  Pick(f->ComboBox8->Handle(), 0);
  TypeInto(f->Edit15, L"x");
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(Text(f->Edit16), kNoChoice);
}

}  // namespace
