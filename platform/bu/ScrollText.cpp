#include "ScrollText.h"

#include <algorithm>

#include "FormReader.h"
#include "Threads.h"

VK_REGISTER_CLASS(TBUScrollText)

// Hands a step to the main thread, waits for it, sleeps Delay ms, again.
class TScrollTextThread : public TThread {
 public:
  explicit TScrollTextThread(TBUScrollText* text) : TThread(true), FText(text) {}

 protected:
  void Execute() override {
    while (!Terminated()) {
      Synchronize([this] { FText->Step(); });
      if (SleepOrEnd(static_cast<DWORD>(std::max(FText->Delay, 1)))) break;
    }
  }

 private:
  TBUScrollText* FText;
};

TBUScrollText::TBUScrollText(TComponent* owner) : TWinControl(owner) {
  // The thread is made with the control and waits for the first switch on.
  FThread = std::make_unique<TScrollTextThread>(this);
}

TBUScrollText::~TBUScrollText() {
  // The thread ends before the window goes: a step it handed over meanwhile
  // still finds the control whole.
  FThread.reset();
}

bool TBUScrollText::ThreadStarted() const { return FThread && FThread->Started(); }

void TBUScrollText::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPSIBLINGS, 0, FParent->Handle());
}

void TBUScrollText::Loaded() {
  TWinControl::Loaded();
  LayOut();
  if (FActive) {
    FActive = false;
    SetActive(true);
  }
}

int TBUScrollText::BoxHeight() const {
  if (!FHandle) return FHeight;
  RECT r;
  GetClientRect(FHandle, &r);
  return r.bottom;
}

void TBUScrollText::LayOut() {
  // Every line, an empty one too, is as high as a line of letters.
  HDC dc = GetDC(FHandle);
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  FLineHeight = tm.tmHeight > 0 ? tm.tmHeight : 13;
  FTextHeight = std::max(FLineHeight * Lines.Count(), BoxHeight());
}

void TBUScrollText::SetActive(bool active) {
  if (!active) {
    FActive = false;
    return;
  }
  LayOut();
  // Just outside the box: the first line comes in after the first steps.
  FTextTop = ScrollDirection == diBottomToTop ? BoxHeight() + ScrollPixels : -FTextHeight - ScrollPixels;
  FDragging = false;
  FActive = true;
  Invalidate();
  if (!FThread->Started()) FThread->Start();
}

void TBUScrollText::Wrap() {
  // The text goes round: what leaves at one edge comes back at the other.
  int box = BoxHeight();
  int period = FTextHeight + box;
  if (period <= 0) return;
  while (FTextTop <= -FTextHeight) FTextTop += period;
  while (FTextTop > box + ScrollPixels) FTextTop -= period;
}

void TBUScrollText::Step() {
  if (!FActive || FDragging || !FHandle) return;
  FTextTop += ScrollDirection == diBottomToTop ? -ScrollPixels : ScrollPixels;
  int box = BoxHeight();
  if (ScrollDirection == diBottomToTop && FTextTop + FTextHeight <= 0) FTextTop = box;
  if (ScrollDirection == diTopToBottom && FTextTop >= box) FTextTop = -FTextHeight;
  if (IsWindowVisible(FHandle)) {
    InvalidateRect(FHandle, nullptr, FALSE);
    UpdateWindow(FHandle);
  }
}

void TBUScrollText::Paint(HDC dc) {
  RECT client;
  GetClientRect(FHandle, &client);
  // Drawn off screen first, so that the moving text does not flicker.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  FillRect(mem, &client, ColorBrush(Color()));
  HGDIOBJ oldFont = SelectObject(mem, Font().Handle());
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, ColorToRGB(Font().Color));
  UINT align = FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  for (int i = 0; i < Lines.Count(); ++i) {
    RECT line{0, FTextTop + i * FLineHeight, client.right, FTextTop + (i + 1) * FLineHeight};
    if (line.bottom <= 0 || line.top >= client.bottom) continue;
    const String& s = Lines[i];
    DrawTextW(mem, s.c_str(), static_cast<int>(s.size()), &line, align | DT_SINGLELINE | DT_NOPREFIX | DT_TOP);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

LRESULT TBUScrollText::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // Paint fills the whole box
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      FDragging = true;
      FDragY = static_cast<short>(HIWORD(lp));
      SetCapture(FHandle);
      return 0;
    case WM_MOUSEMOVE:
      if (FDragging) {
        int y = static_cast<short>(HIWORD(lp));
        FTextTop += y - FDragY;
        FDragY = y;
        Wrap();
        InvalidateRect(FHandle, nullptr, FALSE);
      }
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (FDragging) {
        FDragging = false;
        if (GetCapture() == FHandle) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      FDragging = false;
      break;
  }
  return TWinControl::WndProc(msg, wp, lp);
}

bool TBUScrollText::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Lines.Strings" || name == L"Lines") Lines.Assign(r.StrList(v));
  else if (name == L"ScrollPixels") ScrollPixels = r.Int(v);
  else if (name == L"Delay") Delay = r.Int(v);
  else if (name == L"Active") FActive = r.Bool(v);
  else if (name == L"ScrollDirection")
    ScrollDirection = r.Choice<TScrollDirection>(
        v, {{L"diBottomToTop", diBottomToTop}, {L"diTopToBottom", diTopToBottom}}, L"scroll direction");
  else if (name == L"Alignment") FAlignment = ReadAlignment(r, v);
  else return TWinControl::SetProperty(r, name, v);
  return true;
}
