/*
 * Implements a category bar. Each TabcButtonPage child gets a button: buttons up to the active one
 * stack at the top, the rest at the bottom, and the active page fills the gap between them. A
 * click calls SetActivePage, which can slide the buttons from their old tops to their new ones
 * before PlacePages sizes and shows only the active page. A page may hold a TabcButtonList, which
 * lays out item captions over a gradient and scrolls by whole item steps. The list reports clicks
 * through OnClickItem and can let items be dragged to another list, opening a category when the
 * drag passes its button.
 */
#include "ButtonBar.h"

#include <algorithm>
#include <cstdlib>

#include "FormReader.h"
#include "Forms.h"

VK_REGISTER_CLASS(TabcButtonBar)
VK_REGISTER_CLASS(TabcButtonPage)
VK_REGISTER_CLASS(TabcButtonList)

// ---- TabcButtonPage ----------------------------------------------------------

TabcButtonPage::TabcButtonPage(TComponent* owner) : TWinControl(owner) { FVisible = false; }

void TabcButtonPage::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, FParent->Handle(), FText);
}

// Returns the first TabcButtonList among the page's controls, or nullptr when the page has none.
TabcButtonList* TabcButtonPage::List() const {
  for (TControl* c : Controls())
    if (auto* l = dynamic_cast<TabcButtonList*>(c)) return l;
  return nullptr;
}

// ---- TabcButtonBar -----------------------------------------------------------

TabcButtonBar::TabcButtonBar(TComponent* owner) : TWinControl(owner) { FTabStop = true; }

void TabcButtonBar::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP, WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT,
                  FParent->Handle());
}

void TabcButtonBar::AddChild(TReader& reader, TComponent* child) {
  auto* page = dynamic_cast<TabcButtonPage*>(child);
  // Non-page children are only owned, never windowed here. Pages enter FPages in load order, which
  // is also the order of the buttons.
  if (!page) return TComponent::AddChild(reader, child);
  TWinControl::AddChild(reader, child);
  FPages.push_back(page);
}

