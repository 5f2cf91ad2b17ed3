/*
 * Implements the sliding page frame. Pages are child windows hidden until chosen, and the frame
 * sizes each one to its inner rect as the form reader adds it. After loading, the start page is
 * shown without a slide. A later switch hides the old page, places the new one a full height above
 * the inner rect, moves it down in equal steps while pumping messages, then snaps it into place;
 * FSwitching refuses a second switch started from those pumped messages.
 */
#include "AnimationFrame.h"

#include "ExtCtrls.h"
#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TabcPage)
VK_REGISTER_CLASS(TabcAnimationFrame)

TabcPage::TabcPage(TComponent* owner) : TWinControl(owner) { FVisible = false; }

void TabcPage::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, FParent->Handle());
}

TabcAnimationFrame::TabcAnimationFrame(TComponent* owner) : TWinControl(owner) {}

void TabcAnimationFrame::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, FParent->Handle());
}

// Inset by one pixel on each side, inside the one-pixel raised bevel that Paint draws.
RECT TabcAnimationFrame::InnerRect() const { return RECT{1, 1, FWidth - 1, FHeight - 1}; }

void TabcAnimationFrame::Paint(HDC dc) {
  RECT r{0, 0, FWidth, FHeight};
  DrawBevel(dc, r, bvRaised, 1);
}

void TabcAnimationFrame::AddChild(TReader& reader, TComponent* child) {
  TWinControl::AddChild(reader, child);
  if (auto* page = dynamic_cast<TabcPage*>(child)) {
    RECT in = InnerRect();
    page->SetBounds(in.left, in.top, in.right - in.left, in.bottom - in.top);
  }
}

bool TabcAnimationFrame::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"ActivePage") {
    // The callback receives the referenced component. Anything that is not a TabcPage fails at the
    // property's line.
    r.Reference(v, [this, &r, line = v.line](TComponent* c) {
      FStartPage = dynamic_cast<TabcPage*>(c);
      if (!FStartPage) r.Fail(line, L"'" + c->Name + L"' is not a page");
    });
  } else if (name == L"AnimationTime") FAnimationTime = r.Int(v);
  else if (name == L"AnimationSteps") FAnimationSteps = r.Int(v);
  else if (name == L"Animation") {
    if (r.Ident(v) != L"awaMoveDown") r.Fail(v.line, L"pages slide down");
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

void TabcAnimationFrame::Loaded() {
  TWinControl::Loaded();
  // The start page stands in place, without a slide.
  if (FStartPage && FStartPage->Parent() == this) {
    FActivePage = FStartPage;
    FActivePage->SetVisible(true);
  }
}

void TabcAnimationFrame::SetActivePage(TabcPage* page) {
  if (FSwitching || !page || page == FActivePage || page->Parent() != this) return;
  bool focusMoved = false;
  HWND focus = GetFocus();
  // If focus sits inside the outgoing page, it is first pulled to that page's own window. If focus
  // cannot be moved there, the switch is abandoned before anything changes.
  if (FActivePage && focus && IsChild(FActivePage->Handle(), focus)) {
    ::SetFocus(FActivePage->Handle());
    if (GetFocus() != FActivePage->Handle()) return;
    focusMoved = true;
  }
  FSwitching = true;
  // Clears FSwitching on every way out of the rest of this method.
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{FSwitching};

  TabcPage* old = FActivePage;
  if (old) old->SetVisible(false);
  RECT in = InnerRect();
  int width = in.right - in.left, height = in.bottom - in.top;
  // With the defaults of 300 ms and 5 steps, the page moves height/5 pixels every 60 ms. Integer
  // division can leave the last step short, which the final SetBounds covers.
  int steps = FAnimationSteps > 0 ? FAnimationSteps : 1;
  int stepPixels = height / steps;
  DWORD stepTime = static_cast<DWORD>(FAnimationTime / steps);
  page->SetBounds(in.left, in.top - height, width, height);
  SetWindowPos(page->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  page->SetVisible(true);
  page->SelectFirst();
  for (int k = 1; k <= steps; ++k) {
    DWORD start = GetTickCount();
    page->SetBounds(in.left, in.top - height + stepPixels * k, width, height);
    UpdateWindow(page->Handle());
    // Waits out the step time while still dispatching messages, so painting and input go on during
    // the slide.
    while (GetTickCount() - start < stepTime) {
      Application->ProcessMessages();
      Sleep(1);
    }
  }
  page->SetBounds(in.left, in.top, width, height);
  FActivePage = page;
  // Focus taken from the old page goes to the new page's first control, or to the frame itself
  // when the page has nothing to focus.
  if (focusMoved && !page->SelectFirst()) ::SetFocus(FHandle);
}
