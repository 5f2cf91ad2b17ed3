// The exit button and the warning box.
#pragma once
#include "StdCtrls.h"

class TBUButton : public TButton {
 public:
  using TButton::TButton;
};

enum TBUMsgButtons { bsOk, bsOkCancel, bsYesNo };
enum TBUMsgIcon { bdIconNone, bdIconWarning, bdIconError, bdIconInformation, bdIconQuestion };

// A message box with stored text, title, buttons and icon; Execute shows it
// modally over its form and returns the button that closed it.
class TBUMessageBox : public TComponent {
 public:
  explicit TBUMessageBox(TComponent* owner);
  String Text, Caption;
  int Execute();
  UINT Flags() const;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;

 private:
  TBUMsgButtons FButtons = bsOk;
  TBUMsgIcon FIcon = bdIconNone;
  int FDefaultButton = 1;
  bool FApplModal = true, FTopMost = false;
};
