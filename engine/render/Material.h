#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// Pictures are premultiplied by their alpha; these are the blend factors for (source, destination).
enum class Blend {
    Normal,    ///< one, one minus source alpha
    Additive,  ///< one, one
    Erase,     ///< zero, one minus source alpha: clears what lies under the picture
};

/// Position, texture coordinate and colour, in this order of attribute slots.
constexpr unsigned kVertexAttributes = 3;

/// A GL program of the standard vertex stage and a fragment shader, which receives `v_texCoord`, `v_colour`
/// and the sampler `u_texture`. The renderer owns all programs.
class Program {
public:
    explicit Program(std::string fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    void use() const;
    void setUniform(const char* name, float value) const;
    /// Nine floats in storage order.
    void setUniform(const char* name, const std::array<std::array<float, 3>, 3>& matrix) const;

    /// Whether the current GL context holds it. A new context holds nothing that was built in an earlier one,
    /// and a lost one holds nothing at all; a host may have deleted it, even while it is in use.
    bool exists() const;
    /// Builds it again where the current context lacks it. The old name is not deleted: it has gone, or it is
    /// a host's now.
    void build();

private:
    bool isFlaggedForDeletion() const;

    std::string fragmentSource_;
    unsigned id_ = 0;
};

/// One node's use of a program: `setUniforms` runs each time the node is drawn.
struct ShaderState {
    const Program* program = nullptr;
    std::function<void(const Program&)> setUniforms;
};

/// Quads that follow each other with the same material are drawn in one call.
struct Material {
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Normal;
    const ShaderState* shader = nullptr;

    friend bool operator==(const Material&, const Material&) = default;
};

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  ///< from the picture's top left
    Colour colour;  ///< premultiplied
};

/// Triangles drawn in one call.
struct Batch {
    Material material;
    bool isTinted = false;
    std::vector<Vertex> vertices;
};

}  // namespace engine
