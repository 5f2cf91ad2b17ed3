# GoogleTest built for the target from Debian's sources, and CTest running
# every test program under wine in the build folder's own prefix.
set(VK_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${VK_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# Under wine the prefix is made once before the tests and its wineserver
# stopped after them; on Windows the tests simply run.
if(CMAKE_CROSSCOMPILING)
  add_test(NAME wine_prefix COMMAND "${VK_WINE_RUN}" --boot)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
  add_test(NAME wine_stop COMMAND "${VK_WINE_RUN}" --stop)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
endif()

# vk_add_test(<target>): the test program runs as one CTest test under wine.
function(vk_add_test target)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 900)
endfunction()
