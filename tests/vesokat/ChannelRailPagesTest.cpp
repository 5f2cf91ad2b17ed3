// The four channel pages of the category "Швеллер" and the two rail pages of
// the category "Рельсы", driven as a person does: show the page from the
// category bar, pick a size or type one, type a quantity, press the buttons,
// choose the mode, move the mouse over the page.
//
// The two kinds differ where it shows: a channel page's Clear only writes the
// placeholder's text into the size list (the size chosen before stays chosen)
// and its Calculate writes "Нет выбора" without a size; a rail page's Clear
// chooses the placeholder entry, its Calculate writes "Не выбрано" for that
// entry and nothing when no entry is chosen, and any change of its size list
// resets the input and the result.
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kPlaceholder[] = L"Не выбрано";
// Typed into the Result field before a calculation: still there afterwards
// means the calculation wrote nothing.
const wchar_t kUntouched[] = L"x";

const wchar_t* const kModeLabels[2][4] = {{L"Длина:", L"метры", L"Масса:", L"килограммы"},
                                          {L"Масса:", L"килограммы", L"Длина:", L"метры"}};

// The controls of one page in the window under test, in the order of the
// page's control table.
struct PageControls {
  TabcPage* page;
  TRadioGroup* mode;
  TLabel* sizeCaption;
  TComboBox* size;
  TLabel* inputCaption;
  TEdit* input;
  TLabel* inputUnit;
  TGroupBox* group;
  TLabel* resultCaption;
  TEdit* result;
  TLabel* resultUnit;
  TButton* calculate;
  TButton* clear;
};

// Where a control stands: left, top, width, height within its parent (the
// page, or the result group for the three controls inside it).
struct Place {
  int left, top, width, height;
};
struct Layout {
  Place mode, sizeCaption, size, inputCaption, input, inputUnit, group, resultCaption, result, resultUnit, calculate,
      clear;
};

const Layout kChannelLayout = {{16, 16, 321, 105}, {24, 128, 88, 13},  {16, 152, 113, 21}, {192, 128, 36, 13},
                               {184, 152, 57, 21}, {248, 160, 32, 13}, {16, 200, 321, 105}, {24, 32, 34, 13},
                               {24, 56, 121, 21},  {160, 64, 61, 13},  {152, 328, 75, 25}, {248, 328, 75, 25}};
const Layout kRailLayout = {{16, 16, 321, 105}, {32, 144, 22, 13},  {32, 160, 89, 21},   {184, 136, 36, 13},
                            {168, 160, 65, 21}, {240, 168, 32, 13}, {16, 208, 321, 105}, {16, 32, 34, 13},
                            {16, 64, 121, 21},  {152, 72, 61, 13},  {160, 336, 75, 25},  {248, 336, 75, 25}};

// One calculation: the mode item, the size list entry picked (-1: none), a
// text typed into the size box afterwards (null: none), the input typed, the
// text expected in the Result field (kUntouched: nothing written). Numbers
// are written with '.'.
struct CalcCase {
  int mode;
  int pick;
  const wchar_t* typedSize;
  const wchar_t* input;
  const wchar_t* expected;
};

struct Page {
  const char* name;
  int category, item;  // the page's item in the category bar
  PageControls (*controls)();
  bool rail;
  const wchar_t* status;
  const wchar_t* sizeCaption;
  const wchar_t* calculateCaption;
  std::vector<const wchar_t*> items;  // the whole size list, placeholder first
  const wchar_t* lastMass;            // the last size with Input "1"
  const wchar_t* lastInverse;
  std::vector<CalcCase> cases;
};

// What a calculation writes with the placeholder entry chosen.
const wchar_t* PlaceholderResult(const Page& p) { return p.rail ? kPlaceholder : kNoChoice; }

