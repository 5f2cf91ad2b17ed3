// The shortcut commands: a link to the running program on the desktop or in
// the start menu, in the folder the current user's shell folders name.
#include <shlobj.h>
#include <shobjidl.h>

#include "ComObj.h"
#include "Registry.h"
#include "VesokatMainFrm.h"

VK_PUBLISHED(TForm5, VK_HANDLER(N1Click), VK_HANDLER(N4Click))

namespace {
const wchar_t kShellFolders[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t kDescription[] = L"Весокат Ретмова";

// The folder of a path, without its last "\" (a drive root keeps it).
String ExtractFileDir(const String& path) {
  size_t slash = path.find_last_of(L"\\/:");
  if (slash == String::npos) return {};
  if (path[slash] == L':' || (slash > 0 && path[slash - 1] == L':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

String ExtractFileName(const String& path) {
  size_t slash = path.find_last_of(L"\\/:");
  return slash == String::npos ? path : path.substr(slash + 1);
}

// The text of one value of the current user's shell folders; empty when the
// key does not open or the value is missing or empty. A value that is not
// text raises the registry reader's error.
String ShellFolder(const String& value) {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  reg.OpenKey(kShellFolders, false);
  String folder = reg.CurrentKey() ? reg.ReadString(value) : String();
  reg.CloseKey();
  return folder;
}

void MakeShortcut(TForm5* form, const String& folderValue, const String& linkName) {
  String exe = Application->ExeName();
  String dir = ExtractFileDir(exe);
  String folder = ShellFolder(folderValue);
  // Without a folder no link is written (not even in the root of the drive).
  if (folder.empty()) return;
  form->CreateShortcut(dir + L"\\" + ExtractFileName(exe), folder + linkName, kDescription, L"");
}
}  // namespace

void TForm5::N1Click(TObject* Sender) {
  (void)Sender;
  MakeShortcut(this, L"Desktop", L"\\Калькулятор Ретмова.lnk");
}

void TForm5::N4Click(TObject* Sender) {
  (void)Sender;
  MakeShortcut(this, L"Start Menu", L"\\Весокат Ретмова.lnk");
}

// Writes one link file through the shell link object; an existing file of
// that name is replaced. The wide-character interface keeps the Cyrillic
// description whatever the system's ANSI code page. The results of the
// link's settings and of the save are not looked at: a link that cannot be
// saved is simply not there.
void TForm5::CreateShortcut(const String& Path, const String& LinkFile, const String& Description,
                            const String& Arguments) {
  TComPtr<IUnknown> object(CreateComObject(CLSID_ShellLink));
  TComPtr<IShellLinkW> link(static_cast<IShellLinkW*>(IntfCast(object.Get(), IID_IShellLinkW)));
  TComPtr<IPersistFile> file(static_cast<IPersistFile*>(IntfCast(object.Get(), IID_IPersistFile)));
  link->SetArguments(Arguments.c_str());
  link->SetDescription(Description.c_str());
  link->SetPath(Path.c_str());
  file->Save(LinkFile.c_str(), FALSE);
}
