#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <functional>
#include <numeric>
#include <set>

#include "engine/render/RenderTarget.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using RenderTest = EngineTest;

/// Makes the window's GL context current again at scope end.
class WindowContext {
public:
    WindowContext() = default;
    WindowContext(const WindowContext&) = delete;
    ~WindowContext() { eglMakeCurrent(display_, drawing_, reading_, context_); }

protected:
    EGLDisplay display_ = eglGetCurrentDisplay();
    EGLSurface drawing_ = eglGetCurrentSurface(EGL_DRAW);
    EGLSurface reading_ = eglGetCurrentSurface(EGL_READ);
    EGLContext context_ = eglGetCurrentContext();
};

/// While it lives, no GL context is current, as on a phone's GL thread between two contexts.
class NoContextCurrent : private WindowContext {
public:
    NoContextCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
};

/// While it lives, a new GL context is current, as when a phone's host has found its context lost. It holds
/// nothing, unless it is made to share the old one's objects.
class NewContext : private WindowContext {
public:
    enum Objects { None, Shared };

    explicit NewContext(Objects objects = None) {
        EGLint config = 0;
        eglQueryContext(display_, context_, EGL_CONFIG_ID, &config);
        const EGLint wanted[] = {EGL_CONFIG_ID, config, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig chosen = nullptr;
        EGLint found = 0;
        eglChooseConfig(display_, wanted, &chosen, 1, &found);
        fresh_ = eglCreateContext(display_, chosen, objects == Shared ? context_ : EGL_NO_CONTEXT, version);
        EXPECT_TRUE(eglMakeCurrent(display_, drawing_, reading_, fresh_));
    }
    NewContext(const NewContext&) = delete;
    ~NewContext() { eglDestroyContext(display_, fresh_); }  // once the window's is current again

private:
    EGLContext fresh_ = EGL_NO_CONTEXT;
};

/// A host's own program, texture, buffer and framebuffer, made in the current context and deleted there.
struct HostsObjects {
    HostsObjects() {
        constexpr const char* kSources[] = {
            "attribute vec4 a_corner; void main() { gl_Position = a_corner; }",
            "void main() { gl_FragColor = vec4(1.0); }"};
        program = glCreateProgram();
        for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
            const GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 1, &kSources[stage == GL_FRAGMENT_SHADER], nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    HostsObjects(const HostsObjects&) = delete;
    ~HostsObjects() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteBuffers(1, &buffer);
        glDeleteTextures(1, &texture);
        glDeleteProgram(program);
    }

    GLuint program = 0;
    GLuint texture = 0;
    GLuint buffer = 0;
    GLuint framebuffer = 0;
};

/// What a host may leave behind in the context before it calls the game.
struct LeftBehind {
    const char* what;
    std::function<void(const HostsObjects&)> leave;
};

/// On, and set to let nothing through where it can.
void enableShut(GLenum capability) {
    glEnable(capability);
    glDepthFunc(GL_NEVER);
    glStencilFunc(GL_NEVER, 0, 0);
    glCullFace(GL_FRONT_AND_BACK);
}

const LeftBehind kLeftBehind[] = {
    {"a program in use", [](const HostsObjects& host) { glUseProgram(host.program); }},
    {"textures bound on units 0 and 1",
     [](const HostsObjects& host) {
         for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
             glActiveTexture(unit);
             glBindTexture(GL_TEXTURE_2D, host.texture);
         }
     }},
    {"another active unit", [](const HostsObjects&) { glActiveTexture(GL_TEXTURE1); }},
    {"array and element buffers bound",
     [](const HostsObjects& host) {
         glBindBuffer(GL_ARRAY_BUFFER, host.buffer);
         glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, host.buffer);
     }},
    {"another framebuffer",
     [](const HostsObjects& host) { glBindFramebuffer(GL_FRAMEBUFFER, host.framebuffer); }},
    {"another viewport, and a scissor box tested",
     [](const HostsObjects&) {
         glViewport(10, 20, 30, 40);
         glScissor(10, 20, 30, 40);
         glEnable(GL_SCISSOR_TEST);
     }},
    {"blending off", [](const HostsObjects&) { glDisable(GL_BLEND); }},
    {"another blend function",
     [](const HostsObjects&) { glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ONE, GL_ONE); }},
    {"another blend equation", [](const HostsObjects&) { glBlendEquation(GL_FUNC_REVERSE_SUBTRACT); }},
    {"another clear colour", [](const HostsObjects&) { glClearColor(1, 0, 1, 1); }},
    {"a colour mask", [](const HostsObjects&) { glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_FALSE); }},
    {"alignments of 1",
     [](const HostsObjects&) {
         glPixelStorei(GL_PACK_ALIGNMENT, 1);
         glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
     }},
    {"alignments of 2",
     [](const HostsObjects&) {
         glPixelStorei(GL_PACK_ALIGNMENT, 2);
         glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
     }},
    {"a pack alignment of 8", [](const HostsObjects&) { glPixelStorei(GL_PACK_ALIGNMENT, 8); }},
    {"an unpack alignment of 8", [](const HostsObjects&) { glPixelStorei(GL_UNPACK_ALIGNMENT, 8); }},
    {"vertex attributes enabled with junk pointers",
     [](const HostsObjects& host) {
         GLint slots = 0;
         glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &slots);
         glBindBuffer(GL_ARRAY_BUFFER, 0);
         for (GLuint slot = 0; slot < static_cast<GLuint>(slots); ++slot) {
             glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, 0, nullptr);  // nowhere that can be read
             glEnableVertexAttribArray(slot);
         }
         glBindBuffer(GL_ARRAY_BUFFER, host.buffer);
     }},
    {"depth testing on", [](const HostsObjects&) { enableShut(GL_DEPTH_TEST); }},
    {"stencil testing on", [](const HostsObjects&) { enableShut(GL_STENCIL_TEST); }},
    {"culling on", [](const HostsObjects&) { enableShut(GL_CULL_FACE); }},
    {"dithering on", [](const HostsObjects&) { enableShut(GL_DITHER); }},
};