const Page kPages[] = {
    {"SlopedFlangeChannels", 7, 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage13, f->RadioGroup14, f->Label67, f->ComboBox14, f->Label68, f->Edit25, f->Label69,
                           f->GroupBox13, f->Label70, f->Edit26, f->Label71, f->Button27, f->Button28};
     },
     false, L"Текущий расчет: Швеллер с уклоном внутренних граней полок", L"Номер швеллера:", L"&Расчет",
     {L"Не выбрано", L"5", L"6,5", L"8", L"10", L"12", L"14", L"14а", L"16", L"16а", L"18", L"18а", L"20", L"20а",
      L"22", L"22а", L"24", L"24а", L"27", L"30", L"33", L"36", L"40"},
     L"48.3", L"0.0207",
     {
         {0, 1, nullptr, L"1", L"4.84"},
         {0, 1, nullptr, L"1.5", L"7.26"},
         {0, 12, nullptr, L"3", L"55.2"},  // "20"
         {0, 20, nullptr, L"1", L"36.5"},  // "33"
         {0, 22, nullptr, L"1", L"48.3"},
         {0, 2, nullptr, L"-2", L"-11.8"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 12, L"20", L"abc", kNoChoice},
         {1, 1, nullptr, L"1", L"0.20661"},
         {1, 12, nullptr, L"1", L"0.05435"},
         {1, 20, nullptr, L"1", L"0.0274"},
         {1, 22, nullptr, L"1", L"0.0207"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 22, L"40", L"1", kNoChoice},
     }},
    {"ParallelFlangeChannels", 7, 2,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage15, f->RadioGroup15, f->Label72, f->ComboBox15, f->Label73, f->Edit27, f->Label74,
                           f->GroupBox14, f->Label75, f->Edit28, f->Label76, f->Button29, f->Button30};
     },
     false, L"Текущий расчет: Швеллер с паралельными гранями полок", L"Номер швеллера:", L"&Расчет",
     {L"Не выбрано", L"5П", L"6,5П", L"8П", L"10П", L"12П", L"14П", L"14аП", L"16П", L"16аП", L"18П", L"18аП", L"20П",
      L"20аП", L"22П", L"22аП", L"24П", L"24аП", L"27П", L"30П", L"33П", L"36П", L"40П"},
     L"48.3", L"0.0207",
     {
         {0, 1, nullptr, L"1", L"4.84"},
         {0, 12, nullptr, L"3", L"55.2"},  // "20П"
         {0, 20, nullptr, L"1", L"36.5"},  // "33П"
         {0, 22, nullptr, L"1", L"48.3"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"5П", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.20661"},
         {1, 12, nullptr, L"1", L"0.05435"},
         {1, 20, nullptr, L"1", L"0.0274"},
         {1, 22, nullptr, L"1", L"0.0207"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 12, L"x", L"abc", kNoChoice},
     }},
    {"CarBuildingChannels", 7, 3,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage16, f->RadioGroup16, f->Label77, f->ComboBox16, f->Label78, f->Edit29, f->Label79,
                           f->GroupBox15, f->Label80, f->Edit30, f->Label81, f->Button31, f->Button32};
     },
     false, L"Текущий расчет: Швеллер специальные для автомобилестроения", L"Номер швеллера:", L"&Расчет",
     {L"Не выбрано", L"18С", L"18Са", L"20С", L"30С"}, L"39.1", L"0.02558",
     {
         {0, 1, nullptr, L"1", L"20.2"},
         {0, 2, nullptr, L"2", L"46"},  // "18Са"
         {0, 4, nullptr, L"1", L"39.1"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 4, L"30С", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.0495"},
         {1, 2, nullptr, L"1", L"0.04348"},
         {1, 4, nullptr, L"1", L"0.02558"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 1, L"18", L"1", kNoChoice},
     }},
    {"WagonBuildingChannels", 7, 4,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage17, f->RadioGroup17, f->Label82, f->ComboBox17, f->Label83, f->Edit31, f->Label84,
                           f->GroupBox16, f->Label85, f->Edit32, f->Label86, f->Button33, f->Button34};
     },
     false, L"Текущий расчет: Швеллер специальные для вогоностроения", L"Номер швеллера:", L"&Расчет",
     {L"Не выбрано", L"8В", L"14В", L"18В", L"20В", L"20В-1", L"20В-2", L"26В", L"30В", L"30В-1", L"30В-2"}, L"55.88",
     L"0.0179",
     {
         {0, 1, nullptr, L"1", L"9.26"},
         {0, 3, nullptr, L"1", L"34.04"},  // "18В" weighs more than "20В"
         {0, 4, nullptr, L"1", L"22.63"},
         {0, 5, nullptr, L"1", L"32.83"},  // "20В-1"
         {0, 10, nullptr, L"1", L"55.88"},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 5, L"20В-1", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"0.10799"},
         {1, 5, nullptr, L"1", L"0.03046"},
         {1, 10, nullptr, L"1", L"0.0179"},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 10, L"30", L"1", kNoChoice},
     }},
    {"RailwayRails", 4, 1,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage32, f->RadioGroup31, f->Label176, f->ComboBox40, f->Label177, f->Edit62,
                           f->Label178, f->GroupBox32, f->Label179, f->Edit63, f->Label180, f->Button63, f->Button64};
     },
     true, L"Текущий расчет: Рельсы железнодорожные", L"Тип:", L"&Расчитать",
     {L"Не выбрано", L"Р-8", L"Р-11", L"Р-18", L"Р-24", L"Р-33", L"Р-38", L"Р-43", L"Р-50", L"Р-65", L"Р-75"},
     L"74.41", L"0.01344",
     {
         {0, 1, nullptr, L"1", L"8.42"},
         {0, 6, nullptr, L"1", L"38.416"},  // "Р-38"
         {0, 7, nullptr, L"2", L"89.306"},  // "Р-43"
         {0, 10, nullptr, L"1", L"74.41"},
         {0, 10, nullptr, L"0.5", L"37.205"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {0, 1, L"Р-8", L"abc", kUntouched},
         {1, 1, nullptr, L"1", L"0.11876"},
         {1, 7, nullptr, L"1", L"0.02239"},
         {1, 10, nullptr, L"1", L"0.01344"},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {1, 10, L"Р", L"1", kUntouched},
     }},
    {"CraneRails", 4, 2,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage33, f->RadioGroup32, f->Label181, f->ComboBox41, f->Label182, f->Edit64,
                           f->Label183, f->GroupBox33, f->Label184, f->Edit65, f->Label185, f->Button65, f->Button66};
     },
     true, L"Текущий расчет: Рельсы крановые", L"Тип:", L"&Расчитать",
     {L"Не выбрано", L"КР70", L"КР80", L"КР100", L"КР120", L"КР140"}, L"141.7", L"0.00706",
     {
         {0, 1, nullptr, L"1", L"46.1"},
         {0, 5, nullptr, L"1", L"141.7"},
         {0, 3, nullptr, L"-1", L"-83.09"},
         {0, 0, nullptr, L"abc", kPlaceholder},
         {0, 5, L"КР140", L"1", kUntouched},
         {1, 1, nullptr, L"1", L"0.02169"},
         {1, 5, nullptr, L"1000", L"7.06"},
         {1, 5, nullptr, L"1", L"0.00706"},
         {1, 0, nullptr, L"abc", kPlaceholder},
         {1, 1, L"КР", L"abc", kUntouched},
     }},
};

