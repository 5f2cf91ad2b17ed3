/*
 * Builds a window from a stored form text and runs it. Load reads the text line by line. An
 * unindented "<kind> <name>" starts the form or a control, and each indented "<property> =
 * <values>" goes through SplitValues to the SetProperty of the latest object. Value errors are
 * thrown as ValueError and rethrown as Error with the form name and the line. After the whole text
 * is read, the published fields are bound, and then the window and its child controls are created
 * in tab order.
 */
#include "Forms.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <cwchar>

#include "Numbers.h"
#include "Picture.h"
#include "Runtime.h"

namespace rt {

namespace {

const wchar_t kFormClass[] = L"VuvudForm";
const int kFirstId = 100;  // above IDOK/IDCANCEL, which dialog keys send

// An error in one property value; the reader adds the form and the line.
struct ValueError {
  std::wstring message;
};

// Returns an empty string as soon as a character is outside ASCII, so Int and Number report a
// missing number instead of parsing part of the text.
std::string Narrow(const std::wstring& s) {
  std::string out;
  for (wchar_t c : s) {
    if (c > 127) return {};
    out += static_cast<char>(c);
  }
  return out;
}

std::wstring FromUtf8(const char* data, size_t size) {
  // A UTF-8 byte order mark is dropped, so the first line still starts with its own first
  // character.
  if (size >= 3 && memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
    data += 3;
    size -= 3;
  }
  if (size == 0) return {};
  int len = MultiByteToWideChar(CP_UTF8, 0, data, static_cast<int>(size), nullptr, 0);
  std::wstring out(static_cast<size_t>(len), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, data, static_cast<int>(size), out.data(), len);
  return out;
}

std::wstring Trim(const std::wstring& s) {
  // Carriage returns count as blank, so the lines of a file with CRLF endings lose their CR; an
  // all-blank text gives an empty string.
  size_t b = s.find_first_not_of(L" \t\r");
  if (b == std::wstring::npos) return {};
  size_t e = s.find_last_not_of(L" \t\r");
  return s.substr(b, e - b + 1);
}

// "a, "b, c", 3" -> values; throws ValueError on an open quote.
Values SplitValues(const std::wstring& s) {
  // Each value becomes an item marked quoted or not. For example, "Arial", 10, bold gives the text
  // Arial and the words 10 and bold. An empty string gives one empty unquoted item.
  Values v;
  size_t i = 0;
  while (true) {
    while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
    Values::Item item;
    if (i < s.size() && s[i] == L'"') {
      item.quoted = true;
      ++i;
      while (true) {
        if (i >= s.size()) throw ValueError{L"a text without its closing quote"};
        if (s[i] == L'"') {
          // Two quotes in a row inside a quoted text stand for one quote character.
          if (i + 1 < s.size() && s[i + 1] == L'"') {
            item.text += L'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item.text += s[i++];
      }
      while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
    } else {
      // An unquoted value runs to the next comma and loses the blanks at both ends, so it cannot
      // hold a comma.
      size_t comma = s.find(L',', i);
      item.text = Trim(s.substr(i, comma == std::wstring::npos ? std::wstring::npos : comma - i));
      i = comma == std::wstring::npos ? s.size() : comma;
    }
    v.items.push_back(item);
    if (i >= s.size()) break;
    // After a quoted text only blanks may come before the comma, so "a"b is an error.
    if (s[i] != L',') throw ValueError{L"a \",\" expected between values"};
    ++i;
  }
  return v;
}

// "font = <name>, <points>[, bold][, cyrillic]"
HFONT MakeFont(const Values& v) {
  if (v.items.size() < 2) throw ValueError{L"a font name and a size expected"};
  LOGFONTW lf{};
  // Starts from the default GUI font, so every field not set here keeps that font's value.
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  const std::wstring& face = v.Text(0);
  if (face.size() >= LF_FACESIZE) throw ValueError{L"a font name too long"};
  wcscpy(lf.lfFaceName, face.c_str());
  // Converts points to pixels at 96 per inch, and the negative height asks for that character
  // height. For 10 points, 10 × 96 / 72 + 0.5 = 13.83, which truncates to 13, so lfHeight is -13.
  lf.lfHeight = -static_cast<LONG>(v.Number(1) * 96 / 72 + 0.5);
  lf.lfWeight = FW_NORMAL;
  for (size_t i = 2; i < v.items.size(); ++i) {
    const std::wstring& w = v.Word(i);
    if (w == L"bold")
      lf.lfWeight = FW_BOLD;
    else if (w == L"cyrillic")
      lf.lfCharSet = RUSSIAN_CHARSET;
    else
      throw ValueError{L"unknown font style '" + w + L"'"};
  }
  return CreateFontIndirectW(&lf);
}

}  // namespace

// Converts twips to pixels at 96 per inch: 1440 twips make 96 pixels, so 300 twips give 20, and
// MulDiv rounds the result.
int Px(int twips) { return MulDiv(twips, 96, 1440); }

// ---- Values -----------------------------------------------------------------

void Values::Expect(size_t count) const {
  if (items.size() != count)
    throw ValueError{std::to_wstring(count) + L" value" + (count == 1 ? L"" : L"s") + L" expected"};
}

const std::wstring& Values::Text(size_t i) const {
  if (i >= items.size() || !items[i].quoted) throw ValueError{L"a quoted text expected"};
  return items[i].text;
}

const std::wstring& Values::Word(size_t i) const {
  if (i >= items.size() || items[i].quoted || items[i].text.empty()) throw ValueError{L"a word expected"};
  return items[i].text;
}

int Values::Int(size_t i) const {
  // from_chars must consume the whole text, so "12px" and "+5" are rejected. A number beyond the
  // range of int gives an error code instead of wrapping.
  std::string a = i < items.size() && !items[i].quoted ? Narrow(items[i].text) : std::string();
  int value = 0;
  auto res = std::from_chars(a.data(), a.data() + a.size(), value);
  if (a.empty() || res.ec != std::errc() || res.ptr != a.data() + a.size())
    throw ValueError{L"a whole number expected"};
  return value;
}

double Values::Number(size_t i) const {
  std::string a = i < items.size() && !items[i].quoted ? Narrow(items[i].text) : std::string();
  double value = 0;
  auto res = std::from_chars(a.data(), a.data() + a.size(), value);
  if (a.empty() || res.ec != std::errc() || res.ptr != a.data() + a.size())
    throw ValueError{L"a number expected"};
  return value;
}

// ---- Controls ---------------------------------------------------------------

bool Control::SetProperty(Form&, const std::wstring& prop, const Values& v) {
  if (prop == L"place") {
    v.Expect(4);
    // The four values are left, top, width and height in twips, stored as a rectangle: 120, 240,
    // 600, 300 become right 720 and bottom 540.
    place_ = {v.Int(0), v.Int(1), v.Int(0) + v.Int(2), v.Int(1) + v.Int(3)};
    return true;
  }
  return false;
}

HWND Control::CreateChild(Form& form, int id, const wchar_t* cls, const std::wstring& text, DWORD style,
                          DWORD exStyle) {
  // The id passed as the menu handle becomes the child id that notifications carry; the stored
  // twips become pixels here.
  hwnd_ = CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, Px(place_.left),
                          Px(place_.top), Px(place_.right - place_.left), Px(place_.bottom - place_.top),
                          form.Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  // Each child gets the form's font; a button with its own font replaces it afterwards in its
  // Create.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
  return hwnd_;
}

bool Label::SetProperty(Form& form, const std::wstring& prop, const Values& v) {
  if (prop == L"caption") {
    v.Expect(1);
    caption_ = v.Text(0);
    return true;
  }
  return Control::SetProperty(form, prop, v);
}

// A static text that wraps its words inside the stored place.
void Label::Create(Form& form, int id) { CreateChild(form, id, L"STATIC", caption_, SS_LEFT); }

bool TextBox::SetProperty(Form& form, const std::wstring& prop, const Values& v) {
  if (prop == L"text") {
    v.Expect(1);
    text_ = v.Text(0);
    return true;
  }
  if (prop == L"tab") {
    v.Expect(1);
    tab_ = v.Int(0);
    return true;
  }
  return Control::SetProperty(form, prop, v);
}

// A single-line edit control.
void TextBox::Create(Form& form, int id) {
  CreateChild(form, id, L"EDIT", text_, WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE);
}

std::wstring TextBox::Text() const {
  int len = GetWindowTextLengthW(hwnd_);
  std::wstring s(static_cast<size_t>(len) + 1, L'\0');
  s.resize(static_cast<size_t>(GetWindowTextW(hwnd_, s.data(), len + 1)));
  return s;
}

void TextBox::SetText(const std::wstring& text) { SetWindowTextW(hwnd_, text.c_str()); }

CommandButton::~CommandButton() {
  // The window is destroyed before the font is deleted, so the button never holds a deleted font.
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
}

bool CommandButton::SetProperty(Form& form, const std::wstring& prop, const Values& v) {
  if (prop == L"caption") {
    v.Expect(1);
    caption_ = v.Text(0);
    return true;
  }
  if (prop == L"tab") {
    v.Expect(1);
    tab_ = v.Int(0);
    return true;
  }
  if (prop == L"font") {
    if (font_) DeleteObject(font_);
    font_ = MakeFont(v);
    return true;
  }
  if (prop == L"click") {
    v.Expect(1);
    // The handler is looked up by name while the text is being read, so Publish must have run
    // before Load; an unknown name raises ValueError.
    onClick_ = form.Handler(v.Word(0));
    return true;
  }
  return Control::SetProperty(form, prop, v);
}

void CommandButton::Create(Form& form, int id) {
  CreateChild(form, id, L"BUTTON", caption_, WS_TABSTOP | BS_PUSHBUTTON);
  if (font_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void CommandButton::Clicked(Form& form) {
  if (onClick_) Dispatch(form.Handle(), onClick_);
}

bool Line::SetProperty(Form&, const std::wstring& prop, const Values& v) {
  // A line has no window and no place, only its two end points in twips, so "place" on a line is
  // an unknown property.
  if (prop == L"from" || prop == L"to") {
    v.Expect(2);
    (prop == L"from" ? from_ : to_) = {v.Int(0), v.Int(1)};
    return true;
  }
  return false;
}

// One pixel wide, in the window's text colour.
void Line::Paint(HDC dc) {
  HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveToEx(dc, Px(from_.x), Px(from_.y), nullptr);
  LineTo(dc, Px(to_.x), Px(to_.y));
  SelectObject(dc, old);
}

Image::~Image() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (bitmap_) DeleteObject(bitmap_);
}

bool Image::SetProperty(Form& form, const std::wstring& prop, const Values& v) {
  if (prop == L"picture") {
    v.Expect(1);
    HBITMAP bitmap = LoadJpegResource(v.Word(0).c_str());
    if (!bitmap) throw ValueError{L"no JPEG picture '" + v.Word(0) + L"' in the resources"};
    // The old bitmap is deleted only after the new one has loaded, so a picture that fails to load
    // keeps the previous one.
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = bitmap;
    return true;
  }
  return Control::SetProperty(form, prop, v);
}

// A static control showing the bitmap at its own size.
void Image::Create(Form& form, int id) {
  CreateChild(form, id, L"STATIC", L"", SS_BITMAP);
  if (bitmap_) SendMessageW(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap_));
}

// ---- Form -------------------------------------------------------------------

Form::~Form() {
  // The controls go first: the button and image destructors destroy their own windows while those
  // windows still exist, because destroying the form window would destroy every child along with
  // it.
  controls_.clear();
  if (hwnd_) DestroyWindow(hwnd_);
}

void Form::Publish(const std::wstring& name, std::function<void()> handler) {
  handlers_.push_back({name, std::move(handler)});
}

std::function<void()> Form::Handler(const std::wstring& name) const {
  for (const auto& h : handlers_)
    if (h.name == name) return h.handler;
  throw ValueError{L"unknown handler '" + name + L"'"};
}

Control* Form::Find(const std::wstring& name) const {
  for (const auto& c : controls_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

bool Form::SetProperty(const std::wstring& prop, const Values& v) {
  if (prop == L"caption") {
    v.Expect(1);
    caption_ = v.Text(0);
    return true;
  }
  if (prop == L"client") {
    v.Expect(2);
    client_ = {v.Int(0), v.Int(1)};
    return true;
  }
  return false;
}

void Form::LoadResource(const wchar_t* resource, const std::wstring& formName) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(module, resource, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  HGLOBAL data = res ? ::LoadResource(module, res) : nullptr;
  if (!data) throw Error{formName + L": the stored form is missing from the program"};
  // The resource bytes carry no terminating null, so their size comes from SizeofResource.
  Load(FromUtf8(static_cast<const char*>(LockResource(data)), SizeofResource(module, res)), formName);
}

void Form::Load(const std::wstring& text, const std::wstring& formName) {
  formName_ = formName;
  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));  // the window's default font
  int lineNo = 0;
  // lineNo is captured by reference, so each error names the line being read at the moment it is
  // thrown.
  auto fail = [&](const std::wstring& what) {
    return Error{formName + L", line " + std::to_wstring(lineNo) + L": " + what};
  };
  Control* current = nullptr;
  bool haveForm = false;
  size_t pos = 0;
  // The test uses <= so that a last line without a newline is still read; when no newline is
  // found, pos moves past the end to stop the loop. An empty text gives one empty line.
  while (pos <= text.size()) {
    size_t nl = text.find(L'\n', pos);
    std::wstring raw = text.substr(pos, nl == std::wstring::npos ? std::wstring::npos : nl - pos);
    pos = nl == std::wstring::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::wstring line = Trim(raw);
    if (line.empty() || line[0] == L'#') continue;
    // Indentation alone tells a property from a header; raw is not empty here because its trimmed
    // form is not.
    bool indented = raw[0] == L' ' || raw[0] == L'\t';
    if (!indented) {
      // "<kind> <name>"
      size_t blank = line.find_first_of(L" \t");
      std::wstring kind = line.substr(0, blank);
      std::wstring name = blank == std::wstring::npos ? L"" : Trim(line.substr(blank));
      if (name.empty() || name.find_first_of(L" \t") != std::wstring::npos)
        throw fail(L"\"" + line + L"\" is not \"<kind> <name>\"");
      if (!haveForm) {
        if (kind != L"form") throw fail(L"the stored form must begin with \"form <name>\", not '" + kind + L"'");
        name_ = name;
        haveForm = true;
        continue;
      }
      std::unique_ptr<Control> c;
      if (kind == L"label")
        c = std::make_unique<Label>();
      else if (kind == L"textbox")
        c = std::make_unique<TextBox>();
      else if (kind == L"button")
        c = std::make_unique<CommandButton>();
      else if (kind == L"line")
        c = std::make_unique<Line>();
      else if (kind == L"image")
        c = std::make_unique<Image>();
      else
        throw fail(L"unknown control kind '" + kind + L"'");
      if (Find(name) || name == name_) throw fail(L"a second object named '" + name + L"'");
      c->name_ = name;
      current = c.get();
      controls_.push_back(std::move(c));
      continue;
    }
    if (!haveForm) throw fail(L"a property before \"form <name>\"");
    size_t eq = line.find(L'=');
    std::wstring prop = Trim(line.substr(0, eq));
    if (eq == std::wstring::npos || prop.empty()) throw fail(L"\"" + line + L"\" is not \"<property> = <value>\"");
    try {
      Values v = SplitValues(line.substr(eq + 1));
      // Properties that come after the form header and before the first control go to the form;
      // later ones go to the last control read.
      bool known = current ? current->SetProperty(*this, prop, v) : SetProperty(prop, v);
      if (!known) throw fail(L"unknown property '" + prop + L"'");
    } catch (const ValueError& e) {
      throw fail(prop + L": " + e.message);
    }
  }
  if (!haveForm) throw Error{formName + L": the stored form is empty"};

  // Fields are bound only after the whole text is read, so a control may appear anywhere in it;
  // each published field needs a control with its name and of its kind.
  for (const auto& f : fields_) {
    Control* c = Find(f.name);
    if (!c) throw Error{formName + L": no control '" + f.name + L"' for the field of that name"};
    if (!f.bind(c)) throw Error{formName + L": the control '" + f.name + L"' is not of its field's kind"};
  }
  CreateWindowAndControls();
}

void Form::CreateWindowAndControls() {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, L"MAINICON");
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClass;
    RegisterClassExW(&wc);
    registered = true;
  }
  // A fixed single border with the close and minimize boxes.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT r{0, 0, Px(client_.cx), Px(client_.cy)};
  // Grows the rectangle by the caption and border of this style, so the client area keeps its
  // stored size.
  AdjustWindowRectEx(&r, style, FALSE, 0);
  // this is passed as the creation parameter, which WndProc stores on WM_NCCREATE.
  hwnd_ = CreateWindowExW(0, kFormClass, caption_.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                          r.right - r.left, r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                          this);
  if (!hwnd_) throw Error{formName_ + L": the window could not be created"};

