/*
 * Keeps the text as a ready texture, so that drawing only has to place it. A change of text or
 * font size goes through typeset, which renews the node's size, the texture and the mapping
 * between them together.
 */
#include "engine/text/Label.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Typesetter.h"

namespace engine {

Ptr<Label> Label::create(const std::string& text, TextStyle style) {
    const auto label = std::make_shared<Label>();
    label->style_ = std::move(style);
    label->setText(text);
    return label;
}

void Label::setText(const std::string& text) {
    // A label created with empty text stops here and has no texture, hence the check in draw.
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::wrapText(float width) {
    if (size().width <= width) return;
    // At size 20 and 300 wide, a limit of 200 gives 13.3, rounded down to 13.
    style_.size = std::floor(width / size().width * style_.size);
    typeset();
}

void Label::typeset() {
    SetText set = typesetter().set(text_, style_);
    if (set.missingGlyphs > 0) logError("no font has all the characters of: " + text_);
    setSize(style_.box.value_or(set.size));
    texture_ = std::make_shared<Texture>(std::move(set.image));
    // Measured down from the top, so text stays at the top of a taller box. With height 60, margin
    // 4 and an image 28 units high, bottom is 36.
    const float bottom = size().height + set.margin - texture_->size().height / SetText::kDensity;
    pixelsToLabel_ = Transform::of({-set.margin, bottom}, 0, 1 / SetText::kDensity);
}

void Label::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (!texture_) return;
    renderer.drawPicture({texture_}, Rect::of(texture_->size()), transform * pixelsToLabel_,
                         faded(colour(), alpha));
}

}  // namespace engine
