#include "engine/text/EngineBitmapLabel.h"

#include "engine/app/EngineDirector.h"
#include "engine/files/Files.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/graphics/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaping.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Unicode.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

EngineRect Union(const std::optional<EngineRect>& rect, const EngineRect& other) {
    if (!rect) return other;
    const float minX = std::min(rect->MinX(), other.MinX());
    const float minY = std::min(rect->MinY(), other.MinY());
    return {{minX, minY}, {std::max(rect->MaxX(), other.MaxX()) - minX, std::max(rect->MaxY(), other.MaxY()) - minY}};
}

/// What of the rectangle lies inside the other one; none when nothing does.
std::optional<EngineRect> Within(const EngineRect& rect, const EngineRect& bounds) {
    const float minX = std::max(rect.MinX(), bounds.MinX());
    const float minY = std::max(rect.MinY(), bounds.MinY());
    const float maxX = std::min(rect.MaxX(), bounds.MaxX());
    const float maxY = std::min(rect.MaxY(), bounds.MaxY());
    if (maxX <= minX || maxY <= minY) return std::nullopt;
    return EngineRect{{minX, minY}, {maxX - minX, maxY - minY}};
}

/// Where a point of the current model-view's coordinates lands in the window, in pixels from its bottom left: against
/// the window's size, as a discarded frame shrinks the viewport to nothing.
EnginePoint ToWindow(const engine::matrix::Matrix& m, EnginePoint point, EngineSize window) {
    const float x = m[0] * point.x + m[4] * point.y + m[12];
    const float y = m[1] * point.x + m[5] * point.y + m[13];
    const float w = m[3] * point.x + m[7] * point.y + m[15];
    return {(x / w + 1) / 2 * window.width, (y / w + 1) / 2 * window.height};
}

EngineRect RectOf(const std::array<GLint, 4>& box) {
    return {{static_cast<float>(box[0]), static_cast<float>(box[1])},
            {static_cast<float>(box[2]), static_cast<float>(box[3])}};
}

// A font that says nothing of its missing letters gets boxes of most of its line's height, standing on its baseline.
constexpr float kPlaceholderPixels = 0.8F;
// Between a label's drawn letters on its own page, so that no letter's edge samples its neighbour.
constexpr int kLetterGap = 1;

/// A letter that a font's pages lack: a glyph of one of the fonts behind them, or a box.
struct LetterKey {
    int font = engine::ShapedLine::kBox;
    std::uint32_t glyph = 0;

    auto operator<=>(const LetterKey&) const = default;
};

/// How the letters that the pages lack look among their own.
engine::TrueTypeFont::LetterStyle MissingLetterStyle(const engine::BitmapFont& font) {
    if (font.fallback) return font.fallback->style;
    const float pixels = font.lineHeight * kPlaceholderPixels;
    return {.pixelSize = pixels, .baseline = pixels, .lineHeight = font.lineHeight};
}

} // namespace

/// The font with its pages, and on each page the quads of the current text. Letters that the pages lack are drawn
/// on a page of the label's own.
struct EngineBitmapLabel::Glyphs {
    struct Page {
        Ref<EngineTexture> texture;
        engine::QuadBatch quads;
    };

    ~Glyphs() {
        for (Page& page : pages) EngineTextureCache::Shared().LetGo(page.texture);
    }

    struct Missing {
        LetterKey key;
        EnginePoint pen;
    };

    static std::unique_ptr<Glyphs> Load(const std::string& fontFile, EnginePoint imageOffset) {
        auto loaded = std::make_unique<Glyphs>();
        loaded->fontFile = fontFile;
        loaded->font = engine::BitmapFont::Load(fontFile);
        loaded->imageOffset = imageOffset;
        if (!loaded->font) return nullptr;
        for (const std::string& file : loaded->font->pages) {
            EngineTexture* texture = EngineTextureCache::Shared().Load(engine::files::FolderOf(fontFile) + file);
            if (!texture) return nullptr;
            loaded->pages.push_back({texture, {}});
        }
        loaded->style = MissingLetterStyle(*loaded->font);
        return loaded;
    }

