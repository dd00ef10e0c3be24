#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A text, placed by its centre. Its size is its style's box, or else that of the text.
class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// Shrinks the font once, if need be, so that the text spans about that width.
    void wrapText(float width);

    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    void typeset();

    std::string text_;
    TextStyle style_;
    Ptr<Texture> texture_;
    Transform pixelsToLabel_;
};

}  // namespace engine
