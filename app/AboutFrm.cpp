#include "AboutFrm.h"

#include "Settings.h"

TAboutBox* AboutBox = nullptr;

namespace {
// The addresses the stored forms name (build settings).
struct LinkAddresses {
  LinkAddresses() {
    RegisterLinkAddress(L"VESOKAT_WEB_URL", VESOKAT_WEB_URL);
    RegisterLinkAddress(L"VESOKAT_MAIL", VESOKAT_MAIL);
    RegisterLinkAddress(L"VESOKAT_SPONSOR_URL", VESOKAT_SPONSOR_URL);
  }
} g_linkAddresses;
}  // namespace

VK_PUBLISHED(TAboutBox,
  VK_FIELD(Panel1), VK_FIELD(abcRotLabel1), VK_FIELD(BUScrollText1), VK_FIELD(Version), VK_FIELD(Copyright),
  VK_FIELD(Comments), VK_FIELD(BUHotLink1), VK_FIELD(OKButton),
  VK_HANDLER(FormShow), VK_HANDLER(OKButtonClick))

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner) { LoadStoredForm(L"TABOUTBOX", PublishedTableOf<TAboutBox>()); }

// Every showing lays the text out anew and starts it from below the box.
void TAboutBox::FormShow(TObject* Sender) {
  (void)Sender;
  BUScrollText1->SetActive(true);
}

void TAboutBox::OKButtonClick(TObject* Sender) {
  (void)Sender;
  Close();
}
