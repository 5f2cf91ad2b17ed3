/*
 * Registers TPanel and TImage so that stored forms can create them by class name. TPanel has a
 * window of the layer's own class and paints bevels and a centred caption in Paint. TImage has no
 * window and draws its picture on the parent's surface. Each SetProperty reads its own properties
 * and passes any other name to its base class.
 */
#include "ExtCtrls.h"

#include "FormReader.h"

VK_REGISTER_CLASS(TPanel)
VK_REGISTER_CLASS(TImage)

namespace {
TBevelCut BevelOf(TReader& r, const TValue& v) {
  return r.Choice<TBevelCut>(v, {{L"bvNone", bvNone}, {L"bvLowered", bvLowered}, {L"bvRaised", bvRaised}}, L"bevel");
}
}  // namespace

// Each pass draws the top-left edge in one pen and the bottom-right edge in the other, then insets
// `r` by one pixel. Width 2 therefore draws two rings and shrinks `r` by 2 on every side. The last
// LineTo ends at r.left - 1 because LineTo leaves out its end point.
void DrawBevel(HDC dc, RECT& r, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, light);
  for (int i = 0; i < width; ++i) {
    SelectObject(dc, cut == bvRaised ? light : dark);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, cut == bvRaised ? dark : light);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left - 1, r.bottom - 1);
    InflateRect(&r, -1, -1);
  }
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(dark);
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

void TPanel::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, FParent->Handle(), FText);
}

void TPanel::Paint(HDC dc) {
  RECT r;
  GetClientRect(FHandle, &r);
  // Outer goes first, so the inner bevel sits inside it and the caption is centred in what
  // remains.
  DrawBevel(dc, r, FBevelOuter, FBevelWidth);
  DrawBevel(dc, r, FBevelInner, FBevelWidth);
  if (!FText.empty()) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().Color));
    HGDIOBJ old = SelectObject(dc, Font().Handle());
    DrawTextW(dc, FText.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
  }
}

bool TPanel::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"BevelInner") FBevelInner = BevelOf(r, v);
  else if (name == L"BevelOuter") FBevelOuter = BevelOf(r, v);
  else if (name == L"BevelWidth") FBevelWidth = r.Int(v);
  else return TWinControl::SetProperty(r, name, v);
  return true;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {}

bool TImage::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"AutoSize") FAutoSize = r.Bool(v);
  else if (name == L"Center") FCenter = r.Bool(v);
  else if (name == L"Transparent") FTransparent = r.Bool(v);
  else if (name == L"Picture") {
    try {
      Picture.LoadFromResource(r.Str(v));
    } catch (const Exception& e) {
      // A picture that fails to load becomes a form error at the line of the value.
      r.Fail(v.line, e.Message());
    }
  } else return TGraphicControl::SetProperty(r, name, v);
  return true;
}

void TImage::PropertiesRead() {
  // Applied after all properties are read, so the order of AutoSize and Picture in the stored form
  // does not matter.
  if (FAutoSize && !Picture.Empty()) {
    FWidth = Picture.Width();
    FHeight = Picture.Height();
  }
  TGraphicControl::PropertiesRead();
}

void TImage::PaintGraphic(HDC dc) {
  int x = FLeft, y = FTop;
  if (FCenter) {
    // With bounds 100 wide and a picture 60 wide, x = left + 20. A larger picture gets a negative
    // offset and is cut to the bounds by the clip below.
    x += (FWidth - Picture.Width()) / 2;
    y += (FHeight - Picture.Height()) / 2;
  }
  // Restoring the DC removes the clip, so later painting on the parent is not confined to the
  // image.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, FLeft, FTop, FLeft + FWidth, FTop + FHeight);
  Picture.Draw(dc, x, y, FTransparent);
  RestoreDC(dc, saved);
}
