/*
 * The ownership tree of components, simple string lists, helpers for colour, brush and font
 * handles, and the registry that maps class names to factories for building stored forms.
 */
#include "Classes.h"

#include <algorithm>

#include "FormReader.h"

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  // Each owner keeps its owned components in the order they were made.
  if (owner) owner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // Owned components go first, the last made first.
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    FComponents.pop_back();
    // Clearing the back-pointer stops the child's destructor from searching this list again.
    c->FOwner = nullptr;
    delete c;
  }
  if (FOwner) {
    auto& v = FOwner->FComponents;
    // Removing itself keeps the owner from deleting it a second time.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

TComponent* TComponent::FindComponent(const String& name) const {
  for (TComponent* c : FComponents)
    if (_wcsicmp(c->Name.c_str(), name.c_str()) == 0) return c;
  return nullptr;
}

bool TComponent::SetProperty(TReader& reader, const String& name, const TValue& value) {
  if (name == L"Tag") {
    Tag = reader.Int(value);
    return true;
  }
  // False tells the caller that this level does not handle the name.
  return false;
}

void TComponent::AddChild(TReader& reader, TComponent* child) {
  reader.Fail(reader.Line(), L"'" + Name + L"' cannot hold '" + child->Name + L"'");
}

int TStrings::IndexOf(const String& s) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i] == s) return static_cast<int>(i);
  return -1;
}
void TStrings::Add(const String& s) { FItems.push_back(s); }
void TStrings::Clear() { FItems.clear(); }
void TStrings::Assign(const std::vector<String>& items) {
  Clear();
  for (const auto& s : items) Add(s);
}

COLORREF ColorToRGB(TColor c) {
  // A set high bit marks a system colour, whose index is the low byte.
  if (static_cast<unsigned>(c) & 0x80000000u) return GetSysColor(static_cast<int>(c & 0xFF));
  return static_cast<COLORREF>(c);
}

HBRUSH ColorBrush(TColor c) {
  static std::map<TColor, HBRUSH> cache;
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  HBRUSH b = (static_cast<unsigned>(c) & 0x80000000u) ? GetSysColorBrush(static_cast<int>(c & 0xFF))
                                                       : CreateSolidBrush(ColorToRGB(c));
  // Brushes stay cached for the life of the program and are shared, so callers must not delete
  // them.
  cache[c] = b;
  return b;
}

HFONT TFont::Handle() const {
  static std::vector<std::pair<TFont, HFONT>> cache;
  // Color is left out of the match because the font handle does not carry it.
  for (auto& [f, h] : cache)
    if (f.Name == Name && f.Height == Height && f.Bold == Bold && f.Italic == Italic &&
        f.Underline == Underline && f.Charset == Charset)
      return h;
  LOGFONTW lf{};
  lf.lfHeight = Height;
  lf.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = Italic;
  lf.lfUnderline = Underline;
  lf.lfCharSet = static_cast<BYTE>(Charset);
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(lf.lfFaceName, Name.c_str(), LF_FACESIZE);
  HFONT h = CreateFontIndirectW(&lf);
  cache.emplace_back(*this, h);
  return h;
}

namespace {
std::map<String, TComponentFactory>& Registry() {
  static std::map<String, TComponentFactory> r;
  return r;
}
}  // namespace

void RegisterComponentClass(const String& className, TComponentFactory factory) {
  // A later registration under the same name replaces the earlier one.
  Registry()[className] = std::move(factory);
}

TComponentFactory FindComponentClass(const String& className) {
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second;
}