    /// The fonts that the letters that the pages lack come from, in turn, each loaded when a letter is first looked
    /// for in it. A font of a downloaded pack, whose folder has no such files, uses the package's.
    engine::FontChain& Chain() {
        if (std::exchange(chained, true) || !font->fallback) return chain;
        const std::string folder = engine::files::FolderOf(fontFile);
        const auto add = [&](const std::string& file) {
            chain.Add(engine::files::Exists(folder + file) ? folder + file : file);
        };
        add(font->fallback->file);
        for (const std::string& file : font->fallback->more) add(file);
        return chain;
    }

    /// Drawn once for every label of the font.
    const engine::TrueTypeFont::Letter& Letter(LetterKey key) {
        static auto& drawn = *new std::map<std::pair<std::string, LetterKey>, engine::TrueTypeFont::Letter>;
        const auto [found, added] = drawn.try_emplace({fontFile, key});
        if (!added) return found->second;
        engine::TrueTypeFont* source = key.font >= 0 ? Chain().At(static_cast<std::size_t>(key.font)) : nullptr;
        found->second = source ? source->RenderGlyph(key.glyph, style) : engine::TrueTypeFont::Placeholder(style);
        return found->second;
    }

    /// Notes whether the text has letters that the pages lack, which its lines are then shaped for.
    float Advance(char32_t previous, char32_t character) {
        if (const engine::BitmapFont::Glyph* glyph = font->Find(character))
            return font->Kerning(previous, character) + glyph->advance;
        if (engine::unicode::IsInvisible(character)) return 0;
        lacksLetters = true;
        const int found = Chain().FirstHaving(character);
        if (found < 0) return Letter({}).advance;
        return Letter({found, chain.At(static_cast<std::size_t>(found))->GlyphOf(character)}).advance;
    }

    /// A line whose letters are all on the pages. `pen` starts at the top left of the line.
    void AddLine(const std::u32string& characters, EnginePoint pen) {
        char32_t previous = 0;
        for (const char32_t character : characters) {
            if (const engine::BitmapFont::Glyph* glyph = font->Find(character)) {
                pen.x += font->Kerning(previous, character);
                AddGlyph(*glyph, pen);
                pen.x += glyph->advance;
            }
            previous = character;
        }
    }

    /// Any other line, as its shaping placed its glyphs.
    void AddLine(const engine::ShapedLine& line, EnginePoint pen) {
        for (const engine::ShapedLine::Glyph& glyph : line.glyphs) {
            const EnginePoint at{pen.x + glyph.x, pen.y + glyph.y};
            if (glyph.font == engine::ShapedLine::kOwnLetter) {
                if (const engine::BitmapFont::Glyph* own = font->Find(glyph.glyph)) AddGlyph(*own, at);
            } else {
                missing.push_back({{glyph.font, glyph.font == engine::ShapedLine::kBox ? 0 : glyph.glyph}, at});
            }
        }
    }

    engine::ShapedLine::Sizes ShapingSizes() {
        return {style.pixelSize, engine::TrueTypeFont::LetterSpacing(style), Letter({}).advance};
    }

    void Clear() {
        for (Page& page : pages) page.quads.Clear();
        missing.clear();
        ownPage = {};
        ink.reset();
    }

