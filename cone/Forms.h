// The window and its controls, built from a stored form.
//
// A stored form is UTF-8 text. Lengths are in twips, 15 to a pixel at
// 96 dpi. A line that starts at the left margin opens an object:
// "<kind> <name>", the first one "form <name>"; the indented lines under it
// set its properties: "<property> = <value>, <value>, ...", where a value is
// a "quoted text" ("" inside it is one quote), a number or a word. Blank
// lines and lines starting with "#" are skipped.
//
//   kind     properties
//   form     caption, client (width, height); its controls use the
//            default GUI font unless they have their own
//   label    place (left, top, width, height), caption
//   textbox  place, text, tab
//   button   place, caption, tab, font (name, points[, bold][, cyrillic]), click (handler)
//   line     from (x, y), to (x, y)
//   image    place (left, top; the picture keeps its own size), picture (a JPEG RCDATA resource)
//
// "tab" is the place in the tab order, from 1; controls without it take no
// focus. "click" names a handler the window class has published. Anything
// the reader does not know is an rt::Error naming the form, the line and
// the name.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Form;

// The values of one property line, as the reader found them.
class Values {
 public:
  struct Item {
    std::wstring text;
    bool quoted = false;
  };
  std::vector<Item> items;

  void Expect(size_t count) const;               // exactly `count` values
  const std::wstring& Text(size_t i) const;      // a quoted text
  const std::wstring& Word(size_t i) const;      // a bare word
  int Int(size_t i) const;                       // a whole number
  double Number(size_t i) const;                 // a number with "." as point
};

class Control {
 public:
  virtual ~Control() = default;
  const std::wstring& Name() const { return name_; }
  HWND Handle() const { return hwnd_; }
  int TabIndex() const { return tab_; }  // 0: takes no focus

 protected:
  friend class Form;
  // Sets a stored property; false when the kind has no such property.
  virtual bool SetProperty(Form& form, const std::wstring& prop, const Values& v);
  virtual void Create(Form& form, int id) = 0;
  virtual void Paint(HDC) {}
  virtual void Clicked(Form&) {}
  // Makes the child window at the stored place, in the form's font.
  HWND CreateChild(Form& form, int id, const wchar_t* cls, const std::wstring& text, DWORD style,
                   DWORD exStyle = 0);

  std::wstring name_;
  RECT place_{};  // twips: left, top, right, bottom
  int tab_ = 0;
  HWND hwnd_ = nullptr;
};

class Label : public Control {
 protected:
  bool SetProperty(Form& form, const std::wstring& prop, const Values& v) override;
  void Create(Form& form, int id) override;

 private:
  std::wstring caption_;
};

class TextBox : public Control {
 public:
  std::wstring Text() const;                // WM_GETTEXT
  void SetText(const std::wstring& text);   // WM_SETTEXT

 protected:
  bool SetProperty(Form& form, const std::wstring& prop, const Values& v) override;
  void Create(Form& form, int id) override;

 private:
  std::wstring text_;
};

class CommandButton : public Control {
 public:
  ~CommandButton() override;

 protected:
  bool SetProperty(Form& form, const std::wstring& prop, const Values& v) override;
  void Create(Form& form, int id) override;
  void Clicked(Form& form) override;

 private:
  std::wstring caption_;
  HFONT font_ = nullptr;
  std::function<void()> onClick_;
};

// A line drawn on the form itself; it has no window.
class Line : public Control {
 protected:
  bool SetProperty(Form& form, const std::wstring& prop, const Values& v) override;
  void Create(Form&, int) override {}
  void Paint(HDC dc) override;

 private:
  POINT from_{}, to_{};  // twips
};

// A JPEG picture from the program's resources, shown at its own size.
class Image : public Control {
 public:
  ~Image() override;

 protected:
  bool SetProperty(Form& form, const std::wstring& prop, const Values& v) override;
  void Create(Form& form, int id) override;

 private:
  HBITMAP bitmap_ = nullptr;
};

class Form {
 public:
  Form() = default;
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Builds the window from the stored form `text`; `formName` names it in
  // errors.
  void Load(const std::wstring& text, const std::wstring& formName);
  // The same from the program's RCDATA resource `resource` (UTF-8).
  void LoadResource(const wchar_t* resource, const std::wstring& formName);

  // Shows the window and puts the focus on the first control of the tab order.
  void Show(int showCommand = SW_SHOWNORMAL);

  HWND Handle() const { return hwnd_; }
  Control* Find(const std::wstring& name) const;
  HFONT Font() const { return font_; }
  const std::wstring& FormName() const { return formName_; }

  // The published handler of that name; an error when there is none.
  std::function<void()> Handler(const std::wstring& name) const;

 protected:
  // Publishes a handler for the stored form's event bindings.
  void Publish(const std::wstring& name, std::function<void()> handler);
  // A field of the window class, bound at load to the control of that name.
  template <class T>
  void Field(const std::wstring& name, T*& slot) {
    fields_.push_back({name, [&slot](Control* c) { return (slot = dynamic_cast<T*>(c)) != nullptr; }});
  }

 private:
  struct Published {
    std::wstring name;
    std::function<void()> handler;
  };
  struct BoundField {
    std::wstring name;
    std::function<bool(Control*)> bind;
  };

  bool SetProperty(const std::wstring& prop, const Values& v);
  void CreateWindowAndControls();
  static LRESULT CALLBACK WndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

  std::wstring formName_;
  std::wstring name_;
  std::wstring caption_;
  SIZE client_{};  // twips
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Published> handlers_;
  std::vector<BoundField> fields_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  HWND lastFocus_ = nullptr;
};

// Twips to pixels at 96 dpi.
int Px(int twips);

}  // namespace rt
