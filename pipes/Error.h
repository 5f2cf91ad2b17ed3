// The deviations dialog: limit deviations of a seamless pipe's outer
// diameter for pipes of higher and of ordinary accuracy, by diameter class.
// Made hidden at start, shown modally from the seamless pipe page; closing
// hides it and it keeps what it shows for the next showing.
#pragma once
#include "Forms.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);

  TLabel* Label2;
  TComboBox* ComboBox1;
  TGroupBox* GroupBox1;
  TLabel* Label3;
  TEdit* Edit1;
  TLabel* Label4;
  TEdit* Edit2;
  TButton* Button1;

  void ComboBox1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
