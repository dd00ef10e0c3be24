#include "engine/render/TextureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include "engine/core/Workers.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace engine {

TextureCache::TextureCache(bool decodeAhead) : decoder_(decodeAhead ? std::make_unique<Workers>() : nullptr) {
    // Setting the decoders up is not thread-safe, so it must not be left to the first picture.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    std::shared_ptr<Texture> texture = loadForLater(file);
    if (texture) decodeAhead(*texture);
    return texture;
}

void TextureCache::decodeAhead(const Texture& texture) {
    if (!decoder_ || texture.source().expired()) return;
    decoder_->post([wanted = texture.source()] {
        if (const auto image = wanted.lock()) image->decoded();
    });
}

std::shared_ptr<Texture> TextureCache::loadForLater(const std::string& file) {
    const auto [entry, isNew] = loaded_.try_emplace(file);
    if (isNew) entry->second = read(file);
    return entry->second;
}

void TextureCache::dropUnused() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() <= 1; });
#ifdef __GLIBC__
    malloc_trim(0);  // the allocator would keep the pictures' room, and the game's memory would creep up
#endif
}

std::shared_ptr<Texture> TextureCache::read(const std::string& file) {
    std::optional<std::string> bytes = files().read(file);
    if (!bytes) return nullptr;

    if (const std::optional<Size> size = Image::sizeOfPng(*bytes)) {
        return std::make_shared<Texture>(file, *size, std::make_shared<EncodedImage>(std::move(*bytes)));
    }
    // The JPEG decoder would fill in what is cut off, so the end mark is looked for here.
    std::optional<Image> image = bytes->ends_with("\xff\xd9") ? Image::decode(*bytes) : std::nullopt;
    if (image) {
        const Size size{static_cast<float>(image->width), static_cast<float>(image->height)};
        return std::make_shared<Texture>(file, size, std::make_shared<EncodedImage>(std::move(*image)));
    }
    files().reportBad(file, "is not a whole picture");
    return nullptr;
}

}  // namespace engine
