// The seamless steel pipe page (category "Труба", item "Стальные бесшовные"),
// driven as a person does: pick an outer diameter and a wall, type a
// quantity, press the buttons, choose the mode, move the mouse over the page.
// Its size table is checked, cell by cell, against the sizing rule computed
// here afresh with integers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Numbers.h"
#include "Regional.h"
#include "SeamlessTable.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

const wchar_t kNoChoice[] = L"Нет выбора";
const wchar_t kPlaceholder[] = L"Не выбрано";
const wchar_t* const kAgreement[2] = {L"Применяют в договорно-правовых отношениях",
                                      L"по экономическому и научно-техническому сотрудничеству"};
const wchar_t* const kBracket[2] = {L"Размеры труб, взятые в скобки, при проекти- ",
                                    L"ровании нового оборудования не применять."};
const wchar_t* const kModeLabels[2][4] = {{L"Длина:", L"метры", L"Масса:", L"килограммы"},
                                          {L"Масса:", L"килограммы", L"Длина:", L"метры"}};

// ---- the sizing rule, computed with integers -------------------------------
// Lengths in tenths of a millimetre, mass factors in hundredths of a kg per
// metre, the coefficient c in units of 1e-7.

struct Decimal {
  int64_t units;  // value = units / 10^scale
  int scale;
};

Decimal Parse(const char* text) {
  Decimal d{0, 0};
  bool fraction = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '.') {
      fraction = true;
      continue;
    }
    d.units = d.units * 10 + (*p - '0');
    if (fraction) ++d.scale;
  }
  return d;
}