bool TabcButtonBar::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"ActivePage") {
    r.Reference(v, [this, &r, line = v.line](TComponent* c) {
      FActive = dynamic_cast<TabcButtonPage*>(c);
      if (!FActive) r.Fail(line, L"'" + c->Name + L"' is not a category");
    });
  } else if (name == L"ButtonHeight") FButtonHeight = r.Int(v);
  else if (name == L"AnimationSteps") FAnimationSteps = r.Int(v);
  else if (name == L"Options") {
    if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
    // Options is a whole set: animation is off unless abbAnimate is listed. The three other
    // accepted names are ignored.
    FAnimate = false;
    for (const String& o : v.set) {
      if (o == L"abbAnimate") FAnimate = true;
      else if (o != L"abbDragTrack" && o != L"abbShowFocus" && o != L"abbHotTrack") r.Fail(v.line, L"unknown option '" + o + L"'");
    }
  } else if (name == L"ButtonStyle") {
    if (r.Ident(v) != L"absAutoDetect") r.Fail(v.line, L"unknown button style '" + v.s + L"'");
  } else if (name == L"BevelOuter") {
    if (r.Ident(v) != L"bvNone") r.Fail(v.line, L"the bar has no bevel");
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

// Example: with 4 pages, height 20, client bottom 200 and active index 1, the tops are 0, 20, 160
// and 180. If FActive is not in FPages, find yields n and every button stacks from the top.
RECT TabcButtonBar::ButtonRect(int index) const {
  RECT c{0, 0, 0, 0};
  if (FHandle) GetClientRect(FHandle, &c);
  int n = static_cast<int>(FPages.size());
  int top;
  // During a slide, the tops come from the interpolated FAnimatedTops instead.
  if (!FAnimatedTops.empty()) {
    top = FAnimatedTops[index];
  } else {
    int active = static_cast<int>(std::find(FPages.begin(), FPages.end(), FActive) - FPages.begin());
    top = index <= active ? index * FButtonHeight : c.bottom - (n - index) * FButtonHeight;
  }
  return RECT{0, top, c.right, top + FButtonHeight};
}

RECT TabcButtonBar::PageRect() const {
  RECT c{0, 0, 0, 0};
  if (FHandle) GetClientRect(FHandle, &c);
  int n = static_cast<int>(FPages.size());
  int active = static_cast<int>(std::find(FPages.begin(), FPages.end(), FActive) - FPages.begin());
  // For the example above, the page spans from (1+1)*20 = 40 down to 200-(4-1-1)*20 = 160, meeting
  // the first bottom button exactly.
  return RECT{0, (active + 1) * FButtonHeight, c.right, c.bottom - (n - 1 - active) * FButtonHeight};
}

// Returns the first button whose rect holds the point, or -1 when none does.
int TabcButtonBar::IndexOfButtonAt(int x, int y) const {
  POINT p{x, y};
  for (int i = 0; i < static_cast<int>(FPages.size()); ++i) {
    RECT r = ButtonRect(i);
    if (PtInRect(&r, p)) return i;
  }
  return -1;
}

// Only the active page is given bounds, and its list is stretched to the page's full size. Every
// other page is hidden.
void TabcButtonBar::PlacePages() {
  RECT pr = PageRect();
  for (TabcButtonPage* p : FPages) {
    if (p == FActive) {
      p->SetBounds(pr.left, pr.top, pr.right - pr.left, pr.bottom - pr.top);
      if (TabcButtonList* l = p->List()) {
        l->SetBounds(0, 0, pr.right - pr.left, pr.bottom - pr.top);
        InvalidateRect(l->Handle(), nullptr, TRUE);
      }
    }
    p->SetVisible(p == FActive);
  }
  InvalidateRect(FHandle, nullptr, TRUE);
}

void TabcButtonBar::Loaded() {
  TWinControl::Loaded();
  // Without an ActivePage property, the first loaded page becomes active.
  if (!FActive && !FPages.empty()) FActive = FPages.front();
  PlacePages();
}

void TabcButtonBar::SetActivePage(TabcButtonPage* page, bool animate) {
  if (!page || page == FActive) return;
  int n = static_cast<int>(FPages.size());
  std::vector<int> from(n), to(n);
  // Tops are read through ButtonRect on both sides of the FActive assignment, so from and to hold
  // each button's old and new position.
  for (int i = 0; i < n; ++i) from[i] = ButtonRect(i).top;
  TabcButtonPage* old = FActive;
  FActive = page;
  for (int i = 0; i < n; ++i) to[i] = ButtonRect(i).top;
  // The slide runs only when the caller asks for it, abbAnimate is set, a window exists and there
  // is more than one step.
  if (animate && FAnimate && FHandle && FAnimationSteps > 1) {
    if (old) old->SetVisible(false);
    // The slide lasts about 128 ms in total, so 4 steps take 32 ms each.
    DWORD stepTime = 128 / static_cast<DWORD>(FAnimationSteps);
    for (int k = 1; k < FAnimationSteps; ++k) {
      FAnimatedTops.resize(n);
      // For example, a button moving from 180 to 40 in 4 steps stands at 145, 110 and 75. The
      // final position comes from PlacePages, which is why k stops before FAnimationSteps.
      for (int i = 0; i < n; ++i) FAnimatedTops[i] = from[i] + (to[i] - from[i]) * k / FAnimationSteps;
      InvalidateRect(FHandle, nullptr, TRUE);
      UpdateWindow(FHandle);
      Sleep(stepTime);
    }
    // Emptying the list sends ButtonRect back to its computed tops.
    FAnimatedTops.clear();
  }
  PlacePages();
}

void TabcButtonBar::Paint(HDC dc) {
  HGDIOBJ old = SelectObject(dc, Font().Handle());
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < static_cast<int>(FPages.size()); ++i) {
    RECT r = ButtonRect(i);
    // The pressed button is drawn pushed, and its caption is shifted one pixel to match.
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (FPressed == i ? DFCS_PUSHED : 0));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    String caption = FPages[i]->Caption();
    if (FPressed == i) OffsetRect(&r, 1, 1);
    DrawTextW(dc, caption.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  SelectObject(dc, old);
}

LRESULT TabcButtonBar::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The coordinates are sign-extended through short, so points left of or above the window while
  // the mouse is captured come out negative.
  int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
  switch (msg) {
    case WM_LBUTTONDOWN:
      FPressed = IndexOfButtonAt(x, y);
      if (FPressed >= 0) {
        // Capture makes sure the release is seen even if it happens outside the bar.
        SetCapture(FHandle);
        InvalidateRect(FHandle, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: {
      int pressed = FPressed;
      FPressed = -1;
      if (GetCapture() == FHandle) ReleaseCapture();
      InvalidateRect(FHandle, nullptr, FALSE);
      // The page switches only when the release lands on the same button that was pressed.
      if (pressed >= 0 && IndexOfButtonAt(x, y) == pressed) SetActivePage(FPages[pressed]);
      return 0;
    }
  }
  return TWinControl::WndProc(msg, wp, lp);
}

// ---- TabcButtonList ----------------------------------------------------------

namespace {
// Pixels: the margin around items, the vertical gap between them, and the size of the scroll
// arrows on the right.
const int kMargin = 4;
const int kGap = 8;
const int kArrow = 14;
}  // namespace

// The list keeps its own font rather than the parent's, with captions in clWindow colour, and
// shows a hand cursor.
TabcButtonList::TabcButtonList(TComponent* owner) : TWinControl(owner) {
  FParentFont = false;
  FFont.Name = L"MS Sans Serif";
  FFont.Color = clWindow;
  FCursor = crHandPoint;
}

TabcButtonList::~TabcButtonList() {
  // The list owns its items. AcceptItem moves item pointers between lists, so each item sits in
  // exactly one FItems.
  for (auto* i : FItems) delete i;
}

TabcButtonBar* TabcButtonList::Bar() const {
  // The list's parent is a category page, whose parent is the bar. Any other arrangement gives
  // nullptr.
  return FParent ? dynamic_cast<TabcButtonBar*>(FParent->Parent()) : nullptr;
}

void TabcButtonList::CreateHandle() {
  CreateOwnWindow(WS_CHILD | WS_CLIPSIBLINGS, 0, FParent->Handle());
}

bool TabcButtonList::SetProperty(TReader& r, const String& name, const TValue& v) {
  // Each collection entry becomes a new item, appended in order. Its Link is set through the
  // reader's reference callback.
  if (name == L"Items") {
    if (v.kind != TValue::Collection) r.Fail(v.line, L"items expected");
    for (const auto& props : v.items) {
      auto* item = new TabcButtonListItem;
      FItems.push_back(item);
      for (const auto& [pname, pv] : props) {
        if (pname == L"Caption") item->Caption = r.Str(pv);
        else if (pname == L"Tag") item->Tag = r.Int(pv);
        else if (pname == L"Link") r.Reference(pv, [item](TComponent* c) { item->Link = c; });
        else r.Fail(pv.line, L"unknown property '" + pname + L"' of an item");
      }
    }
  } else if (name == L"OnClickItem") OnClickItem = r.Event<TClickItemEvent>(v);
  else if (name == L"HotColor") FHotColor = r.Color(v);
  else if (name == L"HotUnderline") FHotUnderline = r.Bool(v);
  else if (name == L"SelectedColor") FSelectedColor = r.Color(v);
  else if (name == L"SelectedUnderline") FSelectedUnderline = r.Bool(v);
  else if (name == L"Align") {
    if (r.Ident(v) != L"alClient") r.Fail(v.line, L"a list fills its category");
  } else if (name == L"BackgroundStyle") {
    if (r.Ident(v) != L"tbsGradient") r.Fail(v.line, L"unknown background '" + v.s + L"'");
  } else if (name == L"Options") {
    if (v.kind != TValue::Set) r.Fail(v.line, L"set expected");
    // All five flags are reset before the set is applied. ablHideAccelChars and ablFlyoutHints are
    // accepted but have no effect.
    FKeepSelected = FAllowDrag = FAcceptItems = FWordWrap = FAccelChars = false;
    for (const String& o : v.set) {
      if (o == L"ablKeepSelected") FKeepSelected = true;
      else if (o == L"ablAllowDrag") FAllowDrag = true;
      else if (o == L"ablAcceptItems") FAcceptItems = true;
      else if (o == L"ablWordWrap") FWordWrap = true;
      else if (o == L"ablAccelChars") FAccelChars = true;
      else if (o != L"ablHideAccelChars" && o != L"ablFlyoutHints") r.Fail(v.line, L"unknown option '" + o + L"'");
    }
  } else return TWinControl::SetProperty(r, name, v);
  return true;
}

// Rebuilds the item rects from scratch, measuring each caption with the underlined list font in a
// width that leaves room for the arrows. Rects stack from kMargin+2 with kGap between them: a
// first caption 16 high spans 6..22 and the next starts at 30. FScroll is then clamped to
// 0..(total height - client height).
void TabcButtonList::Layout() {
  FItemRects.clear();
  if (!FHandle) return;
  RECT c;
  GetClientRect(FHandle, &c);
  HDC dc = GetDC(FHandle);
  TFont f = Font();
  f.Underline = true;
  HGDIOBJ old = SelectObject(dc, f.Handle());
  int y = kMargin + 2;
  for (auto* item : FItems) {
    RECT r{kMargin, 0, c.right - kMargin - kArrow, 0};
    DrawTextW(dc, item->Caption.c_str(), -1, &r,
              DT_CALCRECT | DT_CENTER | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (FAccelChars ? 0 : DT_NOPREFIX));
    int h = r.bottom - r.top;
    FItemRects.push_back(RECT{kMargin, y, c.right - kMargin - kArrow, y + h});
    y += h + kGap;
  }
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  int maxScroll = std::max(0, y - static_cast<int>(c.bottom));
  FScroll = std::clamp(FScroll, 0, maxScroll);
}

// The stored rect is shifted up by the scroll offset. An index out of range gives an empty rect.
RECT TabcButtonList::ItemRect(int index) const {
  if (index < 0 || index >= static_cast<int>(FItemRects.size())) return RECT{0, 0, 0, 0};
  RECT r = FItemRects[index];
  OffsetRect(&r, 0, -FScroll);
  return r;
}

int TabcButtonList::ItemAt(int x, int y) const {
  POINT p{x, y};
  for (int i = 0; i < static_cast<int>(FItemRects.size()); ++i) {
    RECT r = ItemRect(i);
    // The hit area grows by half the gap above and below, so the 8-pixel gap is split 4 and 4
    // between neighbouring items.
    InflateRect(&r, 0, kGap / 2);
    if (PtInRect(&r, p)) return i;
  }
  return -1;
}

RECT TabcButtonList::UpArrow() const { return RECT{FWidth - kArrow, 0, FWidth, kArrow}; }
RECT TabcButtonList::DownArrow() const { return RECT{FWidth - kArrow, FHeight - kArrow, FWidth, FHeight}; }

bool TabcButtonList::CanScrollUp() const { return FScroll > 0; }

bool TabcButtonList::CanScrollDown() const {
  // True while the last item's bottom, plus the margin, still lies below the visible height.
  return !FItemRects.empty() && FItemRects.back().bottom + kMargin - FScroll > FHeight;
}

// One step is the first item's height plus the gap, so a 16-pixel item scrolls 24 pixels. Layout
// then clamps the offset, so scrolling stops at either end.
void TabcButtonList::ScrollBy(int items) {
  int step = FItemRects.empty() ? 0 : (FItemRects[0].bottom - FItemRects[0].top + kGap);
  FScroll += items * step;
  Layout();
  InvalidateRect(FHandle, nullptr, TRUE);
}

// Removes the item before inserting it. An item not found in the source list is ignored.
void TabcButtonList::AcceptItem(TabcButtonListItem* item, TabcButtonList* from, int index) {
  auto& src = from->FItems;
  auto pos = std::find(src.begin(), src.end(), item);
  if (pos == src.end()) return;
  int oldIndex = static_cast<int>(pos - src.begin());
  src.erase(pos);
  // Within one list, a later target index was counted before the removal. Example: moving item 1
  // onto index 3 inserts it at 2, just before the item that was under the pointer.
  if (from == this && index > oldIndex) --index;
  // Hover and press state in the source are dropped, its selection is cleared if it was the moved
  // item, and the target's selection is always cleared.
  from->FHot = from->FPressed = -1;
  if (from->FSelected == oldIndex) from->FSelected = -1;
  index = std::clamp(index, 0, static_cast<int>(FItems.size()));
  FItems.insert(FItems.begin() + index, item);
  FSelected = -1;
  from->Layout();
  Layout();
  InvalidateRect(from->FHandle, nullptr, TRUE);
  InvalidateRect(FHandle, nullptr, TRUE);
}

void TabcButtonList::Paint(HDC dc) {
  RECT c;
  GetClientRect(FHandle, &c);
  // Lays out again whenever the item count changed since the last layout, which also covers the
  // first paint.
  if (FItemRects.size() != FItems.size()) Layout();
  // The background: a vertical gradient from blue to black.
  TRIVERTEX v[2] = {{c.left, c.top, 0, 0, 0xFF00, 0}, {c.right, c.bottom, 0, 0, 0, 0}};
  GRADIENT_RECT g{0, 1};
  GdiGradientFill(dc, v, 2, &g, 1, GRADIENT_FILL_RECT_V);  // gdi32's own (no msimg32 at start)
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
    TFont f = Font();
    // A pressed item is shown as selected, and with ablKeepSelected so is the last clicked one.
    // With SelectedColor clNone, a selected item falls back to the hot style.
    bool selected = FPressed == i || (FKeepSelected && FSelected == i);
    if (selected && FSelectedColor != clNone) {
      f.Color = FSelectedColor;
      f.Underline = FSelectedUnderline;
    } else if (FHot == i) {
      f.Color = FHotColor;
      f.Underline = FHotUnderline;
    }
    HGDIOBJ old = SelectObject(dc, f.Handle());
    SetTextColor(dc, ColorToRGB(f.Color));
    RECT r = ItemRect(i);
    DrawTextW(dc, FItems[i]->Caption.c_str(), -1, &r,
              DT_CENTER | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (FAccelChars ? 0 : DT_NOPREFIX));
    SelectObject(dc, old);
  }
  if (CanScrollUp()) {
    RECT a = UpArrow();
    DrawFrameControl(dc, &a, DFC_SCROLL, DFCS_SCROLLUP);
  }
  if (CanScrollDown()) {
    RECT a = DownArrow();
    DrawFrameControl(dc, &a, DFC_SCROLL, DFCS_SCROLLDOWN);
  }
}

LRESULT TabcButtonList::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
  switch (msg) {
    case WM_SIZE:
      // Item widths depend on the client width, so a resize needs a new layout.
      Layout();
      break;
    case WM_ERASEBKGND:
      // Paint fills the whole client area with the gradient, so no separate erase is needed.
      return 1;
    case WM_MOUSEMOVE: {
      // A drag starts only with ablAllowDrag, the button still held, and the pointer more than 5
      // pixels from the press point.
      if (FPressed >= 0 && (wp & MK_LBUTTON) && FAllowDrag && !FDragging &&
          (abs(x - FDownAt.x) > 5 || abs(y - FDownAt.y) > 5))
        FDragging = true;
      if (FDragging) {
        // Over a category button the bar opens that category.
        POINT p{x, y};
        ClientToScreen(FHandle, &p);
        if (TabcButtonBar* bar = Bar()) {
          POINT b = p;
          ScreenToClient(bar->Handle(), &b);
          int button = bar->IndexOfButtonAt(b.x, b.y);
          RECT br;
          GetClientRect(bar->Handle(), &br);
          // The category is opened without a slide, and only when the pointer is inside the bar
          // and over a button that is not already active.
          if (button >= 0 && PtInRect(&br, b) && bar->Pages()[button] != bar->ActivePage())
            bar->SetActivePage(bar->Pages()[button], false);
        }
        SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
        // Drag moves are still passed to the base MouseMove handling before returning.
        TControl::MouseMove(static_cast<TShiftState>(wp), x, y);
        return 0;
      }
      int hot = ItemAt(x, y);
      if (hot != FHot) {
        FHot = hot;
        InvalidateRect(FHandle, nullptr, FALSE);
        // Hover tracking is requested on each change of hot item, so WM_MOUSELEAVE arrives to
        // clear it.
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, FHandle, 0};
        TrackMouseEvent(&t);
      }
      break;
    }
    case WM_MOUSELEAVE:
      if (FHot != -1) {
        FHot = -1;
        InvalidateRect(FHandle, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSEWHEEL:
      // Turning the wheel away from the user scrolls up one item; turning it toward the user
      // scrolls down one.
      ScrollBy(static_cast<short>(HIWORD(wp)) > 0 ? -1 : 1);
      return 0;
    case WM_LBUTTONDOWN: {
      POINT p{x, y};
      RECT up = UpArrow(), down = DownArrow();
      // The scroll arrows take precedence over any item beneath them.
      if (CanScrollUp() && PtInRect(&up, p)) { ScrollBy(-1); return 0; }
      if (CanScrollDown() && PtInRect(&down, p)) { ScrollBy(1); return 0; }
      FPressed = ItemAt(x, y);
      FDownAt = p;
      FDragging = false;
      if (FPressed >= 0) SetCapture(FHandle);
      InvalidateRect(FHandle, nullptr, FALSE);
      return 0;
    }
    case WM_LBUTTONUP: {
      int pressed = FPressed;
      bool dragging = FDragging;
      FPressed = -1;
      FDragging = false;
      if (GetCapture() == FHandle) ReleaseCapture();
      InvalidateRect(FHandle, nullptr, FALSE);
      // A press outside any item, or an index no longer in range, ends here.
      if (pressed < 0 || pressed >= static_cast<int>(FItems.size())) return 0;
      TabcButtonListItem* item = FItems[pressed];
      if (dragging) {
        POINT p{x, y};
        ClientToScreen(FHandle, &p);
        // The drop target is whatever list window lies under the pointer on screen. Any other
        // window gives nullptr and nothing moves.
        auto* target = dynamic_cast<TabcButtonList*>(TControl::FromHandle(WindowFromPoint(p)));
        if (target && target->AcceptsItems() && (target == this || FAllowDrag)) {
          ScreenToClient(target->Handle(), &p);
          int index = target->ItemAt(p.x, p.y);
          // A drop on empty space appends the item to the target list.
          if (index < 0) index = static_cast<int>(target->FItems.size());
          target->AcceptItem(item, this, index);
        }
        return 0;
      }
      // A click counts only if the release lands on the item that was pressed.
      if (ItemAt(x, y) != pressed) return 0;
      if (FKeepSelected) FSelected = pressed;
      if (OnClickItem) OnClickItem(this, item);
      return 0;
    }
  }
  return TWinControl::WndProc(msg, wp, lp);
}
