// The about page of the page frame (pictures, version, web and mail links)
// and the sponsor's banner under the page frame.
#include "HotLink.h"
#include "VesokatMainFrm.h"

VK_PUBLISHED(TForm5,
  VK_FIELD(Label50), VK_FIELD(Image5), VK_FIELD(Image2), VK_FIELD(Image1), VK_FIELD(Image4),
  VK_FIELD(BUHotLink1), VK_FIELD(BUMailTo1), VK_FIELD(Label123), VK_FIELD(BUHotLink2),
  VK_HANDLER(Image3Click))

// The banner performs the click of the hidden link that holds the sponsor's
// address.
void TForm5::Image3Click(TObject* Sender) {
  (void)Sender;
  BUHotLink2->Click();
}
