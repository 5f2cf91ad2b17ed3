// JPEG pictures stored in the program's resources.
#pragma once
#include <windows.h>

namespace rt {

// Decodes the JPEG in the RCDATA resource `name` (libjpeg) into a 24-bit
// bitmap; null when there is no such resource or it cannot be decoded.
HBITMAP LoadJpegResource(const wchar_t* name);

// The same from bytes in memory.
HBITMAP DecodeJpeg(const unsigned char* data, size_t size);

}  // namespace rt
