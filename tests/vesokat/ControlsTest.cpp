// The standard controls as the pages rely on them: combo box picks and
// typing, radio groups, read-only edits, a button's click from code.
#include <gtest/gtest.h>

#include "FormReader.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "WinDriver.h"

using namespace vktest;

namespace {

// Drives the standard controls on a small form built from the text in kForm, checking the
// behaviour the pages rely on. Before each test the fixture creates a TControlsForm, has a TReader
// fill its four fields from that text through the table registered by VK_PUBLISHED, and shows the
// form; after the test it deletes it. Record hooks the combo box's OnClick and OnChange so each
// appends the index and text it saw to log, letting tests compare the order of handler calls. The
// tests act through window handles with Pick, Type and Click, then check the shown text, the
// chosen entry and the handler counts.
class TControlsForm : public TForm {
 public:
  using TForm::TForm;
  TComboBox* ComboBox1 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
};

}  // namespace

// Registers the four fields by name; SetUp hands the resulting PublishedTableOf<TControlsForm>()
// to the reader so the object names in kForm can be matched to them.
VK_PUBLISHED(TControlsForm, VK_FIELD(ComboBox1), VK_FIELD(RadioGroup1), VK_FIELD(Edit1), VK_FIELD(Button1))

namespace {

// The combo box starts showing 'Нет выбора' with no entry chosen, and its fourth entry holds a tab
// (#9) that the list must keep as "x\ty". The edit is read-only with text '1', and the button is
// hidden so a click from code can be tried on a control that is not on screen.
const char kForm[] = R"(object Probe: TControlsForm
  ClientWidth = 300
  ClientHeight = 200
  object ComboBox1: TComboBox
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    Text = 'Нет выбора'
    Items.Strings = ('Не выбрано' '10' '12' 'x'#9'y')
  end
  object RadioGroup1: TRadioGroup
    Left = 140
    Top = 8
    Width = 150
    Height = 80
    Caption = 'Рассчитать'
    Items.Strings = ('Массу по длине' 'Длину по массе')
    ItemIndex = 0
  end
  object Edit1: TEdit
    Left = 8
    Top = 100
    Width = 100
    Height = 21
    Text = '1'
    ReadOnly = True
  end
  object Button1: TButton
    Left = 8
    Top = 140
    Width = 75
    Height = 25
    Caption = '&Расчет'
    Visible = False
  end
end
)";

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TControlsForm(Application);
    TReader reader(L"PROBE", PublishedTableOf<TControlsForm>(), form);
    reader.Read(form, kForm);
    form->Show();
  }
  void TearDown() override { delete form; }

  // What each handler saw, in order.
  void Record() {
    // Each line is "<event> <index> <text>": with no entry chosen and an empty box this gives
    // "change -1 " with a trailing space.
    form->ComboBox1->OnClick = [this](TObject*) {
      log.push_back(L"click " + std::to_wstring(form->ComboBox1->ItemIndex()) + L" " + form->ComboBox1->Text());
    };
    form->ComboBox1->OnChange = [this](TObject*) {
      log.push_back(L"change " + std::to_wstring(form->ComboBox1->ItemIndex()) + L" " + form->ComboBox1->Text());
    };
  }

  TControlsForm* form = nullptr;
  std::vector<std::wstring> log;
};

}  // namespace

TEST_F(ControlsTest, APickSetsTheEntryThenRunsClickThenChange) {
  Record();
  HWND box = form->ComboBox1->Handle();
  EXPECT_EQ(TextOf(box), L"Нет выбора");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
  EXPECT_EQ(ItemsOf(box)[3], L"x\ty");
  Pick(box, 2);
  // Both handlers already see the new index 2 and its text "12", and OnClick runs before OnChange.
  EXPECT_EQ(log, (std::vector<std::wstring>{L"click 2 12", L"change 2 12"}));
  // A handler that writes another text: the completed pick shows the entry.
  form->ComboBox1->OnClick = [this](TObject*) { form->ComboBox1->SetText(L"другой"); };
  Pick(box, 1);
  EXPECT_EQ(TextOf(box), L"10");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);
}

