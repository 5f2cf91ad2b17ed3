// The about box: the engraved title, the scrolling description with its
// list of standards, the version line and the link to the program's web
// page. Made hidden at start, shown modally from the menu.
#pragma once
#include "ExtCtrls.h"
#include "Forms.h"
#include "HotLink.h"
#include "RotLabel.h"
#include "ScrollText.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TComponent* owner);

  TPanel* Panel1;
  TabcRotLabel* abcRotLabel1;
  TBUScrollText* BUScrollText1;
  TLabel* Version;
  TLabel* Copyright;
  TLabel* Comments;
  TBUHotLink* BUHotLink1;
  TButton* OKButton;

  void FormShow(TObject* Sender);
  void OKButtonClick(TObject* Sender);
};

extern TAboutBox* AboutBox;