int64_t Pow10(int n) {
  int64_t r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// The decimal as the program writes it: no trailing zeros, '.' as separator.
std::wstring Text(Decimal d) {
  std::wstring digits = std::to_wstring(d.units);
  if (d.scale == 0) return digits;
  while (static_cast<int>(digits.size()) <= d.scale) digits.insert(digits.begin(), L'0');
  std::wstring out = digits.substr(0, digits.size() - d.scale) + L"." + digits.substr(digits.size() - d.scale);
  while (out.back() == L'0') out.pop_back();
  if (out.back() == L'.') out.pop_back();
  return out;
}

// The extended-precision number nearest to the decimal (one correctly
// rounded division of two exact values).
long double Nearest(Decimal d) {
  volatile long double n = static_cast<long double>(d.units);
  volatile long double p = static_cast<long double>(Pow10(d.scale));
  return n / p;
}

const int kWallSeries[] = {25,  26,  28,  30,  32,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,
                           95,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 250, 260, 280,
                           300, 320, 340, 350, 360, 380, 400, 420, 450, 480, 500, 560, 600, 630, 650, 700, 750};

struct Row {
  const wchar_t* text;
  int outer;  // D in tenths
  int first, last;
  std::vector<int> without;
};

const std::vector<int> kNo16To24 = {160, 170, 180, 190, 200, 220, 240};

const Row kRows[70] = {
    {L"20*", 200, 25, 40, {}},       {L"21.3*", 213, 25, 40, {}},     {L"22*", 220, 25, 40, {}},
    {L"25", 250, 25, 80, {}},        {L"26.9*", 269, 25, 80, {}},     {L"28", 280, 25, 80, {}},
    {L"30*", 300, 25, 80, {}},       {L"31.8*", 318, 25, 80, {}},     {L"32", 320, 25, 80, {}},
    {L"33.7*", 337, 25, 80, {}},     {L"35*", 350, 25, 80, {}},       {L"38", 380, 25, 80, {}},
    {L"40*", 400, 25, 80, {}},       {L"42", 420, 25, 100, {}},       {L"42.4*", 424, 25, 100, {}},
    {L"44.5*", 445, 25, 100, {}},    {L"45", 450, 25, 100, {}},       {L"48.3*", 483, 25, 100, {}},
    {L"50", 500, 25, 100, {}},       {L"51*", 510, 30, 100, {}},      {L"54", 540, 30, 110, {}},
    {L"57", 570, 30, 130, {}},       {L"60*", 600, 30, 140, {}},      {L"60.3*", 603, 30, 140, {}},
    {L"63.5", 635, 30, 140, {}},     {L"68", 680, 30, 160, {}},       {L"70", 700, 30, 160, {}},
    {L"73", 730, 30, 190, {}},       {L"76", 760, 30, 190, {}},       {L"82.5*", 825, 35, 190, {}},
    {L"83", 830, 35, 190, {}},       {L"89", 890, 35, 240, {}},       {L"95", 950, 35, 240, {}},
    {L"102", 1020, 35, 240, {}},     {L"104*", 1040, 40, 240, {}},    {L"108", 1080, 40, 280, {}},
    {L"114", 1140, 40, 280, {}},     {L"121", 1210, 40, 280, {}},     {L"127", 1270, 40, 300, {}},
    {L"133", 1330, 40, 320, {}},     {L"140", 1400, 45, 360, {}},     {L"146", 1460, 45, 360, {}},
    {L"152", 1520, 45, 360, {}},     {L"159", 1590, 45, 360, {}},     {L"165*", 1650, 50, 360, {}},
    {L"168", 1680, 50, 450, {}},     {L"178*", 1780, 50, 450, {}},    {L"180", 1800, 50, 450, {}},
    {L"194", 1940, 50, 450, {}},     {L"203", 2030, 60, 500, {}},     {L"219", 2190, 60, 500, {}},
    {L"245", 2450, 65, 500, {}},     {L"273", 2730, 65, 500, {}},     {L"299", 2990, 75, 750, {}},
    {L"324*", 3240, 75, 750, {}},    {L"325", 3250, 75, 750, {}},     {L"351", 3510, 80, 750, {}},
    {L"356*", 3560, 80, 750, {85}},  {L"377", 3770, 90, 750, {}},     {L"402", 4020, 90, 750, {}},
    {L"406*", 4060, 90, 750, {}},    {L"426", 4260, 90, 750, {}},     {L"450", 4500, 90, 750, {}},
    {L"457*", 4570, 90, 750, {190}}, {L"(465)", 4650, 90, 750, {160, 170, 180, 190}},
    {L"480", 4800, 90, 750, kNo16To24},
    {L"500", 5000, 90, 750, kNo16To24},
    {L"508*", 5080, 90, 750, {190}},
    {L"530", 5300, 90, 750, kNo16To24},
    {L"(550)", 5500, 90, 750, kNo16To24},
};
const int kWallCounts[70] = {7,  7,  7,  15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 19, 19, 19, 19, 19,
                             19, 16, 17, 19, 20, 20, 20, 22, 22, 25, 25, 23, 23, 26, 26, 26, 25, 28,
                             28, 28, 29, 30, 32, 32, 32, 32, 31, 35, 35, 35, 35, 35, 35, 34, 34, 38,
                             38, 38, 37, 36, 35, 35, 35, 35, 35, 34, 31, 28, 28, 34, 28, 28};

bool UsesShortCoefficient(int row) {
  for (int r : {15, 18, 24, 45, 47, 55, 58, 61, 64, 68})
    if (r == row) return true;
  return false;
}

// Cells that hold a value of their own: row, wall (tenths), value.
struct Own {
  int row;
  int wall;
  const char* value;
};
const Own kOwnMass[] = {
    {2, 28, "1.22"},     {4, 55, "2.65"},     {5, 70, "3.43"},     {5, 80, "3.83"},     {6, 45, "2.62"},
    {7, 32, "2.12"},     {7, 40, "2.57"},     {8, 26, "1.86"},     {8, 65, "4.05"},     {8, 80, "4.69"},
    {9, 26, "1.88"},     {10, 75, "4.84"},    {11, 45, "3.39"},    {15, 45, "4.2"},     {15, 60, "5.38"},
    {15, 85, "7.1"},     {16, 85, "7.54"},    {18, 75, "7.54"},    {19, 90, "9.11"},    {19, 100, "9.87"},
    {20, 75, "8.04"},    {21, 110, "11.67"},  {24, 32, "4.5"},     {24, 75, "9.76"},    {24, 90, "11.38"},
    {27, 50, "8.02"},    {28, 50, "8.39"},    {28, 75, "12.12"},   {28, 180, "24.42"},  {29, 32, "5.74"},
    {29, 45, "7.94"},    {29, 50, "8.76"},    {31, 90, "16.43"},   {31, 150, "25.16"},  {32, 40, "8.39"},
    {32, 65, "13.23"},   {32, 85, "16.88"},   {32, 120, "22.7"},   {32, 140, "25.9"},   {32, 160, "28.81"},
    {34, 200, "40.45"},  {35, 70, "16.74"},   {35, 190, "39.82"},  {36, 140, "32.46"},  {37, 220, "49.92"},
    {37, 280, "59.39"},  {38, 160, "41.63"},  {39, 45, "13.6"},    {39, 300, "71.77"},  {40, 200, "55.74"},
    {40, 250, "66.58"},  {40, 280, "72.51"},  {41, 110, "35"},     {43, 220, "71.53"},  {43, 280, "85.63"},
    {45, 70, "27.28"},   {45, 110, "41.78"},  {45, 120, "45.29"},  {45, 140, "52.19"},  {45, 200, "71.52"},
    {45, 300, "99.88"},  {45, 340, "109.83"}, {46, 85, "33.44"},   {47, 120, "49.13"},  {47, 150, "60.3"},
    {47, 220, "84.64"},  {47, 250, "94.33"},  {47, 280, "103.58"}, {47, 300, "109.5"},  {47, 340, "120.73"},
    {48, 100, "41.93"},  {48, 260, "98.75"},  {49, 250, "104.2"},  {49, 300, "121.34"}, {49, 360, "140.28"},
    {49, 400, "151.92"}, {50, 340, "141.71"}, {50, 360, "148.27"}, {55, 100, "77.44"},  {55, 110, "84.91"},
    {55, 130, "99.71"},  {55, 140, "107.03"}, {55, 150, "114.31"}, {55, 160, "121.53"}, {55, 200, "149.94"},
    {55, 220, "163.85"}, {55, 250, "184.34"}, {55, 260, "191.06"}, {55, 280, "204.39"}, {55, 300, "217.51"},
    {55, 480, "326.69"}, {55, 750, "460.52"}, {56, 240, "178.16"}, {56, 450, "310.74"}, {57, 190, "155.57"},
    {57, 450, "338.59"}, {58, 80, "68.66"},   {58, 90, "77.02"},   {58, 100, "85.33"},  {58, 110, "93.59"},
    {58, 130, "109.97"}, {58, 140, "118.08"}, {58, 160, "134.16"}, {58, 170, "142.11"}, {58, 180, "150.04"},
    {58, 220, "181.21"}, {58, 250, "204.07"}, {58, 280, "226.49"}, {58, 300, "241.19"}, {58, 350, "277.05"},
    {59, 160, "142.45"}, {59, 560, "442.32"}, {61, 100, "97.66"},  {61, 120, "116.6"},  {61, 130, "126"},
    {61, 140, "135.34"}, {61, 150, "144.64"}, {61, 160, "153.89"}, {61, 180, "172.24"}, {61, 200, "190.39"},
    {61, 220, "208.34"}, {61, 250, "234.9"},  {61, 280, "261.02"}, {61, 300, "278.18"}, {61, 380, "344.84"},
    {62, 90, "92.56"},   {62, 630, "563.96"}, {63, 300, "310.74"}, {63, 360, "367.56"}, {64, 95, "104.83"},
    {64, 100, "110.24"}, {64, 110, "120.99"}, {64, 120, "131.69"}, {64, 130, "142.35"}, {64, 150, "163.51"},
    {64, 200, "215.54"}, {64, 220, "236.01"}, {64, 250, "266.34"}, {64, 280, "296.23"}, {64, 300, "315.91"},
    {64, 480, "484.12"}, {65, 100, "112.72"}, {65, 150, "166.46"}, {66, 400, "436.04"}, {66, 650, "665.25"},
    {66, 700, "707.78"}, {67, 450, "504.95"}, {68, 120, "146.77"}, {68, 400, "461.63"}, {68, 420, "482.64"},
    {68, 700, "756.07"}, {69, 95, "121.95"},  {69, 140, "178.16"}, {69, 320, "393"},    {69, 450, "538.28"},
    {70, 120, "159.22"},
};
const Own kOwnLength[] = {
    {27, 30, "0.2016129"}, {27, 70, "0.0919111"}, {29, 30, "0.18518"}, {29, 32, "0.17421"},
    {30, 40, "0.12919"},   {66, 350, "0.002604"},
};

const char* OwnValue(const Own* table, size_t n, int row, int wall) {
  for (size_t i = 0; i < n; ++i)
    if (table[i].row == row && table[i].wall == wall) return table[i].value;
  return nullptr;
}

// Rows 25 and 28, and part of row 27, cut 1 / mass after the sixth decimal.
bool CutsTheLength(int row, int wall) {
  if (row == 25 || row == 28) return true;
  if (row == 27) return (wall >= 32 && wall <= 80 && wall != 70) || wall == 160;
  return false;
}

struct Cell {
  int wall;  // tenths
  std::wstring wallText;
  Decimal mass, length;
};

std::wstring WallText(int row, int wall) {
  std::wstring t = Text(Decimal{wall, 1});
  if (wall % 10 == 0) t += L".0";
  if (row <= 5 && (wall == 26 || wall == 32)) return t + L"*";
  if ((row == 4 || row == 5) && (wall == 65 || wall == 75)) return L"(" + t + L")";
  return t;
}

std::vector<Cell> ExpectedCells(int row) {
  const Row& r = kRows[row - 1];
  std::vector<Cell> cells;
  bool inRun = false;
  for (int wall : kWallSeries) {
    if (wall == r.first) inRun = true;
    bool skipped = false;
    for (int w : r.without) skipped |= w == wall;
    if (inRun && !skipped) {
      Cell c{wall, WallText(row, wall), {}, {}};
      if (const char* own = OwnValue(kOwnMass, std::size(kOwnMass), row, wall)) {
        Decimal d = Parse(own);
        c.mass = Decimal{d.units * Pow10(2 - d.scale), 2};
      } else {
        int64_t coefficient = UsesShortCoefficient(row) ? 246600 : 246615;
        int64_t n = coefficient * wall * (r.outer - wall);  // hundredths times 10^7
        c.mass = Decimal{(n + 5000000) / 10000000, 2};
      }
      int64_t m = c.mass.units;
      if (const char* own = OwnValue(kOwnLength, std::size(kOwnLength), row, wall))
        c.length = Parse(own);
      else if (CutsTheLength(row, wall))
        c.length = Decimal{100000000 / m, 6};
      else
        c.length = Decimal{(20000000 + m) / (2 * m), 5};
      cells.push_back(c);
    }
    if (wall == r.last) break;
  }
  return cells;
}

// ---- the page ----------------------------------------------------------------

class SeamlessPageTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(5, 2);
    f = Form5;
  }

  HWND Outer() const { return f->ComboBox44->Handle(); }
  HWND Wall() const { return f->ComboBox45->Handle(); }
  void ChooseMode(int item) const { Click(f->RadioGroup34->ButtonHandle(item)); }
  void TypeInput(const std::wstring& text) const { Retype(f->Edit68->Handle(), text); }
  void TypeOuter(const std::wstring& text) const { Retype(Outer(), text); }
  // Presses the Calculate button; returns the boxes that opened.
  std::vector<CaughtBox> Calculate() const {
    return CatchBoxes([&] { Click(f->Button69->Handle()); });
  }
  void CalculateNoBox() const { ExpectNoBox(Calculate()); }
  std::wstring Input() const { return TextOf(f->Edit68->Handle()); }
  std::wstring Result() const { return TextOf(f->Edit69->Handle()); }
  std::wstring Note(int line) const { return TextOf((line == 0 ? f->Label233 : f->Label234)->Handle()); }
  void ExpectLabelsOfMode(int mode) const {
    TLabel* labels[4] = {f->Label198, f->Label199, f->Label200, f->Label201};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(labels[k]->Handle()), kModeLabels[mode][k]) << "label " << k;
  }
  void ExpectWarningBox(const std::vector<CaughtBox>& boxes) const {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Нет данных для расчета.");
    EXPECT_EQ(boxes[0].icon, WarningIcon());
    EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(boxes[0].owner, f->Handle());
  }

  TForm5* f = nullptr;
};

