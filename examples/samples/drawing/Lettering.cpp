/*
 * Turns text into polylines on a 3 by 3 grid of points per character. Each character is looked up
 * in a table of keypad keys, and each key becomes a point shifted by the current left edge. A
 * space between keys lifts the pen, so the next key starts a new stroke.
 */
#include "samples/drawing/Lettering.h"

#include <algorithm>

namespace samples::drawing {
namespace {

constexpr double kWidth = 0.6;
constexpr double kAdvance = 0.85;

struct Glyph {
    char character;
    /// Each stroke joins keys of a numeric keypad, which has 1 at the bottom left and 9 at the top right.
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'0', "17931"},     {'1', "82"},       {'2', "796413"},   {'8', "17931 46"}, {'A', "14863 46"},
    {'B', "178546317"}, {'C', "9713"},     {'D', "178621"},   {'E', "9713 45"},  {'F', "971 45"},
    {'G', "971365"},    {'H', "71 93 46"}, {'I', "79 82 13"}, {'K', "71 943"},   {'L', "713"},
    {'M', "17593"},     {'N', "1739"},     {'O', "17931"},    {'P', "17964"},    {'R', "17964 53"},
    {'S', "974631"},    {'T', "79 82"},    {'U', "7139"},     {'V', "729"},      {'W', "71539"},
};

Glyph GlyphOf(char character)
{
    // A character without an entry, such as a lowercase letter, gets no strokes; the caller still
    // advances, which leaves a gap.
    auto const* const glyph = std::ranges::find(kGlyphs, character, &Glyph::character);
    return glyph != std::end(kGlyphs) ? *glyph : Glyph{};
}

QMX::Position PositionOf(char key, double left)
{
    // Key 6 is 5 past key 1, so column 2 and row 1: the point (left + 0.6, 0.5). The key must be 1
    // to 9.
    int const column = (key - '1') % 3;
    int const row = (key - '1') / 3;
    return {left + kWidth * column / 2, row / 2.0};
}

} // namespace

std::vector<std::vector<QMX::Position>> Strokes(std::string_view text)
{
    std::vector<std::vector<QMX::Position>> strokes;
    double left = 0;
    for (char const character : text) {
        bool isPenDown = false;
        for (char const key : GlyphOf(character).strokes) {
            if (!isPenDown)
                strokes.emplace_back();
            isPenDown = key != ' ';
            if (isPenDown)
                strokes.back().push_back(PositionOf(key, left));
        }
        left += kAdvance;
    }
    return strokes;
}

} // namespace samples::drawing
