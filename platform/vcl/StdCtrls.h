// The standard controls: label, edit, button, check box, combo box, group
// box and radio group.
#pragma once
#include "Controls.h"

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  void SetText(const String& text) override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void CommandNotify(WORD code) override;
  HBRUSH CtlColor(HDC dc) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
  void FontChanged() override;
  void AdjustSize();
  // The flags the caption is measured and drawn with.
  UINT TextFormat() const;
  bool FAutoSize = true, FWordWrap = false, FTransparent = false, FShowAccelChar = true;
  TAlignment FAlignment = taLeftJustify;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  void SetText(const String& text) override;
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly);
  TNotifyEvent OnChange;
  TNotifyEvent OnEnter;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void CommandNotify(WORD code) override;
  HBRUSH CtlColor(HDC dc) override;

 protected:
  void CreateHandle() override;
  bool FReadOnly = false;
  bool FSettingText = false;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  bool Default() const { return FDefault; }
  int ModalResult = 0;
  void Click() override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void CommandNotify(WORD code) override;

 protected:
  void CreateHandle() override;
  bool FDefault = false;
};

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked() const;
  void SetChecked(bool checked);
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;

 protected:
  void CreateHandle() override;
  bool FChecked = false;
};

class TComboBox;
// The items of a combo box: changing them changes the list shown.
class TComboBoxStrings : public TStrings {
 public:
  explicit TComboBoxStrings(TComboBox* box) : FBox(box) {}
  void Add(const String& s) override;
  void Clear() override;

 private:
  TComboBox* FBox;
};

// An editable drop-down list. A pick sets the index and the shown text, then
// runs OnClick, then OnChange; typing runs OnChange and selects nothing;
// writing Text or ItemIndex from code runs no handler.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TStrings* Items;
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);
  String Text() const override;
  void SetText(const String& text) override;  // the shown text only
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);
  TNotifyEvent OnChange;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void CommandNotify(WORD code) override;

 protected:
  void CreateHandle() override;
  void SetEditText(const String& text);
  HWND EditHandle() const;
  int FItemIndex = -1;
  int FDropDownCount = 8;
  int FItemHeight = 0;  // of the list's entries; 0: the control's own
  bool FSettingText = false;
  friend class TComboBoxStrings;
};

// A group box takes the mouse over its whole surface, like a panel.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
};

// A group box of radio buttons; a user's choice of another item sets
// ItemIndex and runs OnClick; choosing the item already chosen runs nothing.
class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;
  TStrings* Items;
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);  // runs no handler
  HWND ButtonHandle(int index) const;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

 protected:
  void CreateHandle() override;
  void ArrangeButtons();
  int FItemIndex = -1;
  int FColumns = 1;
  std::vector<HWND> FButtons;
};
