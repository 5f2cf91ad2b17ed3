// The status line.
#pragma once
#include "Controls.h"

// One line of text across the bottom of its form; with AutoHint it shows the
// application's hint whenever that changes.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  const String& SimpleText() const { return FSimpleText; }
  // Writing the text already shown does nothing.
  void SetSimpleText(const String& text);
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Loaded() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
  void Paint(HDC dc) override;
  // Its height comes from its font; it stands along the bottom of its form.
  int LineHeight() const;
  void PlaceAtBottom();
  String FSimpleText;
  bool FAutoHint = false;
  bool FSimplePanel = true;
  mutable HFONT FMeasuredFont = nullptr;
  mutable int FTextHeight = 0;
};