std::vector<const Page*> PagesWhere(bool rail) {
  std::vector<const Page*> pages;
  for (const Page& p : kPages)
    if (p.rail == rail) pages.push_back(&p);
  return pages;
}

std::string PageName(const testing::TestParamInfo<const Page*>& info) { return info.param->name; }

// The window's rectangle within the client area of its parent.
RECT PlaceIn(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class ChannelRailPageTest : public VesokatTest, public ::testing::WithParamInterface<const Page*> {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(GetParam()->category, GetParam()->item);
    c = GetParam()->controls();
  }

  void ChooseMode(int item) const { Click(c.mode->ButtonHandle(item)); }
  void TypeInto(TWinControl* control, const std::wstring& text) const { Retype(control->Handle(), text); }
  // Presses the Calculate button; no box may open.
  void Calculate() const { ClickWithNoBox(c.calculate->Handle()); }
  std::wstring SizeText() const { return TextOf(c.size->Handle()); }
  std::wstring InputText() const { return TextOf(c.input->Handle()); }
  std::wstring ResultText() const { return TextOf(c.result->Handle()); }
  void ExpectLabelsOfMode(int mode) const {
    TLabel* labels[4] = {c.inputCaption, c.inputUnit, c.resultCaption, c.resultUnit};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(labels[k]->Handle()), kModeLabels[mode][k]) << "label " << k;
  }
  bool ModeChecked(int item) const {
    return SendMessageW(c.mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  // The control of the page that `wnd` belongs to (a radio button belongs to
  // its group, the edit part to its combo box).
  HWND ControlOf(HWND wnd) const {
    for (TWinControl* w : std::initializer_list<TWinControl*>{c.mode, c.size, c.input, c.result, c.calculate, c.clear})
      if (wnd == w->Handle() || IsChild(w->Handle(), wnd)) return w->Handle();
    return wnd;
  }

  PageControls c{};
};

class ChannelPageTest : public ChannelRailPageTest {};
class RailPageTest : public ChannelRailPageTest {};

TEST_P(ChannelRailPageTest, StoredControlsStartStateAndStatusText) {
  const Page& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);
  const Layout& l = p.rail ? kRailLayout : kChannelLayout;

  // Places within the page and the result group.
  struct {
    TControl* control;
    HWND parent;
    Place place;
    bool sized;  // labels size themselves to their captions
  } const places[] = {
      {c.mode, c.page->Handle(), l.mode, true},
      {c.sizeCaption, c.page->Handle(), l.sizeCaption, false},
      {c.size, c.page->Handle(), l.size, false},  // the list box's height is the font's
      {c.inputCaption, c.page->Handle(), l.inputCaption, false},
      {c.input, c.page->Handle(), l.input, true},
      {c.inputUnit, c.page->Handle(), l.inputUnit, false},
      {c.group, c.page->Handle(), l.group, true},
      {c.resultCaption, c.group->Handle(), l.resultCaption, false},
      {c.result, c.group->Handle(), l.result, true},
      {c.resultUnit, c.group->Handle(), l.resultUnit, false},
      {c.calculate, c.page->Handle(), l.calculate, true},
      {c.clear, c.page->Handle(), l.clear, true},
  };
  for (const auto& k : places) {
    HWND wnd = k.control->Handle();
    SCOPED_TRACE(testing::Message() << "control '" << TextOf(wnd) << "'");
    EXPECT_EQ(GetParent(wnd), k.parent);
    RECT r = PlaceIn(wnd);
    EXPECT_EQ(r.left, k.place.left);
    EXPECT_EQ(r.top, k.place.top);
    if (k.sized) {
      EXPECT_EQ(r.right - r.left, k.place.width);
      EXPECT_EQ(r.bottom - r.top, k.place.height);
    } else if (k.control == c.size) {
      EXPECT_EQ(r.right - r.left, k.place.width);
    }
    // Every control takes the main window's font.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(wnd, WM_GETFONT, 0, 0)), Form5->Font().Handle());
  }

  // Stored texts.
  EXPECT_EQ(TextOf(c.mode->Handle()), L"Расчитать");
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(0)), L"Массу по длине");
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(1)), L"Длину по массе");
  EXPECT_EQ(TextOf(c.sizeCaption->Handle()), p.sizeCaption);
  EXPECT_EQ(TextOf(c.group->Handle()), L"Итоги расчета:");
  EXPECT_EQ(TextOf(c.calculate->Handle()), p.calculateCaption);
  EXPECT_EQ(TextOf(c.clear->Handle()), L"&Очистить");
  std::vector<std::wstring> items = ItemsOf(c.size->Handle());
  EXPECT_EQ(items, std::vector<std::wstring>(p.items.begin(), p.items.end()));
  EXPECT_FALSE(GetWindowLongW(c.result->Handle(), GWL_STYLE) & ES_READONLY);

  // Start state.
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(ModeChecked(0));
  EXPECT_FALSE(ModeChecked(1));
  ExpectLabelsOfMode(0);

  // Tab order: mode switch, size list, input, result, Calculate, Clear; the
  // mode switch has the focus when the page has slid in.
  HWND wnd = GetFocus();
  const HWND order[] = {c.mode->Handle(), c.size->Handle(),      c.input->Handle(), c.result->Handle(),
                        c.calculate->Handle(), c.clear->Handle()};
  for (HWND expected : order) {
    EXPECT_EQ(ControlOf(wnd), expected) << "'" << TextOf(ControlOf(wnd)) << "' instead of '" << TextOf(expected)
                                        << "'";
    wnd = GetNextDlgTabItem(Form5->Handle(), wnd, FALSE);
  }

  // Nothing chosen: the result of no entry in mode 0; the mode switch clears,
  // which on a rail page chooses the placeholder entry.
  Calculate();
  EXPECT_EQ(ResultText(), p.rail ? L"" : kNoChoice);
  ChooseMode(1);
  Calculate();
  EXPECT_EQ(ResultText(), PlaceholderResult(p));

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  MouseMove(c.page->Handle(), 5, 365);
  MouseMove(c.page->Handle(), 6, 366);
  EXPECT_EQ(Status(), p.status);
}

