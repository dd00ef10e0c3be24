#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Worker.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace engine {

TextureCache::TextureCache(bool decodeAhead) : decoder_(decodeAhead ? std::make_unique<Worker>() : nullptr) {
    // Setting the decoders up is not thread-safe, so it must not be left to the first picture.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    const auto [entry, isNew] = loaded_.try_emplace(file);
    if (isNew) entry->second = read(file);
    return entry->second;
}

void TextureCache::dropUnused() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<Texture> TextureCache::read(const std::string& file) {
    std::optional<std::string> bytes = files().read(file);
    if (!bytes) return nullptr;

    if (const std::optional<Size> size = Image::sizeOfPng(*bytes)) {
        const auto source = std::make_shared<EncodedImage>(std::move(*bytes));
        if (decoder_) {
            decoder_->post([wanted = std::weak_ptr{source}] {
                if (const auto image = wanted.lock()) image->decoded();
            });
        }
        return std::make_shared<Texture>(file, *size, source);
    }
    // The JPEG decoder would fill in what is cut off, so the end mark is looked for here.
    std::optional<Image> image = bytes->ends_with("\xff\xd9") ? Image::decode(*bytes) : std::nullopt;
    if (image) return std::make_shared<Texture>(std::move(*image), file);
    files().reportBad(file, "is not a whole picture");
    return nullptr;
}

}  // namespace engine