constexpr Vec2 kSpot{300, 300};

TEST_F(RenderTest, OrderIsByGlobalZThenZThenArrivalWithNegativeChildrenBehind) {
    const auto red = addSprite({.at = kSpot});
    const auto green = addSprite({.at = kSpot}, "green.png");
    const auto blue = green->add(Sprite::create("blue.png"), {.at = {50, 50}, .z = -1});
    EXPECT_EQ(pixelAt(kSpot), kGreen);
    red->setZOrder(1);
    EXPECT_EQ(pixelAt(kSpot), kRed);
    blue->setGlobalZOrder(1);
    EXPECT_EQ(pixelAt(kSpot), kBlue);
}

TEST_F(RenderTest, APictureIsUprightAndTurnsClockwiseAboutItsAnchor) {
    const auto sprite = addSprite({.at = kSpot, .scale = 50});
    sprite->setTexture(std::make_shared<Texture>(Image{2, 2, {kRed, kGreen, kBlue, kBlue}}));
    const Vec2 topLeft = kSpot + Vec2{-40, 40};
    EXPECT_EQ(pixelAt(topLeft), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt(topLeft), kGreen);
    sprite->setRotation(90);
    sprite->setAnchor({0, 0});
    EXPECT_EQ(pixelAt(kSpot + Vec2{90, -10}), kGreen);
}

TEST_F(RenderTest, AMenusOpacityDimsItsItemsButASpritesDoesNotDimItsChildren) {
    const auto menu = scene->add(Menu::create(), {.opacity = 128});
    const auto item = menu->add(MenuItem::create("red.png"), {.at = kSpot});
    addSprite({.opacity = 0})->add(Sprite::create("green.png"), {.at = {150, 150}});
    EXPECT_THAT(pixelAt(kSpot), LooksLike(128, 0, 0));
    EXPECT_EQ(item->opacity(), 255);
    EXPECT_EQ(pixelAt({100, 100}), kGreen);
}

TEST_F(RenderTest, AProgressBarFillsFromTheLeftToExactlyAHundred) {
    const auto bar = scene->add(ProgressBar::create("red.png"), {.at = kSpot});
    bar->run(progressTo(100, 3));
    rig.wait(0.9);
    EXPECT_EQ(pixelAt({278, 300}), kRed);
    EXPECT_EQ(pixelAt({282, 300}), kBlack);
    rig.wait(2.1);
    EXPECT_EQ(bar->percentage(), 100);
}

