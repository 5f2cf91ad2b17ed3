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

// One window object carries the controls and handlers of every page; the files of each subsystem
// add their own VK_PUBLISHED(TForm5, ...) block, so a control or handler is both declared here and
// named in one of those blocks.
class TForm5 : public TForm {
 public:
  // The constructor assigns none of the pointer fields itself; they are named in the published
  // table it passes to LoadStoredForm together with the stored form "TFORM5".
  explicit TForm5(TComponent* owner);

  // ---- the frame
  TabcButtonBar* abcButtonBar1;
  // Listed by number in CategoryBar.cpp alongside the sixteen lists and their item-click handlers.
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
  // An item click in any of these lists reaches CategoryItemClick, which shows the item's Link
  // when it is a TabcPage.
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
  // ShowPage switches the page this frame shows through its SetActivePage.
  TabcAnimationFrame* abcAnimationFrame1;
  // The banner: Image3Click, declared with the about page below, performs BUHotLink2's click.
  TImage* Image3;
  // The exit button; BUButton1Click closes the window.
  TBUButton* BUButton1;
  // Shared by all pages: MouseMove handlers such as abcPage6MouseMove and abcPage28MouseMove put
  // "Текущий расчет: <product>" in its simple text, and CategoryItemClick empties it.
  TStatusBar* StatusBar1;
  TBUMessageBox* BUMessageBox1;
  TMainMenu* MainMenu1;
  // Of these items N1 and N4 write the desktop and start-menu shortcuts, N5 and N7 turn
  // stay-on-top on and off, and N2 opens the about box; each has a click handler declared below.
  TMenuItem* N15;
  TMenuItem* N1;
  TMenuItem* N4;
  // FormCreate disables N7, and N5Click and N7Click each disable the item clicked and enable the
  // other, so after either click only the opposite command is offered.
  TMenuItem* N5;
  TMenuItem* N7;
  TMenuItem* N3;
  TMenuItem* N16;
  // N2Click calls AboutBox->ShowModal() without a null check, so AboutBox has to exist first;
  // wWinMain creates it before Run.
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

