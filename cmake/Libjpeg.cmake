# libjpeg (libjpeg-turbo's static library) built for the target from the
# sources that scripts/setup.sh fetched: no SIMD, no TurboJPEG API, no DLL.
include(ExternalProject)
set(VK_LIBJPEG_SOURCE "${CMAKE_SOURCE_DIR}/.deps/libjpeg-turbo" CACHE PATH "libjpeg-turbo sources")
if(NOT EXISTS "${VK_LIBJPEG_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "libjpeg-turbo sources not found in ${VK_LIBJPEG_SOURCE}: run scripts/setup.sh first")
endif()
set(_jpeg_bin "${CMAKE_BINARY_DIR}/libjpeg-build")
set(_jpeg_out "${CMAKE_BINARY_DIR}/libjpeg")
file(MAKE_DIRECTORY "${_jpeg_out}/include")
set(_jpeg_args
  -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_CRT_DLL=ON
  "-DCMAKE_INSTALL_PREFIX=${_jpeg_out}/unused")
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND _jpeg_args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
else()
  list(APPEND _jpeg_args -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER})
endif()
ExternalProject_Add(libjpeg_build
  SOURCE_DIR "${VK_LIBJPEG_SOURCE}"
  BINARY_DIR "${_jpeg_bin}"
  CMAKE_ARGS ${_jpeg_args}
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy libjpeg.a "${_jpeg_out}/libjpeg.a"
          COMMAND ${CMAKE_COMMAND} -E copy jconfig.h "${_jpeg_out}/include/"
          COMMAND ${CMAKE_COMMAND} -E copy "${VK_LIBJPEG_SOURCE}/jpeglib.h" "${VK_LIBJPEG_SOURCE}/jmorecfg.h" "${VK_LIBJPEG_SOURCE}/jerror.h" "${_jpeg_out}/include/"
  BUILD_BYPRODUCTS "${_jpeg_out}/libjpeg.a")
add_library(libjpeg STATIC IMPORTED GLOBAL)
set_target_properties(libjpeg PROPERTIES
  IMPORTED_LOCATION "${_jpeg_out}/libjpeg.a"
  INTERFACE_INCLUDE_DIRECTORIES "${_jpeg_out}/include")
add_dependencies(libjpeg libjpeg_build)