// Place of a control's window in its parent's client area.
RECT PlaceOf(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  MapWindowPoints(nullptr, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST_F(SeamlessPageTest, StartStateLayoutAndStatusText) {
  ASSERT_EQ(ActivePage(), f->abcPage35);
  // Controls where the stored form puts them (left, top; width and height
  // of the windowed controls but the lists, whose windows hold their drop-down).
  struct Place {
    TControl* control;
    int left, top, width, height;
  } const places[] = {
      {f->RadioGroup34, 16, 16, 321, 89}, {f->Button77, 248, 48, 75, 25},  {f->Label194, 24, 112, 0, 0},
      {f->ComboBox44, 24, 128, 97, 0},    {f->Label195, 128, 136, 0, 0},   {f->Label196, 208, 112, 0, 0},
      {f->ComboBox45, 208, 128, 89, 0},   {f->Label197, 304, 136, 0, 0},   {f->Label232, 24, 168, 0, 0},
      {f->Label233, 96, 168, 0, 0},       {f->Label234, 24, 184, 0, 0},    {f->Label198, 88, 224, 0, 0},
      {f->Edit68, 136, 216, 65, 21},      {f->Label199, 216, 224, 0, 0},   {f->GroupBox35, 16, 248, 321, 73},
      {f->Label200, 16, 24, 0, 0},        {f->Edit69, 16, 40, 121, 21},    {f->Label201, 152, 48, 0, 0},
      {f->Button69, 176, 336, 75, 25},    {f->Button70, 264, 336, 75, 25},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(testing::Message() << "control " << std::string(p.control->Name.begin(), p.control->Name.end()));
    RECT r = PlaceOf(p.control->Handle());
    EXPECT_EQ(r.left, p.left);
    EXPECT_EQ(r.top, p.top);
    if (p.width) { EXPECT_EQ(r.right - r.left, p.width); }
    if (p.height) { EXPECT_EQ(r.bottom - r.top, p.height); }
  }
  EXPECT_EQ(GetParent(f->Edit69->Handle()), f->GroupBox35->Handle());

  // Texts at start.
  EXPECT_EQ(TextOf(f->RadioGroup34->Handle()), L"Расчитать");
  EXPECT_EQ(TextOf(f->RadioGroup34->ButtonHandle(0)), L"Массу по длине");
  EXPECT_EQ(TextOf(f->RadioGroup34->ButtonHandle(1)), L"Длину по массе");
  EXPECT_EQ(SendMessageW(f->RadioGroup34->ButtonHandle(0), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(f->Button77->Handle()), L"Отклонения");
  EXPECT_EQ(TextOf(f->Label194->Handle()), L"Наружний диаметр");
  EXPECT_EQ(TextOf(f->Label195->Handle()), L"мм.");
  EXPECT_EQ(TextOf(f->Label196->Handle()), L"Толщина стенки");
  EXPECT_EQ(TextOf(f->Label197->Handle()), L"мм.");
  EXPECT_EQ(TextOf(f->Label232->Handle()), L"Примечание:");
  EXPECT_EQ(Note(0), kBracket[0]);
  EXPECT_EQ(Note(1), kBracket[1]);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(TextOf(f->GroupBox35->Handle()), L"Итоги расчета:");
  EXPECT_EQ(TextOf(f->Button69->Handle()), L"&Расчитать");
  EXPECT_EQ(TextOf(f->Button70->Handle()), L"&Очистить");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_FALSE(f->Edit68->ReadOnly());
  EXPECT_FALSE(f->Edit69->ReadOnly());

  // The lists: the outer diameters in table order, the walls not yet filled.
  EXPECT_EQ(TextOf(Outer()), kPlaceholder);
  EXPECT_EQ(CurSel(Outer()), -1);
  std::vector<std::wstring> items = ItemsOf(Outer());
  ASSERT_EQ(items.size(), 71u);
  EXPECT_EQ(items[0], kPlaceholder);
  for (int k = 1; k <= 70; ++k) EXPECT_EQ(items[k], kRows[k - 1].text) << "entry " << k;
  // The 351 mm and 356 mm rows read the diameters they compute with.
  EXPECT_EQ(items[57], L"351");
  EXPECT_EQ(items[58], L"356*");
  EXPECT_EQ(TextOf(Wall()), kPlaceholder);
  EXPECT_EQ(CurSel(Wall()), -1);
  EXPECT_EQ(ItemsOf(Wall()), std::vector<std::wstring>{kPlaceholder});

  // The note's heading in its own red Tahoma.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(f->Label232->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_STREQ(font.lfFaceName, L"Tahoma");
  EXPECT_EQ(font.lfHeight, -11);
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_LT(font.lfWeight, FW_BOLD);
  EXPECT_FALSE(font.lfItalic);
  EXPECT_EQ(f->Label232->Font().Color, clRed);
  EXPECT_NE(f->Label233->Font().Color, clRed);

  // The deviations button lies over the mode switch and is the one a click
  // at its centre reaches.
  RECT b;
  GetWindowRect(f->Button77->Handle(), &b);
  POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  EXPECT_EQ(WindowFromPoint(centre), f->Button77->Handle());
  // The switch still answers over the rest of its surface.
  HWND item0 = f->RadioGroup34->ButtonHandle(0);
  RECT i0;
  GetWindowRect(item0, &i0);
  EXPECT_EQ(WindowFromPoint(POINT{i0.left + 6, (i0.top + i0.bottom) / 2}), item0);

  // Tab order: the mode switch, the two lists, the input, the result, the
  // Calculate and Clear buttons, then the deviations button.
  HWND order[] = {f->RadioGroup34->ButtonHandle(0), Outer(), Wall(), f->Edit68->Handle(), f->Edit69->Handle(),
                  f->Button69->Handle(), f->Button70->Handle(), f->Button77->Handle()};
  HWND focus = GetFocus();
  EXPECT_TRUE(focus == f->RadioGroup34->Handle() || IsChild(f->RadioGroup34->Handle(), focus));
  for (size_t i = 1; i < std::size(order); ++i) {
    HWND next = GetNextDlgTabItem(f->Handle(), order[i - 1], FALSE);
    // A combo box's window or its edit part.
    EXPECT_TRUE(next == order[i] || GetParent(next) == order[i]) << "tab stop " << i;
  }

  // Right after start nothing is chosen: Calculate writes nothing, shows nothing.
  CalculateNoBox();
  EXPECT_EQ(Result(), L"");

  // The category click emptied the status line; a move over the page writes its text.
  EXPECT_EQ(Status(), L"");
  MouseMove(f->abcPage35->Handle(), 5, 365);
  MouseMove(f->abcPage35->Handle(), 6, 366);
  EXPECT_EQ(Status(), L"Текущий расчет: Труба стальная бесшовная");
}

// A diameter picked: the note by the entry, the result emptied, the input
// kept, the wall list refilled with no wall chosen.
TEST_F(SeamlessPageTest, PickingADiameterRefillsTheWallsAndSetsTheNote) {
  const int agreement[] = {1, 2, 3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 23, 24, 30, 35, 45, 46, 47, 55, 58, 61, 64, 68};
  TypeInput(L"7");
  for (int k = 0; k <= 70; ++k) {
    SCOPED_TRACE(testing::Message() << "entry " << k);
    SetWindowTextW(f->Edit69->Handle(), L"old");
    Pick(Outer(), k);
    bool inAgreement = std::find(std::begin(agreement), std::end(agreement), k) != std::end(agreement);
    EXPECT_EQ(Note(0), inAgreement ? kAgreement[0] : kBracket[0]);
    EXPECT_EQ(Note(1), inAgreement ? kAgreement[1] : kBracket[1]);
    EXPECT_EQ(Result(), L"");
    EXPECT_EQ(Input(), L"7");
    EXPECT_EQ(TextOf(Wall()), k == 0 ? kPlaceholder : kNoChoice);  // the first pick shows the stored item
    EXPECT_EQ(CurSel(Wall()), -1);
    std::vector<std::wstring> walls = ItemsOf(Wall());
    std::vector<std::wstring> expected{kNoChoice};
    if (k > 0)
      for (const Cell& c : ExpectedCells(k)) expected.push_back(c.wallText);
    EXPECT_EQ(walls, expected);
    if (k > 0) { EXPECT_EQ(static_cast<int>(walls.size()), kWallCounts[k - 1] + 1); }
  }
  // The rows with their own wall texts and gaps.
  Pick(Outer(), 4);
  EXPECT_EQ(ItemsOf(Wall())[2], L"2.6*");
  EXPECT_EQ(ItemsOf(Wall())[12], L"(6.5)");
  Pick(Outer(), 58);
  EXPECT_EQ(TextOf(Outer()), L"356*");
  EXPECT_EQ(ItemsOf(Wall())[1], L"8.0");
  EXPECT_EQ(ItemsOf(Wall())[2], L"9.0");

  // A typed diameter: bracket note, result emptied, the walls stay with
  // entry 0 chosen.
  Pick(Outer(), 1);
  Pick(Wall(), 3);
  Click(f->Button69->Handle());
  ASSERT_EQ(Result(), Num(L"1.19"));
  TypeOuter(L"20");
  EXPECT_EQ(CurSel(Outer()), -1);
  EXPECT_EQ(Note(0), kBracket[0]);
  EXPECT_EQ(Note(1), kBracket[1]);
  EXPECT_EQ(Result(), L"");
  EXPECT_EQ(CurSel(Wall()), 0);
  EXPECT_EQ(TextOf(Wall()), kNoChoice);
  EXPECT_EQ(ItemsOf(Wall()).size(), 8u);
  // ... and Calculate then writes nothing.
  CalculateNoBox();
  EXPECT_EQ(Result(), L"");

  // Picking or typing a wall sets the input to "1" and empties the result.
  Pick(Outer(), 1);
  Pick(Wall(), 1);
  TypeInput(L"3");
  Click(f->Button69->Handle());
  ASSERT_EQ(Result(), Num(L"3.24"));
  Pick(Wall(), 2);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  TypeInput(L"3");
  Click(f->Button69->Handle());
  ASSERT_EQ(Result(), Num(L"3.36"));
  Type(Wall(), L"x");
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  EXPECT_EQ(CurSel(Wall()), -1);
}

// One calculation: mode, outer-diameter entry, wall entry, input, result.
struct CalcCase {
  int mode;
  int outer;
  int wall;
  const wchar_t* wallText;
  const wchar_t* input;
  const wchar_t* expected;
};

TEST_F(SeamlessPageTest, CalculatesByTheChosenDiameterAndWall) {
  const CalcCase cases[] = {
      {0, 1, 1, L"2.5", L"1", L"1.08"},            // first diameter, first wall
      {1, 1, 1, L"2.5", L"1", L"0.92593"},
      {0, 1, 7, L"4.0", L"1", L"1.58"},
      {0, 12, 1, L"2.5", L"2", L"4.38"},            // "38"
      {1, 12, 10, L"5.5", L"1", L"0.22676"},
      {0, 60, 1, L"9.0", L"10", L"872.3"},          // "402"
      {0, 70, 28, L"75.0", L"1", L"878.57"},        // last diameter, last wall
      {1, 70, 28, L"75.0", L"1", L"0.00114"},
      {0, 70, 1, L"9.0", L"1.5", L"180.12"},
      {0, 70, 1, L"9.0", L"-2", L"-240.16"},
      {0, 70, 1, L"9.0", L"0", L"0"},
      {0, 70, 1, L"9.0", L"1E20", L"1.2008E22"},
      {0, 41, 13, L"11.0", L"1", L"35"},            // a mass factor of its own
      {1, 41, 13, L"11.0", L"1", L"0.02857"},
      {0, 15, 1, L"2.5", L"1", L"2.46"},            // c = 0.02466
      {1, 15, 1, L"2.5", L"1", L"0.4065"},
      {0, 25, 1, L"3.0", L"1", L"4.48"},            // length cut after six decimals
      {1, 25, 1, L"3.0", L"1", L"0.223214"},
      {1, 27, 1, L"3.0", L"1", L"0.2016129"},       // lengths of their own
      {1, 27, 10, L"7.0", L"1", L"0.0919111"},
      {1, 27, 22, L"16.0", L"1", L"0.046926"},
      {1, 27, 13, L"8.5", L"1", L"0.07758"},
      {1, 29, 2, L"3.2", L"1", L"0.17421"},
      {1, 30, 2, L"4.0", L"1", L"0.12919"},
      {1, 66, 15, L"35.0", L"1", L"0.002604"},
      {0, 68, 28, L"50.0", L"1", L"564.71"},        // the open cell of "508*"
      {1, 68, 28, L"50.0", L"1", L"0.00177"},
      {0, 57, 14, L"19.0", L"1", L"155.57"},        // "351"
      {0, 58, 1, L"8.0", L"1", L"68.66"},           // "356*": no 8.5
      {0, 58, 2, L"9.0", L"1", L"77.02"},
      {0, 1, 0, kNoChoice, L"abc", kNoChoice},      // wall entry 0: input unread
      {1, 70, 0, kNoChoice, L"", kNoChoice},
  };
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", entry " << c.outer << ", wall " << c.wall
                                    << ", input '" << std::string(c.input, c.input + wcslen(c.input)) << "'");
    ChooseMode(c.mode);
    Pick(Outer(), c.outer);
    Pick(Wall(), c.wall);
    EXPECT_EQ(TextOf(Wall()), c.wallText);
    TypeInput(Num(c.input));
    CalculateNoBox();
    EXPECT_EQ(Result(), Num(c.expected));
    EXPECT_EQ(Input(), Num(c.input));
  }
}

// No diameter chosen (the placeholder): "Нет выбора", the warning box and the
// wall list at entry 0, whatever the input holds, in both modes. No entry
// selected, or no wall: nothing at all.
TEST_F(SeamlessPageTest, MissingChoices) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ChooseMode(mode);
    Pick(Outer(), 5);
    Click(f->Button70->Handle());
    EXPECT_EQ(TextOf(Outer()), kPlaceholder);
    TypeInput(L"abc");
    auto boxes = Calculate();
    ExpectWarningBox(boxes);
    EXPECT_EQ(Result(), kNoChoice);
    EXPECT_EQ(CurSel(Wall()), 0);
    EXPECT_EQ(TextOf(Wall()), kNoChoice);
    EXPECT_EQ(Input(), L"abc");

    // The placeholder picked: the wall list holds "Нет выбора" alone.
    Pick(Outer(), 0);
    EXPECT_EQ(ItemsOf(Wall()), std::vector<std::wstring>{kNoChoice});
    SetWindowTextW(f->Edit69->Handle(), L"");
    ExpectWarningBox(Calculate());
    EXPECT_EQ(Result(), kNoChoice);

    // A diameter just picked, no wall chosen yet: nothing is written.
    Pick(Outer(), 70);
    CalculateNoBox();
    EXPECT_EQ(Result(), L"");

    // A typed diameter: nothing either.
    Pick(Wall(), 1);
    TypeOuter(L"550");
    CalculateNoBox();
    EXPECT_EQ(Result(), L"");
  }
}

