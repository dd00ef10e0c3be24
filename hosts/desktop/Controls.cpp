/*
 * Sorts a window's events for the game. Presses, releases and the Back key go to the input at
 * once, while a move waits in `move_`, where a newer one replaces it, until `deliverMove` sends it
 * on.
 */
#include "hosts/desktop/Controls.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace desktop {

using namespace engine;

void Controls::handle(const WindowEvent& event) {
    const Vec2 point = director().fromPixels(event.pixel);
    switch (event.kind) {
        case WindowEvent::Kind::Press:
            // A drag may stray into the window's margins, but a click there touches nothing.
            if (Rect::of(director().view->frameSize).contains(event.pixel)) input().press(point);
            break;
        case WindowEvent::Kind::Move: move_ = point; break;
        case WindowEvent::Kind::Release:
            // The waiting move goes first, so that the touch reaches its last place before it ends
            // there.
            deliverMove();
            input().release(point);
            break;
        case WindowEvent::Kind::Back: input().releaseKey(Key::Back); break;
        case WindowEvent::Kind::Minimised:
            if (!director().isPaused()) game_.enterBackground();
            break;
        case WindowEvent::Kind::Restored:
            if (director().isPaused()) game_.enterForeground();
            break;
        case WindowEvent::Kind::Closed: closed_ = true; break;
    }
}

void Controls::deliverMove() {
    // The exchange empties `move_`, so one move is not sent twice.
    if (const auto point = std::exchange(move_, std::nullopt)) input().move(*point);
}

}  // namespace desktop
