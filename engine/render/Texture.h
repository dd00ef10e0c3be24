#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A picture file's bytes, decoded by whichever thread gets to them first.
class EncodedImage {
public:
    explicit EncodedImage(std::string bytes) : bytes_(std::move(bytes)) {}
    /// For a file that had to be decoded to be checked.
    explicit EncodedImage(Image image) : image_(std::move(image)) {}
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
    /// From the picture file `name`, which can be read again.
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
    /// For one made to be drawn into: the framebuffer that draws into it.
    unsigned framebuffer();
    /// The part that is not wholly transparent, in pixels from the bottom left. Only this needs drawing.
    Rect content();
    /// Whether it can be drawn without blending.
    bool isOpaque();
    /// Smooths a picture that is drawn at a fraction of its size. It costs time, so it is not always on.
    void setShrunk(bool shrunk);

    // A host may lose its GL context, and every texture in it. The renderer carries them over to the next.

    /// Those that the current context holds.
    static std::vector<Texture*> uploaded();
    /// While the context may yet be lost, an upload leaves in place the copy that it came from.
    static void keepCopiesOnUpload(bool keep);
    /// Whether its file can give its pixels again; those of any other exist only in the context.
    bool hasFile() const { return hasFile_; }
    /// Takes its pixels, read back while the context lives, to upload them into the next one.
    void keep(Image pixels) { pending_ = std::move(pixels); }
    /// The context lives on: lets go of what it kept.
    void dropKept() { pending_.reset(); }
    /// The context has gone: it is uploaded again when next drawn, from what it kept or else from its file.
    void forgetContext();

private:
    void upload();
    void enterContext();
    void leaveContext();
    void applyFilter();
    /// A new texture's pixels are undefined until something is drawn in them, hence `clear`.
    void attachFramebuffer(bool clear);
    void measure(const Image& image);

    std::string name_;
    Size size_;
    std::shared_ptr<EncodedImage> source_;
    std::optional<Image> pending_;
    unsigned glName_ = 0;
    unsigned framebuffer_ = 0;
    Rect content_;
    bool hasFile_ = false;
    bool isCanvas_ = false;
    bool opaque_ = false;
    bool shrunk_ = false;
    bool hasMipmaps_ = false;
    Texture* previousInContext_ = nullptr;
    Texture* nextInContext_ = nullptr;
};

}  // namespace engine
