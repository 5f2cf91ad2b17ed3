/*
 * Turns failed COM calls into the layer's exceptions and makes COM objects through
 * CoCreateInstance, looked up in ole32.dll at the first object made. OleCheck passes every failure
 * code to OleError, which always throws.
 */
#include "ComObj.h"

#include <cstdio>

#include "Forms.h"
#include "Libraries.h"

void OleError(HRESULT code) {
  wchar_t* text = nullptr;
  // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate the text and store its address in
  // `text`, hence the cast of its address; LocalFree releases it below.
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  String message;
  if (n && text) {
    message.assign(text, n);
    // The system's texts end in a line break.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
      message.pop_back();
  }
  if (text) LocalFree(text);
  // The fallback pads the code to eight lowercase hex digits, so a code 0x8004ABCD with no system
  // text reads "OLE error 8004abcd".
  if (message.empty()) {
    wchar_t buf[32];
    swprintf(buf, 32, L"OLE error %.8x", static_cast<unsigned>(code));
    message = buf;
  }
  throw EOleError(message);
}

void OleCheck(HRESULT code) {
  if (FAILED(code)) OleError(code);
}

IUnknown* CreateComObject(const CLSID& clsid) {
  // COM's library is loaded at the first object made, not at start.
  Application->ComNeeded();
  static const auto createInstance = LibraryFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
  IUnknown* unknown = nullptr;
  OleCheck(createInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                            reinterpret_cast<void**>(&unknown)));
  return unknown;
}

void* IntfCast(IUnknown* object, const IID& iid) {
  void* intf = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &intf)) || !intf) throw EIntfCastError(L"Interface not supported");
  return intf;
}