    /// Draws the letters that the pages lack side by side on the label's own page, each fill beside its outline, and
    /// places them: every outline first, then every fill over them, so that no letter's outline is laid over the
    /// stroke that joins the one before it to it, as Arabic letters are joined.
    void AddMissingLetters() {
        if (missing.empty()) return;
        std::map<LetterKey, int> columns;
        int width = 0, height = 0;
        for (const Missing& letter : missing) {
            const engine::TrueTypeFont::Letter& drawn = Letter(letter.key);
            if (!columns.try_emplace(letter.key, width).second) continue;
            width += drawn.image.width + kLetterGap + (drawn.outline.width > 0 ? drawn.outline.width + kLetterGap : 0);
            height = std::max(height, drawn.image.height);
        }
        EngineImage sheet = EngineImage::Transparent(std::max(width, 1), std::max(height, 1));
        for (const auto& [key, column] : columns) {
            const engine::TrueTypeFont::Letter& drawn = Letter(key);
            Paste(drawn.image, column, sheet);
            Paste(drawn.outline, OutlineColumn(drawn, column), sheet);
        }
        ownPage.texture = MakeRef<EngineTexture>(std::move(sheet));
        for (const bool outlines : {true, false}) {
            for (const Missing& letter : missing) {
                const engine::TrueTypeFont::Letter& drawn = Letter(letter.key);
                const EngineImage& image = outlines ? drawn.outline : drawn.image;
                const EngineSize size{static_cast<float>(image.width), static_cast<float>(image.height)};
                if (size.width <= 0 || size.height <= 0) continue;
                const EngineRect place{{letter.pen.x + drawn.offset.x, letter.pen.y - drawn.offset.y - size.height},
                                       size};
                const int column = columns[letter.key];
                ink = Union(ink, place);
                ownPage.quads.Add(place,
                                  {{static_cast<float>(outlines ? OutlineColumn(drawn, column) : column), 0}, size},
                                  ownPage.texture->GetContentSize());
            }
        }
    }

    static int OutlineColumn(const engine::TrueTypeFont::Letter& letter, int column) {
        return column + letter.image.width + kLetterGap;
    }

    static void Paste(const EngineImage& image, int column, EngineImage& sheet) {
        for (int y = 0; y < image.height; ++y) {
            std::copy_n(
                &image.pixels[static_cast<std::size_t>(y * image.width * EngineImage::kBytesPerPixel)],
                image.width * EngineImage::kBytesPerPixel,
                &sheet.pixels[static_cast<std::size_t>((y * sheet.width + column) * EngineImage::kBytesPerPixel)]);
        }
    }

    void AddGlyph(const engine::BitmapFont::Glyph& glyph, EnginePoint pen) {
        const EngineSize size = glyph.source.size;
        const EngineRect place{{pen.x + glyph.offset.x, pen.y - glyph.offset.y - size.height}, size};
        if (size.width > 0 && size.height > 0) ink = Union(ink, place);
        Page& page = pages[glyph.page];
        page.quads.Add(place, {glyph.source.origin + imageOffset, size}, page.texture->GetContentSize());
    }

    std::string fontFile;
    std::shared_ptr<const engine::BitmapFont> font;
    engine::FontChain chain;
    bool chained = false;
    engine::TrueTypeFont::LetterStyle style;
    EnginePoint imageOffset;
    /// Whether the text last measured has letters that the pages lack.
    bool lacksLetters = false;
    /// Its lines, when it has.
    std::vector<engine::ShapedLine> shapedLines;
    std::vector<Page> pages;
    /// Of the letters that the pages lack, for the current text; no texture when there are none.
    Page ownPage;
    std::vector<Missing> missing;
    /// Of the quads added since the last clear.
    std::optional<EngineRect> ink;
};

Ref<EngineBitmapLabel> EngineBitmapLabel::Create(const std::string& text, const std::string& fontFile, float width,
                                                 int alignment, EnginePoint imageOffset) {
    auto label = MakeRef<EngineBitmapLabel>();
    return label->Init(text, fontFile, width, alignment, imageOffset) ? label : nullptr;
}

EngineBitmapLabel::EngineBitmapLabel() { SetAnchorPoint({0.5F, 0.5F}); }

EngineBitmapLabel::~EngineBitmapLabel() = default;