TEST_F(RenderTest, SpritesThatShareATextureAreOneCallAndTheUnseenAreNone) {
    addSprite({.at = {100000, 100000}});
    addSprite({.at = kSpot, .scale = 0});
    addSprite({.at = kSpot, .opacity = 0});
    addSprite({.at = kSpot, .visible = false});
    EXPECT_EQ(drawCallsOfAFrame(), 0);
    for (int i = 0; i < 50; ++i) addSprite({.at = {i * 10, 100}, .opacity = 100 + i}, "green.png");
    EXPECT_EQ(drawCallsOfAFrame(), 1);
}

TEST_F(RenderTest, WhatASolidPictureHidesWhollyIsNotDrawn) {
    addSprite({.at = kSpot}, "green.png");
    const auto cover = addSprite({.at = {300, 500}, .scale = 10});
    EXPECT_EQ(drawCallsOfAFrame(), 1);
    cover->setOpacity(128);
    EXPECT_THAT(pixelAt(kSpot), LooksLike(128, 127, 0));
    cover->setOpacity(255);
    cover->setPosition({300, 900});
    EXPECT_EQ(pixelAt(kSpot), kGreen);
}

TEST_F(RenderTest, ATargetTakesANodeWithoutItsAncestorsAndCanBeRubbedOut) {
    const auto layer = scene->add(Layer::create(), {.at = {5000, 0}, .scale = 0.5f});
    const auto sprite = layer->add(Sprite::create("red.png"), {.at = {50, 150}});
    const auto target = scene->add(RenderTarget::create({200, 200}), {.at = {100, 100}});
    const auto stamp = Sprite::create("blue.png");
    stamp->setBlend(Blend::Erase);
    stamp->setPosition({0, 150});
    {
        const auto drawing = target->bind();
        drawing.draw(*sprite);
        drawing.draw(*stamp);
        EXPECT_EQ(drawing.pixels().at(75, 50), kRed) << "top row first";
    }
    addSprite({.at = {50, 150}, .z = -1}, "green.png");
    EXPECT_EQ(pixelAt({75, 150}), kRed);
    EXPECT_EQ(pixelAt({25, 150}), kGreen);
    EXPECT_EQ(pixelAt({75, 50}), kBlack);
}

TEST_F(RenderTest, ThousandsOfStampsInACanvasCostANewContextNoMoreThanAFew) {
    const auto canvas = scene->add(RenderTarget::create({400, 400}), {.at = {200, 200}});
    Sprite paint{"red.png"};
    paint.setPosition({200, 200});
    paint.setScale(4);
    canvas->bind().draw(paint);
    Sprite stamp{"blue.png"};
    stamp.setBlend(Blend::Erase);
    stamp.setScale(0.2f);
    // Each stamp on its own, as a finger's strokes come, rubbing at one patch and never finishing it.
    const auto rub = [&](int stamps) {
        for (int i = 0; i < stamps; ++i) {
            stamp.setPosition({100 + static_cast<float>(i % 37), 100 + static_cast<float>(i % 23)});
            stamp.setRotation(static_cast<float>(i % 90));
            canvas->bind().draw(stamp);
        }
    };
    // What a new context costs in draw calls, from taking it to its first frame, which must be the frame
    // before it.
    const auto drawCallsOfALoss = [this] {
        const int calls = renderer().drawCalls();
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::New);
        rig.step();
        return renderer().drawCalls() - calls;
    };
    rub(10);
    const Image afterAFew = rig.screen();
    const NewContext lost;
    const int drawCallsAfterAFew = drawCallsOfALoss();
    EXPECT_EQ(rig.screen().pixels, afterAFew.pixels);

    rub(20000);
    const Image afterMany = rig.screen();
    const NewContext lostAgain;
    EXPECT_EQ(drawCallsOfALoss(), drawCallsAfterAFew);
    EXPECT_EQ(rig.screen().pixels, afterMany.pixels);
    EXPECT_THAT(pixelAt({50, 50}), LooksLike(255, 0, 0));
    EXPECT_THAT(pixelAt({118, 111}), LooksLike(0, 0, 0));
}

TEST_F(RenderTest, EmptyingTheCacheKeepsLivePicturesAndReadsTheFileAfresh) {
    addSprite({.at = kSpot});
    paint("red.png", kBlue);
    addSprite({.at = {100, 100}});
    textures().clear();
    addSprite({.at = {500, 500}});
    EXPECT_EQ(pixelAt(kSpot), kRed);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_EQ(pixelAt({500, 500}), kBlue);
}

