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
  // abcPage13: channels with sloped inner flange faces
  TRadioGroup* RadioGroup14;
  TLabel* Label67;
  TComboBox* ComboBox14;
  TLabel* Label68;
  TEdit* Edit25;
  TLabel* Label69;
  TGroupBox* GroupBox13;
  TLabel* Label70;
  TEdit* Edit26;
  TLabel* Label71;
  TButton* Button27;
  TButton* Button28;
  void abcPage13MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup14Click(TObject* Sender);
  void Button27Click(TObject* Sender);
  void Button28Click(TObject* Sender);
  // abcPage15: channels with parallel flange faces
  TRadioGroup* RadioGroup15;
  TLabel* Label72;
  TComboBox* ComboBox15;
  TLabel* Label73;
  TEdit* Edit27;
  TLabel* Label74;
  TGroupBox* GroupBox14;
  TLabel* Label75;
  TEdit* Edit28;
  TLabel* Label76;
  TButton* Button29;
  TButton* Button30;
  void abcPage15MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup15Click(TObject* Sender);
  void Button29Click(TObject* Sender);
  void Button30Click(TObject* Sender);
  // abcPage16: special channels for car building
  TRadioGroup* RadioGroup16;
  TLabel* Label77;
  TComboBox* ComboBox16;
  TLabel* Label78;
  TEdit* Edit29;
  TLabel* Label79;
  TGroupBox* GroupBox15;
  TLabel* Label80;
  TEdit* Edit30;
  TLabel* Label81;
  TButton* Button31;
  TButton* Button32;
  void abcPage16MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup16Click(TObject* Sender);
  void Button31Click(TObject* Sender);
  void Button32Click(TObject* Sender);
  // abcPage17: special channels for wagon building
  TRadioGroup* RadioGroup17;
  TLabel* Label82;
  TComboBox* ComboBox17;
  TLabel* Label83;
  TEdit* Edit31;
  TLabel* Label84;
  TGroupBox* GroupBox16;
  TLabel* Label85;
  TEdit* Edit32;
  TLabel* Label86;
  TButton* Button33;
  TButton* Button34;
  void abcPage17MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup17Click(TObject* Sender);
  void Button33Click(TObject* Sender);
  void Button34Click(TObject* Sender);
  // abcPage32: railway rails
  TRadioGroup* RadioGroup31;
  TLabel* Label176;
  TComboBox* ComboBox40;
  TLabel* Label177;
  TEdit* Edit62;
  TLabel* Label178;
  TGroupBox* GroupBox32;
  TLabel* Label179;
  TEdit* Edit63;
  TLabel* Label180;
  TButton* Button63;
  TButton* Button64;
  void abcPage32MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup31Click(TObject* Sender);
  void ComboBox40Change(TObject* Sender);
  void Button63Click(TObject* Sender);
  void Button64Click(TObject* Sender);
  // abcPage33: crane rails
  TRadioGroup* RadioGroup32;
  TLabel* Label181;
  TComboBox* ComboBox41;
  TLabel* Label182;
  TEdit* Edit64;
  TLabel* Label183;
  TGroupBox* GroupBox33;
  TLabel* Label184;
  TEdit* Edit65;
  TLabel* Label185;
  TButton* Button65;
  TButton* Button66;
  void abcPage33MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup32Click(TObject* Sender);
  void ComboBox41Change(TObject* Sender);
  void Button65Click(TObject* Sender);
  void Button66Click(TObject* Sender);

  // ---- angles (sections/)
  // abcPage18: equal angles; the width list's change refills the thickness list
  TRadioGroup* RadioGroup18;
  TLabel* Label88;
  TComboBox* ComboBox19;
  TLabel* Label87;
  TComboBox* ComboBox18;
  TLabel* Label89;
  TEdit* Edit33;
  TLabel* Label90;
  TGroupBox* GroupBox17;
  TLabel* Label91;
  TEdit* Edit34;
  TLabel* Label92;
  TButton* Button35;
  TButton* Button36;
  void abcPage18MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup18Click(TObject* Sender);
  void ComboBox19Change(TObject* Sender);
  void Button35Click(TObject* Sender);
  void Button36Click(TObject* Sender);
  // abcPage22: unequal angles; a pick of a pair refills the thickness list
  TRadioGroup* RadioGroup22;
  TLabel* Label111;
  TComboBox* ComboBox26;
  TLabel* Label112;
  TComboBox* ComboBox27;
  TLabel* Label113;
  TEdit* Edit41;
  TLabel* Label114;
  TGroupBox* GroupBox21;
  TLabel* Label115;
  TEdit* Edit42;
  TLabel* Label116;
  TButton* Button43;
  TButton* Button44;
  void abcPage22MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup22Click(TObject* Sender);
  void ComboBox26Click(TObject* Sender);
  void Button43Click(TObject* Sender);
  void Button44Click(TObject* Sender);
  // abcPage23: bent equal angles; the width list's change refills the thickness list
  TRadioGroup* RadioGroup23;
  TLabel* Label117;
  TComboBox* ComboBox28;
  TLabel* Label118;
  TComboBox* ComboBox29;
  TLabel* Label119;
  TEdit* Edit43;
  TLabel* Label120;
  TGroupBox* GroupBox22;
  TLabel* Label121;
  TEdit* Edit44;
  TLabel* Label122;
  TButton* Button45;
  TButton* Button46;
  void abcPage23MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup23Click(TObject* Sender);
  void ComboBox28Change(TObject* Sender);
  void Button45Click(TObject* Sender);
  void Button46Click(TObject* Sender);

  // ---- balls, hexagon bars, reinforcing bars, nails (bars/)
  // abcPage6: balls
  TRadioGroup* RadioGroup7;
  TLabel* Label27;
  TComboBox* ComboBox6;
  TLabel* Label28;
  TEdit* Edit11;
  TLabel* Label29;
  TGroupBox* GroupBox6;
  TLabel* Label30;
  TEdit* Edit12;
  TLabel* Label31;
  TButton* Button12;
  TButton* Button13;
  void abcPage6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup7Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  // abcPage7: hexagon bars
  TRadioGroup* RadioGroup8;
  TLabel* Label32;
  TLabel* Label51;
  TComboBox* ComboBox7;
  TLabel* Label33;
  TEdit* Edit13;
  TLabel* Label34;
  TGroupBox* GroupBox7;
  TLabel* Label35;
  TEdit* Edit14;
  TLabel* Label36;
  TButton* Button15;
  TButton* Button14;
  void abcPage7MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup8Click(TObject* Sender);
  void Button15Click(TObject* Sender);
  void Button14Click(TObject* Sender);
  // abcPage11: reinforcing bars
  TRadioGroup* RadioGroup11;
  TLabel* Label52;
  TComboBox* ComboBox11;
  TLabel* Label55;
  TEdit* Edit20;
  TLabel* Label56;
  TGroupBox* GroupBox10;
  TLabel* Label53;
  TEdit* Edit19;
  TLabel* Label54;
  TButton* Button21;
  TButton* Button22;
  void abcPage11MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup11Click(TObject* Sender);
  void Button21Click(TObject* Sender);
  void Button22Click(TObject* Sender);
  // abcPage28: construction nails, the length list refilled by diameter
  TRadioGroup* RadioGroup27;
  TLabel* Label155;
  TComboBox* ComboBox35;
  TLabel* Label157;
  TComboBox* ComboBox36;
  TLabel* Label156;
  TEdit* Edit54;
  TLabel* Label152;
  TGroupBox* GroupBox28;
  TLabel* Label153;
  TEdit* Edit55;
  TLabel* Label154;
  TButton* Button56;
  TButton* Button57;
  void abcPage28MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ComboBox35Change(TObject* Sender);
  void ComboBox36Change(TObject* Sender);
  void RadioGroup27Click(TObject* Sender);
  void Button56Click(TObject* Sender);
  void Button57Click(TObject* Sender);

  // ---- rounds, squares, rods (bars/)
  // abcPage24: rounds
  TRadioGroup* RadioGroup24;
  TLabel* Label124;
  TComboBox* ComboBox30;
  TLabel* Label129;
  TEdit* Edit45;
  TLabel* Label126;
  TGroupBox* GroupBox23;
  TLabel* Label127;
  TEdit* Edit46;
  TLabel* Label128;
  TButton* Button47;
  TButton* Button48;
  void abcPage24MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup24Click(TObject* Sender);
  void Button47Click(TObject* Sender);
  void Button48Click(TObject* Sender);
  // abcPage25: ordinary squares
  TRadioGroup* RadioGroup25;
  TLabel* Label125;
  TComboBox* ComboBox31;
  TLabel* Label130;
  TEdit* Edit47;
  TLabel* Label131;
  TLabel* Label134;
  TLabel* Label135;
  TGroupBox* GroupBox24;
  TLabel* Label132;
  TEdit* Edit48;
  TLabel* Label133;
  TButton* Button49;
  TButton* Button50;
  void abcPage25MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ComboBox31Click(TObject* Sender);
  void ComboBox31Change(TObject* Sender);
  void RadioGroup25Click(TObject* Sender);
  void Button49Click(TObject* Sender);
  void Button50Click(TObject* Sender);
  // abcPage26: calibrated squares
  TRadioGroup* RadioGroup26;
  TLabel* Label147;
  TComboBox* ComboBox34;
  TLabel* Label149;
  TEdit* Edit53;
  TLabel* Label148;
  TLabel* Label151;
  TLabel* Label150;
  TGroupBox* GroupBox27;
  TLabel* Label145;
  TEdit* Edit52;
  TLabel* Label146;
  TButton* Button54;
  TButton* Button55;
  void abcPage26MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ComboBox34Click(TObject* Sender);
  void RadioGroup26Click(TObject* Sender);
  void Button54Click(TObject* Sender);
  void Button55Click(TObject* Sender);
  // abcPage30: square rods
  TRadioGroup* RadioGroup29;
  TLabel* Label164;
  TComboBox* ComboBox38;
  TLabel* Label165;
  TLabel* Label166;
  TEdit* Edit58;
  TLabel* Label167;
  TGroupBox* GroupBox30;
  TLabel* Label168;
  TEdit* Edit59;
  TLabel* Label169;
  TButton* Button59;
  TButton* Button60;
  void abcPage30MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup29Click(TObject* Sender);
  void ComboBox38Change(TObject* Sender);
  void Button59Click(TObject* Sender);
  void Button60Click(TObject* Sender);
  // abcPage31: round rods
  TRadioGroup* RadioGroup30;
  TLabel* Label170;
  TComboBox* ComboBox39;
  TLabel* Label171;
  TLabel* Label172;
  TEdit* Edit60;
  TLabel* Label173;
  TGroupBox* GroupBox31;
  TLabel* Label174;
  TEdit* Edit61;
  TLabel* Label175;
  TButton* Button61;
  TButton* Button62;
  void abcPage31MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup30Click(TObject* Sender);
  void ComboBox39Change(TObject* Sender);
  void Button61Click(TObject* Sender);
  void Button62Click(TObject* Sender);

  // ---- checkered sheets, tinplate, steel tape, strip (flat/)
  // abcPage9: checkered sheets, rhomb relief
  TRadioGroup* RadioGroup10;
  TLabel* Label43;
  TComboBox* ComboBox10;
  TLabel* Label44;
  TLabel* Label45;
  TEdit* Edit17;
  TLabel* Label46;
  TGroupBox* GroupBox9;
  TLabel* Label47;
  TEdit* Edit18;
  TLabel* Label48;
  TButton* Button19;
  TButton* Button20;
  void abcPage9MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup10Click(TObject* Sender);
  void Button19Click(TObject* Sender);
  void Button20Click(TObject* Sender);
  // abcPage29: checkered sheets, lentil relief
  TRadioGroup* RadioGroup28;
  TLabel* Label158;
  TComboBox* ComboBox37;
  TLabel* Label159;
  TLabel* Label160;
  TEdit* Edit56;
  TLabel* Label161;
  TGroupBox* GroupBox29;
  TLabel* Label162;
  TEdit* Edit57;
  TLabel* Label163;
  TButton* Button18;
  TButton* Button58;
  void abcPage29MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup28Click(TObject* Sender);
  void Button18Click(TObject* Sender);
  void Button58Click(TObject* Sender);
  // abcPage27: tinplate
  TLabel* Label136;
  TComboBox* ComboBox32;
  TLabel* Label138;
  TComboBox* ComboBox33;
  TLabel* Label137;
  TLabel* Label141;
  TEdit* Edit49;
  TLabel* Label143;
  TGroupBox* GroupBox26;
  TLabel* Label144;
  TEdit* Edit51;
  TLabel* Label142;
  TButton* Button53;
  TGroupBox* GroupBox25;
  TLabel* Label139;
  TEdit* Edit50;
  TLabel* Label140;
  TButton* Button51;
  TButton* Button52;
  void abcPage27MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ComboBox32Change(TObject* Sender);
  void ComboBox33Change(TObject* Sender);
  void Button53Click(TObject* Sender);
  void Button51Click(TObject* Sender);
  void Button52Click(TObject* Sender);
  // abcPage39: hot-rolled steel tape
  TLabel* Label235;
  TLabel* Label236;
  TRadioGroup* RadioGroup39;
  TLabel* Label237;
  TLabel* Label238;
  TComboBox* ComboBox52;
  TComboBox* ComboBox53;
  TLabel* Label243;
  TLabel* Label244;
  TLabel* Label242;
  TEdit* Edit77;
  TGroupBox* GroupBox39;
  TLabel* Label241;
  TEdit* Edit76;
  TLabel* Label245;
  TButton* Button78;
  TButton* Button5;
  void abcPage39MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ComboBox52Change(TObject* Sender);
  void Button78Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void RadioGroup39Click(TObject* Sender);
  void Label244Click(TObject* Sender);
  void Edit77Enter(TObject* Sender);
  // abcPage8: strip
  TRadioGroup* RadioGroup9;
  TLabel* Label37;
  TComboBox* ComboBox8;
  TLabel* Label38;
  TComboBox* ComboBox9;
  TLabel* Label39;
  TEdit* Edit15;
  TLabel* Label40;
  TGroupBox* GroupBox8;
  TLabel* Label41;
  TEdit* Edit16;
  TLabel* Label42;
  TButton* Button16;
  TButton* Button17;
  void abcPage8MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup9Click(TObject* Sender);
  void ComboBox8Click(TObject* Sender);
  void ComboBox8Change(TObject* Sender);
  void ComboBox9Change(TObject* Sender);
  void Button16Click(TObject* Sender);
  void Button17Click(TObject* Sender);

  // ---- water-gas, welded and cast-iron pipes (pipes/)

  // ---- seamless steel pipes (pipes/)
  // abcPage35: seamless steel pipes
  TRadioGroup* RadioGroup34;
  TButton* Button77;
  TLabel* Label194;
  TComboBox* ComboBox44;
  TLabel* Label195;
  TLabel* Label196;
  TComboBox* ComboBox45;
  TLabel* Label197;
  TLabel* Label232;
  TLabel* Label233;
  TLabel* Label234;
  TLabel* Label198;
  TEdit* Edit68;
  TLabel* Label199;
  TGroupBox* GroupBox35;
  TLabel* Label200;
  TEdit* Edit69;
  TLabel* Label201;
  TButton* Button69;
  TButton* Button70;
  void abcPage35MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void RadioGroup34Click(TObject* Sender);
  void ComboBox44Change(TObject* Sender);
  void ComboBox45Change(TObject* Sender);
  void Button69Click(TObject* Sender);
  void Button70Click(TObject* Sender);
  void Button77Click(TObject* Sender);

  // ---- menu, shortcuts, about page (app/)
  // abcPage10: the about page; Image3 (the banner) opens BUHotLink2's address
  TLabel* Label50;
  TImage* Image5;
  TImage* Image2;
  TImage* Image1;
  TImage* Image4;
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
  void ShowPage(TabcPage* Page);

 private:
  void CategoryItemClick(TabcButtonListItem* Item);
};

extern TForm5* Form5;
