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

 protected:
  void CreateHandle() override;
  String FSimpleText;
  bool FAutoHint = false;
  bool FSimplePanel = true;
};
