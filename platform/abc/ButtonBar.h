// The category bar: category buttons one under another, the open category's
// item list between them. Items link to pages; a click on an item fires the
// list's OnClickItem. Items can be dragged to another place or category.
#pragma once
#include <vector>

#include "Controls.h"

class TabcButtonList;

class TabcButtonListItem : public TObject {
 public:
  String Caption;
  TComponent* Link = nullptr;
  int Tag = 0;
};

class TabcButtonPage : public TWinControl {
 public:
  explicit TabcButtonPage(TComponent* owner);
  TabcButtonList* List() const;

 protected:
  void CreateHandle() override;
};

class TabcButtonBar : public TWinControl {
 public:
  explicit TabcButtonBar(TComponent* owner);
  const std::vector<TabcButtonPage*>& Pages() const { return FPages; }
  TabcButtonPage* ActivePage() const { return FActive; }
  // Opens a category (with the animation when `animate`).
  void SetActivePage(TabcButtonPage* page, bool animate = true);
  // Where the category button of page `index` stands (client coordinates).
  RECT ButtonRect(int index) const;
  RECT PageRect() const;
  int IndexOfButtonAt(int x, int y) const;

  void AddChild(TReader& reader, TComponent* child) override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Loaded() override;
  void Paint(HDC dc) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
  void PlacePages();
  std::vector<TabcButtonPage*> FPages;
  TabcButtonPage* FActive = nullptr;
  int FButtonHeight = 21;
  int FAnimationSteps = 10;
  bool FAnimate = true;
  int FPressed = -1;
  std::vector<int> FAnimatedTops;  // button tops while a category opens
};

class TabcButtonList : public TWinControl {
 public:
  explicit TabcButtonList(TComponent* owner);
  ~TabcButtonList() override;
  const std::vector<TabcButtonListItem*>& Items() const { return FItems; }
  TClickItemEvent OnClickItem;

  // Where item `index` stands (client coordinates, after scrolling).
  RECT ItemRect(int index) const;
  int ItemAt(int x, int y) const;
  int Selected() const { return FSelected; }
  int TopOffset() const { return FScroll; }
  bool CanScrollUp() const;
  bool CanScrollDown() const;
  void ScrollBy(int items);
  // Where the scroll arrows stand when they are shown.
  RECT UpArrow() const;
  RECT DownArrow() const;

  // Moves an item into this list at `index` (from this list or another).
  void AcceptItem(TabcButtonListItem* item, TabcButtonList* from, int index);
  bool AcceptsItems() const { return FAcceptItems; }

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void Paint(HDC dc) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
  void Layout();
  TabcButtonBar* Bar() const;
  std::vector<TabcButtonListItem*> FItems;
  std::vector<RECT> FItemRects;  // unscrolled
  int FScroll = 0;
  int FHot = -1, FPressed = -1, FSelected = -1;
  bool FDragging = false;
  POINT FDownAt{};
  TColor FHotColor = clRed, FSelectedColor = clYellow;
  bool FHotUnderline = true, FSelectedUnderline = false;
  bool FKeepSelected = false, FAllowDrag = false, FAcceptItems = false, FWordWrap = true;
  bool FAccelChars = false;
};
