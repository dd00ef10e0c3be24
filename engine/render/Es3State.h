#pragma once

#include <memory>

#include "engine/host/Host.h"

namespace engine {

/// What GL ES 3 adds to the state that the renderer draws and reads with, which a host that uses GL ES 3
/// itself may leave set. Its functions are asked of the host only in a context of GL ES 3 or later, so that
/// the game loads and runs where there is none. The renderer owns it.
class Es3State {
public:
    Es3State();
    Es3State(const Es3State&) = delete;
    ~Es3State();

    /// Learns what the current context offers, once for each new one.
    void enter(Host& host);
    /// Sets what the game relies on: vertex array 0, with divisors of 0, pixels packed and unpacked with no
    /// row length, height or skip and no pixel buffer, no sampler on unit 0, rasterizer discard off, and
    /// framebuffer 0, which it leaves bound, drawing to and read from the back buffer. In a context of
    /// GL ES 2, it does nothing.
    void set() const;

private:
    struct Functions;
    std::unique_ptr<const Functions> functions_;  ///< only in a context of GL ES 3 or later
};

}  // namespace engine
