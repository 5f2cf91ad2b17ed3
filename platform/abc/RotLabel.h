// A caption drawn at an angle, plain or with an embossed or engraved look,
// on the surface of its parent.
#pragma once
#include "Controls.h"

enum TRotLabelEffect { ceNone, ceEmbossRaised, ceEmbossLowered };

class TabcRotLabel : public TGraphicControl {
 public:
  explicit TabcRotLabel(TComponent* owner);
  int Angle() const { return FAngle; }  // degrees, counter-clockwise
  TRotLabelEffect Effect() const { return FEffect; }
  void SetText(const String& text) override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void PaintGraphic(HDC dc) override;

 protected:
  int FAngle = 0;
  TRotLabelEffect FEffect = ceNone;
  TAlignment FAlignment = taLeftJustify;
};
