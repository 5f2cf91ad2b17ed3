// The about box.
#pragma once
#include "Forms.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TComponent* owner);
};

extern TAboutBox* AboutBox;
