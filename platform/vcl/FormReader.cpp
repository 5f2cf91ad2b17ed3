/*
 * Reads a stored form: Tokenize turns its UTF-8 text into tokens that carry their line. ReadObject
 * then walks the nested object blocks, creating components through the registered class factories
 * and passing each property to the component's SetProperty. SetProperty calls back into the typed
 * readers such as Int, Color and Reference. References between objects are stored as fixups and
 * resolved only after the whole text is read; then the published fields are filled and Loaded
 * runs. Object names are matched without regard to ASCII case, and every error is thrown as
 * EFormError naming the form and line.
 */
#include "FormReader.h"

#include <climits>

namespace {
// Names are ASCII letters, digits and underscores only.
bool IsNameStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsNameChar(wchar_t c) { return IsNameStart(c) || IsDigit(c); }
int HexDigit(wchar_t c) {
  if (IsDigit(c)) return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The table is built once, on the first call.
const std::map<String, TColor>& ColorNames() {
  static const std::map<String, TColor> names = {
      {L"clNone", clNone},           {L"clDefault", clDefault},   {L"clBtnFace", clBtnFace},
      {L"clWindowText", clWindowText}, {L"clWindow", clWindow},   {L"clBtnHighlight", clBtnHighlight},
      {L"clBtnShadow", clBtnShadow}, {L"clMenu", clMenu},         {L"clInfoBk", clInfoBk},
      {L"clBlack", clBlack},         {L"clWhite", clWhite},       {L"clRed", clRed},
      {L"clBlue", clBlue},           {L"clYellow", clYellow},     {L"clNavy", clNavy},
  };
  return names;
}
}  // namespace

TReader::TReader(const String& formName, const TPublishedTable& table, TObject* form)
    : FForm(formName), FTable(table), FFormObject(form) {}

void TReader::Fail(int line, const String& what) const {
  throw EFormError(L"Form " + FForm + L", line " + std::to_wstring(line) + L": " + what);
}

void TReader::Tokenize(const std::string& utf8) {
  String t = Utf8ToString(utf8);
  // Drops a leading byte order mark.
  if (!t.empty() && t[0] == 0xFEFF) t.erase(0, 1);
  int line = 1;
  size_t i = 0, n = t.size();
  FTokens.reserve(n / 6);
  while (i < n) {
    wchar_t c = t[i];
    // Only '\n' counts lines; '\r' is skipped, so CRLF counts once.
    if (c == L'\n') { ++line; ++i; continue; }
    if (c == L' ' || c == L'\t' || c == L'\r') { ++i; continue; }
    if (c == L'/' && i + 1 < n && t[i + 1] == L'/') {
      while (i < n && t[i] != L'\n') ++i;
      continue;
    }
    Token tok{Token::Sym, L"", 0, line};
    if (IsNameStart(c)) {
      size_t b = i;
      while (i < n && IsNameChar(t[i])) ++i;
      tok.k = Token::Name;
      tok.s = t.substr(b, i - b);
    } else if (IsDigit(c) || (c == L'-' && i + 1 < n && IsDigit(t[i + 1]))) {
      bool negative = c == L'-';
      if (negative) ++i;
      long long value = 0;
      for (; i < n && IsDigit(t[i]); ++i) {
        // Checked before multiplying: any value up to (LLONG_MAX - 9) / 10 still fits after value
        // * 10 + 9.
        if (value > (LLONG_MAX - 9) / 10) Fail(line, L"number out of range");
        value = value * 10 + (t[i] - L'0');
      }
      tok.k = Token::Int;
      tok.i = negative ? -value : value;
    } else if (c == L'$') {
      // Hex number: $1F gives 31, and a '$' with no digits fails.
      size_t b = ++i;
      long long value = 0;
      for (int d; i < n && (d = HexDigit(t[i])) >= 0; ++i) {
        // Any value up to LLONG_MAX >> 4 still fits after value * 16 + 15.
        if (value > (LLONG_MAX >> 4)) Fail(line, L"number out of range");
        value = value * 16 + d;
      }
      if (i == b) Fail(line, L"bad number");
      tok.k = Token::Int;
      tok.i = value;
    } else if (c == L'\'' || c == L'#') {
      tok.k = Token::Str;
      while (i < n && (t[i] == L'\'' || t[i] == L'#')) {
        if (t[i] == L'#') {
          size_t b = ++i;
          unsigned code = 0;
          for (; i < n && IsDigit(t[i]); ++i)
            if ((code = code * 10 + (t[i] - L'0')) > 0xFFFF) Fail(line, L"bad character code");
          if (i == b) Fail(line, L"bad character code");
          tok.s += static_cast<wchar_t>(code);
          continue;
        }
        ++i;
        for (;;) {
          // The run up to the next quote is taken whole.
          size_t b = i;
          while (i < n && t[i] != L'\'' && t[i] != L'\n') ++i;
          tok.s.append(t, b, i - b);
          // A quoted part cannot run past the end of its line.
          if (i >= n || t[i] == L'\n') Fail(line, L"unterminated text");
          if (i + 1 < n && t[i + 1] == L'\'') { tok.s += L'\''; i += 2; continue; }
          ++i;
          break;
        }
      }
    } else if (wcschr(L"=:[]()<>,.", c)) {
      tok.s = String(1, c);
      ++i;
    } else {
      Fail(line, String(L"unexpected character '") + c + L"'");
    }
    FTokens.push_back(std::move(tok));
  }
  // The end token carries the last line, so errors at the end of the text report it.
  FTokens.push_back(Token{Token::End, L"", 0, line});
}

// Only symbol tokens match, so a text '=' is not taken for the symbol.
bool TReader::IsSym(const wchar_t* sym) const { return Peek().k == Token::Sym && Peek().s == sym; }

void TReader::Expect(const wchar_t* sym) {
  if (!IsSym(sym)) Fail(Peek().line, String(L"'") + sym + L"' expected");
  Next();
}

TValue TReader::ReadValue() {
  TValue v;
  const Token& t = Next();
  v.line = t.line;
  switch (t.k) {
    case Token::Int: v.kind = TValue::Int; v.i = t.i; return v;
    case Token::Str: v.kind = TValue::Str; v.s = t.s; return v;
    case Token::Name:
      v.kind = TValue::Ident;
      v.s = t.s;
      // A dotted name such as a.b.c becomes one identifier value.
      while (IsSym(L".")) { Next(); const Token& p = Next(); if (p.k != Token::Name) Fail(p.line, L"name expected"); v.s += L"." + p.s; }
      return v;
    case Token::End: Fail(t.line, L"value expected");
    case Token::Sym: break;
  }
  if (t.s == L"[") {
    v.kind = TValue::Set;
    // Commas between set members are optional: [fsBold fsItalic] and [fsBold, fsItalic] read
    // alike.
    while (!IsSym(L"]")) {
      const Token& e = Next();
      if (e.k != Token::Name) Fail(e.line, L"name expected in a set");
      v.set.push_back(e.s);
      if (IsSym(L",")) Next();
    }
    Next();
    return v;
  }
  if (t.s == L"(") {
    v.kind = TValue::List;
    while (!IsSym(L")")) {
      if (Peek().k == Token::End) Fail(t.line, L"')' expected");
      v.list.push_back(ReadValue());
    }
    Next();
    return v;
  }
  if (t.s == L"<") {
    v.kind = TValue::Collection;
    while (!IsSym(L">")) {
      const Token& it = Next();
      if (it.k != Token::Name || it.s != L"item") Fail(it.line, L"'item' expected");
      std::vector<std::pair<String, TValue>> props;
      // An item's properties run up to its 'end'; a dotted name is joined as in ReadObject.
      while (!(Peek().k == Token::Name && Peek().s == L"end")) {
        const Token& name = Next();
        if (name.k != Token::Name) Fail(name.line, L"property name expected");
        String full = name.s;
        while (IsSym(L".")) { Next(); full += L"." + Next().s; }
        Expect(L"=");
        props.emplace_back(full, ReadValue());
      }
      Next();
      v.items.push_back(std::move(props));
    }
    Next();
    return v;
  }
  Fail(t.line, L"unexpected '" + t.s + L"'");
}

void TReader::SetProp(TComponent* c, const String& name, const TValue& v) {
  FLine = v.line;
  // The message names both the property and the object's name.
  if (!c->SetProperty(*this, name, v)) Fail(v.line, L"unknown property '" + name + L"' of '" + c->Name + L"'");
}

// `self` is given only for the root, which already exists; it takes the stored name but is neither
// created nor added to a parent.
void TReader::ReadObject(TComponent* parent, TComponent* self) {
  const Token& kw = Next();
  if (kw.k != Token::Name || kw.s != L"object") Fail(kw.line, L"'object' expected");
  const Token& name = Next();
  if (name.k != Token::Name) Fail(name.line, L"object name expected");
  Expect(L":");
  const Token& cls = Next();
  if (cls.k != Token::Name) Fail(cls.line, L"class name expected");
  FLine = name.line;
  TComponent* c = self;
  if (!c) {
    TComponentFactory make = FindComponentClass(cls.s);
    if (!make) Fail(cls.line, L"unknown class '" + cls.s + L"'");
    // Duplicates are found without regard to case, among the root's existing components too.
    if (Named(name.s)) Fail(name.line, L"a second object named '" + name.s + L"'");
    // Every created component is owned by the root, while AddChild attaches it to the enclosing
    // object.
    c = make(FRoot);
    c->Name = name.s;
    FByName[Folded(name.s)] = c;
    parent->AddChild(*this, c);
  } else {
    c->Name = name.s;
  }
  // Properties must come before nested objects; the first 'object' or 'end' ends them.
  while (Peek().k == Token::Name && Peek().s != L"object" && Peek().s != L"end") {
    const Token& p = Next();
    String full = p.s;
    while (IsSym(L".")) {
      Next();
      const Token& q = Next();
      if (q.k != Token::Name) Fail(q.line, L"property name expected");
      full += L"." + q.s;
    }
    Expect(L"=");
    TValue v = ReadValue();
    SetProp(c, full, v);
  }
  FLine = name.line;
  // Runs after the object's own properties and before any of its children are read.
  c->PropertiesRead();
  while (Peek().k == Token::Name && Peek().s == L"object") ReadObject(c, nullptr);
  const Token& end = Next();
  if (end.k != Token::Name || end.s != L"end") Fail(end.line, L"'end' expected after the properties and objects of '" + name.s + L"'");
}

// Folds ASCII only: "Button1" and "BUTTON1" give the same key.
String TReader::Folded(const String& name) {
  String s = name;
  for (wchar_t& ch : s)
    if (ch >= L'A' && ch <= L'Z') ch = static_cast<wchar_t>(ch - L'A' + L'a');
  return s;
}

TComponent* TReader::Named(const String& name) const {
  auto it = FByName.find(Folded(name));
  return it == FByName.end() ? nullptr : it->second;
}

void TReader::Read(TComponent* root, const std::string& text) {
  FRoot = root;
  // Seeds the names with components the root already owns; emplace keeps the first of any
  // duplicates.
  for (TComponent* c : root->Components()) FByName.emplace(Folded(c->Name), c);
  Tokenize(text);
  ReadObject(nullptr, root);
  if (Peek().k != Token::End) Fail(Peek().line, L"text after the last 'end'");
  // Resolved only now, so a reference may name an object stored later in the text.
  for (auto& [v, set] : FFixups) {
    TComponent* target = Named(v.s);
    if (!target) Fail(v.line, L"unknown object '" + v.s + L"'");
    set(target);
  }
  // Every published field needs an object of its name in the form, and the object must fit the
  // field's type.
  for (const auto& [fieldName, assign] : FTable.fields) {
    TComponent* c = Named(fieldName);
    if (!c) Fail(0, L"field '" + fieldName + L"' has no object in the form");
    if (!assign(FFormObject, c)) Fail(0, L"object '" + fieldName + L"' does not fit its field");
  }
  std::vector<TComponent*> all = root->Components();
  // Loaded runs on a copy of the component list, and on the root last.
  for (TComponent* c : all) c->Loaded();
  root->Loaded();
}

int TReader::Int(const TValue& v) const {
  if (v.kind != TValue::Int) Fail(v.line, L"number expected");
  return static_cast<int>(v.i);
}

bool TReader::Bool(const TValue& v) const {
  // Exactly "True" or "False"; other spellings fail.
  if (v.kind == TValue::Ident && v.s == L"True") return true;
  if (v.kind == TValue::Ident && v.s == L"False") return false;
  Fail(v.line, L"True or False expected");
}

const String& TReader::Str(const TValue& v) const {
  if (v.kind != TValue::Str) Fail(v.line, L"text expected");
  return v.s;
}

const String& TReader::Ident(const TValue& v) const {
  if (v.kind != TValue::Ident) Fail(v.line, L"name expected");
  return v.s;
}

TColor TReader::Color(const TValue& v) const {
  // A colour is either a number or one of the names in ColorNames.
  if (v.kind == TValue::Int) return static_cast<TColor>(v.i);
  if (v.kind == TValue::Ident) {
    auto it = ColorNames().find(v.s);
    if (it != ColorNames().end()) return it->second;
  }
  Fail(v.line, L"unknown colour '" + v.s + L"'");
}

std::vector<String> TReader::StrList(const TValue& v) const {
  if (v.kind != TValue::List) Fail(v.line, L"list of texts expected");
  std::vector<String> out;
  for (const TValue& e : v.list) out.push_back(Str(e));
  return out;
}

THandler TReader::Handler(const TValue& v) const {
  const String& name = Ident(v);
  // The handler's name must be in the published table; the factory found there binds it to the
  // form object.
  auto it = FTable.handlers.find(name);
  if (it == FTable.handlers.end()) Fail(v.line, L"unknown handler '" + name + L"'");
  return it->second(FFormObject);
}

void TReader::Reference(const TValue& v, std::function<void(TComponent*)> set) {
  // Only checks now that the value is a name; `set` is called in Read once all objects exist.
  Ident(v);
  FFixups.emplace_back(v, std::move(set));
}

bool TReader::FontProperty(TFont& font, const String& name, const TValue& v) const {
  if (name == L"Font.Name") font.Name = Str(v);
  else if (name == L"Font.Height") font.Height = Int(v);
  else if (name == L"Font.Color") font.Color = Color(v);
  else if (name == L"Font.Charset") {
    if (v.kind == TValue::Int) font.Charset = Int(v);
    else if (Ident(v) == L"RUSSIAN_CHARSET") font.Charset = RUSSIAN_CHARSET;
    else if (Ident(v) == L"DEFAULT_CHARSET") font.Charset = DEFAULT_CHARSET;
    else Fail(v.line, L"unknown character set '" + v.s + L"'");
  } else if (name == L"Font.Style") {
    if (v.kind != TValue::Set) Fail(v.line, L"set expected");
    // Cleared first, so only the styles listed stay set.
    font.Bold = font.Italic = font.Underline = false;
    for (const String& s : v.set) {
      if (s == L"fsBold") font.Bold = true;
      else if (s == L"fsItalic") font.Italic = true;
      else if (s == L"fsUnderline") font.Underline = true;
      else Fail(v.line, L"unknown font style '" + s + L"'");
    }
  } else {
    return false;
  }
  return true;
}

std::string LoadResourceText(const String& name) {
  HRSRC res = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  // A missing resource gives an empty text; otherwise the bytes are copied out of the program's
  // own module.
  if (!res) return {};
  HGLOBAL mem = LoadResource(nullptr, res);
  DWORD size = SizeofResource(nullptr, res);
  const char* data = static_cast<const char*>(LockResource(mem));
  return data ? std::string(data, size) : std::string();
}
