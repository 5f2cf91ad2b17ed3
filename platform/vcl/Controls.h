// Controls over real windows: a control owns its HWND, keeps the stored
// properties and fires its events from the notifications Windows sends.
#pragma once
#include <vector>

#include "Classes.h"

class TWinControl;

enum TCursor { crDefault, crHandPoint };
enum TAlignment { taLeftJustify, taCenter, taRightJustify };
// The edges of its parent a control keeps its distance to (a set of bits).
enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
// The Alignment property of a stored form.
TAlignment ReadAlignment(TReader& reader, const TValue& value);

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  virtual void SetBounds(int left, int top, int width, int height);

  // The control's window. A windowed control gets its window when it first
  // must show (it is visible and its parent has a window) or when code asks
  // for it here; until then its state lives in the object. A graphic
  // control has none.
  HWND Handle() const {
    if (!FHandle) const_cast<TControl*>(this)->HandleNeeded();
    return FHandle;
  }
  bool HandleAllocated() const { return FHandle != nullptr; }
  // Creates the window now if it has none (with its parent's first).
  void HandleNeeded();

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool enabled);

  // The text of the control (its caption): WM_GETTEXT / WM_SETTEXT.
  virtual String Text() const;
  virtual void SetText(const String& text);
  String Caption() const { return Text(); }
  void SetCaption(const String& text) { SetText(text); }

  const String& Hint() const { return FHint; }
  bool ShowHint() const { return FShowHint; }
  // Whether ShowHint follows the parent's; a stored ShowHint is the control's own.
  bool ParentShowHint() const { return FParentShowHint; }
  // The TAnchorKind bits; the pages never change size, so nothing moves by them.
  int Anchors() const { return FAnchors; }
  // The background of the control's tooltip; clNone for the system's.
  virtual TColor HintColor() const { return clNone; }
  TCursor Cursor() const { return FCursor; }

  const TFont& Font() const;  // its own font, or its parent's
  void SetFont(const TFont& font);
  TColor Color() const;       // its own colour, or its parent's
  void SetColor(TColor color);

  int TabOrder() const { return FTabOrder; }

  TNotifyEvent OnClick;
  TMouseMoveEvent OnMouseMove;
  // Runs the click handler exactly as a user's click does.
  virtual void Click();

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void PropertiesRead() override;

  // Window messages of this control's window; the base passes them to the
  // window class's own procedure.
  virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
  // Notifications the parent received from this control (WM_COMMAND, WM_NOTIFY).
  virtual void CommandNotify(WORD code) { (void)code; }
  virtual LRESULT Notify(NMHDR* header) { (void)header; return 0; }
  // Colours for WM_CTLCOLOR*: sets up the DC, returns the background brush.
  virtual HBRUSH CtlColor(HDC dc);
  // The pointer moved over the control.
  virtual void MouseMove(TShiftState shift, int x, int y);

  static TControl* FromHandle(HWND wnd);
  // The control of this window or of its nearest parent that has one.
  static TControl* FromHandleOrParent(HWND wnd);

  // Graphic controls (no window) paint on their parent's surface.
  virtual bool IsGraphic() const { return false; }
  virtual void PaintGraphic(HDC dc) { (void)dc; }
  RECT BoundsRect() const { return RECT{FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }

  // The form this control stands on.
  class TCustomForm* ParentForm() const;

 protected:
  // Creates the control's own window (not those of its children).
  virtual void CreateHandle() {}
  // Creates the window and then those of the visible windowed children, each
  // with its children, in the order of the stored form.
  void CreateWindowTree();
  // What every new window of a control gets: its tooltip.
  void HandleCreated();
  // Creates the control's window as a child of its parent, at its bounds,
  // and takes over its messages.
  HWND CreateChildWindow(const wchar_t* cls, DWORD style, DWORD exStyle, const String& text = L"");
  void Attach(HWND wnd, WNDPROC defProc);
  void ApplyFont();
  void Invalidate();
  virtual void FontChanged() { ApplyFont(); }
  LRESULT Default(UINT msg, WPARAM wp, LPARAM lp);

  HWND FHandle = nullptr;
  WNDPROC FDefProc = nullptr;
  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true, FEnabled = true;
  String FHint, FText;
  bool FShowHint = false;
  bool FParentShowHint = true;
  int FAnchors = akLeft | akTop;
  TCursor FCursor = crDefault;
  bool FParentFont = true;
  TFont FFont;
  bool FParentColor = true;
  TColor FColor = clBtnFace;
  int FTabOrder = -1;
  bool FTabStop = false;

  friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);
  friend class TWinControl;
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  bool IsGraphic() const override { return true; }
  void SetVisible(bool visible) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Repaint();
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  // A form goes before the controls it owns: its children then no longer
  // have it as their parent.
  ~TWinControl() override;

  const std::vector<TControl*>& Controls() const { return FControls; }
  void AddChild(TReader& reader, TComponent* child) override;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  void Loaded() override;

  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // Paints the control's own surface (own window classes only).
  virtual void Paint(HDC dc) { (void)dc; }

  bool CanFocus() const;
  void SetFocus();
  // Gives the focus to the first control in tab order that can take it.
  bool SelectFirst();
  // Puts the windows of the children in tab order (the z-order of Windows).
  void ArrangeTabOrder();
  // Leaves out of a child's window the places of the later-stored children
  // that lie over it but stand below it in tab order.
  void ClipCoveredPlaces();
  // The z-order a window made later takes: the children in tab order, then
  // those without one in the order of the stored form, as if all had been
  // made at once.
  void RestackChildren();
  // The visible graphic control (one without a window) that this control
  // paints at (x, y) of its client area, if any.
  TControl* GraphicAt(int x, int y) const;

 private:
  // Stacks the children's windows in tab order (then, with `untabbedToo`,
  // those without a tab order, in the order of the stored form).
  void StackChildren(bool untabbedToo);

 protected:
  // Creates a window of the layer's own class (painted by Paint), or of
  // `windowClass`, a class whose window procedure is ControlWindowProc.
  HWND CreateOwnWindow(DWORD style, DWORD exStyle, HWND parent, const String& text = L"",
                       const wchar_t* windowClass = nullptr);
  void CreateChildHandles();
  std::vector<TControl*> FControls;
  TControl* FMouseGraphic = nullptr;
  TControl* FPressedGraphic = nullptr;
};

// The window procedure of every control: dispatches to WndProc and hands an
// error that escapes a handler to Application->HandleException.
LRESULT CALLBACK ControlWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
// The window class of the layer's own windows.
const wchar_t* OwnWindowClass();
// Registers a window class of the program whose window procedure is
// ControlWindowProc (arrow cursor, no background brush).
void RegisterControlClass(const wchar_t* name, UINT style, HICON icon = nullptr, HICON smallIcon = nullptr);
