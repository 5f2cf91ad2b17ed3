// Link labels: a click hands an address to the shell's default action.
// TBUHotLink opens its URL; TBUMailTo opens a new mail to its address.
#pragma once
#include "StdCtrls.h"

// Addresses the program compiles in, under a name that a stored form can
// give in place of a text:  URL = VESOKAT_WEB_URL
void RegisterLinkAddress(const String& name, const String& address);

// A label with a hand cursor whose text takes ColorOnEnter while the pointer
// is over it; Click (the user's or from code) opens the link.
class TBUHotLink : public TLabel {
 public:
  explicit TBUHotLink(TComponent* owner);
  const String& URL() const { return FURL; }
  void SetURL(const String& url) { FURL = url; }
  TColor ColorOnEnter() const { return FColorOnEnter; }
  TColor HintColor() const override { return FHintColor; }
  bool MouseInside() const { return FMouseInside; }
  // The text colour as shown now.
  TColor ShownColor() const;

  void Click() override;
  // The address handed to the shell.
  virtual String Address() const { return FURL; }

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  HBRUSH CtlColor(HDC dc) override;

 protected:
  // A text or the name of a registered address.
  String AddressValue(TReader& reader, const TValue& value) const;
  String FURL;
  TColor FColorOnEnter = clNone;
  TColor FHintColor = clInfoBk;
  bool FMouseInside = false;
};

// A mail link: "mailto:" + address + "?SUBJECT=" + subject, the subject as
// stored, without escaping.
class TBUMailTo : public TBUHotLink {
 public:
  explicit TBUMailTo(TComponent* owner);
  const String& Mail() const { return FMail; }
  const String& Subject() const { return FSubject; }
  String Address() const override;
  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;

 protected:
  String FMail, FSubject;
};
