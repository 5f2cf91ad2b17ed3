// The pages of balls, hexagon bars, reinforcing bars and construction nails,
// driven as a person does: show the page from the category bar, pick sizes,
// type a quantity, press the buttons, choose the mode, move the mouse.
#include <string>
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kPlaceholder[] = L"Не выбрано";

std::string NameOf(const TControl* c) { return std::string(c->Name.begin(), c->Name.end()); }

// Where a control stands within its parent window; -1 skips a measure
// (labels size themselves to their captions, a combo box's window also
// holds its drop-down list). Every control shows the main window's font.
struct Place {
  TControl* control;
  int left, top, width, height;
};

void ExpectPlaces(const std::vector<Place>& places) {
  for (const Place& p : places) {
    SCOPED_TRACE(NameOf(p.control));
    HWND wnd = p.control->Handle();
    RECT r;
    GetWindowRect(wnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, p.left);
    EXPECT_EQ(r.top, p.top);
    if (p.width >= 0) {
      EXPECT_EQ(r.right - r.left, p.width);
    }
    if (p.height >= 0) {
      EXPECT_EQ(r.bottom - r.top, p.height);
    }
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(wnd, WM_GETFONT, 0, 0)), Form5->Font().Handle());
  }
}

// The controls the Tab key visits, as the dialog manager steps through them
// from the control that has the focus, while it stays on `page`. Each window
// visited is named by the control of `candidates` that holds it.
std::vector<std::string> TabWalk(TabcPage* page, const std::vector<TControl*>& candidates) {
  std::vector<std::string> walk;
  HWND start = GetFocus();
  HWND h = start;
  for (size_t n = 0; n <= candidates.size() && h && IsChild(page->Handle(), h); ++n) {
    std::string name = "?";
    for (TControl* c : candidates)
      if (h == c->Handle() || IsChild(c->Handle(), h)) name = NameOf(c);
    walk.push_back(name);
    h = GetNextDlgTabItem(Form5->Handle(), h, FALSE);
    if (h == start) break;
  }
  return walk;
}

