// Cuts shaped text into lines: at line breaks always, and when a width is
// given, at spaces, and between any two Chinese or Japanese characters
// (keeping closing punctuation off the start of a line). A word longer than
// the whole line is cut between clusters, and the caller is told, because
// auto-size takes that as not fitting.
#pragma once

#include "engine/text/shaped_text.h"

#include <limits>
#include <vector>

namespace engine {

struct TextLine {
    int begin = 0, end = 0;  // characters, trailing spaces and the line break left out
    float width = 0;         // ems
};

struct LineBreaks {
    std::vector<TextLine> lines;
    bool cutWord = false;
    float widest = 0;  // ems
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

LineBreaks BreakLines(const ShapedText& text, float maxWidth = kUnbounded);

}  // namespace engine
