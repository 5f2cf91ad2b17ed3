/*
 * Link labels that open an address through the shell on a click and change their text colour while
 * the pointer is over them. A stored form can give an address either as text or as the name of an
 * address registered beforehand.
 */
#include "HotLink.h"

#include <map>

#include "FormReader.h"
#include "Forms.h"
#include "Shell.h"

VK_REGISTER_CLASS(TBUHotLink)
VK_REGISTER_CLASS(TBUMailTo)

namespace {
std::map<String, String>& LinkAddresses() {
  // The map is built on first use, so it exists whenever RegisterLinkAddress is first called.
  static std::map<String, String> addresses;
  return addresses;
}
}  // namespace

// Registering a name again replaces its address.
void RegisterLinkAddress(const String& name, const String& address) { LinkAddresses()[name] = address; }

TBUHotLink::TBUHotLink(TComponent* owner) : TLabel(owner) { FCursor = crHandPoint; }

TColor TBUHotLink::ShownColor() const {
  // clNone means no hover colour, so the font colour stays.
  return FMouseInside && FColorOnEnter != clNone ? FColorOnEnter : Font().Color;
}

void TBUHotLink::Click() {
  TLabel::Click();
  // Address is virtual, so a mail link hands over its mailto text here.
  ShellOpen(Address());
}

String TBUHotLink::AddressValue(TReader& r, const TValue& v) const {
  if (v.kind == TValue::Str) return v.s;
  auto it = LinkAddresses().find(r.Ident(v));
  if (it == LinkAddresses().end()) r.Fail(v.line, L"unknown address '" + v.s + L"'");
  return it->second;
}

bool TBUHotLink::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"URL") FURL = AddressValue(r, v);
  else if (name == L"ColorOnEnter") FColorOnEnter = r.Color(v);
  else if (name == L"HintColor") FHintColor = r.Color(v);
  else return TLabel::SetProperty(r, name, v);
  return true;
}

HBRUSH TBUHotLink::CtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(ShownColor()));
  // A transparent link shows the colour of the surface it stands on.
  if (FTransparent) SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

LRESULT TBUHotLink::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_MOUSEMOVE:
      if (!FMouseInside) {
        FMouseInside = true;
        // TME_LEAVE reports a single leave, so tracking is requested again on every entry. The
        // redraw picks up the hover colour through CtlColor.
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, FHandle, 0};
        TrackMouseEvent(&t);
        Invalidate();
      }
      break;
    case WM_MOUSELEAVE:
      FMouseInside = false;
      Invalidate();
      break;
  }
  return TLabel::WndProc(msg, wp, lp);
}

TBUMailTo::TBUMailTo(TComponent* owner) : TBUHotLink(owner) {}

String TBUMailTo::Address() const { return L"mailto:" + FMail + L"?SUBJECT=" + FSubject; }

bool TBUMailTo::SetProperty(TReader& r, const String& name, const TValue& v) {
  if (name == L"Mail") FMail = AddressValue(r, v);
  else if (name == L"Subject") FSubject = r.Str(v);
  else return TBUHotLink::SetProperty(r, name, v);
  return true;
}
