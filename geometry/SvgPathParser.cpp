/*
 * Compiles SVG path text into command codes and absolute points in one pass from left to right.
 * Run finds the command letters, Command repeats argument groups for a letter, and Segment reads
 * one group and hands it to the function that emits it and ends in Reach. The current point, the
 * subpath start and the last control point carry over between commands, since relative
 * coordinates, closes and smooth curves depend on them. The first failure unwinds through the bool
 * results to Parse, which drops the partial outline but keeps the message and offset.
 */
#include "geometry/SvgPathParser.h"

#include <charconv>
#include <utility>

#include "geometry/geometry.h"

namespace Geometry {
namespace {

// Plain ASCII ranges, unlike the <cctype> functions, do not depend on the locale and accept
// negative char values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsNumberStart(char c) {
    return IsDigit(c) || c == '.' || c == '+' || c == '-';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

SvgParseResult SvgPathParser::Parse(std::string_view pathData) {
    SvgPathParser parser(pathData);
    if (!parser.Run()) {
        parser.result.outline = {};
    }
    return std::move(parser.result);
}

bool SvgPathParser::Run() {
    SkipSpace();
    while (pos < text.size()) {
        const char letter = text[pos];
        if (!IsLetter(letter)) {
            return Fail("expected a command letter");
        }
        // No command has been emitted only before the first move, so this tests just the first
        // letter. A leading 'm' passes too: current starts at the origin, which makes its first
        // pair absolute.
        if (result.outline.commands.empty() && Upper(letter) != 'M') {
            return Fail("path data must begin with a move");
        }
        if (!Command(letter)) {
            return false;
        }
        SkipSpace();
    }
    return true;
}

bool SvgPathParser::Command(char letter) {
    const char upper = Upper(letter);
    const bool relative = upper != letter;
    if (upper == 'A') {
        return Fail("arc commands are not supported");
    }
    if (std::string_view("MLHVCSQTZ").find(upper) == std::string_view::npos) {
        return Fail(std::string("unknown command '") + letter + "'");
    }
    // Stepping past the letter only here leaves the offset of both errors above on the letter
    // itself.
    ++pos;
    if (upper == 'Z') {
        // The encoding gives a close one point, the subpath start. No numbers are read after it,
        // so "Z 1 2" fails in Run, where a letter is expected.
        Emit(GEOMETRY_CLOSE, {subpathStart});
        return Reach(subpathStart, LastCurve::None, subpathStart);
    }
    // One group of arguments, then more groups for as long as numbers follow; the extra
    // pairs of a move are lines.
    char segment = upper;
    // The first group is required, hence do-while. "m 1 1 2 0 0 2" gives a move to (1, 1), then
    // lines to (3, 1) and (3, 3), as the extra pairs stay relative.
    do {
        if (!Segment(segment, relative)) {
            return false;
        }
        if (segment == 'M') {
            segment = 'L';
        }
    } while (NumberFollows());
    // Number has already consumed one comma after its value, so "L 1 2, L 3 4" leaves the loop
    // with that comma pending.
    if (commaPending) {
        return Fail("expected a number after ','");
    }
    return true;
}

bool SvgPathParser::Segment(char upper, bool relative) {
    Vec2 a;
    Vec2 b;
    Vec2 c;
    double v = 0;
    switch (upper) {
        case 'M':
            return Pair(relative, a) && MoveTo(a);
        case 'L':
            return Pair(relative, a) && LineTo(a);
        case 'H':
            return Number(v) && LineTo({relative ? current.x + v : v, current.y});
        case 'V':
            return Number(v) && LineTo({current.x, relative ? current.y + v : v});
        case 'C':
            // All three pairs of a relative curve are offsets from the same current point, because
            // current moves only in Reach, after the whole group has been read.
            return Pair(relative, a) && Pair(relative, b) && Pair(relative, c) && CubicTo(a, b, c);
        case 'S':
            return Pair(relative, b) && Pair(relative, c) &&
                   CubicTo(Reflected(LastCurve::Cubic), b, c);
        case 'Q':
            return Pair(relative, a) && Pair(relative, b) && QuadraticTo(a, b);
        default:  // 'T'
            return Pair(relative, b) && QuadraticTo(Reflected(LastCurve::Quadratic), b);
    }
}

Vec2 SvgPathParser::Reflected(LastCurve kind) const {
    // With current (2, 0) and last control (1, 1) the result is (3, -1). After a segment of
    // another kind the control falls on the current point.
    return lastCurve == kind ? current * 2 - lastControl : current;
}

bool SvgPathParser::MoveTo(Vec2 p) {
    Emit(GEOMETRY_MOVE, {p});
    subpathStart = p;
    return Reach(p, LastCurve::None, p);
}

bool SvgPathParser::LineTo(Vec2 p) {
    Emit(GEOMETRY_LINE, {p});
    return Reach(p, LastCurve::None, p);
}

bool SvgPathParser::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    Emit(GEOMETRY_CUBIC, {c1, c2, p});
    return Reach(p, LastCurve::Cubic, c2);
}

bool SvgPathParser::QuadraticTo(Vec2 c, Vec2 p) {
    Emit(GEOMETRY_QUADRATIC, {c, p});
    return Reach(p, LastCurve::Quadratic, c);
}

// Returns true so that emitting a segment can end the && chains in Segment.
bool SvgPathParser::Reach(Vec2 p, LastCurve kind, Vec2 control) {
    current = p;
    lastCurve = kind;
    lastControl = control;
    return true;
}

bool SvgPathParser::Pair(bool relative, Vec2& p) {
    double x = 0;
    double y = 0;
    if (!Number(x) || !Number(y)) {
        return false;
    }
    p = relative ? current + Vec2{x, y} : Vec2{x, y};
    return true;
}

// Finds the token's extent by hand, then converts it. Numbers need no separator: "10-5" reads as
// 10 and -5, and "1.5.5" as 1.5 and .5. pos moves only on success, so an error points at the
// token's start.
bool SvgPathParser::Number(double& value) {
    SkipSpace();
    const size_t start = pos;
    size_t i = pos;
    const auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) {
        return Fail("expected a number");
    }
    // An exponent needs digits; otherwise the 'e' starts the next token.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t mantissaEnd = i;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            i = mantissaEnd;
        }
    }
    // from_chars reads no leading '+'.
    const char* first = text.data() + start + (text[start] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + i, value);
    // A well-formed token can still fail: "1e999" does not fit a double.
    if (error != std::errc() || end != text.data() + i) {
        return Fail("number out of range");
    }
    pos = i;
    SkipSpace();
    // Takes at most one comma, so "1,,2" fails at the second one.
    commaPending = pos < text.size() && text[pos] == ',';
    if (commaPending) {
        ++pos;
        SkipSpace();
    }
    return true;
}

bool SvgPathParser::NumberFollows() {
    SkipSpace();
    return pos < text.size() && IsNumberStart(text[pos]);
}

void SvgPathParser::SkipSpace() {
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
}

bool SvgPathParser::Fail(std::string message) {
    // Ok takes an empty error for success, so the message must not be empty.
    result.error = std::move(message);
    result.offset = pos;
    return false;
}

void SvgPathParser::Emit(uint32_t code, std::initializer_list<Vec2> points) {
    result.outline.commands.push_back(code);
    for (const Vec2& p : points) {
        result.outline.points.push_back(p.x);
        result.outline.points.push_back(p.y);
    }
}

}  // namespace Geometry