TEST_F(RenderTest, APictureDrawnWithNoContextCurrentIsUploadedOnceThereIsOne) {
    addSprite({.at = kSpot});
    const auto inMemory = addSprite({.at = {450, 600}, .scale = 50});
    inMemory->setTexture(std::make_shared<Texture>(Image{1, 1, {kGreen}}));
    {
        const NoContextCurrent none;
        director().draw();
        director().draw();
    }
    EXPECT_EQ(pixelAt(kSpot), kRed);
    EXPECT_EQ(pixelAt({450, 600}), kGreen);
    const std::vector<Texture*> uploaded = Texture::uploaded();
    EXPECT_EQ(std::set(uploaded.begin(), uploaded.end()).size(), uploaded.size());
}

TEST_F(RenderTest, ANewContextIsGivenEveryPictureAgainWithoutReadingTheOldOne) {
    // A canvas at the bottom left, with four quarters drawn in four ways and an upright picture in a fifth
    // place; a picture made in memory; a file's.
    const auto canvas = scene->add(RenderTarget::create({300, 200}), {.at = {150, 100}});
    const auto drawInto = [&canvas](Vec2 at, const std::string& file, Blend blend, Colour tint) {
        Sprite sprite{file};
        sprite.setPosition(at);
        sprite.setBlend(blend);
        sprite.setColour(tint);
        canvas->bind().draw(sprite);
    };
    canvas->bind().clear(kBlue);
    drawInto({50, 50}, "red.png", Blend::Normal, {});
    drawInto({150, 150}, "red.png", Blend::Erase, {});
    drawInto({150, 50}, "green.png", Blend::Normal, {128, 128, 128});
    drawInto({50, 150}, "red.png", Blend::Additive, {});
    Sprite corners;
    corners.setTexture(std::make_shared<Texture>(Image{2, 2, {kRed, kGreen, kBlue, kBlack}}));
    corners.setPosition({250, 100});
    corners.setScale(40);
    canvas->bind().draw(corners);
    addSprite({.at = {450, 600}, .scale = 50})->setTexture(std::make_shared<Texture>(Image{1, 1, {kGreen}}));
    addSprite({.at = {450, 300}});

    struct Seen {
        Vec2 at;
        Colour colour;
    };
    const auto expectAll = [this](std::initializer_list<Seen> table) {
        for (const auto& [at, colour] : table)
            EXPECT_THAT(pixelAt(at), LooksLike(colour.red, colour.green, colour.blue))
                << testing::PrintToString(at);
    };
    expectAll({{{50, 50}, kRed},
               {{150, 150}, kBlack},
               {{150, 50}, {0, 128, 0}},
               {{50, 150}, {255, 0, 255}},
               {{215, 135}, kRed},
               {{285, 135}, kGreen},
               {{215, 65}, kBlue},
               {{285, 65}, kBlack},
               {{450, 600}, kGreen},
               {{450, 300}, kRed}});
    const Image before = rig.screen();
    {
        const NewContext lost;
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::New);
        EXPECT_EQ(rig.screen().pixels, before.pixels);
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::Known);
        drawInto({50, 150}, "green.png", Blend::Normal, {});
    }
    const NewContext lostAgain;
    EXPECT_EQ(renderer().adoptContext(), Renderer::Context::New);
    expectAll({{{50, 50}, kRed}, {{150, 150}, kBlack}, {{50, 150}, kGreen}, {{450, 300}, kRed}});
}

TEST_F(RenderTest, ANewContextIsKnownByWhatTheGameBuiltInItNotByTheNamesThere) {
    addSprite({.at = kSpot});
    const Image before = rig.screen();
    // A host's renderer builds programs of its own first, which take the game's old names, and leaves its
    // own things bound.
    const NewContext lost;
    {
        GLuint unlinked[2] = {};
        for (GLuint& built : unlinked) {
            built = glCreateProgram();
            for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
                const GLuint shader = glCreateShader(stage);
                glAttachShader(built, shader);
                glDeleteShader(shader);
            }
            glUseProgram(built);
        }
        const HostsObjects host;
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::New);
        EXPECT_EQ(rig.screen().pixels, before.pixels);
        // Nor is any of it deleted: the old names are the host's here.
        for (const GLuint program : {unlinked[0], unlinked[1], host.program})
            EXPECT_TRUE(glIsProgram(program));
        EXPECT_TRUE(glIsTexture(host.texture) && glIsBuffer(host.buffer) &&
                    glIsFramebuffer(host.framebuffer));
    }
    // One that shares the objects has all it needs but the state that each context has of its own.
    const NewContext sharing{NewContext::Shared};
    EXPECT_EQ(renderer().adoptContext(), Renderer::Context::Known);
    EXPECT_EQ(rig.screen().pixels, before.pixels);
}

