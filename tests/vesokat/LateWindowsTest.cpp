// Controls that get their windows late: what code gives a control before its
// window exists is what the window shows when it comes, and a page that was
// never shown answers its handlers all the same.
#include <gtest/gtest.h>

#include "ExtCtrls.h"
#include "FormReader.h"
#include "Regional.h"
#include "VesokatFixture.h"

using namespace vktest;

namespace {

class TLateForm : public TForm {
 public:
  using TForm::TForm;
  TPanel* Panel1 = nullptr;
  TEdit* Edit1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
};

}  // namespace

VK_PUBLISHED(TLateForm, VK_FIELD(Panel1), VK_FIELD(Edit1), VK_FIELD(ComboBox1), VK_FIELD(CheckBox1),
             VK_FIELD(RadioGroup1), VK_FIELD(Label1), VK_FIELD(Button1))

namespace {

const char kLateForm[] = R"(object Probe: TLateForm
  ClientWidth = 320
  ClientHeight = 220
  object Panel1: TPanel
    Width = 320
    Height = 220
    Visible = False
    object Edit1: TEdit
      Left = 8
      Top = 8
      Width = 100
      Height = 21
      Text = '1'
      TabOrder = 0
    end
    object ComboBox1: TComboBox
      Left = 8
      Top = 40
      Width = 120
      Height = 21
      Text = 'Нет выбора'
      Items.Strings = ('Не выбрано' '10' '12')
      TabOrder = 1
    end
    object CheckBox1: TCheckBox
      Left = 8
      Top = 72
      Width = 120
      Height = 17
      Caption = 'Флажок'
      TabOrder = 2
    end
    object RadioGroup1: TRadioGroup
      Left = 140
      Top = 8
      Width = 150
      Height = 80
      Caption = 'Рассчитать'
      Items.Strings = ('Массу по длине' 'Длину по массе')
      ItemIndex = 0
      TabOrder = 3
    end
    object Label1: TLabel
      Left = 8
      Top = 100
      Width = 40
      Height = 13
      Caption = 'Длина:'
    end
    object Button1: TButton
      Left = 8
      Top = 130
      Width = 75
      Height = 25
      Caption = '&Расчет'
      TabOrder = 4
    end
  end
end
)";

}  // namespace

TEST(LateWindows, WhatCodeGaveAControlBeforeItsWindowIsWhatTheWindowShows) {
  auto* form = new TLateForm(Application);
  TReader reader(L"PROBE", PublishedTableOf<TLateForm>(), form);
  reader.Read(form, kLateForm);
  form->Show();
  int handlers = 0;
  auto count = [&](TObject*) { ++handlers; };
  form->Edit1->OnChange = count;
  form->ComboBox1->OnClick = count;
  form->ComboBox1->OnChange = count;
  form->RadioGroup1->OnClick = count;
  ASSERT_FALSE(form->Panel1->HandleAllocated());  // hidden: nothing of it has a window yet

  form->Edit1->SetText(L"42");
  form->Edit1->SetEnabled(false);
  form->ComboBox1->SetItemIndex(2);
  form->ComboBox1->SetText(L"Нет выбора");  // the shown text only: entry 2 stays chosen
  form->CheckBox1->SetChecked(true);
  form->RadioGroup1->SetItemIndex(1);
  form->Label1->SetCaption(L"Масса в килограммах:");
  form->Button1->SetVisible(false);
  // The objects answer at once.
  EXPECT_EQ(form->Edit1->Text(), L"42");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 2);
  EXPECT_EQ(form->ComboBox1->Text(), L"Нет выбора");
  EXPECT_TRUE(form->CheckBox1->Checked());
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
  EXPECT_FALSE(form->Panel1->HandleAllocated());

  form->Panel1->SetVisible(true);
  ASSERT_TRUE(form->Edit1->HandleAllocated());
  EXPECT_TRUE(IsShown(form->Edit1->Handle()));
  EXPECT_EQ(TextOf(form->Edit1->Handle()), L"42");
  EXPECT_FALSE(IsEnabled(form->Edit1->Handle()));
  EXPECT_EQ(TextOf(form->ComboBox1->Handle()), L"Нет выбора");
  EXPECT_EQ(CurSel(form->ComboBox1->Handle()), 2);
  EXPECT_EQ(ItemsOf(form->ComboBox1->Handle()), (std::vector<std::wstring>{L"Не выбрано", L"10", L"12"}));
  EXPECT_EQ(SendMessageW(form->CheckBox1->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(form->RadioGroup1->ButtonHandle(0), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(form->RadioGroup1->ButtonHandle(1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(form->Label1->Handle()), L"Масса в килограммах:");
  // The label took the width of its new caption.
  RECT label;
  GetClientRect(form->Label1->Handle(), &label);
  EXPECT_GT(label.right, 40);
  EXPECT_FALSE(IsWindowVisible(form->Button1->Handle()));
  // The tab order is that of the stored form.
  SetFocus(form->ComboBox1->Handle());
  EXPECT_EQ(GetNextDlgTabItem(form->Handle(), GetFocus(), FALSE), form->CheckBox1->Handle());
  EXPECT_EQ(handlers, 0);
  // A user's pick works on the late window as on any other.
  Pick(form->ComboBox1->Handle(), 1);
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);
  EXPECT_EQ(TextOf(form->ComboBox1->Handle()), L"10");
  EXPECT_EQ(handlers, 2);
  delete form;
}

TEST_F(VesokatTest, APageNeverShownAnswersItsHandlers) {
  // The parallel-flange I-beam page has not been shown: it has no window.
  ASSERT_FALSE(Form5->abcPage5->HandleAllocated());
  Form5->ComboBox5->SetItemIndex(1);  // "10Б1", 8.1 kg per metre
  Form5->Edit9->SetText(L"2");
  Form5->Button10->Click();
  EXPECT_EQ(Form5->Edit10->Text(), Num(L"16.2"));
  // The mode switch from code runs no handler; a click on Clear from code does.
  Form5->RadioGroup6->SetItemIndex(1);
  EXPECT_EQ(Form5->Label23->Caption(), L"Длина:");
  Form5->Button11->Click();
  EXPECT_EQ(Form5->ComboBox5->Text(), L"Нет выбора");
  EXPECT_EQ(Form5->ComboBox5->ItemIndex(), 1);
  EXPECT_EQ(Form5->Edit9->Text(), L"1");
  EXPECT_EQ(Form5->Edit10->Text(), L"");
  Form5->Button10->Click();  // mode 1: metres per kilogram
  EXPECT_EQ(Form5->Edit10->Text(), Num(L"0.12346"));
  EXPECT_FALSE(Form5->abcPage5->HandleAllocated());

  // Shown at last, the page holds what its handlers wrote.
  ClickItem(1, 2);
  ASSERT_EQ(ActivePage(), Form5->abcPage5);
  EXPECT_EQ(TextOf(Form5->ComboBox5->Handle()), L"Нет выбора");
  EXPECT_EQ(CurSel(Form5->ComboBox5->Handle()), 1);
  EXPECT_EQ(TextOf(Form5->Edit9->Handle()), L"1");
  EXPECT_EQ(TextOf(Form5->Edit10->Handle()), Num(L"0.12346"));
  EXPECT_EQ(SendMessageW(Form5->RadioGroup6->ButtonHandle(1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(Form5->Label23->Handle()), L"Длина:");
  // A user's click on Calculate gives the same result.
  Click(Form5->Button10->Handle());
  EXPECT_EQ(TextOf(Form5->Edit10->Handle()), Num(L"0.12346"));
}