TEST_F(SeamlessPageTest, ClearAndTheModeSwitch) {
  Pick(Outer(), 1);  // "20*": the agreement note
  Pick(Wall(), 7);
  TypeInput(L"2");
  Click(f->Button69->Handle());
  ASSERT_EQ(Result(), Num(L"3.16"));

  // Clear: both lists at entry 0; the note and the walls stay.
  Click(f->Button70->Handle());
  EXPECT_EQ(TextOf(Outer()), kPlaceholder);
  EXPECT_EQ(CurSel(Outer()), 0);
  EXPECT_EQ(TextOf(Wall()), kNoChoice);
  EXPECT_EQ(CurSel(Wall()), 0);
  EXPECT_EQ(ItemsOf(Wall()).size(), 8u);
  EXPECT_EQ(Note(0), kAgreement[0]);
  EXPECT_EQ(Note(1), kAgreement[1]);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");

  // The mode switch clears first, then swaps the labels.
  Pick(Outer(), 70);
  Pick(Wall(), 28);
  TypeInput(L"4");
  Click(f->Button69->Handle());
  ASSERT_EQ(Result(), Num(L"3514.28"));
  ChooseMode(1);
  ExpectLabelsOfMode(1);
  EXPECT_EQ(CurSel(Outer()), 0);
  EXPECT_EQ(CurSel(Wall()), 0);
  EXPECT_EQ(TextOf(Wall()), kNoChoice);
  EXPECT_EQ(Input(), L"1");
  EXPECT_EQ(Result(), L"");
  // The labels swapped in full, however long.
  RECT r;
  GetClientRect(f->Label201->Handle(), &r);
  EXPECT_GE(r.right, 20);

  // The item already chosen runs nothing.
  TypeInput(L"5");
  ChooseMode(1);
  EXPECT_EQ(Input(), L"5");
  ChooseMode(0);
  ExpectLabelsOfMode(0);
  EXPECT_EQ(Input(), L"1");
}

