#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture button, which works as a child of a `Menu`. While it is held it shows the picture it was made
/// with.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem() = default;
    MenuItem(const std::string& file, Callback callback);
    static Ptr<MenuItem> create(const std::string& file, Callback callback = {}) {
        return std::make_shared<MenuItem>(file, std::move(callback));
    }
    template <class Object, class Class>
    static Ptr<MenuItem> create(const std::string& file, Object* object, void (Class::*method)(MenuItem&)) {
        return create(file, std::bind_front(method, object));
    }

    void setNormalPicture(const std::string& file);

private:
    friend class Menu;
    void setHeld(bool held);

    std::string normal_;
    std::string held_;
    Callback callback_;
};

/// A layer of buttons. It swallows a touch that lands on a visible item, and calls the item that the finger
/// is over when it lifts. Its opacity dims its items without changing theirs.
class Menu : public Layer {
public:
    static Ptr<Menu> create() { return std::make_shared<Menu>(); }

    Claim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { hold(itemAt(point)); }
    void touchEnded(Vec2 point) override;
    void touchCancelled() override { hold({}); }

private:
    bool dimsChildren() const override { return true; }
    Handle<MenuItem> itemAt(Vec2 point) const;
    void hold(const Handle<MenuItem>& item);

    Handle<MenuItem> held_;
};

}  // namespace engine
