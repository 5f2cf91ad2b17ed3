// The category bar: a click on an item shows the item's page, then empties
// the status line.
#include "VesokatMainFrm.h"

// Names the category bar's sixteen button pages, its sixteen lists and one item-click handler per
// list for TForm5's published table, which the TForm5 constructor hands to LoadStoredForm.
VK_PUBLISHED(TForm5,
  VK_FIELD(abcButtonPage1), VK_FIELD(abcButtonPage2), VK_FIELD(abcButtonPage3), VK_FIELD(abcButtonPage4),
  VK_FIELD(abcButtonPage5), VK_FIELD(abcButtonPage6), VK_FIELD(abcButtonPage7), VK_FIELD(abcButtonPage8),
  VK_FIELD(abcButtonPage9), VK_FIELD(abcButtonPage10), VK_FIELD(abcButtonPage11), VK_FIELD(abcButtonPage12),
  VK_FIELD(abcButtonPage13), VK_FIELD(abcButtonPage14), VK_FIELD(abcButtonPage15), VK_FIELD(abcButtonPage16),
  VK_FIELD(abcButtonList1), VK_FIELD(abcButtonList2), VK_FIELD(abcButtonList3), VK_FIELD(abcButtonList4),
  VK_FIELD(abcButtonList5), VK_FIELD(abcButtonList6), VK_FIELD(abcButtonList7), VK_FIELD(abcButtonList8),
  VK_FIELD(abcButtonList9), VK_FIELD(abcButtonList10), VK_FIELD(abcButtonList11), VK_FIELD(abcButtonList12),
  VK_FIELD(abcButtonList13), VK_FIELD(abcButtonList14), VK_FIELD(abcButtonList15), VK_FIELD(abcButtonList16),
  VK_HANDLER(abcButtonList1ClickItem), VK_HANDLER(abcButtonList2ClickItem), VK_HANDLER(abcButtonList3ClickItem), VK_HANDLER(abcButtonList4ClickItem),
  VK_HANDLER(abcButtonList5ClickItem), VK_HANDLER(abcButtonList6ClickItem), VK_HANDLER(abcButtonList7ClickItem), VK_HANDLER(abcButtonList8ClickItem),
  VK_HANDLER(abcButtonList9ClickItem), VK_HANDLER(abcButtonList10ClickItem), VK_HANDLER(abcButtonList11ClickItem), VK_HANDLER(abcButtonList12ClickItem),
  VK_HANDLER(abcButtonList13ClickItem), VK_HANDLER(abcButtonList14ClickItem), VK_HANDLER(abcButtonList15ClickItem), VK_HANDLER(abcButtonList16ClickItem))

void TForm5::CategoryItemClick(TabcButtonListItem* Item) {
  // Item->Link alone picks the page: when it is null or not a TabcPage, dynamic_cast yields null
  // and the frame keeps its current page, yet the status line below is still emptied.
  if (auto* page = dynamic_cast<TabcPage*>(Item->Link)) ShowPage(page);
  // MouseMove handlers such as abcPage6MouseMove write "Текущий расчет: ..." here; emptying it
  // keeps the old page's name from standing under the new page until the mouse moves over it.
  StatusBar1->SetSimpleText(L"");
}

// Hands Page to the frame's SetActivePage with no check of its own; CategoryItemClick only passes
// it a page that came through the dynamic_cast as non-null.
void TForm5::ShowPage(TabcPage* Page) { abcAnimationFrame1->SetActivePage(Page); }

// The sixteen handlers are alike: Sender is ignored, so which list was clicked does not matter and
// the clicked item's Link decides the page.
void TForm5::abcButtonList1ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList2ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList3ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList4ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList5ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList6ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList7ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList8ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList9ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList10ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList11ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList12ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList13ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList14ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
void TForm5::abcButtonList15ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
// A seventeenth list would need a field and a handler declared in TForm5, a line like these, and
// both names added to the VK_PUBLISHED table above.
void TForm5::abcButtonList16ClickItem(TObject*, TabcButtonListItem* Item) { CategoryItemClick(Item); }
