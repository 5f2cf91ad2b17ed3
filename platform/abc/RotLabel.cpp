/*
 * Paints the caption turned by Angle degrees on the parent's surface, clipped to the label's
 * bounds. PaintGraphic makes a turned copy of the font and finds the box the turned text covers.
 * It then places the start point so that box sits at the top of the bounds, on the side the
 * alignment picks.
 */
#include "RotLabel.h"

#include <cmath>

#include "FormReader.h"

VK_REGISTER_CLASS(TabcRotLabel)

TabcRotLabel::TabcRotLabel(TComponent* owner) : TGraphicControl(owner) {}

void TabcRotLabel::SetText(const String& text) {
  TGraphicControl::SetText(text);
  Repaint();
}

void TabcRotLabel::PaintGraphic(HDC dc) {
  const TFont& font = Font();
  LOGFONTW lf{};
  GetObjectW(font.Handle(), sizeof lf, &lf);
  // Both fields count tenths of a degree, so 30 degrees becomes 300.
  lf.lfEscapement = lf.lfOrientation = FAngle * 10;
  HFONT rotated = CreateFontIndirectW(&lf);
  // RestoreDC puts the old font back before DeleteObject, so the turned font is never deleted
  // while it is selected.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, FLeft, FTop, FLeft + FWidth, FTop + FHeight);
  SelectObject(dc, rotated);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);

  // Where the text starts: its unrotated size turned by the angle, placed
  // by the alignment inside the bounds.
  SIZE size{};
  GetTextExtentPoint32W(dc, FText.c_str(), static_cast<int>(FText.size()), &size);
  double a = FAngle * 3.14159265358979323846 / 180.0;
  double c = std::cos(a), s = std::sin(a);
  // Corners of the turned text box relative to its start point.
  double xs[4] = {0, size.cx * c, size.cy * s, size.cx * c + size.cy * s};
  // GDI's y axis points down, so the y part of the baseline direction is negative: a
  // counter-clockwise turn lifts the end of the text.
  double ys[4] = {0, -size.cx * s, size.cy * c, -size.cx * s + size.cy * c};
  double minX = xs[0], maxX = xs[0], minY = ys[0];
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, xs[i]);
    maxX = std::max(maxX, xs[i]);
    minY = std::min(minY, ys[i]);
  }
  double width = maxX - minX;
  double left = FLeft;
  if (FAlignment == taCenter) left += (FWidth - width) / 2;
  else if (FAlignment == taRightJustify) left += FWidth - width;
  // With Angle 90 and text 50 by 10, xs is 0,0,10,10 and ys is 0,-50,0,-50. That gives width 10
  // and y FTop+50, so the text starts 50 below the top and runs upward.
  int x = static_cast<int>(std::lround(left - minX));
  int y = static_cast<int>(std::lround(FTop - minY));

  auto draw = [&](int dx, int dy, COLORREF color) {
    SetTextColor(dc, color);
    TextOutW(dc, x + dx, y + dy, FText.c_str(), static_cast<int>(FText.size()));
  };
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  // The offset copies go first, so the main colour is drawn over them.
  if (FEffect == ceEmbossLowered) {
    draw(1, 1, light);
    draw(-1, -1, dark);
  } else if (FEffect == ceEmbossRaised) {
    draw(-1, -1, light);
    draw(1, 1, dark);
  }
  draw(0, 0, ColorToRGB(font.Color));
  RestoreDC(dc, saved);
  DeleteObject(rotated);
}

bool TabcRotLabel::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Angle") FAngle = r.Int(v);
  else if (name == L"Effect")
    FEffect = r.Choice<TRotLabelEffect>(
        v, {{L"ceNone", ceNone}, {L"ceEmbossRaised", ceEmbossRaised}, {L"ceEmbossLowered", ceEmbossLowered}}, L"effect");
  else if (name == L"Alignment") FAlignment = ReadAlignment(r, v);
  else return TGraphicControl::SetProperty(r, name, v);
  return true;
}
