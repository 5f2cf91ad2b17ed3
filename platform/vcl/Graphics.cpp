/*
 * Loads BMP and JPEG file images into GDI device-independent bitmaps and draws them.
 * LoadFromResource reads only the picture's size from its header and keeps a pointer to the
 * resource bytes. Decode, run by Draw, Bitmap and CornerColor, later passes those bytes once to
 * LoadFromData. LoadFromData picks LoadJpeg or LoadBmp by the first two bytes, then records the
 * bottom-left pixel as the transparent colour. Clear releases the bitmap and drops any pending
 * resource, so each load starts empty.
 */
#include "Graphics.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "FormReader.h"

extern "C" {
#include <jpeglib.h>
}

// Only the GDI bitmap is released; the pending pointer refers to the program's resource data and
// is not freed here.
TPicture::~TPicture() { Clear(); }

void TPicture::Clear() {
  if (FBitmap) DeleteObject(FBitmap);
  FBitmap = nullptr;
  FWidth = FHeight = 0;
  FPending = nullptr;
  FPendingSize = 0;
}

namespace {
// JPEG stores segment lengths and sizes big-endian: bytes 0x01 0x2C give 300.
unsigned Big16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

// The size a JPEG file states in its frame header; false when none is found.
bool JpegSize(const unsigned char* p, size_t n, int& width, int& height) {
  // Starts past the two start-of-image bytes the caller has checked. Each segment is 0xFF, a
  // marker byte, then a length that counts itself but not the marker, so the next segment begins
  // at i + 2 + length.
  size_t i = 2;
  while (i + 4 <= n) {
    if (p[i] != 0xFF) return false;
    unsigned char marker = p[i + 1];
    // Fill bytes (0xFF 0xFF) are skipped one at a time.
    if (marker == 0xFF) { ++i; continue; }
    // These markers stand alone with no length field, so only their two bytes are skipped.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) { i += 2; continue; }
    unsigned length = Big16(p + i + 2);
    // Frame headers use markers C0 to CF, except C4, C8 and CC, which are other kinds of segment
    // in the same range.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // After the length comes a precision byte, then height and width: for FF C0 00 11 08 01 E0 02
    // 80, height is 480 and width is 640. Reading bytes i to i+8 needs i + 9 <= n.
    if (frame && i + 9 <= n) {
      height = static_cast<int>(Big16(p + i + 5));
      width = static_cast<int>(Big16(p + i + 7));
      return width > 0 && height > 0;
    }
    i += 2 + length;
  }
  return false;
}
}  // namespace

void TPicture::LoadFromResource(const String& name) {
  Clear();
  HRSRC res = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  const char* data = res ? static_cast<const char*>(LockResource(LoadResource(nullptr, res))) : nullptr;
  size_t size = res ? SizeofResource(nullptr, res) : 0;
  // A missing resource and an empty one raise the same exception.
  if (!data || size == 0) throw Exception(L"No picture '" + name + L"' in the program");
  auto* p = reinterpret_cast<const unsigned char*>(data);
  int width = 0, height = 0;
  bool jpeg = size > 2 && p[0] == 0xFF && p[1] == 0xD8;
  if (jpeg) {
    if (!JpegSize(p, size, width, height)) throw Exception(L"JPEG error: the picture cannot be decoded");
  } else if (size >= sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) && p[0] == 'B' && p[1] == 'M') {
    // biHeight is negative for a bitmap stored top-down, hence the absolute value.
    auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(data + sizeof(BITMAPFILEHEADER));
    width = info->biWidth;
    height = std::abs(info->biHeight);
  } else {
    // Anything else is decoded now, for its error.
    LoadFromData(std::string(data, size));
    return;
  }
  // Only the pointer is kept; the program's resource data stays mapped while the program runs, so
  // decoding can wait.
  FPending = data;
  FPendingSize = size;
  FWidth = width;
  FHeight = height;
  FJpeg = jpeg;
}

void TPicture::Decode() const {
  if (!FPending) return;
  // Decode is const so that the const getters can decode on demand; the cast lets it change the
  // cached state.
  auto* self = const_cast<TPicture*>(this);
  std::string data(FPending, FPendingSize);
  // Cleared before decoding, so a picture that fails to decode is tried only once and afterwards
  // reads as Empty.
  self->FPending = nullptr;
  self->LoadFromData(data);
}

