/*
 * Times the least work that SDL and GL need for what a game does: opening a window, decoding and
 * uploading a picture, blending full-screen quads, and saving and loading a PNG. The GL parts need
 * a window open, and they share whatever texture is bound.
 */
#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "bench/Figures.h"
#include "engine/core/Owned.h"
#include "engine/host/Window.h"
#include "engine/render/Material.h"
#include "tests/replay/Rig.h"

namespace bench {
namespace {

using namespace engine;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

const std::string kBackdrop = DRUVANE_ASSETS "/Mn_BG1.png";

constexpr const char* kShader = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

Window openWindow() { return {"bare", replay::Rig::kScreen, {8, 8, 8, 8, 0, 0}, Window::Mode::OffScreen}; }

Surface loadAs(const std::string& file, Uint32 format) {
    // The file's own pixel format may vary, so it is converted to the one that the caller's next
    // step expects.
    const Surface loaded{IMG_Load(file.c_str())};
    return Surface{SDL_ConvertSurfaceFormat(loaded.get(), format, 0)};
}

double decodeAndUpload() {
    Stopwatch watch;
    const Surface picture = loadAs(kBackdrop, SDL_PIXELFORMAT_RGBA32);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->pixels);
    // GL may queue the upload, so without this wait the lap could end before the work does.
    glFinish();
    return watch.lap();
}

double blendFourQuads() {
    static constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // The picture's first row is its top, so v runs downwards: the lower left corner (-1, -1)
    // takes (0, 1).
    static constexpr float kTexCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    const Program program{kShader};
    program.use();
    // The default minifying filter wants mipmaps, and just level 0 is uploaded, so the texture
    // would be incomplete and sample as black. GLES 2 also demands clamping when a side is not a
    // power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, kTexCoords);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> frames(1000);
    Stopwatch watch;
    for (double& frame : frames) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int quad = 0; quad < 4; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Waiting inside the loop charges each frame with its own drawing.
        glFinish();
        frame = watch.lap();
    }
    // The median is entry 499 of the 1000 sorted times, so a few slow first frames do not shift
    // it.
    return percentile(frames, 50);
}

}  // namespace

Figures measureBareWindow() {
    Stopwatch watch;
    const Window window = openWindow();
    return {{"window", watch.lap()}};
}

Figures measureYardsticks() {
    const Window window = openWindow();
    Figures figures;
    // This must run before the quads are timed, because it leaves the backdrop in the texture that
    // they sample.
    figures["backdrop"] = typical(decodeAndUpload);
    figures["frame"] = blendFourQuads();
    figures["peak"] = memory("VmHWM");
    return figures;
}

double saveAndLoadWithSdl(const std::string& picture) {
    // Decoding the source happens before the watch starts, so it is not counted.
    const Surface surface = loadAs(picture, SDL_PIXELFORMAT_RGB24);
    const std::string copy = picture + ".copy.png";
    Stopwatch watch;
    IMG_SavePNG(surface.get(), copy.c_str());
    const Surface loaded{IMG_Load(copy.c_str())};
    return watch.lap();
}

}  // namespace bench
