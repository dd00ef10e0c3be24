#include "engine/host/Engine.h"

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Typesetter.h"

namespace engine {

// The director comes last, so that the scenes go first, while all they use is still there.
struct Engine::Services {
    Services(Host& outside, const Options& options)
        : host(outside),
          files(options.assets, options.writable),
          store(files.writablePath("settings.json")),
          renderer(outside),
          textures(options.drawsEveryFrame) {}

    Host& host;
    Files files;
    Store store;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    Typesetter typesetter;
    Input input;
    Director director;
};

namespace {

Engine::Services* current = nullptr;

#ifdef __GLIBC__
// Pictures are decoded on other threads and freed on the frame loop's. In arenas of their own, the room of
// what they decoded would be kept long after, and the game's peak memory would rise by a tenth. This has to
// be set before the first thread starts, the GL driver's included.
[[maybe_unused]] const int kOneArena = mallopt(M_ARENA_MAX, 1);
#endif

}  // namespace

Engine::Engine(Host& host, const Options& options) {
    if (!std::filesystem::is_directory(options.assets)) {
        throw std::runtime_error{"there is no asset folder at " + options.assets.string()};
    }
    seedRandom(options.seed);
    services_ = std::make_unique<Services>(host, options);
    current = services_.get();
}

Engine::~Engine() {
    services_.reset();
    current = nullptr;
}

Host& host() { return current->host; }
Files& files() { return current->files; }
Store& store() { return current->store; }
Audio& audio() { return current->audio; }
Renderer& renderer() { return current->renderer; }
TextureCache& textures() { return current->textures; }
Typesetter& typesetter() { return current->typesetter; }
Input& input() { return current->input; }
Director& director() { return current->director; }

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
