#include "game/frame/CSVReader.h"

#include <cstdint>

namespace Orvo {
namespace {

// The format is defined over UTF-16 code units. Every character it gives a meaning to is
// ASCII, and in UTF-8 no byte of a longer sequence is ASCII, so reading whole UTF-8 sequences
// as single characters gives the same fields without a UTF-16 copy of the text; "last" is
// the same too, since a character is last in UTF-16 exactly when its sequence ends the text.
// Only ill-formed bytes need care: they become U+FFFD, as a UTF-8 to UTF-16 decoder does.
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
// A leading byte order mark says how the file is encoded; it is not part of the first field.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// The length of the well-formed sequence at `p`, or the length of its longest valid start
/// (at least 1) as a negative number when it is ill-formed.
int SequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i >= end) {
            return -i;
        }
        const unsigned char c = p[i];
        const bool ok = i == 1 ? c >= low && c <= high : IsContinuation(c);
        if (!ok) {
            return -i;
        }
    }
    return length;
}

class LineSplitter {
public:
    explicit LineSplitter(const CSVReader::ReadLineDelegate& reader) : reader(reader) {
        buffer.reserve(256);
        fields.reserve(16);
    }

    void Read(std::string_view text) {
        if (text.starts_with(BYTE_ORDER_MARK)) {
            text.remove_prefix(BYTE_ORDER_MARK.size());
        }
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = p + text.size();
        while (p < end) {
            const unsigned char c = *p;
            if (c < 0x80) {
                Ascii(static_cast<char>(c), p + 1 == end, p + 1 < end ? p[1] : 0, p);
                ++p;
                continue;
            }
            const int length = SequenceLength(p, end);
            const int consumed = length > 0 ? length : -length;
            if (length > 0) {
                buffer.append(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
            } else {
                buffer.append(REPLACEMENT);
            }
            p += consumed;
            Other(p == end);
        }
        if (inProgress) {
            EndField(true);
        }
    }

private:
    void Ascii(char c, bool last, unsigned char next, const unsigned char*& p) {
        switch (c) {
            case '\r':
                return;
            case '"':
                inProgress = true;
                if (!quoted) {
                    quoted = true;
                } else if (last) {
                    EndField(true);
                } else if (next == '"') {
                    buffer += '"';
                    ++p;  // the second quote of the pair
                } else {
                    quoted = false;
                }
                return;
            case ',':
            case '\n':
                inProgress = true;
                if (quoted) {
                    buffer += c;
                } else {
                    EndField(c == '\n' || last);
                }
                return;
            default:
                buffer += c;
                Other(last);
                return;
        }
    }

    /// After a character that is simply kept.
    void Other(bool last) {
        inProgress = true;
        if (last) {
            EndField(true);
        }
    }

    void EndField(bool endsLine) {
        fields.push_back(buffer);
        buffer.clear();
        quoted = false;
        if (endsLine) {
            reader(lineIndex, fields);
            ++lineIndex;
            fields.clear();
            inProgress = false;
        }
    }

    const CSVReader::ReadLineDelegate& reader;
    std::string buffer;
    std::vector<std::string> fields;
    int lineIndex = 0;
    bool quoted = false;
    bool inProgress = false;  // something other than carriage returns since the last line
};

}  // namespace

void CSVReader::LoadFromString(std::string_view file_contents,
                               const ReadLineDelegate& line_reader) {
    LineSplitter(line_reader).Read(file_contents);
}

}  // namespace Orvo
