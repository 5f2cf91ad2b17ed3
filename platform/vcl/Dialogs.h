// The message dialog: a modal box with a message, the caption and icon of
// its type and the buttons asked for, centred on the screen.
#pragma once
#include <initializer_list>

#include "System.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };

// What MessageDlg returns besides mrOk and mrCancel (the values of IDYES, IDNO).
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Shows the dialog and waits until it is closed: returns the modal result of
// the button pressed (mrYes, mrNo, mrOk, mrCancel), or mrCancel when the box
// is closed any other way (its close box, Escape, Alt+F4). The first button
// of the list is the default one. `helpContext` is not used.
int MessageDlg(const String& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int helpContext);
