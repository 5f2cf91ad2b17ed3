/*
 * Expects the driver to read a null window as empty text, and runs every registered test from the
 * wide-character entry point.
 */
#include <gtest/gtest.h>
#include "WinDriver.h"
TEST(Smoke, Runs) { EXPECT_EQ(vktest::TextOf(nullptr), L""); }
// Google Test removes its own flags from argc and argv before the tests run.
int wmain(int argc, wchar_t** argv) { testing::InitGoogleTest(&argc, argv); return RUN_ALL_TESTS(); }
