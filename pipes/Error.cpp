#include "Error.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) { LoadStoredForm(L"TFORM1", PublishedTableOf<TForm1>()); }