TEST_F(SeamlessPageTest, BadInputShowsTheErrorAndKeepsTheResult) {
  struct {
    int mode;
    const wchar_t* input;
    const wchar_t* message;
    const wchar_t* kept;  // the result for input "1"
  } const bad[] = {
      {0, L"abc", L"'abc' is not a valid floating point value.", L"878.57"},
      {1, L"", L"'' is not a valid floating point value.", L"0.00114"},
      {0, L"1,5.2", L"'1,5.2' is not a valid floating point value.", L"878.57"},
      {0, L"1E4931", L"Floating point overflow.", L"878.57"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", input '"
                                    << std::string(b.input, b.input + wcslen(b.input)) << "'");
    ChooseMode(b.mode);
    Pick(Outer(), 70);
    Pick(Wall(), 28);
    CalculateNoBox();
    ASSERT_EQ(Result(), Num(b.kept));
    TypeInput(b.input);
    auto boxes = Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].text, b.message);
    EXPECT_EQ(boxes[0].icon, StopIcon());
    EXPECT_EQ(Result(), Num(b.kept));
    EXPECT_EQ(Input(), b.input);
  }
}

// Every cell of every diameter, picked as a person picks it, in both modes,
// against the rule computed here.
TEST_F(SeamlessPageTest, EveryCellGivesTheFactorsOfTheRule) {
  int cells = 0;
  for (int mode : {0, 1}) {
    ChooseMode(mode);
    for (int k = 1; k <= 70; ++k) {
      Pick(Outer(), k);
      std::vector<Cell> expected = ExpectedCells(k);
      ASSERT_EQ(static_cast<int>(ItemsOf(Wall()).size()), static_cast<int>(expected.size()) + 1) << "entry " << k;
      for (size_t j = 0; j < expected.size(); ++j) {
        Pick(Wall(), static_cast<int>(j) + 1);
        Click(f->Button69->Handle());
        EXPECT_EQ(Result(), Num(Text(mode == 0 ? expected[j].mass : expected[j].length)))
            << "entry " << k << " (" << std::string(kRows[k - 1].text, kRows[k - 1].text + wcslen(kRows[k - 1].text))
            << "), wall " << j + 1;
        ++cells;
      }
    }
  }
  EXPECT_EQ(cells, 2 * 1793);
}

