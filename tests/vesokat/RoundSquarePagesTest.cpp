// The rounds page, the two square pages and the two rod pages, driven as a
// person does: show the page from the category bar, pick a size, type a
// quantity, press the buttons, choose the mode, move the mouse over the page.
#include <algorithm>
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

// Text of entry 0 of every size list; some pages also write it into Result when no size is chosen.
const wchar_t kPlaceholder[] = L"Не выбрано";

// The controls of one page in the window under test.
struct PageControls {
  TabcPage* page;
  TRadioGroup* mode;
  TComboBox* size;
  TEdit* input;
  TEdit* result;
  TButton* clear;
  TButton* calculate;
  TLabel* labels[4];  // input caption, input unit, result caption, result unit
  TLabel* noteCaption;  // the size note, on the square pages only
  TLabel* note;
  // The expected Tab order; TabSequence reads the real order and the test compares the two.
  std::vector<TWinControl*> tabOrder;  // the page's own windowed controls
};

// One calculation: the mode item, the size list entry picked (-1: none),
// a text typed into the size box afterwards (null: none), the input typed,
// the text expected in the Result field (null: the text it had before the
// Calculate button). Numbers are written with '.'.
struct CalcCase {
  // Mode 0 reads Input as a length and gives a mass; mode 1 reads a mass and gives a length, as
  // ExpectLabelsOfMode shows.
  int mode;
  int pick;
  const wchar_t* typedSize;
  const wchar_t* input;
  const wchar_t* expected;
};

// What a change of the size list's text does to the page.
enum class ListChange { Nothing, EmptiesResult, ResetsInputAndResult };

// One row per page; every TEST_P of the fixture runs once for each row that its instantiation
// keeps.
struct Page {
  const char* name;
  int category, item;  // in the category bar
  // A function rather than a value, so Form5's members are read only when SetUp calls it, after
  // VesokatTest::SetUp has run.
  PageControls (*controls)();
  const wchar_t* status;
  const wchar_t* calculateCaption;
  const wchar_t* lengthUnit;
  // Index, so the list holds last + 1 entries with the placeholder at 0; Rounds has 100, hence 101
  // entries.
  int last;  // index of the last size
  const wchar_t* lastItem;
  // For Rounds, 449.22 kg per metre; lastInverse is its reciprocal rounded, 1 / 449.22 =
  // 0.002226..., written 0.00223.
  const wchar_t* lastMass;  // for Input "1"
  const wchar_t* lastInverse;
  const wchar_t* noEntryWrites;  // Calculate with no entry chosen; null: writes nothing
  // True on the rod pages, where Clear and a mode change select entry 0; elsewhere the list only
  // shows the placeholder text while its selection stays on the old entry, so a later Calculate
  // still uses that entry.
  bool clearSelectsPlaceholder;  // else Clear writes the text and keeps the size
  ListChange listChange;
  bool resultReadOnly;
  // Entry indices whose note reads kHigher; a non-empty list also marks the page for SizeNoteTest.
  std::vector<int> higherAccuracy;  // entries noted as of higher accuracy
  bool clearResetsNote;
  std::vector<CalcCase> cases;
};

const wchar_t kHigher[] = L"Квадрат повышенной точности";
const wchar_t kOrdinary[] = L"Квадрат обычной точности";
const wchar_t kNoteStart[] = L"Не сделан выбор";