TEST_P(ChannelRailPageTest, CalculatesByTheChosenSizeInBothModes) {
  for (const CalcCase& k : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.pick << ", input " << k.input);
    ChooseMode(k.mode);
    if (k.pick >= 0) Pick(c.size->Handle(), k.pick);
    if (k.typedSize) TypeInto(c.size, k.typedSize);
    TypeInto(c.input, Num(k.input));
    TypeInto(c.result, kUntouched);
    Calculate();
    EXPECT_EQ(ResultText(), k.expected == kUntouched ? std::wstring(kUntouched) : Num(k.expected));
    EXPECT_EQ(InputText(), Num(k.input));
  }
}

TEST_P(ChannelRailPageTest, UnreadableInputShowsTheErrorAndKeepsTheResult) {
  const Page& p = *GetParam();
  struct {
    int mode;
    const wchar_t* input;
    const wchar_t* message;  // null: the input cannot be read
    const wchar_t* kept;     // the result of the last size with Input "1"
  } const bad[] = {
      {0, L"abc", nullptr, p.lastMass},
      {0, L"1.2.3", nullptr, p.lastMass},
      {1, L"", nullptr, p.lastInverse},
      {1, L"1e5000", nullptr, p.lastInverse},
      {0, L"1e4932", L"Floating point overflow.", p.lastMass},
  };
  const int last = static_cast<int>(p.items.size()) - 1;
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", input '" << b.input << "'");
    ChooseMode(b.mode);
    Pick(c.size->Handle(), last);
    TypeInto(c.input, L"1");
    Calculate();
    ASSERT_EQ(ResultText(), Num(b.kept));
    TypeInto(c.input, Num(b.input));
    auto boxes = CatchBoxes([&] { Click(c.calculate->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text,
              b.message ? std::wstring(b.message) : L"'" + Num(b.input) + L"' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(ResultText(), Num(b.kept));
    EXPECT_EQ(InputText(), Num(b.input));
  }
}

TEST_P(ChannelPageTest, ClearShowsThePlaceholderButKeepsTheChosenSize) {
  const Page& p = *GetParam();
  const int last = static_cast<int>(p.items.size()) - 1;
  Pick(c.size->Handle(), last);
  TypeInto(c.input, L"7");
  Calculate();
  ASSERT_NE(ResultText(), L"");

  Click(c.clear->Handle());
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), last);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  // The size chosen before is the one computed with.
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastMass));

  // Another size picked: the old result stays until the next calculation.
  TypeInto(c.input, L"2");
  Pick(c.size->Handle(), 1);
  EXPECT_EQ(ResultText(), Num(p.lastMass));
  EXPECT_EQ(InputText(), L"2");

  // The mode switch clears first (the size stays chosen), then the labels swap.
  Pick(c.size->Handle(), last);
  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  // The item already chosen runs nothing.
  TypeInto(c.input, L"5");
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(InputText(), L"5");
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastMass));
}