bool ModeChecked(TRadioGroup* mode, int item) {
  return SendMessageW(mode->ButtonHandle(item), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool IsReadOnly(TEdit* edit) { return (GetWindowLongW(edit->Handle(), GWL_STYLE) & ES_READONLY) != 0; }

// ---- the three pages with one size list ------------------------------------

struct PageControls {
  TabcPage* page;
  TRadioGroup* mode;
  TComboBox* size;
  TEdit* input;
  TGroupBox* group;
  TEdit* result;
  TButton* calculate;
  TButton* clear;
  TLabel* labels[4];  // input caption, input unit, result caption, result unit
};

// One calculation: the mode, the entry picked (-1: none), a text typed into
// the size box afterwards (null: none), the input typed and the text the
// Result field then shows, or the error box's text (the result stays as it
// was). Numbers are written with '.'.
struct CalcCase {
  int mode;
  int pick;
  const wchar_t* typedSize;
  const wchar_t* input;
  const wchar_t* expected;
  const wchar_t* error = nullptr;
};

struct OneListPage {
  const char* name;
  int category;  // the page is the category's first item
  PageControls (*controls)();
  std::vector<Place> (*places)();
  std::vector<std::string> tabs;  // the Tab key's round from the first control
  const wchar_t* status;
  const wchar_t* modeCaption;
  const wchar_t* modeItems[2];
  const wchar_t* groupCaption;
  const wchar_t* captions[2][4];  // the four labels in modes 0 and 1
  const wchar_t* clearText;       // what Clear writes into the size list
  std::vector<const wchar_t*> items;
  const wchar_t* lastMass;     // the last size, input "1"
  const wchar_t* lastInverse;
  std::vector<CalcCase> cases;
};

const wchar_t* const kBadAbc = L"'abc' is not a valid floating point value.";
const wchar_t* const kBadEmpty = L"'' is not a valid floating point value.";

const OneListPage kPages[] = {
    {"Balls", 10,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage6, f->RadioGroup7, f->ComboBox6, f->Edit11, f->GroupBox6, f->Edit12,
                           f->Button12, f->Button13, {f->Label28, f->Label29, f->Label30, f->Label31}};
     },
     [] {
       TForm5* f = Form5;
       return std::vector<Place>{
           {f->RadioGroup7, 24, 16, 305, 105}, {f->Label27, 32, 128, -1, -1}, {f->ComboBox6, 40, 152, 121, -1},
           {f->Label28, 192, 128, -1, -1},     {f->Edit11, 192, 152, 65, 21},  {f->Label29, 264, 160, -1, -1},
           {f->GroupBox6, 16, 200, 321, 105},  {f->Label30, 24, 32, -1, -1},   {f->Edit12, 24, 56, 121, 21},
           {f->Label31, 160, 64, -1, -1},      {f->Button12, 160, 328, 75, 25}, {f->Button13, 248, 328, 75, 25}};
     },
     {"RadioGroup7", "ComboBox6", "Edit11", "Edit12", "Button12", "Button13"},
     L"Текущий расчет: Шары",
     L"Рассчитать",
     {L"Массу по количеству", L"Количество по массе"},
     L"Итоги расчета:",
     {{L"Количество:", L"шт.", L"Масса:", L"килограммы"}, {L"Масса:", L"килограммы", L"Количество:", L"шт."}},
     kNoChoice,
     {kPlaceholder, L"15", L"20", L"25", L"31,5", L"41,5", L"52", L"62", L"73", L"83", L"94", L"104", L"114", L"125"},
     L"8.03",
     L"0.12453",
     {
         {0, 1, nullptr, L"1", L"0.014"},
         {0, 1, nullptr, L"1000", L"14"},
         {0, 13, nullptr, L"2", L"16.06"},
         {0, 4, nullptr, L"1", L"0.128"},  // "31,5"
         {0, 13, nullptr, L"-1", L"-8.03"},
         {0, 13, nullptr, L"abc", L"-8.03", kBadAbc},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"15", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"71.42857"},
         {1, 8, nullptr, L"1", L"0.625"},  // "73"
         {1, 13, nullptr, L"1", L"0.12453"},
         {1, 13, nullptr, L"", L"0.12453", kBadEmpty},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 13, L"125", L"1", kNoChoice},
     }},
    {"HexagonBars", 11,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage7, f->RadioGroup8, f->ComboBox7, f->Edit13, f->GroupBox7, f->Edit14,
                           f->Button15, f->Button14, {f->Label33, f->Label34, f->Label35, f->Label36}};
     },
     [] {
       TForm5* f = Form5;
       return std::vector<Place>{
           {f->RadioGroup8, 24, 16, 297, 105}, {f->Label32, 24, 128, -1, -1},  {f->Label51, 32, 144, -1, -1},
           {f->ComboBox7, 32, 160, 89, -1},    {f->Label33, 160, 136, -1, -1}, {f->Edit13, 160, 160, 73, 21},
           {f->Label34, 248, 168, -1, -1},     {f->GroupBox7, 24, 200, 305, 105}, {f->Label35, 32, 32, -1, -1},
           {f->Edit14, 32, 56, 121, 21},       {f->Label36, 168, 64, -1, -1},  {f->Button15, 168, 328, 75, 25},
           {f->Button14, 256, 328, 75, 25}};
     },
     {"RadioGroup8", "ComboBox7", "Edit13", "Edit14", "Button14", "Button15"},
     L"Текущий расчет: Шестигранник",
     L"Рассчитать",
     {L"Массу по длине", L"Длину по массе"},
     L"Итоги расчета",
     {{L"Длина:", L"метры", L"Масса:", L"килограммы"}, {L"Масса:", L"килограммы", L"Длина:", L"метры"}},
     kNoChoice,
     {kPlaceholder, L"8",  L"9",  L"10", L"11", L"12", L"13", L"14", L"15", L"16", L"17", L"18", L"19", L"20",
      L"21",        L"22", L"24", L"25", L"26", L"28", L"30", L"32", L"34", L"36", L"38", L"40", L"42", L"47",
      L"48",        L"50", L"52", L"55", L"60", L"63", L"65", L"70", L"75", L"80", L"85", L"90", L"95", L"100"},
     L"67.98",
     L"0.01471",
     {
         {0, 1, nullptr, L"1", L"0.435"},
         {0, 14, nullptr, L"2", L"6"},  // "21"
         {0, 27, nullptr, L"1", L"14.95"},  // "47"
         {0, 28, nullptr, L"1", L"15.66"},  // "48"
         {0, 41, nullptr, L"1", L"67.98"},
         {0, 41, nullptr, L"1 ", L"67.98"},
         {0, 41, nullptr, L"abc", L"67.98", kBadAbc},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"8", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"2.29885"},
         {1, 41, nullptr, L"10", L"0.1471"},
         {1, 41, nullptr, L"", L"0.1471", kBadEmpty},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 41, L"100", L"1", kNoChoice},
     }},
    {"ReinforcingBars", 8,
     [] {
       TForm5* f = Form5;
       return PageControls{f->abcPage11, f->RadioGroup11, f->ComboBox11, f->Edit20, f->GroupBox10, f->Edit19,
                           f->Button21, f->Button22, {f->Label55, f->Label56, f->Label53, f->Label54}};
     },
     [] {
       TForm5* f = Form5;
       return std::vector<Place>{
           {f->RadioGroup11, 16, 16, 321, 105}, {f->Label52, 16, 128, -1, -1},  {f->ComboBox11, 24, 152, 121, -1},
           {f->Label55, 192, 128, -1, -1},      {f->Edit20, 184, 152, 57, 21},  {f->Label56, 248, 160, -1, -1},
           {f->GroupBox10, 16, 200, 321, 105},  {f->Label53, 24, 32, -1, -1},   {f->Edit19, 24, 56, 121, 21},
           {f->Label54, 160, 64, -1, -1},       {f->Button21, 152, 328, 75, 25}, {f->Button22, 248, 328, 75, 25}};
     },
     {"RadioGroup11", "ComboBox11", "Edit19", "Button21", "Button22", "Edit20"},
     L"Текущий расчет: Арматура",
     L"Расчитать",
     {L"Массу по длине", L"Длину по массе"},
     L"Итоги расчета:",
     {{L"Длина:", L"метры", L"Масса:", L"килограммы"}, {L"Масса:", L"килограммы", L"Длина:", L"метры"}},
     kPlaceholder,
     {kPlaceholder, L"6", L"8", L"10", L"12", L"14", L"16", L"18", L"20", L"22", L"25", L"28", L"32", L"36", L"40",
      L"45", L"50", L"55", L"60", L"70", L"80"},
     L"39.46",
     L"0.02534",
     {
         {0, 1, nullptr, L"1", L"0.222"},
         {0, 7, nullptr, L"3", L"6"},  // "18"
         {0, 20, nullptr, L"1", L"39.46"},
         {0, 20, nullptr, L"0", L"0"},
         {0, 20, nullptr, L"abc", L"0", kBadAbc},
         {0, 0, nullptr, L"abc", kNoChoice},
         {0, 1, L"6", L"1", kNoChoice},
         {1, 1, nullptr, L"1", L"4.5045"},
         {1, 7, nullptr, L"1", L"0.5"},
         {1, 20, nullptr, L"1", L"0.02534"},
         {1, 20, nullptr, L"", L"0.02534", kBadEmpty},
         {1, 0, nullptr, L"abc", kNoChoice},
         {1, 20, L"80", L"1", kNoChoice},
     }},
};