// Cases run in order on one page; e.g. Rounds entry 17 gives 2 for input 1 and 0.5 in mode 1, and
// -4 for input -2, so the result scales linearly with Input.
const Page kPages[] = {
    {"Rounds", 13, 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage24, f->RadioGroup24, f->ComboBox30, f->Edit45, f->Edit46, f->Button48,
                           f->Button47, {f->Label129, f->Label126, f->Label127, f->Label128}, nullptr, nullptr,
                           {f->ComboBox30, f->RadioGroup24, f->Edit45, f->GroupBox23, f->Button47, f->Button48}};
     },
     L"Текущий расчет: Круг", L"&Расчет", L"п. м. круга", 100, L"270", L"449.22", L"0.00223", nullptr, false,
     ListChange::Nothing, false, {}, false,
     {
         {0, 1, nullptr, L"1", L"0.154"},  // "5 "
         {1, 1, nullptr, L"1", L"6.49351"},
         {0, 17, nullptr, L"1", L"2"},  // "18"
         {1, 17, nullptr, L"1", L"0.5"},
         {0, 17, nullptr, L"-2", L"-4"},
         {0, 17, nullptr, L"0", L"0"},
         {0, 9, nullptr, L"1", L"0.616"},  // "10"
         {0, 48, nullptr, L"1", L"15.42"},  // "50"
         {0, 51, nullptr, L"1", L"17.65"},  // "54"
         {1, 51, nullptr, L"1", L"0.05666"},
         {1, 52, nullptr, L"1", L"0.05362"},  // "55"
         {0, 57, nullptr, L"1", L"24.47"},  // "63"
         {0, 100, nullptr, L"2", L"898.44"},
         {1, 100, nullptr, L"1", L"0.00223"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {0, 17, L"57", L"abc", nullptr},
         {1, 17, L"57", L"abc", nullptr},
     }},
    {"OrdinarySquares", 12, 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage25, f->RadioGroup25, f->ComboBox31, f->Edit47, f->Edit48, f->Button50,
                           f->Button49, {f->Label130, f->Label131, f->Label132, f->Label133}, f->Label134,
                           f->Label135,
                           {f->RadioGroup25, f->ComboBox31, f->Edit47, f->GroupBox24, f->Button49, f->Button50}};
     },
     L"Текущий расчет: Квадрат обыкновенный", L"&Расчет", L"метры", 63, L"130", L"132.67", L"0.00754", kPlaceholder,
     false, ListChange::EmptiesResult, true, {2, 27, 29, 33, 35, 37, 45}, true,
     {
         {0, 1, nullptr, L"1", L"0.28"},  // "6"
         {1, 1, nullptr, L"1", L"3.53357"},
         {0, 2, nullptr, L"1", L"0.31"},  // "6,3*"
         {1, 6, nullptr, L"1", L"1.27389"},  // "10"
         {0, 15, nullptr, L"1", L"2.82"},  // "19"
         {1, 15, nullptr, L"1", L"0.35461"},
         {0, 28, nullptr, L"1", L"8.04"},  // "32"
         {0, 34, nullptr, L"1", L"11.24"},  // "38"
         {0, 63, nullptr, L"2", L"265.34"},
         {1, 63, nullptr, L"1", L"0.00754"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {0, 28, L"57", L"abc", kPlaceholder},
         {1, 28, L"57", L"abc", kPlaceholder},
     }},
    {"CalibratedSquares", 12, 2,
     [] {
       TForm5* f = Form5;
       // On this page the size list comes after the buttons in Tab order, unlike the other four
       // pages.
       return PageControls{f->abcPage26, f->RadioGroup26, f->ComboBox34, f->Edit53, f->Edit52, f->Button55,
                           f->Button54, {f->Label149, f->Label148, f->Label145, f->Label146}, f->Label151,
                           f->Label150,
                           {f->RadioGroup26, f->GroupBox27, f->Button54, f->Button55, f->ComboBox34, f->Edit53}};
     },
     L"Текущий расчет: Квадрат калиброванный", L"&Расчет", L"метры", 64, L"100", L"78.5", L"0.01274", kPlaceholder,
     false, ListChange::Nothing, true, {26, 34, 36, 38, 40, 42, 53, 62}, false,
     {
         {0, 1, nullptr, L"1", L"0.071"},  // "3"
         {1, 1, nullptr, L"1", L"14.085"},
         {1, 3, nullptr, L"1", L"10.417"},  // "3,5"
         {0, 9, nullptr, L"1", L"0.311"},  // "6,3"
         {0, 35, nullptr, L"1", L"8.04"},  // "32"
         {0, 38, nullptr, L"1", L"9.62"},  // "35*"
         {0, 41, nullptr, L"1", L"11.2"},  // "38"
         {1, 41, nullptr, L"1", L"0.08929"},
         {0, 64, nullptr, L"2", L"157"},
         {1, 64, nullptr, L"1", L"0.01274"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {0, 35, L"57", L"abc", kPlaceholder},
         {1, 35, L"57", L"abc", kPlaceholder},
     }},
    {"SquareRods", 3, 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage30, f->RadioGroup29, f->ComboBox38, f->Edit58, f->Edit59, f->Button60,
                           f->Button59, {f->Label166, f->Label167, f->Label168, f->Label169}, nullptr, nullptr,
                           {f->RadioGroup29, f->ComboBox38, f->Edit58, f->GroupBox30, f->Button59, f->Button60}};
     },
     L"Текущий расчет: Пруток квадратный", L"&Расчитать", L"метры", 65, L"200", L"314", L"0.00318", nullptr, true,
     ListChange::ResetsInputAndResult, false, {}, false,
     {
         {0, 1, nullptr, L"1", L"0.283"},  // "6"
         {1, 1, nullptr, L"1", L"3.53357"},
         {0, 25, nullptr, L"2", L"14.14"},  // "30"
         {1, 25, nullptr, L"100", L"14.144"},
         {0, 64, nullptr, L"1", L"283.39"},  // "190"
         {1, 64, nullptr, L"283.39", L"1.0003667"},
         {0, 64, nullptr, L"0", L"0"},
         {0, 17, nullptr, L"-1", L"-3.8"},  // "22"
         {0, 65, nullptr, L"1", L"314"},
         {1, 65, nullptr, L"1", L"0.00318"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {0, 20, L"25", L"abc", nullptr},
         {1, 20, L"25", L"abc", nullptr},
     }},
    {"RoundRods", 3, 2,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage31, f->RadioGroup30, f->ComboBox39, f->Edit60, f->Edit61, f->Button62,
                           f->Button61, {f->Label172, f->Label173, f->Label174, f->Label175}, nullptr, nullptr,
                           {f->RadioGroup30, f->ComboBox39, f->Edit60, f->GroupBox31, f->Button61, f->Button62}};
     },
     L"Текущий расчет: Пруток круглый", L"&Расчитать", L"метры", 99, L"270", L"449.23", L"0.00223", nullptr, true,
     ListChange::ResetsInputAndResult, false, {}, false,
     {
         {0, 1, nullptr, L"1", L"0.154"},  // "5"
         {1, 1, nullptr, L"1", L"6.49351"},
         {0, 2, nullptr, L"1", L"0.186"},  // "5,5"
         {0, 7, nullptr, L"1", L"0.394"},  // "8"
         {0, 9, nullptr, L"2", L"1.232"},  // "10"
         {1, 9, nullptr, L"10", L"16.2338"},
         {0, 99, nullptr, L"1", L"449.23"},
         {1, 99, nullptr, L"1", L"0.00223"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {0, 24, L"25", L"abc", nullptr},
         {1, 24, L"25", L"abc", nullptr},
     }},
};

