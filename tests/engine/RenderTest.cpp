#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <set>

#include "engine/render/RenderTarget.h"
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
    // A host's renderer builds two programs of its own first, which take the game's old names, and leaves
    // its own things bound.
    const NewContext lost;
    {
        for (int program = 0; program < 2; ++program) {
            const GLuint built = glCreateProgram();
            for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
                const GLuint shader = glCreateShader(stage);
                glAttachShader(built, shader);
                glDeleteShader(shader);
            }
            glUseProgram(built);
        }
        GLuint texture = 0;
        GLuint buffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
        EXPECT_EQ(renderer().adoptContext(), Renderer::Context::New);
        EXPECT_EQ(rig.screen().pixels, before.pixels);
    }
    // One that shares the objects has all it needs but the state that each context has of its own.
    const NewContext sharing{NewContext::Shared};
    EXPECT_EQ(renderer().adoptContext(), Renderer::Context::Known);
    EXPECT_EQ(rig.screen().pixels, before.pixels);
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