TEST_F(RenderTest, WhateverAHostLeavesInTheContextTheGameDrawsReadsAndUploadsTheSame) {
    addSprite({.at = kSpot});
    addSprite({.at = {350, 350}, .opacity = 128}, "green.png")->setColour({255, 128, 0});
    addSprite({.at = {250, 350}}, "blue.png")->setBlend(Blend::Additive);
    // A canvas whose rows, of an odd number of pixels, fit no alignment but that of a pixel.
    const auto canvas = scene->add(RenderTarget::create({101, 61}), {.at = {450, 600}});
    Sprite stamp{"red.png"};
    stamp.setPosition({30, 20});
    Sprite faded{"green.png"};
    faded.setPosition({70, 40});
    faded.setOpacity(128);
    struct Drawn {
        Image screen;
        std::optional<Image> photo;
    };
    // Each in a context of its own, with what the game built and none of the state that the others left.
    const auto drawAfter = [&](const LeftBehind& host) {
        const NewContext sharing{NewContext::Shared};
        const HostsObjects objects;
        if (host.leave) host.leave(objects);
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::Known);
        canvas->bind().clear(kBlue);
        director().draw();  // which uploads the canvas whole
        canvas->bind().draw(stamp);
        Drawn drawn{rig.screen(), std::nullopt};  // with only the stamp's part uploaded
        const Snapshot photo{{101, 61}, kBlack};
        photo.draw(stamp);
        photo.draw(faded);
        drawn.photo = photo.pixels();
        return drawn;
    };
    const auto differing = [](const Image& one, const Image& other) {
        EXPECT_EQ(one.pixels.size(), other.pixels.size());
        return std::transform_reduce(one.pixels.begin(), one.pixels.end(), other.pixels.begin(), 0,
                                     std::plus{}, std::not_equal_to{});
    };
    const Drawn clean = drawAfter({"nothing", nullptr});
    ASSERT_TRUE(clean.photo);
    EXPECT_EQ(clean.screen.at(490, 999 - 575), kBlue);
    EXPECT_EQ(clean.photo->at(5, 55), kRed);
    EXPECT_THAT(clean.photo->at(95, 55), LooksLike(0, 128, 0));
    for (const LeftBehind& host : kLeftBehind) {
        const Drawn drawn = drawAfter(host);
        EXPECT_EQ(differing(drawn.screen, clean.screen), 0) << host.what;
        ASSERT_TRUE(drawn.photo) << host.what;
        EXPECT_EQ(differing(*drawn.photo, clean.photo.value()), 0) << host.what;
    }
}

TEST_F(RenderTest, AStreakFadesBehindThePointAndThenGoes) {
    const auto streak = scene->add(MotionStreak::create("red.png", 0.25f, 6));
    streak->extendTo({100, 300});
    streak->extendTo({500, 300});
    streak->removeWhenFaded();
    EXPECT_EQ(pixelAt({300, 302}), kRed);
    EXPECT_EQ(pixelAt({300, 305}), kBlack);
    rig.wait(0.1);
    EXPECT_THAT(pixelAt(kSpot), LooksLike(153, 0, 0));
    rig.wait(0.2);
    EXPECT_FALSE(streak);
}

TEST_F(RenderTest, ParticlesFlyFromWhereTheyWereEmittedAndAFinishedSystemDrawsNothing) {
    write("puff.plist",
          R"(<plist><dict><key>picture</key><string>red.png</string><key>burst</key><integer>3</integer>
        <key>speed</key><real>200</real><key>angle</key><real>0</real></dict></plist>)");
    const auto system = scene->add(ParticleSystem::create("puff.plist"), {.at = kSpot});
    const auto burst = scene->add(ParticleSystem::createBurst("puff.plist"));
    rig.wait(0.5);
    system->setPosition({0, 900});
    EXPECT_EQ(pixelAt({400, 300}), kRed);
    rig.wait(0.6);
    EXPECT_EQ(drawCallsOfAFrame(), 0);
    EXPECT_FALSE(burst);
    system->restart();
    rig.wait(0.5);
    EXPECT_EQ(pixelAt({100, 900}), kRed);
}

}  // namespace
}  // namespace engine