// SetUp shows the page through the category bar before reading its controls, so c always refers to
// the page being shown.
class RoundSquarePageTest : public VesokatTest, public ::testing::WithParamInterface<const Page*> {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(GetParam()->category, GetParam()->item);
    c = GetParam()->controls();
  }

  // Clicks the radio button of the given mode item, as a user would.
  void ChooseMode(int item) const { Click(c.mode->ButtonHandle(item)); }
  void TypeInput(const std::wstring& text) const { Retype(c.input->Handle(), text); }
  void TypeSize(const std::wstring& text) const { Retype(c.size->Handle(), text); }
  // Presses the Calculate button; no box may open.
  void Calculate() const { ClickWithNoBox(c.calculate->Handle()); }
  std::wstring SizeText() const { return TextOf(c.size->Handle()); }
  std::wstring InputText() const { return TextOf(c.input->Handle()); }
  std::wstring ResultText() const { return TextOf(c.result->Handle()); }
  std::wstring NoteText() const { return TextOf(c.note->Handle()); }
  // Mode 1 swaps the captions: Input becomes the mass in kilograms and Result the length in the
  // page's unit.
  void ExpectLabelsOfMode(int mode) const {
    const wchar_t* unit = GetParam()->lengthUnit;
    const wchar_t* const texts[2][4] = {{L"Длина:", unit, L"Масса:", L"килограммы"},
                                        {L"Масса:", L"килограммы", L"Длина:", unit}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(c.labels[k]->Handle()), texts[mode][k]) << "label " << k;
  }
  bool ModeChecked(int item) const {
    return SendMessageW(c.mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  // Value-initialized, so every pointer is null until SetUp fills it.
  PageControls c{};
};

// The page's windowed controls in the order of the page's children, which
// is the order the Tab key follows.
std::vector<HWND> TabSequence(HWND page, const std::vector<TWinControl*>& controls) {
  // Walks the page's direct children in window order and keeps only the listed ones; a control out
  // of place or not sitting directly on the page shows as a mismatch.
  std::vector<HWND> wanted, seen;
  for (TWinControl* w : controls) wanted.push_back(w->Handle());
  for (HWND h = GetWindow(page, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (std::find(wanted.begin(), wanted.end(), h) != wanted.end()) seen.push_back(h);
  return seen;
}

TEST_P(RoundSquarePageTest, StartStateTabOrderAndStatusText) {
  const Page& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(ModeChecked(0));
  EXPECT_FALSE(ModeChecked(1));
  ExpectLabelsOfMode(0);
  EXPECT_EQ(TextOf(c.mode->Handle()), L"Расчитать");
  EXPECT_EQ(TextOf(c.calculate->Handle()), p.calculateCaption);
  EXPECT_EQ(TextOf(c.clear->Handle()), L"&Очистить");
  std::vector<std::wstring> items = ItemsOf(c.size->Handle());
  ASSERT_EQ(static_cast<int>(items.size()), p.last + 1);
  EXPECT_EQ(items.front(), kPlaceholder);
  EXPECT_EQ(items.back(), p.lastItem);
  std::vector<HWND> expectedOrder;
  for (TWinControl* w : c.tabOrder) expectedOrder.push_back(w->Handle());
  EXPECT_EQ(TabSequence(c.page->Handle(), c.tabOrder), expectedOrder);
  // The page's first control in tab order has the focus.
  HWND first = c.tabOrder.front()->Handle(), focus = GetFocus();
  // The focus may be on a child of the first control, such as a button inside the radio group.
  EXPECT_TRUE(focus == first || IsChild(first, focus));

  // Nothing chosen: the placeholder's text or nothing, the input unread.
  TypeInput(L"abc");
  Calculate();
  EXPECT_EQ(ResultText(), p.noEntryWrites ? p.noEntryWrites : L"");
  // The mode change clears; on the rod pages it selects the placeholder.
  ChooseMode(1);
  TypeInput(L"abc");
  Calculate();
  // After the mode change the rod pages select the placeholder and the square pages write it for
  // no entry, so both show kPlaceholder; Rounds leaves Result empty.
  EXPECT_EQ(ResultText(), p.clearSelectsPlaceholder || p.noEntryWrites ? kPlaceholder : L"");

  // The Result field takes typing unless it is read-only.
  ChooseMode(0);
  // Typing into a read-only field leaves it empty.
  Type(c.result->Handle(), L"5");
  EXPECT_EQ(ResultText(), p.resultReadOnly ? L"" : L"5");

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  MouseMove(c.page->Handle(), 5, 365);
  MouseMove(c.page->Handle(), 6, 366);
  EXPECT_EQ(Status(), p.status);
}

TEST_P(RoundSquarePageTest, CalculatesByTheChosenSizeInBothModes) {
  // Cases are not reset between runs; each one sets its own mode, entry and input, so only a case
  // with a null expected depends on the Result left by the one before it.
  for (const CalcCase& k : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.pick << ", input "
                                    << testing::PrintToString(std::wstring(k.input)));
    ChooseMode(k.mode);
    if (k.pick >= 0) Pick(c.size->Handle(), k.pick);
    if (k.typedSize) {
      // A typed size that is not a list entry drops the selection to -1.
      TypeSize(k.typedSize);
      EXPECT_EQ(CurSel(c.size->Handle()), -1);
    }
    // The table writes numbers with '.'; Num swaps in the user's separator for both the input and
    // the expected text.
    TypeInput(Num(k.input));
    std::wstring before = ResultText();
    Calculate();
    EXPECT_EQ(ResultText(), k.expected ? Num(k.expected) : before);
  }
}

TEST_P(RoundSquarePageTest, ClearAndModeChangeKeepOrResetTheChosenSize) {
  const Page& p = *GetParam();
  Pick(c.size->Handle(), p.last);
  EXPECT_EQ(SizeText(), p.lastItem);
  Calculate();
  ASSERT_EQ(ResultText(), Num(p.lastMass));

  TypeInput(L"7");
  Click(c.clear->Handle());
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  // Clear shows the placeholder on every page, but only the rod pages move the selection to 0; the
  // others keep p.last, so the next Calculate gives lastMass (449.22 on Rounds) instead of the
  // placeholder.
  EXPECT_EQ(CurSel(c.size->Handle()), p.clearSelectsPlaceholder ? 0 : p.last);
  ExpectLabelsOfMode(0);
  EXPECT_TRUE(ModeChecked(0));
  Calculate();
  EXPECT_EQ(ResultText(), p.clearSelectsPlaceholder ? kPlaceholder : Num(p.lastMass));

  Pick(c.size->Handle(), p.last);
  TypeInput(L"7");
  // The mode change does the same reset as Clear, keeping the new mode checked.
  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), p.clearSelectsPlaceholder ? kPlaceholder : Num(p.lastInverse));
  if (p.clearSelectsPlaceholder) {  // a pick after the change computes in the new mode
    Pick(c.size->Handle(), p.last);
    Calculate();
    EXPECT_EQ(ResultText(), Num(p.lastInverse));
  }

  // The item already chosen runs nothing.
  TypeInput(L"5");
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(InputText(), L"5");
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  // Going back to mode 0 is a real change and resets the page again.
  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(SizeText(), kPlaceholder);
}

