// Functions of the system libraries that the program does not import: each
// library is loaded by name when one of its functions is first needed.
#pragma once
#include <windows.h>

template <class F>
F* LibraryFunction(const wchar_t* library, const char* name) {
  return reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(library), name)));
}
