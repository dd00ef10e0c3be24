#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/host/Host.h"

namespace engine {

/// The engine's services, which `director()`, `audio()` and their like reach while it lives. A host makes one
/// at a time, with a GL context current, and uses it from that thread only.
class Engine {
public:
    struct Options {
        std::filesystem::path assets;
        std::filesystem::path writable;
        std::uint32_t seed = 0;
        bool drawsEveryFrame = true;  ///< if not, pictures are decoded only when they are drawn
    };

    /// Throws `std::runtime_error` if there is no asset folder.
    Engine(Host& host, const Options& options);
    ~Engine();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// The folder that holds the running program.
std::filesystem::path programFolder();

}  // namespace engine