TEST_P(RoundSquarePageTest, PickingOrTypingASizeChangesWhatThePageSays) {
  const Page& p = *GetParam();
  // What the page shows after a change of the list's text, from input "3" and a result.
  auto expectAfterChange = [&](const std::wstring& result) {
    switch (p.listChange) {
      case ListChange::Nothing:
        EXPECT_EQ(InputText(), L"3");
        EXPECT_EQ(ResultText(), result);
        break;
      case ListChange::EmptiesResult:
        EXPECT_EQ(InputText(), L"3");
        EXPECT_EQ(ResultText(), L"");
        break;
      case ListChange::ResetsInputAndResult:
        EXPECT_EQ(InputText(), L"1");
        EXPECT_EQ(ResultText(), L"");
        break;
    }
  };
  Pick(c.size->Handle(), p.last);
  TypeInput(L"3");
  Calculate();
  std::wstring result = ResultText();
  ASSERT_NE(result, L"");

  Pick(c.size->Handle(), 1);
  EXPECT_EQ(CurSel(c.size->Handle()), 1);
  expectAfterChange(result);

  TypeInput(L"3");
  Calculate();
  result = ResultText();
  std::wstring note = c.note ? NoteText() : L"";
  // "57" is no entry of the list, so the list is left with no selection.
  TypeSize(L"57");
  EXPECT_EQ(SizeText(), L"57");
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  expectAfterChange(result);
  if (c.note) EXPECT_EQ(NoteText(), note);  // typing leaves the note
}

