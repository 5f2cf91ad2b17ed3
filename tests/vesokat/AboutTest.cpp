// The about box (opened from the menu, closed by OK, Enter or the close
// box, its text restarting at every showing), the about page's links and
// pictures, and the banner.
#include <algorithm>

#include "FormReader.h"
#include "HotLink.h"
#include "Settings.h"
#include "Shell.h"
#include "VesokatFixture.h"

namespace {

class AboutTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    // Addresses handed to the shell are caught here, never opened.
    FOldHook = SetShellOpenHook([this](const String& address) { FOpened.push_back(address); });
  }
  void TearDown() override {
    SetShellOpenHook(FOldHook);
    VesokatTest::TearDown();
  }

  // Opens the about box through the menu item "О программе"; `whileOpen`
  // runs while the box is open and must close it.
  std::vector<vktest::CaughtBox> OpenAboutBox(const std::function<void(HWND box)>& whileOpen) {
    return vktest::CatchBoxes(
        [] { SendMessageW(Form5->Handle(), WM_COMMAND, MAKEWPARAM(Form5->N6->Command(), 0), 0); },
        [&](HWND box) {
          EXPECT_EQ(box, AboutBox->Handle());
          whileOpen(box);
        });
  }

  // Lets the main thread take its messages until `done` or a generous limit.
  static void PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) vktest::Pump(10);
  }

  TShellOpenHook FOldHook;
  std::vector<String> FOpened;
};

}  // namespace

TEST_F(AboutTest, EveryShowingStartsTheScrollingTextAgainFromBelow) {
  TBUScrollText* text = AboutBox->BUScrollText1;
  int box = text->Height();
  std::vector<int> atOpen, later;
  for (int showing = 0; showing < 2; ++showing) {
    auto boxes = OpenAboutBox([&](HWND) {
      EXPECT_FALSE(vktest::IsEnabled(Form5->Handle()));  // modal
      atOpen.push_back(text->TextTop());
      // The text moves up, one pixel a step, handed to this thread.
      PumpUntil([&] { return text->TextTop() < box - 15; });
      later.push_back(text->TextTop());
      vktest::Click(AboutBox->OKButton->Handle());
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"О программе");
    EXPECT_FALSE(vktest::IsShown(AboutBox->Handle()));
    EXPECT_TRUE(vktest::IsEnabled(Form5->Handle()));
    // The thread goes on stepping while the box is hidden.
    vktest::Pump(200);
  }
  ASSERT_EQ(atOpen.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(atOpen[k], box - 2);  // still (nearly) below the bottom edge
    EXPECT_LT(later[k], box - 15);
  }
  EXPECT_TRUE(text->ThreadStarted());
  // 20 lines, the empty one as high as the others.
  EXPECT_EQ(text->Lines.Count(), 20);
  EXPECT_EQ(text->TextHeight(), std::max(20 * text->LineHeight(), box));
}

TEST_F(AboutTest, EnterAndTheCloseBoxCloseTheAboutBox) {
  struct Case {
    const char* name;
    std::function<void(HWND box)> close;
  };
  const Case cases[] = {
      // The key as the message loop receives it, at the focused OK button.
      {"Enter", [](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001); }},
      {"close box", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto boxes = OpenAboutBox([&](HWND box) {
      EXPECT_EQ(GetFocus(), AboutBox->OKButton->Handle());
      c.close(box);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(vktest::IsShown(AboutBox->Handle()));
    EXPECT_TRUE(vktest::IsEnabled(Form5->Handle()));
  }
}

TEST_F(AboutTest, TheBannerAndTheThreeLinksHandTheirAddressesToTheShell) {
  auto clickLink = [](TControl* link) {
    vktest::MouseClick(link->Handle(), 3, 3);
    vktest::Pump();
  };
  ASSERT_EQ(ActivePage(), Form5->abcPage10);

  clickLink(Form5->BUHotLink1);
  clickLink(Form5->BUMailTo1);
  // The banner on the main window's surface.
  TImage* banner = Form5->Image3;
  vktest::MouseClick(Form5->Handle(), banner->Left() + banner->Width() / 2, banner->Top() + banner->Height() / 2);
  vktest::Pump();
  OpenAboutBox([&](HWND) {
    clickLink(AboutBox->BUHotLink1);
    vktest::Click(AboutBox->OKButton->Handle());
  });

  const std::vector<String> expected = {
      VESOKAT_WEB_URL,
      String(L"mailto:") + VESOKAT_MAIL + L"?SUBJECT=About Vesokat",
      VESOKAT_SPONSOR_URL,
      VESOKAT_WEB_URL,
  };
  EXPECT_EQ(FOpened, expected);
  // The sponsor's link itself is never shown.
  EXPECT_FALSE(vktest::IsShown(Form5->BUHotLink2->Handle()));
}

TEST_F(AboutTest, TheLinksShowTheirHintsAndThePageItselfNone) {
  vktest::MouseMove(Form5->BUHotLink1->Handle(), 3, 3);
  EXPECT_EQ(Status(), L"Интернет-страница программы");
  vktest::MouseMove(Form5->abcPage10->Handle(), 5, 360);
  EXPECT_EQ(Status(), L"");
  vktest::MouseMove(Form5->BUMailTo1->Handle(), 3, 3);
  EXPECT_EQ(Status(), L"Электронная почта автора программы.");
  vktest::MouseMove(Form5->abcPage10->Handle(), 5, 360);
  EXPECT_EQ(Status(), L"");
  // The link takes its other colour while the pointer is over it.
  vktest::MouseMove(Form5->BUHotLink1->Handle(), 3, 3);
  EXPECT_EQ(Form5->BUHotLink1->ShownColor(), clRed);
}

TEST_F(AboutTest, ThePicturesDecodeToTheirSizes) {
  struct Case {
    TImage* TForm5::*image;
    const char* name;
    int width, height;
    bool jpeg;
  };
  const Case cases[] = {
      {&TForm5::Image5, "steel sheets", 162, 84, true},   {&TForm5::Image2, "reinforcing bars", 130, 99, true},
      {&TForm5::Image1, "angle bars", 174, 121, true},    {&TForm5::Image4, "pipe ends", 195, 128, true},
      {&TForm5::Image3, "banner", 257, 41, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TImage* image = Form5->*c.image;
    EXPECT_EQ(image->Picture.Width(), c.width);
    EXPECT_EQ(image->Picture.Height(), c.height);
    EXPECT_EQ(image->Picture.IsJpeg(), c.jpeg);
    EXPECT_EQ(image->Width(), c.width);
    EXPECT_EQ(image->Height(), c.height);
  }
  // The banner is a picture of 256 colours.
  std::string banner = LoadResourceText(L"BANNER");
  ASSERT_GT(banner.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
  auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(banner.data() + sizeof(BITMAPFILEHEADER));
  EXPECT_EQ(info->biBitCount, 8);
}
