/*
 * Holds the global main-window pointer, names the window's frame, menu, page and about fields and
 * its two own handlers in a published table, and builds the window from the stored form "TFORM5".
 * FormCreate then disables N7, one of the two menu items that N5Click and N7Click enable and
 * disable in turn; the exit button closes the window.
 */
#include "VesokatMainFrm.h"

// Null until wWinMain passes it to Application->CreateForm.
TForm5* Form5 = nullptr;

VK_PUBLISHED(TForm5,
  VK_FIELD(abcButtonBar1), VK_FIELD(abcAnimationFrame1), VK_FIELD(Image3), VK_FIELD(BUButton1),
  VK_FIELD(StatusBar1), VK_FIELD(BUMessageBox1), VK_FIELD(MainMenu1), VK_FIELD(N15), VK_FIELD(N1),
  VK_FIELD(N4), VK_FIELD(N5), VK_FIELD(N7), VK_FIELD(N3), VK_FIELD(N16), VK_FIELD(N2), VK_FIELD(N6),
  VK_FIELD(abcPage1), VK_FIELD(abcPage2), VK_FIELD(abcPage3), VK_FIELD(abcPage4), VK_FIELD(abcPage5), VK_FIELD(abcPage6),
  VK_FIELD(abcPage7), VK_FIELD(abcPage8), VK_FIELD(abcPage9), VK_FIELD(abcPage10), VK_FIELD(abcPage11), VK_FIELD(abcPage13),
  VK_FIELD(abcPage15), VK_FIELD(abcPage16), VK_FIELD(abcPage17), VK_FIELD(abcPage18), VK_FIELD(abcPage22), VK_FIELD(abcPage23),
  VK_FIELD(abcPage24), VK_FIELD(abcPage25), VK_FIELD(abcPage26), VK_FIELD(abcPage27), VK_FIELD(abcPage28), VK_FIELD(abcPage29),
  VK_FIELD(abcPage30), VK_FIELD(abcPage31), VK_FIELD(abcPage32), VK_FIELD(abcPage33), VK_FIELD(abcPage34), VK_FIELD(abcPage35),
  VK_FIELD(abcPage36), VK_FIELD(abcPage37), VK_FIELD(abcPage38), VK_FIELD(abcPage39),
  VK_HANDLER(FormCreate), VK_HANDLER(BUButton1Click))

TForm5::TForm5(TComponent* owner) : TForm(owner) { LoadStoredForm(L"TFORM5", PublishedTableOf<TForm5>()); }

void TForm5::FormCreate(TObject* Sender) {
  (void)Sender;
  SetBorderIcons(true, true, false);
  N7->SetEnabled(false);
}

void TForm5::BUButton1Click(TObject* Sender) {
  (void)Sender;
  Close();
}
