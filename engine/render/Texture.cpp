#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/Raster.h"
#include "engine/render/Rubbing.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Those that the current context holds are linked through their own members, which costs no allocation.
Texture* firstInContext = nullptr;
unsigned doubts = 0;

}  // namespace

std::optional<Image>& EncodedImage::decoded() {
    std::call_once(once_, [this] {
        if (!image_) image_ = Image::decode(std::exchange(bytes_, {}));
    });
    return image_;
}

Texture::Texture(std::string name, Size size, std::shared_ptr<EncodedImage> source)
    : name_(std::move(name)), size_(size), source_(std::move(source)), hasFile_(true) {}

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), size_{static_cast<float>(image.width), static_cast<float>(image.height)} {
    measure(image);
    pixels_ = std::move(image);
}

Texture::Texture(Size size)
    : size_(size),
      pixels_(Image{static_cast<int>(size.width), static_cast<int>(size.height),
                    std::vector(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                                Colour{0, 0, 0, 0})}),
      measured_(true) {}

Texture::~Texture() {
    if (!glName_) return;
    glDeleteTextures(1, &glName_);
    leaveContext();
}

unsigned Texture::glName() {
    confirmUpload();
    upload();
    uploadChanges();
    return glName_;
}

Rect Texture::content() {
    if (!measured_) upload();
    return content_;
}

bool Texture::isOpaque() {
    if (!measured_) upload();
    return opaque_;
}

void Texture::setShrunk(bool shrunk) {
    if (shrunk == std::exchange(shrunk_, shrunk)) return;
    confirmUpload();
    if (glName_) {
        applyFilter();
    } else {
        upload();  // which applies it
    }
}

std::vector<Texture*> Texture::uploaded() {
    std::vector<Texture*> all;
    for (Texture* each = firstInContext; each; each = each->nextInContext_) all.push_back(each);
    return all;
}

void Texture::enterContext() {
    previousInContext_ = nullptr;
    nextInContext_ = std::exchange(firstInContext, this);
    if (nextInContext_) nextInContext_->previousInContext_ = this;
}

void Texture::leaveContext() {
    (previousInContext_ ? previousInContext_->nextInContext_ : firstInContext) = nextInContext_;
    if (nextInContext_) nextInContext_->previousInContext_ = previousInContext_;
}

const Image* Texture::pixels() {
    settle();
    if (!pixels_ && hasFile_) {
        const auto source = std::exchange(source_, nullptr);
        pixels_ = source ? std::move(source->decoded()) : Image::decode(files().read(name_).value_or(""));
        if (!pixels_) files().reportBad(name_, "is damaged");
        if (pixels_ && !measured_) measure(*pixels_);
    }
    return pixels_ ? &*pixels_ : nullptr;
}

void Texture::paint(Texture& picture, const std::array<Vertex, 4>& quad, Blend blend) {
    // Rubbing out where nothing has been drawn changes nothing.
    const Rect box = boundsOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
    if (blend == Blend::Erase && !box.intersects(content_)) return;
    const Image* drawn = picture.pixels();
    if (!drawn || !pixels_) return;
    if (blend == Blend::Erase) {
        if (!rubbing_) rubbing_ = std::make_unique<Rubbing>();
        if (rubbing_->take(*pixels_, *drawn, quad)) return;
    }
    settle();
    const Rect changed = rasterize(*pixels_, *drawn, quad, blend);
    changed_ = changed_.united(changed);
    if (blend == Blend::Erase || changed.empty()) return;
    // With a pixel to spare on each side, as for a picture's own content.
    const Rect spared{changed.x - 1, changed.y - 1, changed.width + 2, changed.height + 2};
    content_ = content_.united(spared.overlap(Rect::of(size_)));
}

void Texture::fill(Colour colour) {
    if (!pixels_) return;
    settle();
    std::ranges::fill(pixels_->pixels, colour);
    // A colour with no alpha still shows where it is added.
    content_ = colour != Colour{0, 0, 0, 0} ? Rect::of(size_) : Rect{};
    changed_ = Rect::of(size_);
}

void Texture::forgetContext() {
    leaveContext();
    glName_ = 0;
    hasMipmaps_ = false;
    if (hasFile_ && !pixels_) source_ = std::make_shared<EncodedImage>(files().read(name_).value_or(""));
}

void Texture::doubtUploads() { ++doubts; }

void Texture::confirmUpload() {
    // Binding a name that a host has deleted would make an empty texture of it, which would then pass for
    // this one.
    if (!glName_ || std::exchange(confirmedAfter_, doubts) == doubts) return;
    if (glIsTexture(glName_) != GL_TRUE) forgetContext();
}

void Texture::upload() {
    if (glName_) return;
    glGenTextures(1, &glName_);
    // With no context current there is nothing to upload into, and nothing is used up: it is tried again
    // when next drawn.
    if (!glName_) return;
    confirmedAfter_ = doubts;

    // A file's pixels are let go of once uploaded, as the file can give them again, unless they have been
    // asked for in memory.
    std::optional<Image> decoded;
    if (const auto source = std::exchange(source_, nullptr); source && !pixels_) {
        decoded = std::move(source->decoded());
        if (!decoded) files().reportBad(name_, "is damaged");
    }
    settle();
    const std::optional<Image>& image = pixels_ ? pixels_ : decoded;
    if (image && !measured_) measure(*image);

    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size_.width), static_cast<int>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image ? image->pixels.data() : nullptr);
    changed_ = {};
    if (shrunk_) applyFilter();
    enterContext();
}

void Texture::uploadChanges() {
    settle();
    if (!glName_ || changed_.empty() || !pixels_) return;
    const Image& all = *pixels_;
    // Rows run from the top in memory and in the texture alike.
    const int left = static_cast<int>(changed_.x);
    const int width = static_cast<int>(changed_.width);
    const int height = static_cast<int>(changed_.height);
    const int top = all.height - static_cast<int>(changed_.y) - height;
    std::vector<Colour> part;
    part.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = top; row < top + height; ++row) {
        const auto first = all.pixels.begin() + static_cast<std::ptrdiff_t>(row) * all.width + left;
        part.insert(part.end(), first, first + width);
    }
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    changed_ = {};
}

void Texture::applyFilter() {
    // Without this extension, only a picture whose sides are powers of two can have mipmaps. A lost context
    // may have no list of extensions at all.
    const auto* listed = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!listed || std::string_view{listed}.find("GL_OES_texture_npot") == std::string_view::npos) return;

    glBindTexture(GL_TEXTURE_2D, glName_);
    if (shrunk_ && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::settle() {
    if (rubbing_ && pixels_) changed_ = changed_.united(rubbing_->settle(*pixels_));
}

void Texture::measure(const Image& image) {
    measured_ = true;
    content_ = {};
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