class OneListPageTest : public VesokatTest, public ::testing::WithParamInterface<const OneListPage*> {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(GetParam()->category, 1);
    c = GetParam()->controls();
  }

  void ChooseMode(int item) const { Click(c.mode->ButtonHandle(item)); }
  // Presses the Calculate button and returns the texts of the boxes it opened.
  std::vector<std::wstring> Calculate() const {
    std::vector<std::wstring> texts;
    for (const CaughtBox& b : CatchBoxes([&] { Click(c.calculate->Handle()); })) {
      EXPECT_EQ(b.caption, Application->Title);
      EXPECT_EQ(b.icon, StopIcon());
      texts.push_back(b.text);
    }
    return texts;
  }
  std::wstring SizeText() const { return TextOf(c.size->Handle()); }
  std::wstring InputText() const { return TextOf(c.input->Handle()); }
  std::wstring ResultText() const { return TextOf(c.result->Handle()); }
  void ExpectCaptionsOfMode(int mode) const {
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(TextOf(c.labels[k]->Handle()), GetParam()->captions[mode][k]) << "label " << k;
  }

  PageControls c{};
};

TEST_P(OneListPageTest, StoredControlsAndStartState) {
  const OneListPage& p = *GetParam();
  ASSERT_EQ(ActivePage(), c.page);
  ExpectPlaces(p.places());
  EXPECT_EQ(TextOf(c.mode->Handle()), p.modeCaption);
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(0)), p.modeItems[0]);
  EXPECT_EQ(TextOf(c.mode->ButtonHandle(1)), p.modeItems[1]);
  EXPECT_TRUE(ModeChecked(c.mode, 0));
  EXPECT_FALSE(ModeChecked(c.mode, 1));
  EXPECT_EQ(TextOf(c.group->Handle()), p.groupCaption);
  EXPECT_EQ(TextOf(c.calculate->Handle()), L"&Расчет");
  EXPECT_EQ(TextOf(c.clear->Handle()), L"&Очистить");
  ExpectCaptionsOfMode(0);
  EXPECT_EQ(SizeText(), kPlaceholder);
  EXPECT_EQ(CurSel(c.size->Handle()), -1);
  std::vector<std::wstring> items = ItemsOf(c.size->Handle());
  EXPECT_EQ(items, std::vector<std::wstring>(p.items.begin(), p.items.end()));
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_FALSE(IsReadOnly(c.result));
  EXPECT_FALSE(IsReadOnly(c.input));

  // The focus is on the first control in tab order; Tab goes round the page.
  std::vector<TControl*> focusable{c.mode, c.size, c.input, c.result, c.calculate, c.clear};
  EXPECT_EQ(TabWalk(c.page, focusable), p.tabs);

  // Nothing chosen: the placeholder text in both modes.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), kNoChoice);
  ChooseMode(1);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), kNoChoice);

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  MouseMove(c.page->Handle(), 5, 365);
  MouseMove(c.page->Handle(), 6, 366);
  EXPECT_EQ(Status(), p.status);
}

