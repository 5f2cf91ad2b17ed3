// Forms (top-level windows built from their stored form) and the
// application object: message loop, hints, the default error display.
#pragma once
#include <map>

#include "Controls.h"

class TMainMenu;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TBorderStyle { bsSingle, bsDialog, bsSizeable, bsNone };
enum TPosition { poDesigned, poScreenCenter, poDefault };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // The stored form's resource name (the class name in capitals) and the
  // class's published table; the derived class's constructor calls Load.
  void LoadStoredForm(const String& resourceName, const TPublishedTable& table);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

  void Show();
  void Hide();
  void Close();
  int ShowModal();
  int ModalResult = mrNone;

  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle style);
  void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);
  bool HasMaximizeButton() const;
  TMainMenu* Menu() const { return FMenu; }
  int ClientWidth() const { return FClientWidth; }
  int ClientHeight() const { return FClientHeight; }

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void PropertiesRead() override;
  void Loaded() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

  // The button pressed by Enter (Default), if any.
  class TButton* DefaultButton() const;

 protected:
  void CreateHandle() override;
  DWORD WindowStyle() const;
  DWORD WindowExStyle() const;
  void Centre();

  TFormStyle FFormStyle = fsNormal;
  TBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  bool FIconSystemMenu = true, FIconMinimize = true, FIconMaximize = true;
  int FClientWidth = 0, FClientHeight = 0;
  TMainMenu* FMenu = nullptr;
  bool FHasMenu = false;  // the stored form names a menu
  String FIconResource;
  bool FModal = false;
  bool FShownOnce = false;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // COM for the main thread (single-threaded apartment): initialised by the
  // initialisation step, before the first window. Its library is loaded then
  // by name, so the program imports no COM library; ComNeeded makes sure of
  // it where COM is used.
  void Initialize();
  void ComNeeded();
  // The common controls (status line, tooltips): their library is loaded by
  // name when the first of them is made, so the program imports none of it.
  void CommonControlsNeeded();
  // Creates a form: the reference is set before the form is built; the first
  // form made becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    T* f = static_cast<T*>(::operator new(sizeof(T)));
    reference = f;
    if (!FMainForm) FCreatingMainForm = f;
    try {
      new (f) T(this);
    } catch (...) {
      FCreatingMainForm = nullptr;
      ::operator delete(f);
      reference = nullptr;
      throw;
    }
    FCreatingMainForm = nullptr;
    FormCreated(f);
  }
  void Run();
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Forgets an ended message loop (tests run many main windows in a row).
  void ResetTerminated();
  // One message through dialog navigation (Tab, Enter, Alt+letter) and hints.
  void DispatchMsg(MSG& msg);
  void ControlGone(TControl* control);

  String Title;          // the executable's name, as the user sees it
  String ExeName() const;  // full path of the running program
  HWND Handle() const { return FHandle; }
  TCustomForm* MainForm() const { return FMainForm; }
  // Whether `f` is the main form, or the first form, which becomes it, while
  // it is being made (it shows at the end of its own making).
  bool IsMainForm(const TCustomForm* f) const { return f && f == (FMainForm ? FMainForm : FCreatingMainForm); }
  void SetMainForm(TCustomForm* f) { FMainForm = f; }

  // The default error display for the error being handled now.
  void HandleException(TObject* sender);
  void ShowException(const String& message);
  // A message box owned by the application window, modal to every window.
  int MessageBox(const String& text, const String& caption, UINT flags);

  // Hints: the hint under the pointer, and what shows it.
  const String& Hint() const { return FHint; }
  void SetHint(const String& hint);
  TNotifyEvent OnHint;
  void MouseOver(TControl* control);
  // Shows the control's hint as a tooltip while the pointer rests on it. The
  // tooltip windows are made when the pointer first moves over a window of
  // the program (or ToolTipOf asks), not at start.
  void AddToolTip(TControl* control);
  // The tooltip window that shows the control's hint (null when none does).
  HWND ToolTipOf(TControl* control) const;

  // Top-level windows of this thread other than `except` are disabled
  // (while a modal window is open); the returned list enables them again.
  std::vector<HWND> DisableTaskWindows(HWND except);
  void EnableTaskWindows(const std::vector<HWND>& windows);

 private:
  void FormCreated(TCustomForm* f);
  void MakeToolTips();
  void MakeToolTip(TControl* control);
  std::vector<TControl*> FPendingToolTips;
  static LRESULT CALLBACK AppWndProc(HWND, UINT, WPARAM, LPARAM);
  HWND FHandle = nullptr;
  HWND FToolTip = nullptr;  // shared by the controls with the system's colours
  std::map<TControl*, HWND> FOwnToolTips;  // controls with a colour of their own
  TCustomForm* FMainForm = nullptr;
  TCustomForm* FCreatingMainForm = nullptr;
  bool FTerminated = false;
  bool FComWanted = false, FComInitialized = false, FCommonControls = false;
  String FHint;
  TControl* FMouseControl = nullptr;
};

extern TApplication* Application;

// The title the application takes from its executable's file name: the
// name up to its first ".", every letter after the first in lower case.
String TitleFromExeName(const String& path);
