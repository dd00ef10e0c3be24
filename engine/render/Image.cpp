/*
 * Turns PNG or JPEG bytes into premultiplied RGBA pixels, and such pixels back into a PNG without
 * alpha. Decoding goes through an SDL surface that is freed on return; encoding gathers libpng's
 * output in a string before any of it goes to disk. A PNG's size is read from its header alone.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include "engine/core/Owned.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

// Rounds to the nearest: 255 at alpha 128 gives (32640 + 127) / 255 = 128. Alpha 0 clears the
// colour too.
void premultiply(Colour& pixel) {
    if (pixel.alpha == 255) return;
    for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
    }
}

void appendBytes(png_structp png, png_bytep bytes, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

std::optional<Image> Image::decode(const std::string& bytes) {
    Owned<SDL_Surface, SDL_FreeSurface> surface{
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
    // SDL_ConvertPixels is given a format but no palette, so indexed pixels must become RGBA
    // first. That can fail, hence the null test after it.
    if (surface && surface->format->palette) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h, std::vector<Colour>(surface->w * surface->h)};
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
        return std::nullopt;
    }
    for (Colour& pixel : image.pixels) premultiply(pixel);
    return image;
}

std::optional<Size> Image::sizeOfPng(const std::string& bytes) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    // 24 bytes cover both reads below, and the closing chunk must be there, so a file cut short
    // gives nothing.
    if (bytes.size() < kHeightAt + 4 || !bytes.starts_with("\x89PNG") ||
        !bytes.ends_with("IEND\xae\x42\x60\x82")) {
        return std::nullopt;
    }
    const auto* header = reinterpret_cast<png_const_bytep>(bytes.data());
    const png_uint_32 width = png_get_uint_32(header + kWidthAt);
    const png_uint_32 height = png_get_uint_32(header + kHeightAt);
    // A side of 8192 passes, 8193 does not.
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

bool Image::savePng(const std::filesystem::path& path) const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A child is waiting for the photo: speed matters more than size.
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    // Pixels hold four bytes but the header says RGB, so libpng drops every fourth. Colours stay
    // premultiplied, as if laid over black.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[y * width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return writeWhole(path, bytes);
}

}  // namespace engine