TEST_P(RoundSquarePageTest, KeepsItsStateWhenLeftAndShownAgain) {
  const Page& p = *GetParam();
  ChooseMode(1);
  Pick(c.size->Handle(), p.last);
  TypeInput(L"2");
  Calculate();
  const std::wstring result = ResultText(), note = c.note ? NoteText() : L"";

  // Shows a page from the first category; the assert makes sure it is a different page.
  ClickItem(1, 1);
  ASSERT_NE(ActivePage(), c.page);
  ClickItem(p.category, p.item);
  ASSERT_EQ(ActivePage(), c.page);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(SizeText(), p.lastItem);
  EXPECT_EQ(CurSel(c.size->Handle()), p.last);
  EXPECT_EQ(InputText(), L"2");
  EXPECT_EQ(ResultText(), result);
  if (c.note) EXPECT_EQ(NoteText(), note);
}

// Each row first computes the last entry with Input 1 so that Result holds a known text, then
// checks that the bad input opens one stop box titled with the application's title and leaves both
// Input and Result as they were.
TEST_P(RoundSquarePageTest, BadInputShowsTheErrorAndKeepsTheResult) {
  const Page& p = *GetParam();
  struct {
    int mode;
    const wchar_t* input;
    const wchar_t* message;
    const wchar_t* kept;  // the result of the size with Input "1"
  } const bad[] = {{0, L"abc", L"'abc' is not a valid floating point value.", p.lastMass},
                   {1, L"", L"'' is not a valid floating point value.", p.lastInverse},
                   {0, L"1e5000", L"'1e5000' is not a valid floating point value.", p.lastMass},
                   {0, L"1e4931", L"Floating point overflow.", p.lastMass}};
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", input " << testing::PrintToString(std::wstring(b.input)));
    ChooseMode(b.mode);
    Pick(c.size->Handle(), p.last);
    TypeInput(L"1");
    Calculate();
    ASSERT_EQ(ResultText(), Num(b.kept));
    TypeInput(b.input);
    auto boxes = CatchBoxes([&] { Click(c.calculate->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, b.message);
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(ResultText(), Num(b.kept));
    EXPECT_EQ(InputText(), b.input);
  }
}