  // The controls that take the focus first, in tab order (which is the
  // order of the child windows that Tab follows), then the others.
  std::vector<Control*> order;
  for (const auto& c : controls_) order.push_back(c.get());
  // Controls with tab 0 sort after all the others, and the stable sort keeps file order among
  // equals: tabs 2, 0, 1 give the order 1, 2, 0. Ids are handed out from kFirstId in this order.
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) {
    int ka = a->tab_ ? a->tab_ : INT_MAX, kb = b->tab_ ? b->tab_ : INT_MAX;
    return ka < kb;
  });
  int id = kFirstId;
  for (Control* c : order) c->Create(*this, id++);
}

void Form::Show(int showCommand) {
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (first) SetFocus(first);
}

LRESULT CALLBACK Form::WndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    static_cast<Form*>(cs->lpCreateParams)->hwnd_ = wnd;
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (form && form->hwnd_ == wnd) return form->OnMessage(msg, wp, lp);
  return DefWindowProcW(wnd, msg, wp, lp);
}

LRESULT Form::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      // A button tells its parent of a click; the button runs its handler.
      if (HIWORD(wp) == BN_CLICKED && lp) {
        for (const auto& c : controls_)
          if (c->hwnd_ == reinterpret_cast<HWND>(lp)) {
            c->Clicked(*this);
            return 0;
          }
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      // Each control paints onto the form's surface; this is how a line appears.
      for (const auto& c : controls_) c->Paint(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_ACTIVATE:
      // Keeps the focus of a control across a modal box or another window.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        // Returning 0 after setting the focus keeps the default handling from moving the focus
        // elsewhere.
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      ReadLocale();
      break;
    case WM_CLOSE:
      // Closing the window ends the program through End, not just this window.
      End();
      return 0;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace rt