TEST_P(OneListPageTest, CalculatesByTheChosenSizeInBothModes) {
  for (const CalcCase& k : GetParam()->cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", entry " << k.pick << ", input '" << k.input << "'");
    ChooseMode(k.mode);
    if (k.pick >= 0) {
      Pick(c.size->Handle(), k.pick);
      EXPECT_EQ(SizeText(), GetParam()->items[k.pick]);
    }
    if (k.typedSize) Retype(c.size->Handle(), k.typedSize);
    if (!k.error) {
      Retype(c.input->Handle(), L"999");
      Click(c.calculate->Handle());  // a result to be replaced
    }
    Retype(c.input->Handle(), Num(k.input));
    std::vector<std::wstring> boxes = Calculate();
    if (k.error)
      EXPECT_EQ(boxes, std::vector<std::wstring>{k.error});
    else
      EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ResultText(), Num(k.expected));
    EXPECT_EQ(InputText(), Num(k.input));
  }
}

TEST_P(OneListPageTest, ClearAndTheModeSwitchKeepTheChosenSize) {
  const OneListPage& p = *GetParam();
  const int last = static_cast<int>(p.items.size()) - 1;
  Pick(c.size->Handle(), last);
  Retype(c.input->Handle(), L"7");
  EXPECT_TRUE(Calculate().empty());
  ASSERT_NE(ResultText(), L"");

  Click(c.clear->Handle());
  EXPECT_EQ(SizeText(), p.clearText);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"1");
  ExpectCaptionsOfMode(0);
  EXPECT_TRUE(ModeChecked(c.mode, 0));
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), Num(p.lastMass));

  // Another size picked: the old result stays until the next calculation.
  Pick(c.size->Handle(), 1);
  EXPECT_EQ(ResultText(), Num(p.lastMass));
  Pick(c.size->Handle(), last);

  ChooseMode(1);
  EXPECT_TRUE(ModeChecked(c.mode, 1));
  ExpectCaptionsOfMode(1);
  EXPECT_EQ(SizeText(), p.clearText);
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(InputText(), L"1");
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  // The item already chosen runs nothing.
  Retype(c.input->Handle(), L"5");
  ChooseMode(1);
  ExpectCaptionsOfMode(1);
  EXPECT_EQ(InputText(), L"5");
  EXPECT_EQ(ResultText(), Num(p.lastInverse));

  ChooseMode(0);
  ExpectCaptionsOfMode(0);
  EXPECT_EQ(SizeText(), p.clearText);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
}