// The list's texts are never read: "5,5" is 0.186 kg per metre whatever the
// user's decimal separator; the input and the result follow the separator.
using RoundRodsTest = VesokatTest;

// Entry 2 reads "5,5" under both separators; 1.5 times its 0.186 kg per metre gives 0.279, written
// with the separator in force.
TEST_F(RoundRodsTest, ReadTheSizeByEntryWhateverTheSeparator) {
  ClickItem(3, 2);
  TForm5* f = Form5;
  for (const wchar_t* separator : {L".", L","}) {
    // The scope ends with each pass, putting the user's separator back before the next pass sets
    // its own.
    DecimalSeparatorScope scope(separator);
    SCOPED_TRACE(testing::Message() << "separator " << testing::PrintToString(std::wstring(separator)));
    Pick(f->ComboBox39->Handle(), 2);
    ASSERT_EQ(TextOf(f->ComboBox39->Handle()), L"5,5");
    Retype(f->Edit60->Handle(), std::wstring(L"1") + separator + L"5");
    Click(f->Button61->Handle());
    EXPECT_EQ(TextOf(f->Edit61->Handle()), std::wstring(L"0") + separator + L"279");
  }
}

// ---- the size note of the two square pages

using SizeNoteTest = RoundSquarePageTest;

// Counts the red pixels of a label as it paints itself: all of them, and
// those of its fullest row (an underline fills a row).
struct RedCount {
  int total = 0, fullestRow = 0;
};
// The label paints into a memory bitmap through WM_PRINTCLIENT, so other windows covering it on
// screen do not change the count; a pixel counts as red when R > 160 and both G and B < 90.
RedCount RedPixelsOf(HWND label) {
  RECT r;
  GetClientRect(label, &r);
  HDC screen = GetDC(label);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
  HGDIOBJ old = SelectObject(mem, bitmap);
  SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
  RedCount count;
  for (int y = 0; y < r.bottom; ++y) {
    int row = 0;
    for (int x = 0; x < r.right; ++x) {
      COLORREF px = GetPixel(mem, x, y);
      if (GetRValue(px) > 160 && GetGValue(px) < 90 && GetBValue(px) < 90) ++row;
    }
    count.total += row;
    count.fullestRow = std::max(count.fullestRow, row);
  }
  // The old bitmap is selected back into the memory DC before the bitmap and the DC are deleted.
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(label, screen);
  return {count.total, count.fullestRow};
}

