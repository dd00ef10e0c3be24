#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, AnIdStopsItsOwnPlayingAndNoLaterOne) {
    write("a.mp3", gameAsset("Wow.mp3"));
    write("b.mp3", gameAsset("Wow.mp3"));
    const SoundId first = audio().playEffect("a.mp3", true);
    audio().stopEffect(first);
    for (int i = 0; i < 100; ++i) EXPECT_NE(audio().playEffect("b.mp3", true), 0u) << "old sounds make room";
    audio().stopEffect(first);
    audio().stopEffect(audio().playEffect(""));
    EXPECT_THAT(rig.names("stop"), ElementsAre("a.mp3"));
}

TEST(NoSoundCardTest, TheEngineRunsSilent) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    replay::Rig rig;
    unsetenv("SDL_AUDIODRIVER");
    audio().playMusic("main screen.mp3");
    audio().setEffectsVolume(1);
    EXPECT_EQ(audio().playEffect("Wow.mp3"), 0u);
    EXPECT_THAT(rig.names("log"), ElementsAre(HasSubstr("no sound")));
    EXPECT_THAT(rig.names("error"), IsEmpty());
}

}  // namespace
}  // namespace engine
