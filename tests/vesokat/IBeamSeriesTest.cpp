// The series switch of the СТО АСЧМ 20-93 beam page: each series brings its
// status text, its sizes and its factors; the mode switch keeps its item.
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

struct SeriesCase {
  int item;
  const wchar_t* status;
  int sizes;
  const wchar_t* firstItem;
  const wchar_t* lastItem;
  const wchar_t* first[2];  // mode 0, mode 1, for Input "1"
  const wchar_t* last[2];
};

// In the order a person would try them: away from the start series first.
const SeriesCase kSeries[] = {
    {1, L"Текущий расчет: СТО АСЧМ 20-93 - широкополочные", 15, L"20Ш1", L"50Ш2С", {L"30.6", L"0.03268"},
     {L"128", L"0.00781"}},
    {2, L"Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", 4, L"20Д1А", L"25Д3А", {L"26.7", L"0.03745"},
     {L"38.8", L"0.02577"}},
    {3, L"Текущий расчет: СТО АСЧМ 20-93 - узкополочные", 9, L"31У3А", L"61У2А", {L"28.5", L"0.03509"},
     {L"93.1", L"0.01074"}},
    {4, L"Текущий расчет: СТО АСЧМ 20-93 - колонные", 34, L"20К1", L"40К9С", {L"41.4", L"0.02415"},
     {L"168", L"0.00595"}},
    {0, L"Текущий расчет: СТО АСЧМ 20-93 - нормальные", 29, L"20Б1", L"61Б2А", {L"21.3", L"0.04695"},
     {L"114.3", L"0.00875"}},
};

class IBeamSeriesTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ClickItem(1, 5);
  }
  TComboBox* Size() const { return Form5->ComboBox3; }
  std::wstring Result() const { return TextOf(Form5->Edit6->Handle()); }
  void ChooseSeries(int item) const { Click(Form5->RadioGroup3->ButtonHandle(item)); }
  void ChooseMode(int item) const { Click(Form5->RadioGroup4->ButtonHandle(item)); }
  void Calculate() const {
    auto boxes = CatchBoxes([&] { Click(Form5->Button7->Handle()); });
    EXPECT_TRUE(boxes.empty());
  }
};

TEST_F(IBeamSeriesTest, EverySeriesBringsItsStatusSizesAndFactors) {
  const wchar_t* const inputCaption[2] = {L"Длина:", L"Масса:"};
  for (int mode = 0; mode < 2; ++mode) {
    ChooseMode(mode);
    for (const SeriesCase& s : kSeries) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", series " << s.item);
      Pick(Size()->Handle(), 1);
      Type(Form5->Edit5->Handle(), L"3");  // state the series change must clear
      ChooseSeries(s.item);
      EXPECT_EQ(Status(), s.status);  // at once, before any mouse move
      std::vector<std::wstring> items = ItemsOf(Size()->Handle());
      ASSERT_EQ(static_cast<int>(items.size()), s.sizes + 1);
      EXPECT_EQ(items[0], L"Не выбрано");
      EXPECT_EQ(items[1], s.firstItem);
      EXPECT_EQ(items.back(), s.lastItem);
      EXPECT_EQ(TextOf(Size()->Handle()), L"Нет выбора");
      EXPECT_EQ(TextOf(Form5->Edit5->Handle()), L"1");
      EXPECT_EQ(Result(), L"");
      // The mode switch keeps its item and its captions.
      EXPECT_EQ(TextOf(Form5->Label13->Handle()), inputCaption[mode]);

      Calculate();  // the refill left nothing chosen
      EXPECT_EQ(Result(), L"Нет выбора");
      Pick(Size()->Handle(), 1);
      Calculate();
      EXPECT_EQ(Result(), Num(s.first[mode]));
      Pick(Size()->Handle(), s.sizes);
      Calculate();
      EXPECT_EQ(Result(), Num(s.last[mode]));

      MouseMove(Form5->abcPage3->Handle(), 5, 365);
      MouseMove(Form5->abcPage3->Handle(), 6, 366);
      EXPECT_EQ(Status(), s.status);
    }
  }
}

TEST_F(IBeamSeriesTest, SizesOfEqualFactorsGiveEqualResults) {
  struct {
    int series, a, b;
    const wchar_t* mass;
  } const pairs[] = {{4, 8, 9, L"105.8"}, {3, 2, 3, L"32.9"}};  // "30К3"/"30К4", "31У4А"/"36У1А"
  for (const auto& p : pairs) {
    ChooseSeries(p.series);
    for (int entry : {p.a, p.b}) {
      Pick(Size()->Handle(), entry);
      Calculate();
      EXPECT_EQ(Result(), Num(p.mass)) << "series " << p.series << ", entry " << entry;
    }
  }
  ChooseSeries(2);
  Pick(Size()->Handle(), 4);  // "25Д3А"
  Retype(Form5->Edit5->Handle(), L"2");
  Calculate();
  EXPECT_EQ(Result(), Num(L"77.6"));
}

TEST_F(IBeamSeriesTest, ChoosingTheSeriesAlreadyShownChangesNothing) {
  Pick(Size()->Handle(), 4);
  Calculate();
  ASSERT_EQ(Result(), Num(L"32"));
  ASSERT_EQ(Status(), L"");  // emptied by the category click
  ChooseSeries(0);
  EXPECT_EQ(Status(), L"");
  EXPECT_EQ(TextOf(Size()->Handle()), L"30Б1");
  EXPECT_EQ(Result(), Num(L"32"));
  EXPECT_EQ(static_cast<int>(ItemsOf(Size()->Handle()).size()), 30);
}

}  // namespace
