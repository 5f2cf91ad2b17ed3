/*
 * TRegistry holds at most one open key below a root. OpenKey, SetRootKey and the destructor each
 * go through CloseKey first, so the previous handle is always released. ReadString asks for the
 * type and size of a value before reading its text.
 */
#include "Registry.h"

#include <vector>

TRegistry::TRegistry(REGSAM access) : FAccess(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
  // The open key belongs to the old root, so it is closed.
  CloseKey();
  FRootKey = root;
}

bool TRegistry::OpenKey(const String& key, bool canCreate) {
  // Closed before opening, so a failed open leaves no key open.
  CloseKey();
  HKEY opened = nullptr;
  LONG r;
  if (canCreate)
    r = RegCreateKeyExW(FRootKey, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess, nullptr, &opened, nullptr);
  else
    r = RegOpenKeyExW(FRootKey, key.c_str(), 0, FAccess, &opened);
  if (r != ERROR_SUCCESS) return false;
  FCurrentKey = opened;
  return true;
}

void TRegistry::CloseKey() {
  if (FCurrentKey) RegCloseKey(FCurrentKey);
  FCurrentKey = nullptr;
}

bool TRegistry::ValueExists(const String& name) const {
  // Without an open key, no value exists.
  return FCurrentKey && RegQueryValueExW(FCurrentKey, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

String TRegistry::ReadString(const String& name) const {
  // Without an open key the reader reads from its root.
  HKEY key = FCurrentKey ? FCurrentKey : FRootKey;
  DWORD type = 0, size = 0;
  // The first query asks only for the type and byte size; a missing or zero-size value gives an
  // empty text.
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0) return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ) throw ERegistryException(L"Invalid data type for '" + name + L"'");
  // Two zeroed characters beyond the stored data make sure a terminator follows the text: 10 bytes
  // give a 7-character buffer.
  std::vector<wchar_t> buf(size / sizeof(wchar_t) + 2, L'\0');
  DWORD got = static_cast<DWORD>(buf.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got) != ERROR_SUCCESS)
    return {};
  // The text ends at its first terminating zero.
  return String(buf.data());
}
