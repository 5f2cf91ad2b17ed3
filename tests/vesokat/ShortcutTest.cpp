// The shortcut commands, in the test's own Wine prefix: the current user's
// shell folder values point at a temporary folder for each test and are put
// back afterwards; the links written are read back through the shell link
// object.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <filesystem>

#include "VesokatFixture.h"

namespace {

namespace fs = std::filesystem;
const wchar_t kShellFolders[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// One registry value as it stood, to put back.
struct SavedValue {
  std::wstring name;
  bool existed = false;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct ReadLink {
  std::wstring path, description, arguments;
};

// Reads a link file through the shell link object (wide-character interface).
ReadLink LoadLink(const fs::path& file) {
  ReadLink out;
  IShellLinkW* link = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                             reinterpret_cast<void**>(&link)), S_OK);
  if (!link) return out;
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  EXPECT_EQ(persist->Load(file.wstring().c_str(), STGM_READ), S_OK);
  wchar_t buf[MAX_PATH * 2] = {};
  link->GetPath(buf, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
  out.path = buf;
  buf[0] = 0;
  link->GetDescription(buf, MAX_PATH * 2);
  out.description = buf;
  buf[0] = 0;
  link->GetArguments(buf, MAX_PATH * 2);
  out.arguments = buf;
  persist->Release();
  link->Release();
  return out;
}

class ShortcutTest : public VesokatTest {
 protected:
  void SetUp() override {
    VesokatTest::SetUp();
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKey, nullptr),
              ERROR_SUCCESS);
    for (const wchar_t* name : {L"Desktop", L"Start Menu"}) {
      SavedValue v{name};
      DWORD size = 0;
      if (RegQueryValueExW(FKey, name, nullptr, &v.type, nullptr, &size) == ERROR_SUCCESS) {
        v.existed = true;
        v.data.resize(size);
        RegQueryValueExW(FKey, name, nullptr, &v.type, v.data.data(), &size);
      }
      FSaved.push_back(v);
    }
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    FDir = fs::path(temp) / (L"vesokat-links-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(FDir);
    fs::create_directories(FDir / L"desktop");
    fs::create_directories(FDir / L"start");
  }
  void TearDown() override {
    for (const SavedValue& v : FSaved) {
      if (v.existed)
        RegSetValueExW(FKey, v.name.c_str(), 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
      else
        RegDeleteValueW(FKey, v.name.c_str());
    }
    RegCloseKey(FKey);
    std::error_code ignored;
    fs::remove_all(FDir, ignored);
    VesokatTest::TearDown();
  }

  void SetString(const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    RegSetValueExW(FKey, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  void Remove(const wchar_t* name) { RegDeleteValueW(FKey, name); }

  // Chooses the menu item as the user does; returns the boxes that opened.
  std::vector<vktest::CaughtBox> Choose(TMenuItem* item) {
    return vktest::CatchBoxes([item] {
      SendMessageW(Form5->Handle(), WM_COMMAND, MAKEWPARAM(item->Command(), 0), 0);
      vktest::Pump();
    });
  }

  static std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    return files;
  }

  HKEY FKey = nullptr;
  std::vector<SavedValue> FSaved;
  fs::path FDir;
};

struct CommandCase {
  const char* name;
  TMenuItem* TForm5::*item;
  const wchar_t* value;
  const wchar_t* folder;
  const wchar_t* file;
};
const CommandCase kCommands[] = {
    {"desktop", &TForm5::N1, L"Desktop", L"desktop", L"Калькулятор Ретмова.lnk"},
    {"start menu", &TForm5::N4, L"Start Menu", L"start", L"Весокат Ретмова.lnk"},
};

}  // namespace

TEST_F(ShortcutTest, EachCommandWritesOneLinkToTheRunningProgramEvenWhenChosenTwice) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    fs::path folder = FDir / c.folder;
    // The start menu's value is of the expandable kind: it is taken as stored.
    // (Under wine, saving a link can put the real folder back into the
    // value: the test's folder is set again before each command, so that no
    // link of the tests reaches the user's own desktop.)
    for (int time = 0; time < 2; ++time) {
      SetString(c.value, folder.wstring(), c.item == &TForm5::N4 ? REG_EXPAND_SZ : REG_SZ);
      EXPECT_TRUE(Choose(Form5->*c.item).empty());
    }

    std::vector<fs::path> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().wstring(), c.file);
    ReadLink link = LoadLink(files[0]);
    EXPECT_EQ(fs::path(link.path), fs::path(Application->ExeName()));
    EXPECT_EQ(link.description, L"Весокат Ретмова");
    EXPECT_EQ(link.arguments, L"");
  }
}

TEST_F(ShortcutTest, AnUnknownFolderGivesNoLinkAndNoMessage) {
  // No link may land in the root of the current drive either.
  wchar_t cwd[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, cwd);
  fs::path root = fs::path(cwd).root_path();
  struct Case {
    const char* name;
    const wchar_t* value;  // nullptr: the value is missing
  };
  const std::wstring missingFolder = (FDir / L"no such folder").wstring();
  const Case cases[] = {{"missing value", nullptr}, {"empty value", L""}, {"folder that does not exist", missingFolder.c_str()}};
  for (const CommandCase& command : kCommands) {
    bool inRootBefore = fs::exists(root / command.file);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command.name) + ", " + c.name);
      if (c.value) SetString(command.value, c.value);
      else Remove(command.value);
      EXPECT_TRUE(Choose(Form5->*command.item).empty());
      EXPECT_TRUE(FilesIn(FDir / L"desktop").empty());
      EXPECT_TRUE(FilesIn(FDir / L"start").empty());
      EXPECT_FALSE(fs::exists(FDir / L"no such folder"));
      if (!inRootBefore) EXPECT_FALSE(fs::exists(root / command.file));
    }
  }
}

TEST_F(ShortcutTest, AValueThatIsNotTextShowsTheErrorDisplayAndWritesNoLink) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    const BYTE data[] = {1, 2, 3, 4};
    RegSetValueExW(FKey, c.value, 0, REG_BINARY, data, sizeof data);
    auto boxes = Choose(Form5->*c.item);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Invalid data type for '" + std::wstring(c.value) + L"'");
    EXPECT_EQ(boxes[0].caption, Application->Title);
    EXPECT_EQ(boxes[0].icon, vktest::StopIcon());
    EXPECT_EQ(boxes[0].buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(FilesIn(FDir / c.folder).empty());
  }
  // The program goes on: a text value works again.
  SetString(L"Desktop", (FDir / L"desktop").wstring());
  EXPECT_TRUE(Choose(Form5->N1).empty());
  EXPECT_EQ(FilesIn(FDir / L"desktop").size(), 1u);
}
