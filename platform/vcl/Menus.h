// The main menu: a menu bar of items with captions, hints and click handlers.
#pragma once
#include <vector>

#include "Classes.h"

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;
  const String& Caption() const { return FCaption; }
  const String& Hint() const { return FHint; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  TNotifyEvent OnClick;
  void Click();
  const std::vector<TMenuItem*>& Items() const { return FItems; }
  TMenuItem* Parent() const { return FParent; }
  // The caption with its accelerator mark as shown.
  const String& ShownCaption() const { return FShown; }
  UINT Command() const { return FCommand; }

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void AddChild(TReader& reader, TComponent* child) override;

 private:
  friend class TMainMenu;
  String FCaption, FHint, FShown;
  bool FEnabled = true;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  class TMainMenu* FMenu = nullptr;
  HMENU FSubMenu = nullptr;   // for an item with items
  HMENU FInMenu = nullptr;    // the menu that shows this item
  int FPosition = 0;
  UINT FCommand = 0;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  HMENU Handle() const { return FHandle; }
  const std::vector<TMenuItem*>& Items() const { return FItems; }
  TMenuItem* FindItem(UINT command) const;
  void DispatchCommand(UINT command);
  void MenuSelect(UINT item, UINT flags, HMENU menu);
  // Redraws the bar after a change of an item.
  void Changed();

  bool SetProperty(TReader& reader, const String& name, const TValue& value) override;
  void AddChild(TReader& reader, TComponent* child) override;
  void Loaded() override;

 private:
  void Build(HMENU menu, const std::vector<TMenuItem*>& items);
  HMENU FHandle = nullptr;
  std::vector<TMenuItem*> FItems;
  std::vector<TMenuItem*> FAll;
  bool FAutoHotkeys = true;
};
