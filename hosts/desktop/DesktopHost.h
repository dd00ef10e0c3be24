#pragma once

#include "engine/host/Host.h"
#include "engine/host/Window.h"

namespace desktop {

/// Answers the game on a desktop: photos go to the Pictures folder, and sharing opens the picture. Ads,
/// promotions and analytics are only logged, so nothing leaves the machine.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(engine::Window& window) : window_(window) {}

    bool call(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
    std::string languageCode() override;
    void showMessageBox(const std::string& title, const std::string& text) override;
    engine::GlFunction glFunction(const char* name) override { return window_.glFunction(name); }

private:
    engine::Window& window_;
};

}  // namespace desktop
