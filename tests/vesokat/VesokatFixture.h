// A fresh Vesokat for each test: the main window, the about box and the
// deviations dialog built from their stored forms, driven through real
// window messages.
#pragma once
#include <gtest/gtest.h>

#include "AboutFrm.h"
#include "Error.h"
#include "VesokatMainFrm.h"
#include "WinDriver.h"

class VesokatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->ResetTerminated();
    // The pointer rests where the windows will not be, as when a person
    // starts the program from elsewhere.
    vktest::MouseAway();
    Application->SetHint(L"");  // what the last test's pointer rested on
    Application->CreateForm(Form5);
    Application->CreateForm(AboutBox);
    Application->CreateForm(Form1);
    vktest::Pump();
  }
  void TearDown() override {
    delete Form1;
    delete AboutBox;
    delete Form5;
    Form1 = nullptr;
    AboutBox = nullptr;
    Form5 = nullptr;
    vktest::Pump();
    Application->ResetTerminated();
  }

  // The status line's text as the window shows it.
  std::wstring Status() const { return vktest::TextOf(Form5->StatusBar1->Handle()); }

  // Opens the category `category` (1-based, as the bar shows them) with a
  // click on its button.
  void OpenCategory(int category) const {
    TabcButtonBar* bar = Form5->abcButtonBar1;
    RECT r = bar->ButtonRect(category - 1);
    vktest::MouseClick(bar->Handle(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  // Clicks item `item` (1-based) of category `category`, opening the category
  // first and scrolling the list with its arrows until the item is in view;
  // returns when the page has slid in.
  void ClickItem(int category, int item) const {
    OpenCategory(category);
    TabcButtonList* list = Form5->abcButtonBar1->Pages()[category - 1]->List();
    RECT client;
    GetClientRect(list->Handle(), &client);
    while (list->ItemRect(item - 1).bottom > client.bottom && list->CanScrollDown()) {
      RECT a = list->DownArrow();
      vktest::MouseClick(list->Handle(), (a.left + a.right) / 2, (a.top + a.bottom) / 2);
    }
    while (list->ItemRect(item - 1).top < 0 && list->CanScrollUp()) {
      RECT a = list->UpArrow();
      vktest::MouseClick(list->Handle(), (a.left + a.right) / 2, (a.top + a.bottom) / 2);
    }
    RECT r = list->ItemRect(item - 1);
    EXPECT_LE(r.bottom, client.bottom) << "item " << item << " cannot be brought into view";
    vktest::MouseClick(list->Handle(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  TabcPage* ActivePage() const { return Form5->abcAnimationFrame1->ActivePage(); }
};
