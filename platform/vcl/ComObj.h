// COM objects: creation, interface queries, and the errors COM reports,
// raised as the layer's exceptions.
#pragma once
#include <windows.h>
#include <objbase.h>

#include "System.h"

// The error for a failed COM call: the system's text for the code, or
// "OLE error %.8x" when the system has none.
[[noreturn]] void OleError(HRESULT code);
// Raises OleError when `code` is a failure.
void OleCheck(HRESULT code);

// Creates an object of class `clsid` (in-process or local server) and
// returns its IUnknown; a failure raises EOleError.
IUnknown* CreateComObject(const CLSID& clsid);

// The interface `iid` of `object`; raises EIntfCastError "Interface not
// supported" when the object lacks it.
void* IntfCast(IUnknown* object, const IID& iid);

// Holds one interface pointer and releases it at the end of its scope.
template <class I>
class TComPtr {
 public:
  TComPtr() = default;
  explicit TComPtr(I* p) : FPtr(p) {}
  ~TComPtr() { Release(); }
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  I* operator->() const { return FPtr; }
  I* Get() const { return FPtr; }
  void Reset(I* p) { Release(); FPtr = p; }
  void Release() {
    if (FPtr) FPtr->Release();
    FPtr = nullptr;
  }

 private:
  I* FPtr = nullptr;
};
