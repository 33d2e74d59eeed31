/*
 * Turns compressed image bytes into tightly packed RGBA rows, writes such rows out as PNG, and
 * holds decoded pictures by name up to a fixed count. Decoding and writing are static and touch no
 * stored state, so a decoded picture has id 0 until Put stores it. The store owns what Find
 * returns: the pointer lasts until that name is replaced or dropped.
 */
#include "engine/services/picture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace rd {

std::optional<Picture> PictureStore::Decode(const std::string& bytes, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<Picture> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("empty picture");
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream over to the loader, which closes it even when loading fails.
  SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
  if (!loaded) return fail(std::string("not a picture: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(std::string("cannot convert the picture: ") + SDL_GetError());
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  bool tooLarge = rgba->w > kMaxSide || rgba->h > kMaxSide || rgba->w <= 0 || rgba->h <= 0;
  if (!tooLarge) {
    size_t row = static_cast<size_t>(rgba->w) * 4;
    picture.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface may pad its rows: pitch can exceed width * 4, while the
    // stored picture has no gaps.
    for (int y = 0; y < rgba->h; ++y)
      std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row,
                  picture.rgba.data() + static_cast<size_t>(y) * row);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  if (tooLarge) return fail("picture larger than " + std::to_string(kMaxSide) + " pixels on a side");
  return picture;
}

bool PictureStore::WritePng(const Picture& picture, const std::string& path, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  size_t row = static_cast<size_t>(picture.width) * 4;
  // The byte count must match exactly, since the surface below reads straight from this buffer: 2
  // by 3 pixels need rows of 8 bytes, 24 in all.
  if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != row * static_cast<size_t>(picture.height))
    return fail("not a whole picture");
  // The surface borrows the pixels without copying them, so the picture must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                            picture.height, 32, static_cast<int>(row),
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return fail(std::string("cannot hold the picture: ") + SDL_GetError());
  std::string temporary = path + ".tmp";
  bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!written) return fail("cannot write " + temporary + ": " + IMG_GetError());
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return fail("cannot replace " + path);
  }
  return true;
}

void PictureStore::Put(const std::string& name, Picture picture) {
  picture.id = nextId_++;
  // Replacing a picture gives it a new id but keeps the name's old place in the queue, so a
  // freshly replaced one can still be the next to go.
  if (!pictures_.count(name)) order_.push_back(name);
  pictures_[name] = std::make_shared<const Picture>(std::move(picture));
  while (order_.size() > kMaxPictures) {
    pictures_.erase(order_.front());
    order_.erase(order_.begin());
  }
}

const Picture* PictureStore::Find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

}  // namespace rd
