#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// A C library's resource, given back through `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
