// The deviations dialog: limit deviations of a seamless pipe's outer diameter.
#pragma once
#include "Forms.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
};

extern TForm1* Form1;
