// The stored form reader: what it builds, and the mistakes it names.
#include <gtest/gtest.h>

#include "FormReader.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

// A form type whose Edit1 and ComboBox1 fields and two handlers are published below, so the reader
// can bind objects and OnClick values to them by name. Button1 has no field, so it can only be
// found through FindComponent. Page1MouseMove takes a different parameter list from Button1Click,
// and one error case relies on that.
class TProbeForm : public TForm {
 public:
  using TForm::TForm;
  TEdit* Edit1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  // Counts calls of Button1Click; the first test expects exactly 1 after one BM_CLICK.
  int clicks = 0;
  void Button1Click(TObject*) { ++clicks; }
  void Page1MouseMove(TObject*, TShiftState, int, int) {}
};

}  // namespace

VK_PUBLISHED(TProbeForm, VK_FIELD(Edit1), VK_FIELD(ComboBox1), VK_HANDLER(Button1Click), VK_HANDLER(Page1MouseMove))

namespace {

const char kGood[] = R"(// a probe
object Probe: TProbeForm
  Caption = 'It''s a probe'
  ClientWidth = 200
  ClientHeight = 100
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 21
    Text = 'a'#9'b'
  end
  object ComboBox1: TComboBox
    Left = 8
    Top = 40
    Width = 100
    Height = 21
    Text = 'Нет выбора'
    Items.Strings = (
      'Не выбрано'
      '18а')
  end
  object Button1: TButton
    Width = 75
    Height = 25
    Caption = '&Расчет'
    OnClick = Button1Click
  end
end
)";

// Changes only the first match of from. If from is absent, find gives npos and
// std::string::replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

}  // namespace

TEST(FormReader, BuildsTheWindowAndBindsFieldsAndHandlers) {
  auto* form = new TProbeForm(Application);
  TReader reader(L"PROBE", PublishedTableOf<TProbeForm>(), form);
  reader.Read(form, kGood);
  EXPECT_EQ(form->Caption(), L"It's a probe");
  ASSERT_NE(form->Edit1, nullptr);
  EXPECT_EQ(form->Edit1->Text(), L"a\tb");
  ASSERT_NE(form->ComboBox1, nullptr);
  EXPECT_EQ(form->ComboBox1->Text(), L"Нет выбора");
  // The Text matches no entry of Items, so nothing is selected.
  EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
  EXPECT_EQ(form->ComboBox1->Items->Count(), 2);
  EXPECT_EQ((*form->ComboBox1->Items)[1], L"18а");
  auto* button = dynamic_cast<TButton*>(form->FindComponent(L"Button1"));
  ASSERT_NE(button, nullptr);
  // The click goes through the real button window, so the count proves that OnClick was bound to
  // Button1Click.
  SendMessageW(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form->clicks, 1);
  delete form;
}

TEST(FormReader, NamesTheFormTheLineAndTheName) {
  struct Case {
    std::string text;
    const wchar_t* message;
  } cases[] = {
      {Replace(kGood, "object Button1: TButton", "object Button1: TBotton"),
       L"Form PROBE, line 23: unknown class 'TBotton'"},
      {Replace(kGood, "    Left = 8\n    Top = 8", "    Left = 8\n    Colour = 8"),
       L"Form PROBE, line 8: unknown property 'Colour' of 'Edit1'"},
      {Replace(kGood, "OnClick = Button1Click", "OnClick = Button2Click"),
       L"Form PROBE, line 27: unknown handler 'Button2Click'"},
      {Replace(kGood, "OnClick = Button1Click", "OnClick = Page1MouseMove"),
       L"Form PROBE, line 27: handler 'Page1MouseMove' does not fit the event"},
      {Replace(kGood, "object Edit1: TEdit", "object Edit2: TEdit"),
       L"Form PROBE, line 0: field 'Edit1' has no object in the form"},
      {Replace(kGood, "object Edit1: TEdit", "object Edit1: TButton"),
       L"Form PROBE, line 0: object 'Edit1' does not fit its field"},
      {Replace(kGood, "Text = 'a'#9'b'", "Text = 'a"), L"Form PROBE, line 11: unterminated text"},
      {Replace(kGood, "object Button1: TButton", "object Edit1: TButton"),
       L"Form PROBE, line 23: a second object named 'Edit1'"},
      {Replace(kGood, "    Width = 100\n    Height = 21\n    Text = 'a'", "    Width = 100\n    Height = 21\n    Visible = Maybe\n    Text = 'a'"),
       L"Form PROBE, line 11: True or False expected"},
  };
  // A fresh form and reader per case keep objects from a failed read out of the next case.
  for (const auto& c : cases) {
    auto* form = new TProbeForm(Application);
    TReader reader(L"PROBE", PublishedTableOf<TProbeForm>(), form);
    try {
      reader.Read(form, c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EFormError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // Runs whether Read threw or not.
    delete form;
  }
}

// Each of the three stored window names must load as non-empty text.
TEST(FormReader, EveryWindowOfTheProgramIsStored) {
  for (const wchar_t* name : {L"TFORM5", L"TABOUTBOX", L"TFORM1"}) EXPECT_FALSE(LoadResourceText(name).empty()) << name;
}
