// The registry reader: opens a key under a root and reads its values.
#pragma once
#include <windows.h>

#include "System.h"

class TRegistry : public TObject {
 public:
  // `access`: the rights the keys are opened with (all rights by default).
  explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
  ~TRegistry() override;
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey() const { return FRootKey; }
  void SetRootKey(HKEY root);  // closes the open key
  HKEY CurrentKey() const { return FCurrentKey; }

  // Opens `key` below the root (creating it when `canCreate`); false when it
  // cannot be opened. The key opened before is closed.
  bool OpenKey(const String& key, bool canCreate);
  void CloseKey();

  bool ValueExists(const String& name) const;
  // The text of a string or expandable-string value, as stored (variables
  // are not expanded); an empty text when the value is missing or empty.
  // A value of another kind raises ERegistryException
  // "Invalid data type for '<name>'".
  String ReadString(const String& name) const;

 private:
  HKEY FRootKey = HKEY_CURRENT_USER;
  HKEY FCurrentKey = nullptr;
  REGSAM FAccess;
};
