// The page frame: shows one page at a time; a new page slides down from
// above into place.
#pragma once
#include "Controls.h"

// A page of the frame. Its OnMouseMove fires while the pointer moves over
// its own surface between its controls.
class TabcPage : public TWinControl {
 public:
  explicit TabcPage(TComponent* owner);

 protected:
  void CreateHandle() override;
};

class TabcAnimationFrame : public TWinControl {
 public:
  explicit TabcAnimationFrame(TComponent* owner);
  TabcPage* ActivePage() const { return FActivePage; }
  // The page switch with its slide; refused while a switch runs, for the
  // page already shown and for a page of another frame.
  void SetActivePage(TabcPage* page);
  bool Switching() const { return FSwitching; }
  RECT InnerRect() const;
  int AnimationTime() const { return FAnimationTime; }
  int AnimationSteps() const { return FAnimationSteps; }

  void AddChild(TReader& reader, TComponent* child) override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Loaded() override;
  void Paint(HDC dc) override;

 protected:
  void CreateHandle() override;
  TabcPage* FActivePage = nullptr;
  TabcPage* FStartPage = nullptr;
  bool FSwitching = false;
  int FAnimationTime = 300;
  int FAnimationSteps = 5;
};
