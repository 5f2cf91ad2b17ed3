// The two click handlers of Vuvud's window.
#include "Form1.h"

#include <numbers>

#include "Numbers.h"

// "Выход": the program ends at once.
void Form1::Command1_Click() { rt::End(); }

// "Рассчитать": the angle between the cone's side and its axis, in degrees,
// from the diameters D1 (Text1) and D2 (Text2) and the length L (Text3),
// rounded to the number of decimals in Text5, into Text4. An error ends the
// click here and Text4 keeps its text.
void Form1::Command2_Click() {
  std::wstring d2Text = Text2->Text();
  std::wstring lText = Text3->Text();
  std::wstring d1Text = Text1->Text();
  double a = rt::TextToDouble(d1Text);
  double b = rt::TextToDouble(d2Text);
  double t = (a - b) / 2;
  rt::CheckFloat(t);
  double c = rt::TextToDouble(lText);
  double x = t / c;
  rt::CheckFloat(x);
  double w = rt::Atan(x);
  std::wstring nText = Text5->Text();
  double v = (180 / std::numbers::pi) * w;
  rt::CheckFloat(v);
  int32_t n = rt::TextToInt32(nText);
  double r = rt::RoundDecimals(v, n);
  Text4->SetText(rt::DoubleToText(r));
}
