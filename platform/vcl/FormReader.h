// The stored form reader. A form is plain UTF-8 text:
//
//   object Form5: TForm5              an object: its name and class
//     Caption = 'Весокат '            a property: number, 'text', name,
//     Font.Height = -11                 [set, of, names], ('list' 'of' 'texts')
//     OnCreate = FormCreate           an event: a published handler's name
//     object Edit7: TEdit             a child object
//       ...
//     end
//     Items = <                       a collection of items
//       item
//         Caption = 'Балка'
//       end>
//   end
//
// Texts are quoted with ', a quote doubled inside; #9 is a character by code
// and texts and codes may follow one another ('a'#9'b'). "//" starts a comment.
// Each form is embedded as an RCDATA resource named after its window class.
// Anything the reader does not know is an EFormError naming the form, the
// line and the name.
#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "Classes.h"

struct TValue {
  enum Kind { Int, Str, Ident, Set, List, Collection } kind = Int;
  int line = 0;
  long long i = 0;
  String s;                       // Str, Ident
  std::vector<String> set;        // Set
  std::vector<TValue> list;       // List
  std::vector<std::vector<std::pair<String, TValue>>> items;  // Collection
};

class TReader {
 public:
  TReader(const String& formName, const TPublishedTable& table, TObject* form);

  // Builds `root` (already constructed) from the stored text.
  void Read(TComponent* root, const std::string& text);

  // Helpers for SetProperty implementations; they raise EFormError.
  int Int(const TValue& v) const;
  bool Bool(const TValue& v) const;
  const String& Str(const TValue& v) const;
  const String& Ident(const TValue& v) const;
  TColor Color(const TValue& v) const;
  std::vector<String> StrList(const TValue& v) const;
  THandler Handler(const TValue& v) const;
  template <class E>
  E Event(const TValue& v) const {
    THandler h = Handler(v);
    if (auto* e = std::get_if<E>(&h)) return *e;
    Fail(v.line, L"handler '" + v.s + L"' does not fit the event");
  }
  // A reference to another component of the form, resolved when the whole
  // form has been read.
  void Reference(const TValue& v, std::function<void(TComponent*)> set);
  // One of the given names, as the value it stands for; `what` names the
  // property's kind in the error ("unknown alignment 'taMiddle'").
  template <class E>
  E Choice(const TValue& v, std::initializer_list<std::pair<const wchar_t*, E>> names, const wchar_t* what) const {
    const String& s = Ident(v);
    for (const auto& [name, value] : names)
      if (s == name) return value;
    Fail(v.line, String(L"unknown ") + what + L" '" + s + L"'");
  }
  // A font property (Font.Name, Font.Height, Font.Style, Font.Color, Font.Charset).
  bool FontProperty(TFont& font, const String& name, const TValue& v) const;

  [[noreturn]] void Fail(int line, const String& what) const;
  int Line() const { return FLine; }
  TComponent* Root() const { return FRoot; }

 private:
  struct Token { enum K { End, Name, Int, Str, Sym } k; String s; long long i; int line; };
  void Tokenize(const std::string& text);
  const Token& Peek() const { return FTokens[FPos]; }
  const Token& Next() { return FTokens[FPos++]; }
  void Expect(const wchar_t* sym);
  bool IsSym(const wchar_t* sym) const;
  TValue ReadValue();
  void ReadObject(TComponent* parent, TComponent* self);
  void SetProp(TComponent* c, const String& name, const TValue& v);

  String FForm;
  const TPublishedTable& FTable;
  TObject* FFormObject;
  TComponent* FRoot = nullptr;
  std::vector<Token> FTokens;
  size_t FPos = 0;
  int FLine = 0;
  std::vector<std::pair<TValue, std::function<void(TComponent*)>>> FFixups;
  // The objects read so far by name, the names folded to lower case (names
  // match without regard to case): one look-up per name, however large the
  // form.
  std::unordered_map<String, TComponent*> FByName;
  static String Folded(const String& name);
  TComponent* Named(const String& name) const;
};

// The text of an RCDATA resource of this executable (empty when missing).
std::string LoadResourceText(const String& name);