  // ---- I-beam pages (sections/)
  // abcPage4: hot-rolled I-beams
  TRadioGroup* RadioGroup5;
  TLabel* Label17;
  TComboBox* ComboBox4;
  TLabel* Label18;
  TEdit* Edit7;
  TLabel* Label19;
  TGroupBox* GroupBox4;
  TLabel* Label20;
  TEdit* Edit8;
  TLabel* Label21;
  TButton* Button8;
  TButton* Button9;
  // abcPage6MouseMove and abcPage7MouseMove, of this same signature, ignore all four arguments and
  // only set the status text.
  void abcPage4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup5Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  // abcPage5: parallel-flange I-beams
  TRadioGroup* RadioGroup6;
  TLabel* Label22;
  TComboBox* ComboBox5;
  TLabel* Label23;
  TEdit* Edit9;
  TLabel* Label24;
  TGroupBox* GroupBox5;
  TLabel* Label25;
  TEdit* Edit10;
  TLabel* Label26;
  TButton* Button10;
  TButton* Button11;
  void abcPage5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup6Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  // abcPage1: additional-series ("Д") I-beams
  TRadioGroup* RadioGroup2;
  TLabel* Label6;
  TComboBox* ComboBox2;
  TLabel* Label8;
  TEdit* Edit3;
  TLabel* Label9;
  TGroupBox* GroupBox2;
  TLabel* Label10;
  TEdit* Edit4;
  TLabel* Label11;
  TButton* Button3;
  TButton* Button4;
  void abcPage1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  // abcPage2: special I-beams
  TRadioGroup* RadioGroup1;
  TLabel* Label1;
  TComboBox* ComboBox1;
  TLabel* Label2;
  TEdit* Edit1;
  TLabel* Label3;
  TGroupBox* GroupBox1;
  TLabel* Label4;
  TEdit* Edit2;
  TLabel* Label5;
  TButton* Button1;
  TButton* Button2;
  void abcPage2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  // abcPage3: СТО АСЧМ 20-93 I-beams, five series
  TRadioGroup* RadioGroup3;
  // This page has two radio groups with a click handler each, where the other I-beam pages have
  // one.
  TRadioGroup* RadioGroup4;
  TLabel* Label12;
  TComboBox* ComboBox3;
  TLabel* Label13;
  TEdit* Edit5;
  TLabel* Label14;
  TGroupBox* GroupBox3;
  TLabel* Label15;
  TEdit* Edit6;
  TLabel* Label16;
  TButton* Button6;
  TButton* Button7;
  void abcPage3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup3Click(TObject* Sender);
  void RadioGroup4Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);

  // ---- channels and rails (sections/)

  // ---- angles (sections/)

  // ---- balls, hexagon bars, reinforcing bars, nails (bars/)

  // ---- rounds, squares, rods (bars/)

  // ---- checkered sheets, tinplate, steel tape, strip (flat/)

  // ---- water-gas, welded and cast-iron pipes (pipes/)
  // abcPage34: water-gas pipes, by bore and wall
  TRadioGroup* RadioGroup33;
  // Beside its mode group this page has a check box and two lists, and each list has its own
  // change handler.
  TCheckBox* CheckBox1;
  TLabel* Label186;
  TLabel* Label188;
  TComboBox* ComboBox43;
  TLabel* Label187;
  TComboBox* ComboBox42;
  TLabel* Label189;
  TLabel* Label226;
  TLabel* Label190;
  TLabel* Label228;
  TLabel* Label227;
  TEdit* Edit66;
  TLabel* Label191;
  TGroupBox* GroupBox34;
  TLabel* Label192;
  TEdit* Edit67;
  TLabel* Label193;
  TButton* Button67;
  TButton* Button68;
  void abcPage34MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup33Click(TObject* Sender);
  void ComboBox43Change(TObject* Sender);
  void ComboBox42Change(TObject* Sender);
  void Button67Click(TObject* Sender);
  void Button68Click(TObject* Sender);
  // abcPage36: spiral-seam welded pipes, by outer diameter and wall
  TRadioGroup* RadioGroup35;
  TLabel* Label202;
  TComboBox* ComboBox46;
  TLabel* Label204;
  TLabel* Label203;
  TComboBox* ComboBox47;
  TLabel* Label205;
  TLabel* Label206;
  TEdit* Edit70;
  TLabel* Label207;
  TGroupBox* GroupBox36;
  TLabel* Label208;
  TCheckBox* CheckBox2;
  TEdit* Edit71;
  TLabel* Label209;
  TButton* Button71;
  TButton* Button72;
  void abcPage36MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup35Click(TObject* Sender);
  void ComboBox46Change(TObject* Sender);
  void ComboBox47Change(TObject* Sender);
  void Button71Click(TObject* Sender);
  void Button72Click(TObject* Sender);
  // abcPage37: straight-seam welded pipes, by outer diameter and wall
  TRadioGroup* RadioGroup36;
  TLabel* Label216;
  TComboBox* ComboBox48;
  TLabel* Label214;
  TLabel* Label217;
  TComboBox* ComboBox49;
  TLabel* Label215;
  TLabel* Label213;
  TEdit* Edit73;
  TLabel* Label212;
  TGroupBox* GroupBox37;
  TLabel* Label210;
  TEdit* Edit72;
  TLabel* Label211;
  TButton* Button74;
  TButton* Button73;
  void abcPage37MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup36Click(TObject* Sender);
  void ComboBox48Change(TObject* Sender);
  void ComboBox49Change(TObject* Sender);
  void Button74Click(TObject* Sender);
  void Button73Click(TObject* Sender);
  // abcPage38: cast-iron pipes of three kinds, by bore
  TRadioGroup* RadioGroup37;
  // Two radio groups and two lists, each with its own click or change handler.
  TRadioGroup* RadioGroup38;
  TLabel* Label218;
  TLabel* Label220;
  TComboBox* ComboBox50;
  TLabel* Label219;
  TComboBox* ComboBox51;
  TLabel* Label221;
  TLabel* Label229;
  TLabel* Label231;
  TLabel* Label230;
  TLabel* Label222;
  TEdit* Edit74;
  TLabel* Label223;
  TGroupBox* GroupBox38;
  TLabel* Label224;
  TEdit* Edit75;
  TLabel* Label225;
  TButton* Button75;
  TButton* Button76;
  void abcPage38MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup37Click(TObject* Sender);
  void RadioGroup38Click(TObject* Sender);
  void ComboBox50Change(TObject* Sender);
  void ComboBox51Change(TObject* Sender);
  void Button75Click(TObject* Sender);
  void Button76Click(TObject* Sender);

  // ---- seamless steel pipes (pipes/)

  // ---- menu, shortcuts, about page (app/)
  // abcPage10: the about page; Image3 (the banner) opens BUHotLink2's address
  TLabel* Label50;
  TImage* Image5;
  TImage* Image2;
  TImage* Image1;
  TImage* Image4;
  // The elaborated class names let these pointers be declared from an incomplete type;
  // AboutPage.cpp includes HotLink.h before it calls BUHotLink2->Click().
  class TBUHotLink* BUHotLink1;
  class TBUMailTo* BUMailTo1;
  TLabel* Label123;
  class TBUHotLink* BUHotLink2;
  void N1Click(TObject* Sender);
  void N4Click(TObject* Sender);
  void N5Click(TObject* Sender);
  void N7Click(TObject* Sender);
  void N2Click(TObject* Sender);
  void Image3Click(TObject* Sender);
  // Public because MakeShortcut, a free function in Shortcuts.cpp, calls it through a TForm5
  // pointer; both shortcut commands pass Arguments empty.
  void CreateShortcut(const String& Path, const String& LinkFile, const String& Description,
                      const String& Arguments);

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
  // Public, unlike CategoryItemClick, so a page can be shown without going through a category
  // item.
  void ShowPage(TabcPage* Page);

 private:
  // Shared body of the sixteen list handlers: show the item's page when its Link is one, then
  // empty the status line.
  void CategoryItemClick(TabcButtonListItem* Item);
};

// Set by Application->CreateForm in wWinMain.
extern TForm5* Form5;