// Describes the font the window reports through WM_GETFONT.
LOGFONTW FontOf(HWND wnd) {
  LOGFONTW lf{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(wnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  return lf;
}

TEST_P(SizeNoteTest, RedUnderlinedCaptionAndTheNoteOfEveryEntry) {
  const Page& p = *GetParam();
  EXPECT_EQ(TextOf(c.noteCaption->Handle()), L"Примечание:");
  EXPECT_EQ(NoteText(), kNoteStart);
  EXPECT_TRUE(IsShown(c.noteCaption->Handle()));
  EXPECT_TRUE(IsShown(c.note->Handle()));
  LOGFONTW caption = FontOf(c.noteCaption->Handle()), text = FontOf(c.note->Handle());
  EXPECT_STREQ(caption.lfFaceName, L"Tahoma");
  EXPECT_EQ(caption.lfHeight, -11);
  EXPECT_EQ(caption.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_TRUE(caption.lfUnderline);
  EXPECT_FALSE(text.lfUnderline);
  RedCount red = RedPixelsOf(c.noteCaption->Handle());
  EXPECT_GT(red.total, 40);
  // Letters leave gaps in each row, while an underline runs unbroken, so more than 50 red pixels
  // in one row points to the underline.
  EXPECT_GT(red.fullestRow, 50);  // the underline
  EXPECT_EQ(RedPixelsOf(c.note->Handle()).total, 0);

  // Starting from entry 0 checks that the placeholder gets the ordinary note, and that exactly the
  // higher-accuracy entries end in '*', e.g. "6,3*" at index 2 on the ordinary page.
  for (int k = 0; k <= p.last; ++k) {
    Pick(c.size->Handle(), k);
    bool higher = std::find(p.higherAccuracy.begin(), p.higherAccuracy.end(), k) != p.higherAccuracy.end();
    EXPECT_EQ(NoteText(), higher ? kHigher : kOrdinary) << "entry " << k << " " << ItemsOf(c.size->Handle())[k];
    EXPECT_EQ(higher, ItemsOf(c.size->Handle())[k].back() == L'*') << "entry " << k;
  }
}

TEST_P(SizeNoteTest, ClearAndModeChangeResetTheNoteOnlyOnTheOrdinaryPage) {
  const Page& p = *GetParam();
  // The ordinary page goes back to the starting note; the calibrated page keeps the note of the
  // last entry.
  const wchar_t* afterClear = p.clearResetsNote ? kNoteStart : kHigher;
  Pick(c.size->Handle(), p.higherAccuracy.back());
  ASSERT_EQ(NoteText(), kHigher);
  Click(c.clear->Handle());
  EXPECT_EQ(NoteText(), afterClear);
  EXPECT_EQ(SizeText(), kPlaceholder);

  Pick(c.size->Handle(), p.higherAccuracy.front());
  ChooseMode(1);
  EXPECT_EQ(NoteText(), afterClear);
  EXPECT_EQ(SizeText(), kPlaceholder);
  // The list shows the placeholder, yet its selection stays on the entry picked before the mode
  // change.
  EXPECT_EQ(CurSel(c.size->Handle()), p.higherAccuracy.front());
}

std::vector<const Page*> PagesWhere(bool (*keep)(const Page&)) {
  std::vector<const Page*> pages;
  for (const Page& p : kPages)
    if (keep(p)) pages.push_back(&p);
  return pages;
}

// The page names become the test names, so each must be unique and made only of letters, digits
// and underscores.
std::string NameOf(const testing::TestParamInfo<const Page*>& info) { return info.param->name; }

INSTANTIATE_TEST_SUITE_P(RoundSquarePages, RoundSquarePageTest,
                         ::testing::ValuesIn(PagesWhere([](const Page&) { return true; })), NameOf);
// Only pages with higher-accuracy entries are kept, since the note tests use noteCaption and note,
// which are null on the other pages.
INSTANTIATE_TEST_SUITE_P(SquarePages, SizeNoteTest,
                         ::testing::ValuesIn(PagesWhere([](const Page& p) { return !p.higherAccuracy.empty(); })),
                         NameOf);

}  // namespace
