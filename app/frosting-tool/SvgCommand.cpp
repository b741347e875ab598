// frosting-tool svg encode | svg paths FILE.svg: SVG path data in the geometry library's
// outline encoding, for the content builders in authoring/ and for designers who draw a path
// in a vector editor.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <iostream>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "engine/core/Resources.h"
#include "geometry/SvgPathParser.h"

namespace {

/// One line of JSON: the outline arrays, or the parse error with its character offset.
nlohmann::json Encode(const std::string& pathData) {
    const Geometry::SvgParseResult parsed = Geometry::SvgPathParser::Parse(pathData);
    if (!parsed.Ok()) {
        // The two pairs become a JSON object. The encode command looks for the "error" key to tell
        // a failure from an outline, so a successful result must not carry it.
        return {{"error", parsed.error}, {"offset", parsed.offset}};
    }
    return {{"points", parsed.outline.points}, {"commands", parsed.outline.commands}};
}

/// The value of the attribute `name` of the tag that starts at `tag`, or "" when absent.
std::string Attribute(const std::string& text, size_t tag, size_t end, const std::string& name) {
    // Finds the name anywhere in the tag and then tests what stands around it. For id="a" d="M0 0"
    // and the name d, the first hit is the d of id, which has no space before it and is passed
    // over; the second has a space before and = after, and gives M0 0.
    for (size_t at = text.find(name, tag); at != std::string::npos && at < end;
         at = text.find(name, at + 1)) {
        // The at > 0 test keeps the look back inside the text. The cast is needed because isspace
        // is undefined for negative char values, which UTF-8 bytes can be.
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]));
        size_t p = at + name.size();
        while (p < end && std::isspace(static_cast<unsigned char>(text[p]))) {
            ++p;
        }
        if (!starts || p >= end || text[p] != '=') {
            continue;
        }
        ++p;
        while (p < end && std::isspace(static_cast<unsigned char>(text[p]))) {
            ++p;
        }
        if (p < end && (text[p] == '"' || text[p] == '\'')) {
            // The closing quote must be of the same kind as the opening one, so the other kind may
            // appear in the value, and it must come before the tag's end.
            const size_t close = text.find(text[p], p + 1);
            if (close != std::string::npos && close < end) {
                return text.substr(p + 1, close - p - 1);
            }
        }
    }
    return {};
}

int PrintPaths(const std::string& file) {
    const auto text = Engine::Resources::ReadFile(file);
    if (!text) {
        fmt::print(stderr, "svg: {}: cannot read the file\n", file);
        return 1;
    }
    int found = 0;
    for (size_t tag = text->find("<path"); tag != std::string::npos;
         tag = text->find("<path", tag + 1)) {
        // The tag is taken to end at the first closing bracket. If there is none, the scan stops,
        // and paths already printed still count as found.
        const size_t end = text->find('>', tag);
        if (end == std::string::npos) {
            break;
        }
        std::string d = Attribute(*text, tag, end, "d");
        for (char& c : d) {
            // Line breaks inside the data become spaces, so each path stays on one line, which is
            // how svg encode reads its input. M0 0, a line break and L5 5 come out as M0 0 L5 5.
            c = c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
        }
        // A tag whose d is absent or empty prints nothing and isn't counted.
        if (!d.empty()) {
            fmt::print("{}\n", d);
            ++found;
        }
    }
    if (found == 0) {
        fmt::print(stderr, "svg: {}: no <path> with a \"d\" attribute\n", file);
        return 1;
    }
    return 0;
}

}  // namespace

void AddSvgCommand(CLI::App& app, int& exitCode) {
    CLI::App* svg = app.add_subcommand("svg", "SVG path data for level paths");
    svg->require_subcommand(1);
    CLI::App* encode = svg->add_subcommand(
        "encode", "Read path data, one per line, from stdin; print each outline as a JSON line");
    encode->callback([&exitCode] {
        exitCode = 0;
        std::string line;
        while (std::getline(std::cin, line)) {
            const nlohmann::json out = Encode(line);
            exitCode = out.contains("error") ? 1 : exitCode;
            fmt::print("{}\n", out.dump());
        }
    });
    // Shared with the callback, which runs after this function has returned.
    auto file = std::make_shared<std::string>();
    CLI::App* paths =
        svg->add_subcommand("paths",
                            "Print the path data of every <path> of an SVG file, one per line (the "
                            "elements' transforms are not applied)");
    paths->add_option("FILE", *file, "SVG file")->required();
    paths->callback([file, &exitCode] { exitCode = PrintPaths(*file); });
}
