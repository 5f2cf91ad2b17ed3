// The test program of Vesokat: the windows are built from their stored
// forms inside this process, as program main builds them.
#include <gtest/gtest.h>

#include "Forms.h"
#include "WinDriver.h"

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize();
  // Messages the tests pump go through the program's own loop step.
  vktest::SetLoopStep([](MSG& msg) { Application->DispatchMsg(msg); });
  int result = RUN_ALL_TESTS();
  delete Application;
  Application = nullptr;
  return result;
}
