// Panel and image.
#pragma once
#include "Controls.h"
#include "Graphics.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Paint(HDC dc) override;

 protected:
  void CreateHandle() override;
  TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
  int FBevelWidth = 1;
};

// Draws one bevel of the given width inside `r` and shrinks `r` by it.
void DrawBevel(HDC dc, RECT& r, TBevelCut cut, int width);

// A picture on its parent's surface; with AutoSize it takes the picture's
// size, with Center it stands in the middle of its bounds.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  TPicture Picture;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void PropertiesRead() override;
  void PaintGraphic(HDC dc) override;

 protected:
  bool FAutoSize = false, FCenter = false, FTransparent = false;
};