bool EngineBitmapLabel::Init(const std::string& newText, const std::string& fontFile, float newWidth, int newAlignment,
                             EnginePoint imageOffset) {
    text = newText;
    width = newWidth;
    alignment = newAlignment;
    glyphs = Glyphs::Load(fontFile, imageOffset);
    LayOut();
    return glyphs != nullptr;
}

void EngineBitmapLabel::SetText(const std::string& newText) {
    if (text == newText) return;
    text = newText;
    LayOut();
}

void EngineBitmapLabel::SetWidth(float newWidth) {
    if (std::exchange(width, newWidth) != newWidth) LayOut();
}

void EngineBitmapLabel::SetAlignment(int newAlignment) {
    if (std::exchange(alignment, newAlignment) != newAlignment) LayOut();
}

void EngineBitmapLabel::SetBreakInsideWords(bool allowed) {
    if (std::exchange(breakInsideWords, allowed) != allowed) LayOut();
}

void EngineBitmapLabel::LayOut() {
    if (!glyphs) {
        SetContentSize({});
        return;
    }
    glyphs->lacksLetters = false;
    layout.Assign(text, width, breakInsideWords,
                  [this](char32_t previous, char32_t next) { return glyphs->Advance(previous, next); });
    // Letters that the pages lack are shaped line by line, which gives each line its width.
    const bool shaped = glyphs->lacksLetters;
    if (shaped) {
        glyphs->shapedLines.resize(layout.lines.size());
        layout.width = 0;
        for (std::size_t index = 0; index < layout.lines.size(); ++index) {
            engine::ShapedLine& line = glyphs->shapedLines[index];
            line.Shape(layout.lines[index].characters, glyphs->font.get(), glyphs->Chain(), glyphs->ShapingSizes());
            layout.lines[index].width = line.width;
            layout.width = std::max(layout.width, line.width);
        }
    }
    const float lineHeight = glyphs->font->lineHeight;
    float top = lineHeight * static_cast<float>(layout.lines.size());
    SetContentSize({layout.width, top});

    glyphs->Clear();
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const engine::TextLayout::Line& line = layout.lines[index];
        const EnginePoint start{engine::TextLayout::AlignedStart(alignment, layout.width - line.width), top};
        if (shaped) {
            glyphs->AddLine(glyphs->shapedLines[index], start);
        } else {
            glyphs->AddLine(line.characters, start);
        }
        top -= lineHeight;
    }
    glyphs->AddMissingLetters();
    ink = glyphs->ink;
}

void EngineBitmapLabel::Draw() {
    if (std::exchange(noting, false)) NoteInk();
    if (!glyphs || GetOpacity() == 0) return;
    for (const Glyphs::Page& page : glyphs->pages) page.quads.Draw(*page.texture, GetPremultipliedColor());
    if (glyphs->ownPage.texture) glyphs->ownPage.quads.Draw(*glyphs->ownPage.texture, GetPremultipliedColor());
}

void EngineBitmapLabel::NoteInk() {
    notedInk.reset();
    if (!ink || !glyphs || GetOpacity() == 0) return;
    const engine::matrix::Matrix m = engine::matrix::GetModelViewProjection();
    const EngineSize window = EngineDirector::Shared().GetWindowSize();
    std::optional<EngineRect> drawn;
    for (const EnginePoint corner : {EnginePoint{ink->MinX(), ink->MinY()}, EnginePoint{ink->MaxX(), ink->MinY()},
                                     EnginePoint{ink->MinX(), ink->MaxY()}, EnginePoint{ink->MaxX(), ink->MaxY()}}) {
        const EnginePoint point = ToWindow(m, corner, window);
        drawn = Union(drawn, {point, {}});
    }
    notedInk = Within(*drawn, {{}, window});
    if (notedInk && glIsEnabled(GL_SCISSOR_TEST)) {
        std::array<GLint, 4> scissor{};
        glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
        notedInk = Within(*notedInk, RectOf(scissor));
    }
}
