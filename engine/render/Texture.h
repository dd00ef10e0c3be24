#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"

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
    /// A transparent one to draw into. Its content is where anything has been drawn.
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

    // A host may lose its GL context, and every texture in it, at any time: even between two frames, with no
    // warning. So each keeps what it needs to be uploaded into the next context without reading the old one:
    // a picture from a file reads it again, one made in memory keeps its pixels, and one drawn into keeps a
    // record of what was drawn into it.

    /// Those that the current context holds.
    static std::vector<Texture*> uploaded();
    /// Whether its file can give its pixels again.
    bool hasFile() const { return hasFile_; }
    /// Whether it is one to draw into.
    bool isCanvas() const { return isCanvas_; }
    /// A canvas's record: what was drawn into it, in order, since it was cleared or its pixels were kept.
    const std::vector<Batch>& drawn() const { return drawn_; }
    void record(Batch batch) { drawn_.push_back(std::move(batch)); }
    /// Something other than an eraser has been drawn there on a canvas, which widens its content.
    void inked(const Rect& area);
    /// The whole canvas has been cleared to that colour, which makes the record so far of no account.
    void cleared(Colour colour);
    /// Takes a canvas's pixels, read back while its context lives, in place of its record so far.
    void keep(Image pixels);
    /// The context has gone: it is uploaded again when next drawn. A canvas is then cleared, or given the
    /// pixels it kept, and what it recorded must be drawn into it again.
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
    std::optional<Image> pixels_;  ///< all along for one made in memory; a canvas's since a pause
    Colour clearedTo_ = {0, 0, 0, 0};
    std::vector<Batch> drawn_;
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
