/*
 * Draws a picture through a shader that multiplies its colours by a matrix built from the hue and
 * the opacity. A change of either rebuilds the matrix on the CPU, and a callback hands it to the
 * shared program as this sprite's uniforms.
 */
#include "Classes/toolkit/SpriteWithHue.h"

#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace game {
namespace {

// The matrix already carries the opacity, so only the texel's alpha is multiplied here; doing the
// same to the colour would fade it twice.
constexpr const char* colorRotationShaderBody = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
})";

ColourMatrix xRotateMat(float sine, float cosine) {
    return {{{1, 0, 0}, {0, cosine, sine}, {0, -sine, cosine}}};
}
ColourMatrix yRotateMat(float sine, float cosine) {
    return {{{cosine, 0, -sine}, {0, 1, 0}, {sine, 0, cosine}}};
}
ColourMatrix zRotateMat(float sine, float cosine) {
    return {{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}};
}

/// `b` times `a`.
ColourMatrix matrixMult(const ColourMatrix& a, const ColourMatrix& b) {
    ColourMatrix product{};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) product[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
    }
    return product;
}

void premultiplyAlpha(ColourMatrix& matrix, float alpha) {
    for (auto& row : matrix) {
        for (float& entry : row) entry *= alpha;
    }
}

}  // namespace

// Turns the grey axis onto the blue one, turns the colour about that, and turns the grey axis back.
ColourMatrix hueMatrix(float radians) {
    // Colours are rows here. The tilt is 45 degrees, whose sine and cosine are equal, and takes
    // grey (1, 1, 1) to (1, 0, 1.414). The swing then takes that to (0, 0, 1.732), which lies on
    // the blue axis, so the hue turn leaves greys as they are.
    constexpr float kTilt = 1 / std::numbers::sqrt2_v<float>;
    constexpr float kSwingSine = -std::numbers::inv_sqrt3_v<float>;
    constexpr float kSwingCosine = std::numbers::sqrt2 * std::numbers::inv_sqrt3;

    ColourMatrix matrix = xRotateMat(kTilt, kTilt);
    for (const ColourMatrix& turn :
         {yRotateMat(kSwingSine, kSwingCosine), zRotateMat(std::sin(radians), std::cos(radians)),
          yRotateMat(-kSwingSine, kSwingCosine), xRotateMat(-kTilt, kTilt)}) {
        // This gives the matrix so far times the turn, so a row colour meets the turns in the
        // listed order.
        matrix = matrixMult(turn, matrix);
    }
    return matrix;
}

Ptr<SpriteWithHue> SpriteWithHue::create(const std::string& file) {
    const auto sprite = std::make_shared<SpriteWithHue>();
    sprite->setPicture(file);
    return sprite;
}

void SpriteWithHue::initShader() {
    // The callback holds this object's address, so a copy of the sprite would send the first one's
    // uniforms.
    shader_ = {&renderer().program("hue_program", colorRotationShaderBody),
               [this](const Program& program) { hueUniformCallback(program); }};
    setShader(&shader_);
    // The matrix starts as zeros, which would draw black; at hue 0 this makes it the identity, but
    // for rounding.
    updateColorMatrix();
}

void SpriteWithHue::setHue(float radians) {
    hue_ = radians;
    updateColorMatrix();
}

void SpriteWithHue::updateColorMatrix() {
    matrix_ = hueMatrix(hue_);
    premultiplyAlpha(matrix_, alpha_);
}

void SpriteWithHue::updateAlpha(float alpha) {
    // Each draw comes through here, so the matrix is rebuilt only when the opacity has changed.
    if (alpha == alpha_) return;
    alpha_ = alpha;
    updateColorMatrix();
}

void SpriteWithHue::hueUniformCallback(const Program& program) const {
    program.setUniform("u_hue", matrix_);
    program.setUniform("u_alpha", alpha_);
}

void SpriteWithHue::draw(Renderer& renderer, const Transform& transform, float alpha) {
    // This must precede the base class's draw, so that the uniforms carry the current opacity.
    updateAlpha(alpha);
    Sprite::draw(renderer, transform, alpha);
}

}  // namespace game
