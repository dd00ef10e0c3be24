#pragma once

#include "Classes/frame/Game.h"
#include "engine/host/Host.h"

namespace game {

/// The game as a host sees it: it starts the first scene and answers the background and foreground calls.
/// There is one for the whole process.
class GameApplication : public Application {
public:
    static GameApplication& current();

    GlAttributes glAttributes() const override;
    void launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// The device's language as an index of the text table; English if the table lacks it.
    int DeviceLanguageIndex() const;
    void ShowFullScreenAd() const;
};

/// The start hook: the first thing a host calls.
Application& startGame();

}  // namespace game