INSTANTIATE_TEST_SUITE_P(BarPages, OneListPageTest, ::testing::ValuesIn([] {
                           std::vector<const OneListPage*> pages;
                           for (const OneListPage& p : kPages) pages.push_back(&p);
                           return pages;
                         }()),
                         [](const testing::TestParamInfo<const OneListPage*>& info) { return info.param->name; });

// The input is read with the user's decimal separator.
TEST_F(VesokatTest, HexagonBarsReadTheUsersDecimalSeparator) {
  ClickItem(11, 1);
  TForm5* f = Form5;
  Pick(f->ComboBox7->Handle(), 3);  // "10"
  {
    DecimalSeparatorScope comma(L",");
    Retype(f->Edit13->Handle(), L"1,5");
    auto boxes = CatchBoxes([&] { Click(f->Button15->Handle()); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(TextOf(f->Edit14->Handle()), L"1,02");
  }
  {
    DecimalSeparatorScope point(L".");
    auto boxes = CatchBoxes([&] { Click(f->Button15->Handle()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"'1,5' is not a valid floating point value.");
    EXPECT_EQ(TextOf(f->Edit14->Handle()), L"1,02");
  }
}

// ---- construction nails: a length list refilled by the diameter ------------

// One diameter: its entry, its text, the lengths its pick offers after
// "Нет выбора", and per length the mass of one nail and the nails in 1 kg.
struct NailDiameter {
  int entry;
  const wchar_t* text;
  std::vector<const wchar_t*> lengths;
  std::vector<const wchar_t*> masses;
  std::vector<const wchar_t*> counts;
};

const NailDiameter kNailDiameters[] = {
    {1, L"1,2", {L"20", L"25"}, {L"0.000183", L"0.000219"}, {L"5464.48", L"4566.21"}},
    {2, L"1,4", {L"25", L"32", L"40"}, {L"0.000302", L"0.000385", L"0.000482"}, {L"3311.26", L"2597.4", L"2074.69"}},
    {3, L"1,6", {L"25", L"40"}, {L"0.000397", L"0.000633"}, {L"2518.89", L"1579.78"}},
    {4, L"1,8", {L"32", L"40", L"50", L"60"}, {L"0.00064", L"0.000787", L"0.000967", L"0.00116"},
     {L"1562.5", L"1270.65", L"1034.13", L"862.07"}},
    {5, L"2,0", {L"40", L"50"}, {L"0.000949", L"0.00119"}, {L"1053.74", L"840.34"}},
    {6, L"2,5", {L"50", L"60"}, {L"0.00187", L"0.00223"}, {L"534.76", L"448.43"}},
    {7, L"3,0", {L"70", L"80"}, {L"0.00377", L"0.00433"}, {L"265.25", L"230.95"}},
    {8, L"3,5", {L"90"}, {L"0.0066"}, {L"151.52"}},
    {9, L"4,0", {L"100", L"120"}, {L"0.0095", L"0.0115"}, {L"105.26", L"86.96"}},
    {10, L"5,0", {L"120", L"150"}, {L"0.0178", L"0.0219"}, {L"56.18", L"45.66"}},
    {11, L"6,0", {L"150", L"200"}, {L"0.0324", L"0.0431"}, {L"30.86", L"23.2"}},
    {12, L"8,0", {L"250"}, {L"0.0962"}, {L"10.4"}},
};

const wchar_t* const kNailCaptions[2][4] = {{L"Количество:", L"штук", L"Масса:", L"килограммы"},
                                           {L"Масса:", L"килограммы", L"Количество:", L"штук"}};

class NailPageTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(14, 1);
    f = Form5;
  }

  HWND Diameter() const { return f->ComboBox35->Handle(); }
  HWND Length() const { return f->ComboBox36->Handle(); }
  std::wstring ResultText() const { return TextOf(f->Edit55->Handle()); }
  std::wstring InputText() const { return TextOf(f->Edit54->Handle()); }
  void ChooseMode(int item) const { Click(f->RadioGroup27->ButtonHandle(item)); }
  std::vector<std::wstring> Calculate() const {
    std::vector<std::wstring> texts;
    for (const CaughtBox& b : CatchBoxes([&] { Click(f->Button56->Handle()); })) texts.push_back(b.text);
    return texts;
  }
  void ExpectCaptions(const wchar_t* const (&captions)[4]) const {
    TLabel* labels[4] = {f->Label156, f->Label152, f->Label153, f->Label154};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(labels[k]->Handle()), captions[k]) << "label " << k;
  }
  // The page as a Clear leaves it.
  void ExpectCleared() const {
    EXPECT_EQ(TextOf(Diameter()), kPlaceholder);
    EXPECT_EQ(TextOf(Length()), kPlaceholder);
    EXPECT_EQ(InputText(), L"1");
    EXPECT_EQ(ResultText(), L"");
  }

  TForm5* f = nullptr;
};

TEST_F(NailPageTest, StoredControlsAndStartState) {
  ASSERT_EQ(ActivePage(), f->abcPage28);
  ExpectPlaces({{f->RadioGroup27, 16, 16, 321, 105}, {f->Label155, 40, 128, -1, -1},
                {f->ComboBox35, 24, 144, 113, -1},   {f->Label157, 224, 128, -1, -1},
                {f->ComboBox36, 200, 144, 105, -1},  {f->Label156, 136, 176, -1, -1},
                {f->Edit54, 120, 192, 97, 21},       {f->Label152, 224, 200, -1, -1},
                {f->GroupBox28, 16, 224, 321, 97},   {f->Label153, 24, 32, -1, -1},
                {f->Edit55, 24, 56, 121, 21},        {f->Label154, 152, 64, -1, -1},
                {f->Button56, 152, 336, 75, 25},     {f->Button57, 248, 336, 75, 25}});
  EXPECT_EQ(TextOf(f->RadioGroup27->Handle()), L"Расчитать");
  EXPECT_EQ(TextOf(f->RadioGroup27->ButtonHandle(0)), L"Массу по количеству");
  EXPECT_EQ(TextOf(f->RadioGroup27->ButtonHandle(1)), L"Количество по массе");
  EXPECT_TRUE(ModeChecked(f->RadioGroup27, 0));
  EXPECT_EQ(TextOf(f->Label155->Handle()), L"Диаметр, мм.");
  EXPECT_EQ(TextOf(f->Label157->Handle()), L"Длина, мм");
  EXPECT_EQ(TextOf(f->GroupBox28->Handle()), L"Итоги расчета:");
  EXPECT_EQ(TextOf(f->Button56->Handle()), L"&Расчет");
  EXPECT_EQ(TextOf(f->Button57->Handle()), L"&Очистить");
  const wchar_t* const start[4] = {L"Количество:", L"штук", L"Масса ", L"килограммы"};
  ExpectCaptions(start);
  std::vector<std::wstring> diameters{kPlaceholder};
  for (const NailDiameter& d : kNailDiameters) diameters.push_back(d.text);
  EXPECT_EQ(ItemsOf(Diameter()), diameters);
  EXPECT_EQ(CurSel(Diameter()), -1);
  EXPECT_TRUE(ItemsOf(Length()).empty());
  ExpectCleared();

  // The Result field takes no typing; the Input field does.
  EXPECT_TRUE(IsReadOnly(f->Edit55));
  EXPECT_FALSE(IsReadOnly(f->Edit54));
  Type(f->Edit55->Handle(), L"5");
  EXPECT_EQ(ResultText(), L"");

  std::vector<TControl*> focusable{f->ComboBox35, f->Edit54, f->Edit55,     f->Button56,
                                   f->Button57,   f->ComboBox36, f->RadioGroup27};
  EXPECT_EQ(TabWalk(f->abcPage28, focusable),
            (std::vector<std::string>{"ComboBox35", "Edit54", "Edit55", "Button56", "Button57", "ComboBox36",
                                      "RadioGroup27"}));

  // Without a diameter the calculation writes nothing.
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), L"");

  MouseMove(f->abcPage28->Handle(), 5, 365);
  MouseMove(f->abcPage28->Handle(), 6, 366);
  EXPECT_EQ(Status(), L"Текущий расчет: Гвозди строительные");
}

