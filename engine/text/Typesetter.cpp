/*
 * Lays text out with Pango and paints it with Cairo into an image. Fonts is made on first use and
 * then kept, as it holds the font configuration, the Pango map that works on it and a description
 * for each font asked for. A call to set gets a layout from it, measures that, and has paint draw
 * outline and fill with a margin on all sides.
 */
#include "engine/text/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <map>

#include "engine/core/Owned.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kFallbackFamily = "Noto Sans";

using Description = Owned<PangoFontDescription, pango_font_description_free>;
using Layout = Owned<PangoLayout, g_object_unref>;

void setSource(cairo_t* canvas, Colour colour) {
    cairo_set_source_rgba(canvas, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                          colour.alpha / 255.0);
}

Image paint(PangoLayout* layout, const TextStyle& style, Size size, float margin) {
    // Adds the margin on both sides and rounds up, so that a fraction of a pixel is not cut off.
    const auto pixels = [margin](float units) {
        return static_cast<int>(std::ceil((units + 2 * margin) * SetText::kDensity));
    };
    Image image{pixels(size.width), pixels(size.height)};
    image.pixels.assign(image.width * image.height, {0, 0, 0, 0});
    // Cairo draws straight into image.pixels, so the vector must not be resized while the surface
    // is in use. The row length of width * 4 relies on a Colour of four bytes.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4)};
    const Owned<cairo_t, cairo_destroy> canvas{cairo_create(surface.get())};

    // From here on coordinates are in the text's units, not pixels.
    cairo_scale(canvas.get(), SetText::kDensity, SetText::kDensity);
    cairo_move_to(canvas.get(), margin, margin);
    pango_cairo_layout_path(canvas.get(), layout);
    setSource(canvas.get(), style.outline.colour);
    // A stroke is centred on its path, so half of it falls inside the letters, where the fill then
    // covers it. An outline of 3 therefore needs a line of 6.
    cairo_set_line_width(canvas.get(), 2 * style.outline.width);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill, which must come second to cover the inner half of the stroke.
    cairo_stroke_preserve(canvas.get());
    setSource(canvas.get(), style.colour);
    cairo_fill(canvas.get());
    // Finishes Cairo's drawing before the pixels are touched directly.
    cairo_surface_flush(surface.get());

    for (Colour& pixel : image.pixels) std::swap(pixel.red, pixel.blue);  // Cairo stores blue first
    return image;
}

}  // namespace

// Members are destroyed in reverse order, so the map goes before the configuration it uses.
struct Typesetter::Fonts {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    std::map<std::string, Description> described;

    // Ties the map to this configuration, the one that open adds font files to.
    Fonts() { pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get()); }

    const PangoFontDescription* describe(const std::string& font) {
        // The first request for a font creates an empty entry, which is then filled. A file that
        // fails to open gets a description by family name instead, and as that is kept too, the
        // file is not tried again.
        Description& description = described[font];
        if (!description && font.ends_with(".ttf")) description = open(font);
        if (!description) {
            description.reset(pango_font_description_new());
            pango_font_description_set_family(description.get(), (font + "," + kFallbackFamily).c_str());
            pango_font_description_set_weight(
                description.get(), font.ends_with("Bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        }
        return description.get();
    }

    Description open(const std::string& file) {
        const std::string path = files().assetPath(file);
        const auto* name = reinterpret_cast<const FcChar8*>(path.c_str());
        int faces = 0;
        const Owned<FcPattern, FcPatternDestroy> pattern{FcFreeTypeQuery(name, 0, nullptr, &faces)};
        if (!pattern || !FcConfigAppFontAddFile(config.get(), name)) {
            files().reportBad(file, "is missing or is not a font");
            return nullptr;
        }
        // The map caches what it knows of the fonts, so it must be told of the added file before a
        // layout asks for it.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map.get()));
        // FALSE leaves the size out, since layOut sets it for each text.
        return Description{pango_fc_font_description_from_pattern(pattern.get(), FALSE)};
    }

    Layout layOut(const std::string& text, const TextStyle& style) {
        // A copy, because the kept description serves texts of all sizes.
        const Description description{pango_font_description_copy(describe(style.font))};
        // An absolute size is not scaled by the screen's resolution as points are. Pango counts in
        // 1/1024 units, so 12 becomes 12288.
        pango_font_description_set_absolute_size(description.get(), style.size * PANGO_SCALE);

        const Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
        pango_context_set_language(context.get(), pango_language_from_string(style.language.c_str()));
        // paint enlarges the layout afterwards, which would make positions rounded to whole units
        // show as uneven gaps.
        pango_context_set_round_glyph_positions(context.get(), FALSE);

        Layout layout{pango_layout_new(context.get())};
        pango_layout_set_font_description(layout.get(), description.get());
        // Pango expects valid UTF-8; this replaces broken bytes rather than losing the text.
        const Owned<char, g_free> valid{g_utf8_make_valid(text.c_str(), -1)};
        pango_layout_set_text(layout.get(), valid.get(), -1);
        if (style.box) {
            pango_layout_set_width(layout.get(), pango_units_from_double(style.box->width));
            // Breaks inside a word only where it does not fit on a line by itself.
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        return layout;
    }
};

Typesetter::Typesetter() = default;

// Defined here, where Fonts is complete, as deleting it through fonts_ requires.
Typesetter::~Typesetter() = default;

SetText Typesetter::set(const std::string& text, const TextStyle& style) {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    const Layout layout = fonts_->layOut(text, style);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // A box fixes the width only; the height is still that of the lines, however tall the box.
    const Size size{style.box ? style.box->width : static_cast<float>(width), static_cast<float>(height)};
    // Size 20 with an outline of 2 gives 2 + 4 = 6 on each side.
    const float margin = style.outline.width + style.size / 5;  // accents and swashes reach out of their line
    return {paint(layout.get(), style, size, margin), size, margin,
            pango_layout_get_unknown_glyphs_count(layout.get())};
}

}  // namespace engine
