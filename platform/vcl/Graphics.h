// Pictures: Windows bitmaps and JPEG pictures (decoded with libjpeg) kept as
// device-independent bitmaps.
#pragma once
#include <memory>
#include <string>

#include "System.h"
#include <windows.h>

class TPicture {
 public:
  TPicture() = default;
  ~TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // A BMP or JPEG file image; raises Exception when it cannot be read.
  void LoadFromData(const std::string& data);
  // An RCDATA resource of the program holding a BMP or JPEG file. Only its
  // size is read here; it is decoded when first drawn (or its bitmap asked
  // for), once.
  void LoadFromResource(const String& name);

  bool Empty() const { return FBitmap == nullptr && !FPending; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool IsJpeg() const { return FJpeg; }
  HBITMAP Bitmap() const {
    Decode();
    return FBitmap;
  }
  // The colour of the bottom-left pixel: the transparent colour of a
  // transparent picture.
  COLORREF CornerColor() const {
    Decode();
    return FCorner;
  }

  // Draws at (x, y) at its own size; with `transparent`, pixels of the corner
  // colour are left out.
  void Draw(HDC dc, int x, int y, bool transparent) const;

 private:
  void Clear();
  // Decodes the resource given to LoadFromResource if not yet done.
  void Decode() const;
  void LoadJpeg(const std::string& data);
  void LoadBmp(const std::string& data);
  HBITMAP FBitmap = nullptr;
  int FWidth = 0, FHeight = 0;
  bool FJpeg = false;
  COLORREF FCorner = 0;
  const char* FPending = nullptr;  // the resource's file image, not yet decoded
  size_t FPendingSize = 0;
};