// Every diameter offers its lengths, and every length computes in both modes.
TEST_F(NailPageTest, EachDiameterRefillsTheLengthsAndEachLengthComputes) {
  for (const NailDiameter& d : kNailDiameters) {
    SCOPED_TRACE(testing::Message() << "diameter entry " << d.entry);
    Retype(f->Edit54->Handle(), L"5");
    Pick(Diameter(), d.entry);
    EXPECT_EQ(TextOf(Diameter()), d.text);  // the pick shows its text over the Clear's
    EXPECT_EQ(TextOf(Length()), kPlaceholder);
    EXPECT_EQ(InputText(), L"1");
    EXPECT_EQ(ResultText(), L"");
    std::vector<std::wstring> lengths{kNoChoice};
    lengths.insert(lengths.end(), d.lengths.begin(), d.lengths.end());
    EXPECT_EQ(ItemsOf(Length()), lengths);
    EXPECT_EQ(CurSel(Length()), -1);

    // No length chosen yet.
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(ResultText(), kNoChoice);

    for (size_t j = 1; j <= d.lengths.size(); ++j) {
      SCOPED_TRACE(testing::Message() << "length entry " << j);
      Retype(f->Edit54->Handle(), L"5");
      Pick(Length(), static_cast<int>(j));
      EXPECT_EQ(TextOf(Length()), d.lengths[j - 1]);
      EXPECT_EQ(InputText(), L"1");
      EXPECT_TRUE(Calculate().empty());
      EXPECT_EQ(ResultText(), Num(d.masses[j - 1]));
      // The mode switch clears both texts but keeps both entries chosen.
      ChooseMode(1);
      ExpectCleared();
      EXPECT_TRUE(Calculate().empty());
      EXPECT_EQ(ResultText(), Num(d.counts[j - 1]));
      ChooseMode(0);
      ExpectCleared();
    }
  }
}

