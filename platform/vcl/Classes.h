// Components, string lists, events and the published tables that bind a
// stored form's names to a window class's fields and handlers.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "System.h"

class TReader;
struct TValue;
class TabcButtonListItem;

// Events: bound member functions taking the sender (and the event's further
// arguments).
using TShiftState = unsigned;  // MK_ flags of the mouse message
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TClickItemEvent = std::function<void(TObject* Sender, TabcButtonListItem* Item)>;
using THandler = std::variant<std::monostate, TNotifyEvent, TMouseMoveEvent, TClickItemEvent>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  String Name;
  int Tag = 0;

  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  TComponent* FindComponent(const String& name) const;

  // The stored form's reader: sets one property; false when this class has no
  // such property.
  virtual bool SetProperty(TReader& reader, const String& name, const TValue& value);
  // A child object of the stored form is placed in this one.
  virtual void AddChild(TReader& reader, TComponent* child);
  // The stored properties have been read (the children follow).
  virtual void PropertiesRead() {}
  // The whole form has been read and every reference resolved.
  virtual void Loaded() {}

 private:
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};

// An ordered list of texts.
class TStrings {
 public:
  virtual ~TStrings() = default;
  int Count() const { return static_cast<int>(FItems.size()); }
  const String& operator[](int i) const { return FItems.at(static_cast<size_t>(i)); }
  const String& Strings(int i) const { return FItems.at(static_cast<size_t>(i)); }
  int IndexOf(const String& s) const;
  virtual void Add(const String& s);
  virtual void Clear();
  void Assign(const std::vector<String>& items);
  const std::vector<String>& Items() const { return FItems; }

 protected:
  std::vector<String> FItems;
};

// Colours: an RGB value, or a system colour (0x80000000 | COLOR_x).
using TColor = int;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = static_cast<TColor>(0x80000000u | COLOR_BTNFACE);
constexpr TColor clWindowText = static_cast<TColor>(0x80000000u | COLOR_WINDOWTEXT);
constexpr TColor clWindow = static_cast<TColor>(0x80000000u | COLOR_WINDOW);
constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000000u | COLOR_BTNHIGHLIGHT);
constexpr TColor clBtnShadow = static_cast<TColor>(0x80000000u | COLOR_BTNSHADOW);
constexpr TColor clMenu = static_cast<TColor>(0x80000000u | COLOR_MENU);
constexpr TColor clInfoBk = static_cast<TColor>(0x80000000u | COLOR_INFOBK);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clNavy = 0x800000;
COLORREF ColorToRGB(TColor c);
HBRUSH ColorBrush(TColor c);  // a cached brush, never to be deleted

struct TFont {
  String Name = L"Tahoma";
  int Height = -11;
  bool Bold = false, Italic = false, Underline = false;
  TColor Color = clWindowText;
  int Charset = DEFAULT_CHARSET;
  HFONT Handle() const;  // a cached font, never to be deleted
  bool operator==(const TFont&) const = default;
};

// ---- the published tables of a window class ------------------------------

struct TPublishedTable {
  // field name -> assigns the component to the field; false when its class
  // does not fit the field.
  std::map<String, std::function<bool(TObject* form, TComponent* c)>> fields;
  // handler name -> the handler bound to the given form.
  std::map<String, std::function<THandler(TObject* form)>> handlers;
};

template <class Form>
TPublishedTable& PublishedTableOf() {
  static TPublishedTable table;
  return table;
}

struct TPublishedEntry {
  String name;
  std::function<bool(TObject*, TComponent*)> field;
  std::function<THandler(TObject*)> handler;
};

template <class Form, class T>
TPublishedEntry PublishedField(const wchar_t* name, T* Form::*member) {
  return {name, [member](TObject* form, TComponent* c) {
            T* typed = dynamic_cast<T*>(c);
            if (!typed) return false;
            static_cast<Form*>(form)->*member = typed;
            return true;
          }, nullptr};
}

template <class Form>
TPublishedEntry PublishedHandler(const wchar_t* name, void (Form::*m)(TObject*)) {
  return {name, nullptr, [m](TObject* form) -> THandler {
            Form* f = static_cast<Form*>(form);
            return TNotifyEvent([f, m](TObject* s) { (f->*m)(s); });
          }};
}
template <class Form>
TPublishedEntry PublishedHandler(const wchar_t* name, void (Form::*m)(TObject*, TShiftState, int, int)) {
  return {name, nullptr, [m](TObject* form) -> THandler {
            Form* f = static_cast<Form*>(form);
            return TMouseMoveEvent([f, m](TObject* s, TShiftState sh, int x, int y) { (f->*m)(s, sh, x, y); });
          }};
}
template <class Form>
TPublishedEntry PublishedHandler(const wchar_t* name, void (Form::*m)(TObject*, TabcButtonListItem*)) {
  return {name, nullptr, [m](TObject* form) -> THandler {
            Form* f = static_cast<Form*>(form);
            return TClickItemEvent([f, m](TObject* s, TabcButtonListItem* i) { (f->*m)(s, i); });
          }};
}

template <class Form>
struct TPublishRegistrar {
  TPublishRegistrar(std::initializer_list<TPublishedEntry> entries) {
    TPublishedTable& t = PublishedTableOf<Form>();
    for (const auto& e : entries) {
      if (e.field) t.fields[e.name] = e.field;
      if (e.handler) t.handlers[e.name] = e.handler;
    }
  }
};

#define VK_WIDE2(x) L##x
#define VK_WIDE(x) VK_WIDE2(x)
#define VK_CAT2(a, b) a##b
#define VK_CAT(a, b) VK_CAT2(a, b)
// Publishes fields and handlers of a window class to its stored form; a
// source file may publish what it defines:
//   VK_PUBLISHED(TForm5, VK_FIELD(Edit7), VK_HANDLER(Button9Click))
#define VK_PUBLISHED(Form, ...)                                                     \
  namespace {                                                                       \
  using VkPublishedForm = Form;                                                     \
  const TPublishRegistrar<Form> VK_CAT(vkPublished, __LINE__){__VA_ARGS__};        \
  }
#define VK_FIELD(name) PublishedField<VkPublishedForm>(VK_WIDE(#name), &VkPublishedForm::name)
#define VK_HANDLER(name) PublishedHandler<VkPublishedForm>(VK_WIDE(#name), &VkPublishedForm::name)

// ---- the class registry of the stored forms --------------------------------

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterComponentClass(const String& className, TComponentFactory factory);
TComponentFactory FindComponentClass(const String& className);

template <class T>
struct TClassRegistrar {
  explicit TClassRegistrar(const wchar_t* name) {
    RegisterComponentClass(name, [](TComponent* owner) -> TComponent* { return new T(owner); });
  }
};
#define VK_REGISTER_CLASS(T) \
  namespace { const TClassRegistrar<T> VK_CAT(vkClass, __LINE__){VK_WIDE(#T)}; }
