#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;
class Workers;

/// Loads each picture file once. The engine owns it; nodes share ownership of the textures they show.
class TextureCache {
public:
    /// With `decodeAhead`, pictures are decoded on other threads between loading and first drawing.
    explicit TextureCache(bool decodeAhead);
    ~TextureCache();

    /// An asset's name or a full path. Null, with a line in the log, if it cannot be loaded.
    std::shared_ptr<Texture> load(const std::string& file);
    /// The same for a picture that may never be shown: it is not decoded ahead.
    std::shared_ptr<Texture> loadForLater(const std::string& file);
    void decodeAhead(const Texture& texture);
    /// Live sprites keep their pictures; the next load reads the file afresh.
    void clear() { loaded_.clear(); }
    void dropUnused();

private:
    std::shared_ptr<Texture> read(const std::string& file);

    std::unordered_map<std::string, std::shared_ptr<Texture>> loaded_;
    std::unique_ptr<Workers> decoder_;
};

TextureCache& textures();

}  // namespace engine
