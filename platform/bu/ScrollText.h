// The scrolling text: lines that move through the box by a few pixels at a
// time, stepped by a thread of its own that hands every step to the main
// thread. Holding a mouse button on the text stops it and lets the mouse
// drag it up and down.
#pragma once
#include <memory>

#include "Controls.h"

class TScrollTextThread;

enum TScrollDirection { diBottomToTop, diTopToBottom };

class TBUScrollText : public TWinControl {
 public:
  explicit TBUScrollText(TComponent* owner);
  ~TBUScrollText() override;

  TStrings Lines;
  int ScrollPixels = 1;  // pixels per step
  int Delay = 50;        // milliseconds between steps
  TScrollDirection ScrollDirection = diBottomToTop;

  bool Active() const { return FActive; }
  // Switching on lays the text out anew and puts it back just outside the
  // box, where it starts from; the first switch on starts the step thread,
  // which runs from then on.
  void SetActive(bool active);

  // Where the text's first line stands now (client pixels from the top) and
  // how high the laid-out text is (the sum of its line heights, at least the
  // box's height).
  int TextTop() const { return FTextTop; }
  int TextHeight() const { return FTextHeight; }
  int LineHeight() const { return FLineHeight; }
  bool Dragging() const { return FDragging; }
  bool ThreadStarted() const;

  // One step: moves the text by ScrollPixels; runs on the main thread.
  void Step();

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Loaded() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void Paint(HDC dc) override;

 protected:
  void CreateHandle() override;
  void LayOut();
  void Wrap();
  int BoxHeight() const;
  std::unique_ptr<TScrollTextThread> FThread;
  bool FActive = false;
  bool FDragging = false;
  int FDragY = 0;
  int FTextTop = 0;
  int FTextHeight = 0;
  int FLineHeight = 13;
  TAlignment FAlignment = taCenter;
};
