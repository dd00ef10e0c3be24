#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The popup with the eleven language buttons, laid over the home screen or the map. A choice is stored for
/// later runs and leads to a new home screen.
class LanguageSelection : public Screen<LanguageSelection> {
    void init() override;
    Handle<MenuItem> addButton(const std::string& file, Vec2 position, int tag, float scale = 1);
    void Button_TouchMethod(MenuItem& item);
    std::string touchLog() const override;
    void close();
    void choose(int language);
};

}  // namespace game