// The stored constants are the extended-precision numbers nearest to the
// rule's decimals, cell by cell.
TEST(SeamlessTable, HoldsTheNearestConstantsOfTheRule) {
  int cells = 0;
  EXPECT_EQ(seamless::RowAt(0), nullptr);
  EXPECT_EQ(seamless::RowAt(-1), nullptr);
  EXPECT_EQ(seamless::RowAt(71), nullptr);
  for (int k = 1; k <= 70; ++k) {
    const seamless::TSeamlessRow* row = seamless::RowAt(k);
    ASSERT_NE(row, nullptr);
    std::vector<Cell> expected = ExpectedCells(k);
    ASSERT_EQ(expected.size(), static_cast<size_t>(kWallCounts[k - 1])) << "entry " << k;
    ASSERT_EQ(row->cells.size(), expected.size()) << "entry " << k;
    ASSERT_EQ(row->walls.size(), expected.size()) << "entry " << k;
    for (size_t j = 0; j < expected.size(); ++j) {
      SCOPED_TRACE(testing::Message() << "entry " << k << ", wall " << j + 1);
      EXPECT_EQ(row->walls[j], expected[j].wallText);
      EXPECT_TRUE(row->cells[j].mass == Nearest(expected[j].mass));
      EXPECT_TRUE(row->cells[j].inverse == Nearest(expected[j].length));
      ++cells;
    }
  }
  EXPECT_EQ(cells, 1793);
  // The telling rows as written out in full.
  const seamless::TSeamlessRow* first = seamless::RowAt(1);
  EXPECT_TRUE(first->cells[0].mass == 1.08L && first->cells[0].inverse == 0.92593L);
  EXPECT_TRUE(first->cells[6].mass == 1.58L && first->cells[6].inverse == 0.63291L);
  const seamless::TSeamlessRow* row38 = seamless::RowAt(12);
  EXPECT_TRUE(row38->cells[3].mass == 2.59L && row38->cells[3].inverse == 0.3861L);
  EXPECT_TRUE(row38->cells[14].mass == 5.92L && row38->cells[14].inverse == 0.16892L);
  const seamless::TSeamlessRow* last = seamless::RowAt(70);
  EXPECT_TRUE(last->cells[1].mass == 126.63L && last->cells[1].inverse == 0.0079L);
  EXPECT_TRUE(last->cells[26].mass == 828.63L && last->cells[26].inverse == 0.00121L);
}

}  // namespace
