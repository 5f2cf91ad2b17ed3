#include "AboutFrm.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner) { LoadStoredForm(L"TABOUTBOX", PublishedTableOf<TAboutBox>()); }