TEST_F(NailPageTest, WorkedCountsMassesAndErrors) {
  struct Case {
    int mode, diameter, length;
    const wchar_t* input;
    const wchar_t* expected;
    const wchar_t* error;
  } const cases[] = {
      {0, 1, 1, L"1000", L"0.183", nullptr},
      {0, 12, 1, L"3", L"0.2886", nullptr},
      {1, 12, 1, L"1", L"10.4", nullptr},
      {1, 1, 1, L"0.5", L"2732.24", nullptr},
      {0, 8, 0, L"abc", kNoChoice, nullptr},  // "Нет выбора" picked: the input is not read
      {1, 8, 0, L"abc", kNoChoice, nullptr},
      {0, 4, 4, L"abc", L"0.00116", L"'abc' is not a valid floating point value."},
      {1, 4, 4, L"", L"862.07", L"'' is not a valid floating point value."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", " << k.diameter << " x " << k.length);
    ChooseMode(k.mode);
    Pick(Diameter(), k.diameter);
    Pick(Length(), k.length);
    if (k.error) Calculate();  // the result the error leaves standing
    Retype(f->Edit54->Handle(), Num(k.input));
    std::vector<std::wstring> boxes = Calculate();
    if (k.error)
      EXPECT_EQ(boxes, std::vector<std::wstring>{k.error});
    else
      EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ResultText(), Num(k.expected));
  }
}