void TPicture::LoadFromData(const std::string& data) {
  Clear();
  if (data.size() > 2 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8)
    LoadJpeg(data);
  else if (data.size() > 2 && data[0] == 'B' && data[1] == 'M')
    LoadBmp(data);
  else
    throw Exception(L"Unknown picture format");
  // The bottom-left pixel.
  HDC dc = CreateCompatibleDC(nullptr);
  // The bitmap must be selected into a device context before GetPixel can read it; row FHeight - 1
  // is the bottom row in device coordinates.
  HGDIOBJ old = SelectObject(dc, FBitmap);
  FCorner = GetPixel(dc, 0, FHeight - 1);
  SelectObject(dc, old);
  DeleteDC(dc);
}

namespace {
// mgr must be the first member: libjpeg hands back a pointer to it, which is cast to the whole
// struct to reach the jump buffer.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
// libjpeg's default error_exit ends the process; this jumps back to LoadJpeg's setjmp instead.
void OnJpegError(j_common_ptr info) {
  longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Warnings are discarded.
void OnJpegMessage(j_common_ptr) {}
}  // namespace

void TPicture::LoadJpeg(const std::string& data) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = OnJpegMessage;
  std::vector<unsigned char> pixels;  // BGR rows, bottom-up, DWORD aligned
  int width = 0, height = 0, stride = 0;
  // setjmp returns non-zero only when OnJpegError jumps back here from inside a libjpeg call.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    throw Exception(L"JPEG error: the picture cannot be decoded");
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  // Asks libjpeg for 3-component RGB output whatever the file's colour space.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  // DIB rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  stride = (width * 3 + 3) & ~3;
  pixels.assign(static_cast<size_t>(stride) * height, 0);
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    // Scanline y goes to row height - 1 - y, because the DIB is bottom-up.
    unsigned char* dst = pixels.data() + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      // The DIB stores each pixel as blue, green, red, so the red and blue bytes are swapped.
      dst[x * 3 + 0] = row[x * 3 + 2];
      dst[x * 3 + 1] = row[x * 3 + 1];
      dst[x * 3 + 2] = row[x * 3 + 0];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  // A positive height declares the bottom-up row order used for pixels.
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  FBitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!FBitmap) throw Exception(L"Out of system resources");
  // pixels holds exactly stride * height bytes, the size of a 24-bit DIB of these dimensions.
  memcpy(bits, pixels.data(), pixels.size());
  FWidth = width;
  FHeight = height;
  FJpeg = true;
}

void TPicture::LoadBmp(const std::string& data) {
  if (data.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) throw Exception(L"Bitmap image is not valid");
  auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(data.data());
  auto* info = reinterpret_cast<const BITMAPINFO*>(data.data() + sizeof(BITMAPFILEHEADER));
  // The pixel data offset must fall inside the image.
  if (file->bfOffBits >= data.size()) throw Exception(L"Bitmap image is not valid");
  const void* bits = data.data() + file->bfOffBits;
  HDC screen = GetDC(nullptr);
  void* dibBits = nullptr;
  // The file's info block, including any colour table, serves as the format for both the section
  // and the copy.
  FBitmap = CreateDIBSection(screen, info, DIB_RGB_COLORS, &dibBits, nullptr, 0);
  if (FBitmap)
    SetDIBits(screen, FBitmap, 0, static_cast<UINT>(std::abs(info->bmiHeader.biHeight)), bits, info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (!FBitmap) throw Exception(L"Bitmap image is not valid");
  FWidth = info->bmiHeader.biWidth;
  FHeight = std::abs(info->bmiHeader.biHeight);
  FJpeg = false;
}

// Decodes a pending resource first, so the first draw pays the decoding cost.
void TPicture::Draw(HDC dc, int x, int y, bool transparent) const {
  Decode();
  if (!FBitmap) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, FBitmap);
  if (transparent)
    // gdi32's own: the program needs no msimg32 at start.
    GdiTransparentBlt(dc, x, y, FWidth, FHeight, mem, 0, 0, FWidth, FHeight, FCorner);
  else
    BitBlt(dc, x, y, FWidth, FHeight, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}
