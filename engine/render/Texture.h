#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// A picture file's bytes, decoded by whichever thread gets to them first.
class EncodedImage {
public:
    explicit EncodedImage(std::string bytes) : bytes_(std::move(bytes)) {}
    /// Empty if the bytes are damaged.
    std::optional<Image>& decoded();

private:
    std::once_flag once_;
    std::string bytes_;
    std::optional<Image> image_;
};

/// A picture for the GPU, shared by the nodes that show it. It is uploaded when it is first drawn, so one
/// that is never seen costs no drawing time.
class Texture {
public:
    Texture(std::string name, Size size, std::shared_ptr<EncodedImage> source);
    explicit Texture(Image image, std::string name = {});
    /// A transparent one to draw into.
    explicit Texture(Size size);
    Texture(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// What is still to be decoded; expired once the texture has been uploaded.
    std::weak_ptr<EncodedImage> source() const { return source_; }

    unsigned glName();
    /// The part that is not wholly transparent, in pixels from the bottom left. Only this needs drawing.
    Rect content();
    /// Whether it can be drawn without blending.
    bool isOpaque();
    /// Smooths a picture that is drawn at a fraction of its size. It costs time, so it is not always on.
    void setShrunk(bool shrunk);

private:
    void upload();
    void measure(const Image& image);

    std::string name_;
    Size size_;
    std::shared_ptr<EncodedImage> source_;
    std::optional<Image> pending_;
    unsigned glName_ = 0;
    Rect content_;
    bool opaque_ = false;
    bool shrunk_ = false;
    bool hasMipmaps_ = false;
};

}  // namespace engine