TEST_P(RailPageTest, ClearAndTheModeSwitchChooseThePlaceholderEntry) {
  const Page& p = *GetParam();
  const int last = static_cast<int>(p.items.size()) - 1;
  Pick(c.size->Handle(), last);
  TypeInto(c.input, L"7");
  Calculate();
  ASSERT_NE(ResultText(), L"");

  Click(c.clear->Handle());
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), 0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(ModeChecked(0));
  ExpectLabelsOfMode(0);
  Calculate();
  EXPECT_EQ(ResultText(), kPlaceholder);

  // The mode switch clears first, then the labels swap.
  Pick(c.size->Handle(), last);
  Calculate();
  EXPECT_EQ(ResultText(), Num(p.lastMass));
  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(1));
  ExpectLabelsOfMode(1);
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), 0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  Calculate();
  EXPECT_EQ(ResultText(), kPlaceholder);

  // The item already chosen runs nothing.
  Pick(c.size->Handle(), last);
  Calculate();
  TypeInto(c.input, L"5");
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(CurSel(c.size->Handle()), last);
  EXPECT_EQ(InputText(), L"5");
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(CurSel(c.size->Handle()), 0);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
}

TEST_P(RailPageTest, AnyChangeOfTheTypeResetsInputAndResult) {
  const Page& p = *GetParam();
  const int last = static_cast<int>(p.items.size()) - 1;
  Pick(c.size->Handle(), 1);
  TypeInto(c.input, L"3");
  Calculate();
  ASSERT_NE(ResultText(), L"");

  // A pick, also of the placeholder entry.
  for (int entry : {last, 0, 1}) {
    SCOPED_TRACE(testing::Message() << "entry " << entry);
    TypeInto(c.input, L"3");
    TypeInto(c.result, L"9");
    Pick(c.size->Handle(), entry);
    EXPECT_EQ(SizeText(), p.items[static_cast<size_t>(entry)]);
    EXPECT_EQ(InputText(), L"1");
    EXPECT_EQ(ResultText(), L"");
  }

  // Typing a type's name chooses no entry: each edit resets, and Calculate
  // then writes nothing.
  TypeInto(c.input, L"3");
  TypeInto(c.result, L"9");
  TypeInto(c.size, p.items[1]);
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  TypeInto(c.input, L"2");
  Calculate();
  EXPECT_EQ(ResultText(), L"");
  Type(c.size->Handle(), L"0");
  EXPECT_EQ(InputText(), L"1");
  // Nor in mode 1 after a mode switch and a typed name.
  ChooseMode(1);
  TypeInto(c.size, p.items[last]);
  TypeInto(c.result, L"9");
  Calculate();
  EXPECT_EQ(ResultText(), L"9");
  EXPECT_TRUE(ModeChecked(1));
}

INSTANTIATE_TEST_SUITE_P(Pages, ChannelRailPageTest, ::testing::ValuesIn([] {
                           std::vector<const Page*> pages;
                           for (const Page& p : kPages) pages.push_back(&p);
                           return pages;
                         }()),
                         PageName);
INSTANTIATE_TEST_SUITE_P(Pages, ChannelPageTest, ::testing::ValuesIn(PagesWhere(false)), PageName);
INSTANTIATE_TEST_SUITE_P(Pages, RailPageTest, ::testing::ValuesIn(PagesWhere(true)), PageName);

}  // namespace
