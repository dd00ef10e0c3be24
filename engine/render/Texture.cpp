#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/storage/Files.h"

namespace engine {

std::optional<Image>& EncodedImage::decoded() {
    std::call_once(once_, [this] { image_ = Image::decode(std::exchange(bytes_, {})); });
    return image_;
}

Texture::Texture(std::string name, Size size, std::shared_ptr<EncodedImage> source)
    : name_(std::move(name)), size_(size), source_(std::move(source)) {}

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)),
      size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      pending_(std::move(image)) {}

Texture::Texture(Size size) : size_(size), content_(Rect::of(size)) {}

Texture::~Texture() {
    if (glName_) glDeleteTextures(1, &glName_);
}

unsigned Texture::glName() {
    upload();
    return glName_;
}

Rect Texture::content() {
    upload();
    return content_;
}

bool Texture::isOpaque() {
    upload();
    return opaque_;
}

void Texture::setShrunk(bool shrunk) {
    if (shrunk == std::exchange(shrunk_, shrunk)) return;
    // Without this extension, only a picture whose sides are powers of two can have mipmaps.
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions.find("GL_OES_texture_npot") == std::string_view::npos) return;

    glBindTexture(GL_TEXTURE_2D, glName());
    if (!std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::upload() {
    if (glName_) return;
    std::optional<Image> image = std::exchange(pending_, std::nullopt);
    if (const auto source = std::exchange(source_, nullptr)) {
        image = std::move(source->decoded());
        if (!image) files().reportBad(name_, "is damaged");
    }
    if (image) measure(*image);

    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size_.width), static_cast<int>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image ? image->pixels.data() : nullptr);
}

void Texture::measure(const Image& image) {
    const auto inked = [](Colour pixel) { return pixel.alpha != 0; };
    for (int y = 0; y < image.height; ++y) {
        const std::span row{image.pixels.data() + y * image.width, static_cast<std::size_t>(image.width)};
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), inked).base();
        // With a pixel to spare on each side, filtering still fades the edge out.
        content_ = content_.united({static_cast<float>(first - row.begin() - 1),
                                    static_cast<float>(image.height - y - 2),
                                    static_cast<float>(last - first + 2), 3});
    }
    opaque_ = std::ranges::all_of(image.pixels, [](Colour pixel) { return pixel.alpha == 255; });
}

}  // namespace engine