TEST_F(NailPageTest, TypingAndThePlaceholderLeaveNoDiameter) {
  Pick(Diameter(), 4);  // "1,8"
  Pick(Length(), 3);    // "50"
  Calculate();
  ASSERT_EQ(ResultText(), Num(L"0.000967"));
  const std::vector<std::wstring> lengths18{kNoChoice, L"32", L"40", L"50", L"60"};

  // A keystroke in the diameter box: the Clear writes over it at once and
  // no diameter is chosen; the lengths stay.
  Type(Diameter(), L"2");
  ExpectCleared();
  Retype(Diameter(), L"3,0");
  ExpectCleared();
  EXPECT_EQ(ItemsOf(Length()), lengths18);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), L"");

  // The placeholder entry picked: the page is cleared, the lengths stay,
  // the calculation writes nothing.
  Pick(Diameter(), 4);
  Pick(Length(), 2);
  Calculate();
  ASSERT_EQ(ResultText(), Num(L"0.000787"));
  Retype(f->Edit54->Handle(), L"9");
  Pick(Diameter(), 0);
  EXPECT_EQ(TextOf(Diameter()), kPlaceholder);
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_EQ(ItemsOf(Length()), lengths18);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), L"");

  // Typing a length chooses none: the input is reset and the result emptied,
  // the typed text stays, and the calculation says there is no choice.
  Pick(Diameter(), 8);  // "3,5"
  Pick(Length(), 1);
  Calculate();
  ASSERT_EQ(ResultText(), Num(L"0.0066"));
  Retype(f->Edit54->Handle(), L"4");
  Retype(Length(), L"90");
  EXPECT_EQ(TextOf(Length()), L"90");
  EXPECT_EQ(InputText(), L"1");
  EXPECT_EQ(ResultText(), L"");
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), kNoChoice);
}

// The arrow keys on the closed diameter list pick as a click in the list
// does: the combo box itself reports the pick.
TEST_F(NailPageTest, ArrowKeysOnTheClosedDiameterListPick) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(Diameter(), &info));
  SetFocus(info.hwndItem);
  const struct {
    const wchar_t* shown;
    std::vector<std::wstring> lengths;
  } steps[] = {
      {kPlaceholder, {}},  // entry 0: the page is cleared, no lengths yet
      {L"1,2", {kNoChoice, L"20", L"25"}},
      {L"1,4", {kNoChoice, L"25", L"32", L"40"}},
  };
  for (const auto& s : steps) {
    Retype(f->Edit54->Handle(), L"5");
    SendMessageW(info.hwndItem, WM_KEYDOWN, VK_DOWN, 0);
    Pump();
    EXPECT_EQ(TextOf(Diameter()), s.shown);
    EXPECT_EQ(ItemsOf(Length()), s.lengths);
    EXPECT_EQ(TextOf(Length()), kPlaceholder);
    EXPECT_EQ(InputText(), L"1");
  }
  Pick(Length(), 3);
  EXPECT_TRUE(Calculate().empty());
  EXPECT_EQ(ResultText(), Num(L"0.000482"));
}

TEST_F(NailPageTest, ClearAndTheModeSwitchKeepBothChoices) {
  Pick(Diameter(), 4);
  Pick(Length(), 3);
  Retype(f->Edit54->Handle(), L"2");
  Calculate();
  ASSERT_EQ(ResultText(), Num(L"0.001934"));

  Click(f->Button57->Handle());
  ExpectCleared();
  EXPECT_EQ(ItemsOf(Length()).size(), 5u);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"0.000967"));

  ChooseMode(1);
  ExpectCleared();
  ExpectCaptions(kNailCaptions[1]);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"1034.13"));

  // The item already chosen runs nothing.
  Retype(f->Edit54->Handle(), L"3");
  ChooseMode(1);
  EXPECT_EQ(InputText(), L"3");
  EXPECT_EQ(ResultText(), Num(L"1034.13"));

  // Back in mode 0 the result caption has its colon.
  ChooseMode(0);
  ExpectCleared();
  ExpectCaptions(kNailCaptions[0]);
  Calculate();
  EXPECT_EQ(ResultText(), Num(L"0.000967"));
}

}  // namespace
