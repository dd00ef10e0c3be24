#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// Those that the current context holds are linked through their own members, which costs no allocation.
Texture* firstInContext = nullptr;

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
    : name_(std::move(name)),
      size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      pixels_(std::move(image)) {}

Texture::Texture(Size size) : size_(size), isCanvas_(true) {}

Texture::~Texture() {
    if (!glName_) return;
    glDeleteTextures(1, &glName_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    leaveContext();
}

unsigned Texture::glName() {
    upload();
    return glName_;
}

unsigned Texture::framebuffer() {
    upload();
    return framebuffer_;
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

void Texture::inked(const Rect& area) {
    // With a pixel to spare on each side, as for a picture's own content.
    const Rect spared{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    content_ = content_.united(spared.overlap(Rect::of(size_)));
}

void Texture::cleared(Colour colour) {
    content_ = colour.alpha > 0 ? Rect::of(size_) : Rect{};
    clearedTo_ = colour;
    pixels_.reset();
    drawn_.clear();
}

void Texture::keep(Image pixels) {
    pixels_ = std::move(pixels);
    drawn_.clear();
}

void Texture::forgetContext() {
    leaveContext();
    glName_ = 0;
    framebuffer_ = 0;
    hasMipmaps_ = false;
    if (hasFile_) source_ = std::make_shared<EncodedImage>(files().read(name_).value_or(""));
}

void Texture::upload() {
    if (glName_) return;
    glGenTextures(1, &glName_);
    // With no context current there is nothing to upload into, and nothing is used up: it is tried again
    // when next drawn.
    if (!glName_) return;

    // A file's pixels are let go of once uploaded, as the file can give them again.
    std::optional<Image> decoded;
    if (const auto source = std::exchange(source_, nullptr)) {
        decoded = std::move(source->decoded());
        if (!decoded) files().reportBad(name_, "is damaged");
    }
    const std::optional<Image>& image = hasFile_ ? decoded : pixels_;
    if (image && !isCanvas_) measure(*image);

    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size_.width), static_cast<int>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image ? image->pixels.data() : nullptr);
    if (shrunk_) applyFilter();
    if (isCanvas_) attachFramebuffer(!image);
    enterContext();
}

void Texture::attachFramebuffer(bool clear) {
    // Whatever is being drawn goes on where it was.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
    if (clear) {
        glClearColor(clearedTo_.red / 255.0f, clearedTo_.green / 255.0f, clearedTo_.blue / 255.0f,
                     clearedTo_.alpha / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawing);
}

void Texture::applyFilter() {
    // Without this extension, only a picture whose sides are powers of two can have mipmaps.
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions.find("GL_OES_texture_npot") == std::string_view::npos) return;

    glBindTexture(GL_TEXTURE_2D, glName_);
    if (shrunk_ && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::measure(const Image& image) {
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