TEST_F(ControlsTest, TypingRunsChangeOnlyAndChoosesNoEntry) {
  Record();
  HWND box = form->ComboBox1->Handle();
  Pick(box, 1);
  log.clear();
  ClearByKeys(box);
  Type(box, L"12");
  // Each edit logs one change: the clearing leaves an empty text, then each typed character adds
  // one line, so "12" gives three lines.
  EXPECT_EQ(log, (std::vector<std::wstring>{L"change -1 ", L"change -1 1", L"change -1 12"}));
  EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);  // even though "12" is an entry
  // A text written by a change handler shows at once and runs no handler.
  log.clear();
  form->ComboBox1->OnChange = [this](TObject*) {
    log.push_back(L"change");
    form->ComboBox1->SetText(L"вписано");
  };
  Type(box, L"5");
  EXPECT_EQ(log, std::vector<std::wstring>{L"change"});
  EXPECT_EQ(TextOf(box), L"вписано");
}

TEST_F(ControlsTest, WritesFromCodeRunNoHandler) {
  Record();
  TComboBox* c = form->ComboBox1;
  Pick(c->Handle(), 2);
  log.clear();
  c->SetText(L"Нет выбора");  // only the shown text
  EXPECT_EQ(TextOf(c->Handle()), L"Нет выбора");
  EXPECT_EQ(c->ItemIndex(), 2);
  c->SetItemIndex(1);  // selects and shows the entry
  EXPECT_EQ(TextOf(c->Handle()), L"10");
  EXPECT_EQ(c->ItemIndex(), 1);
  c->Items->Clear();  // keeps the text, chooses nothing
  EXPECT_EQ(TextOf(c->Handle()), L"10");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_TRUE(ItemsOf(c->Handle()).empty());
  c->SetItemIndex(0);  // on an empty list: nothing
  EXPECT_EQ(c->ItemIndex(), -1);
  // Adding entries leaves the shown "10" in place and chooses none of them.
  c->Items->Add(L"Нет выбора");
  c->Items->Add(L"3,5");
  EXPECT_EQ(TextOf(c->Handle()), L"10");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(ItemsOf(c->Handle()), (std::vector<std::wstring>{L"Нет выбора", L"3,5"}));
  // None of the writes from code above reached either handler.
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, ARadioGroupRunsItsHandlerOnlyForAnotherItem) {
  int clicks = 0;
  form->RadioGroup1->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
  // The item that is already checked runs no handler, so clicks stays 0.
  Click(form->RadioGroup1->ButtonHandle(0));
  EXPECT_EQ(clicks, 0);
  Click(form->RadioGroup1->ButtonHandle(1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(SendMessageW(form->RadioGroup1->ButtonHandle(1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(form->RadioGroup1->ButtonHandle(0), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // Checking item 0 from code moves the check without running OnClick, so clicks stays 1.
  form->RadioGroup1->SetItemIndex(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(SendMessageW(form->RadioGroup1->ButtonHandle(0), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ControlsTest, AReadOnlyEditRefusesTypingButTakesCode) {
  int changes = 0;
  form->Edit1->OnChange = [&](TObject*) { ++changes; };
  Type(form->Edit1->Handle(), L"999");
  EXPECT_EQ(TextOf(form->Edit1->Handle()), L"1");
  form->Edit1->SetText(L"18,92");
  EXPECT_EQ(TextOf(form->Edit1->Handle()), L"18,92");
  // Neither the refused typing nor the write from code counted as a change.
  EXPECT_EQ(changes, 0);
}

TEST_F(ControlsTest, AClickFromCodeRunsTheHandlerEvenOnAHiddenButton) {
  std::vector<int> order;
  form->Button1->OnClick = [&](TObject*) {
    order.push_back(1);
    throw EConvertError(L"'x' is not a valid floating point value");
  };
  form->Edit1->OnChange = nullptr;
  EXPECT_FALSE(IsWindowVisible(form->Button1->Handle()));
  // An error in the clicked handler ends the calling code too.
  EXPECT_THROW(
      {
        form->Button1->Click();
        order.push_back(2);
      },
      EConvertError);
  // The exception leaves Click before push_back(2) runs, so only the handler's entry is recorded.
  EXPECT_EQ(order, std::vector<int>{1});
}
