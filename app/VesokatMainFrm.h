// The main window of Vesokat: the category bar, the page frame with the
// product pages and the about page, the status line, the menu, the exit
// button, the banner and the warning box. Each subsystem defines its pages'
// handlers in its own folder and publishes them there.
#pragma once
#include "AnimationFrame.h"
#include "BUControls.h"
#include "ButtonBar.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* owner);

  // ---- the frame
  TabcButtonBar* abcButtonBar1;
  TabcButtonPage* abcButtonPage1;
  TabcButtonPage* abcButtonPage2;
  TabcButtonPage* abcButtonPage3;
  TabcButtonPage* abcButtonPage4;
  TabcButtonPage* abcButtonPage5;
  TabcButtonPage* abcButtonPage6;
  TabcButtonPage* abcButtonPage7;
  TabcButtonPage* abcButtonPage8;
  TabcButtonPage* abcButtonPage9;
  TabcButtonPage* abcButtonPage10;
  TabcButtonPage* abcButtonPage11;
  TabcButtonPage* abcButtonPage12;
  TabcButtonPage* abcButtonPage13;
  TabcButtonPage* abcButtonPage14;
  TabcButtonPage* abcButtonPage15;
  TabcButtonPage* abcButtonPage16;
  TabcButtonList* abcButtonList1;
  TabcButtonList* abcButtonList2;
  TabcButtonList* abcButtonList3;
  TabcButtonList* abcButtonList4;
  TabcButtonList* abcButtonList5;
  TabcButtonList* abcButtonList6;
  TabcButtonList* abcButtonList7;
  TabcButtonList* abcButtonList8;
  TabcButtonList* abcButtonList9;
  TabcButtonList* abcButtonList10;
  TabcButtonList* abcButtonList11;
  TabcButtonList* abcButtonList12;
  TabcButtonList* abcButtonList13;
  TabcButtonList* abcButtonList14;
  TabcButtonList* abcButtonList15;
  TabcButtonList* abcButtonList16;
  TabcAnimationFrame* abcAnimationFrame1;
  TImage* Image3;
  TBUButton* BUButton1;
  TStatusBar* StatusBar1;
  TBUMessageBox* BUMessageBox1;
  TMainMenu* MainMenu1;
  TMenuItem* N15;
  TMenuItem* N1;
  TMenuItem* N4;
  TMenuItem* N5;
  TMenuItem* N7;
  TMenuItem* N3;
  TMenuItem* N16;
  TMenuItem* N2;
  TMenuItem* N6;

  // ---- the pages of the page frame
  TabcPage* abcPage1;
  TabcPage* abcPage2;
  TabcPage* abcPage3;
  TabcPage* abcPage4;
  TabcPage* abcPage5;
  TabcPage* abcPage6;
  TabcPage* abcPage7;
  TabcPage* abcPage8;
  TabcPage* abcPage9;
  TabcPage* abcPage10;
  TabcPage* abcPage11;
  TabcPage* abcPage13;
  TabcPage* abcPage15;
  TabcPage* abcPage16;
  TabcPage* abcPage17;
  TabcPage* abcPage18;
  TabcPage* abcPage22;
  TabcPage* abcPage23;
  TabcPage* abcPage24;
  TabcPage* abcPage25;
  TabcPage* abcPage26;
  TabcPage* abcPage27;
  TabcPage* abcPage28;
  TabcPage* abcPage29;
  TabcPage* abcPage30;
  TabcPage* abcPage31;
  TabcPage* abcPage32;
  TabcPage* abcPage33;
  TabcPage* abcPage34;
  TabcPage* abcPage35;
  TabcPage* abcPage36;
  TabcPage* abcPage37;
  TabcPage* abcPage38;
  TabcPage* abcPage39;

  void FormCreate(TObject* Sender);
  void BUButton1Click(TObject* Sender);

  // ---- category bar: every item shows its linked page
  void abcButtonList1ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList2ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList3ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList4ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList5ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList6ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList7ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList8ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList9ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList10ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList11ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList12ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList13ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList14ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList15ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void abcButtonList16ClickItem(TObject* Sender, TabcButtonListItem* Item);
  void ShowPage(TabcPage* Page);

 private:
  void CategoryItemClick(TabcButtonListItem* Item);
};

extern TForm5* Form5;
