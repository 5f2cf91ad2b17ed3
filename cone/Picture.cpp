/*
 * Decodes JPEG bytes with libjpeg into a top-down 24-bit DIB section, from memory or from an
 * RCDATA resource of the running module. DecodeJpeg installs an error manager whose exit routine
 * longjmps back into Decode instead of letting libjpeg end the process, and whose message routine
 * prints nothing. Decode sets that jump point before it creates the decompressor, so a libjpeg
 * failure at any later step destroys the decompressor, frees a half-built bitmap and returns null.
 */
#include "Picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace rt {

namespace {

// pub must stay the first member, since OnJpegError casts the info->err pointer libjpeg hands back
// to the whole struct.
struct ErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

void OnJpegError(j_common_ptr info) { longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }
void OnJpegMessage(j_common_ptr) {}

// Copies the decoded rows into a top-down 24-bit DIB section (BGR rows,
// each padded to 4 bytes). No C++ object lives across the setjmp.
HBITMAP Decode(jpeg_decompress_struct* info, ErrorManager* err, const unsigned char* data, size_t size,
               HBITMAP* bitmap) {
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(info);
    if (*bitmap) DeleteObject(*bitmap);
    *bitmap = nullptr;
    return nullptr;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  info->out_color_space = JCS_RGB;
  jpeg_start_decompress(info);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = static_cast<LONG>(info->output_width);
  bi.bmiHeader.biHeight = -static_cast<LONG>(info->output_height);
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  *bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!*bitmap) {
    jpeg_destroy_decompress(info);
    return nullptr;
  }
  // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, so a stride of 16.
  size_t stride = (info->output_width * 3 + 3) & ~3u;
  while (info->output_scanline < info->output_height) {
    unsigned char* row = static_cast<unsigned char*>(bits) + stride * info->output_scanline;
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(info, rows, 1);
    for (unsigned x = 0; x < info->output_width; ++x) {  // RGB -> BGR
      unsigned char t = row[3 * x];
      row[3 * x] = row[3 * x + 2];
      row[3 * x + 2] = t;
    }
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return *bitmap;
}

}  // namespace

HBITMAP DecodeJpeg(const unsigned char* data, size_t size) {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnJpegError;
  err.pub.output_message = OnJpegMessage;
  HBITMAP bitmap = nullptr;
  return Decode(&info, &err, data, size, &bitmap);
}

HBITMAP LoadJpegResource(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  HGLOBAL data = res ? LoadResource(module, res) : nullptr;
  if (!data) return nullptr;
  return DecodeJpeg(static_cast<const unsigned char*>(LockResource(data)), SizeofResource(module, res));
}

}  // namespace rt
