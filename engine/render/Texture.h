#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

class Rubbing;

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
    /// A canvas: a transparent one to draw into. Its content is where anything has been drawn.
    explicit Texture(Size size);
    Texture(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// What is still to be decoded; expired once the texture has been uploaded.
    std::weak_ptr<EncodedImage> source() const { return source_; }

    /// Uploads it, or what has changed in it since, if need be.
    unsigned glName();
    /// The part that is not wholly transparent, in pixels from the bottom left. Only this needs drawing.
    Rect content();
    /// Whether it can be drawn without blending.
    bool isOpaque();
    /// Smooths a picture that is drawn at a fraction of its size. It costs time, so it is not always on.
    void setShrunk(bool shrunk);

    // A host may lose its GL context, and every texture in it, at any time: even between two frames, with no
    // warning. So each keeps what it needs to be uploaded into the next context without reading the old one:
    // a picture from a file reads it again, and one made in memory keeps its pixels. A canvas is drawn into
    // in memory, as the GPU would draw it, and only its changes are uploaded: what a child has drawn costs
    // neither a read-back nor a record that grows as she plays.

    /// Those that the current context holds.
    static std::vector<Texture*> uploaded();
    /// Whether its file can give its pixels again.
    bool hasFile() const { return hasFile_; }
    /// Its pixels, decoded from its file if need be and kept from then on; none if the file is damaged.
    const Image* pixels();

    /// Into a canvas: a quad of another picture, its positions in this one's pixels from the bottom left.
    /// Stamps of a round brush that rub it out wait, and are applied together before anything else reads
    /// its pixels, uploads them or draws into them.
    void paint(Texture& picture, const std::array<Vertex, 4>& quad, Blend blend);
    /// Sets the whole of a canvas to one colour.
    void fill(Colour colour);

    /// The context has gone, or no longer holds it: it is uploaded again when next drawn.
    void forgetContext();
    /// A host may delete any texture between two of its calls. After this, each texture asks the driver,
    /// once, before it is next bound, whether the context still holds its upload, and is uploaded again if
    /// not. So what the check costs is bounded by what is drawn, not by what has been loaded.
    static void doubtUploads();

private:
    /// Forgets its upload if it is in doubt and a host has deleted it.
    void confirmUpload();
    void upload();
    void uploadChanges();
    void enterContext();
    void leaveContext();
    void applyFilter();
    void measure(const Image& image);
    /// Applies to a canvas the stamps that rub it out and wait to be applied together.
    void settle();

    std::string name_;
    Size size_;
    std::shared_ptr<EncodedImage> source_;
    std::optional<Image> pixels_;  ///< all along for one made in memory and a canvas
    Rect changed_;                 ///< what a canvas's upload lacks, in pixels from the bottom left
    unsigned glName_ = 0;
    unsigned confirmedAfter_ = 0;  ///< how many times uploads had been doubted when it was last confirmed
    Rect content_;
    bool hasFile_ = false;
    bool measured_ = false;
    bool opaque_ = false;
    bool shrunk_ = false;
    bool hasMipmaps_ = false;
    Texture* previousInContext_ = nullptr;
    Texture* nextInContext_ = nullptr;
    std::unique_ptr<Rubbing> rubbing_;  ///< a canvas's, once it is rubbed out
};

}  // namespace engine
