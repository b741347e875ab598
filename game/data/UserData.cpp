/*
 * Converts the player's record to JSON text and back, and its times to and from a fixed
 * 19-character form. FromJson parses without exceptions and passes the root object to a
 * RecordReader, which fills a fresh UserData member by member and keeps the reason for a failure.
 * A missing member leaves the record's default, while one of the wrong type refuses the whole
 * record. The first-open time is the exception: an unreadable one becomes the earliest time.
 */
#include "game/data/UserData.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

namespace Orvo {
namespace {

using Json = nlohmann::json;

// Reads one member; false (with the reason) when present with a type the record cannot hold.
class RecordReader {
public:
    explicit RecordReader(const Json& object) : object(object) {}

    bool Int(const char* key, int32_t& out) {
        const Json* v = Find(key);
        if (!v) {
            return true;
        }
        using Limits = std::numeric_limits<int32_t>;
        // The parser stores non-negative integers as unsigned, so they are compared as uint64_t
        // before narrowing: 2147483647 fits, while 2147483648 is refused instead of wrapping to a
        // negative number.
        if (v->is_number_unsigned() && v->get<uint64_t>() <= uint64_t{Limits::max()}) {
            out = static_cast<int32_t>(v->get<uint64_t>());
            return true;
        }
        // This branch takes the negative integers. An unsigned value counts as an integer too, so
        // it is excluded here, or a huge one could turn negative in the int64_t conversion and
        // pass.
        if (v->is_number_integer() && !v->is_number_unsigned() &&
            v->get<int64_t>() >= Limits::min() && v->get<int64_t>() <= Limits::max()) {
            out = static_cast<int32_t>(v->get<int64_t>());
            return true;
        }
        // Fractions end here, and so does 7.0, which the parser holds as a floating-point number.
        return Fail(key, "a 32-bit integer");
    }

    bool Text(const char* key, std::string& out) {
        const Json* v = Find(key);
        if (!v) {
            return true;
        }
        if (v->is_null()) {
            out.clear();
            return true;
        }
        if (!v->is_string()) {
            return Fail(key, "a string");
        }
        out = v->get<std::string>();
        return true;
    }

    bool TextList(const char* key, std::vector<std::string>& out) {
        return List(key, "a list of strings", out, [](const Json& item, std::string& text) {
            if (!item.is_string()) {
                return false;
            }
            text = item.get<std::string>();
            return true;
        });
    }

    bool Boxes(const char* key, std::vector<BoxItem>& out) {
        return List(key, "a list of boxes", out, ReadBox);
    }

    // Returns a time in every case and sets no error, so a damaged date does not cost the player
    // the rest of the record.
    LocalTime Time(const char* key) const {
        const Json* v = Find(key);
        if (v && v->is_string()) {
            if (auto t = UserData::ParseTime(v->get_ref<const std::string&>())) {
                return *t;
            }
        }
        return UserData::EarliestTime();
    }

    const std::string& Error() const { return error; }

private:
    // A missing member keeps `out`; null empties it; anything but an array of readable items
    // fails.
    template <typename T, typename ReadItem>
    bool List(const char* key, const char* expected, std::vector<T>& out, ReadItem readItem) {
        const Json* v = Find(key);
        if (!v) {
            return true;
        }
        out.clear();
        if (v->is_null()) {
            return true;
        }
        if (!v->is_array()) {
            return Fail(key, expected);
        }
        for (const Json& item : *v) {
            // The item is added first and filled in place. On failure a half-read item stays in
            // `out`, which is harmless because FromJson then drops the whole record.
            if (!readItem(item, out.emplace_back())) {
                return Fail(key, expected);
            }
        }
        return true;
    }

    const Json* Find(const char* key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    static bool ReadBox(const Json& item, BoxItem& box) {
        if (!item.is_object()) {
            return false;
        }
        // A missing or null name keeps the box's default name; any other type that is not a string
        // fails the list.
        if (auto name = item.find("name"); name != item.end() && !name->is_null()) {
            if (!name->is_string()) {
                return false;
            }
            box.name = name->get<std::string>();
        }
        // Unlike the name, a null here is refused, because it is not a boolean.
        if (auto up = item.find("upgraded"); up != item.end()) {
            if (!up->is_boolean()) {
                return false;
            }
            box.upgraded = up->get<bool>();
        }
        return true;
    }

    bool Fail(const char* key, const char* expected) {
        error = fmt::format("\"{}\" is not {}", key, expected);
        return false;
    }

    // Only a reference, so the parsed object must outlive the reader.
    const Json& object;
    std::string error;
};

// The caller must make sure that `at` + `width` lies within the text; ParseTime does so by
// checking the length first. Testing each character for a digit also refuses a minus sign, which
// from_chars would accept: "-5" is not a month.
bool ReadNumber(std::string_view text, size_t at, size_t width, int& out) {
    const char* first = text.data() + at;
    const char* last = first + width;
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return std::from_chars(first, last, out).ptr == last;
}

}  // namespace

std::string UserData::ToJson() const {
    // The ordered variant writes members in the order they are added here, where the plain one
    // would sort them by name.
    nlohmann::ordered_json j;
    j["nCoins"] = nCoins;
    j["level"] = level;
    j["rwLevel"] = rwLevel;
    j["firstOpenTime"] = FormatTime(firstOpenTime);
    j["characterSkin"] = characterSkin;
    j["characterSkins"] = characterSkins;
    j["keyAmount"] = keyAmount;
    auto& list = j["boxes"] = nlohmann::ordered_json::array();
    for (const BoxItem& box : boxes) {
        list.push_back({{"name", box.name}, {"upgraded", box.upgraded}});
    }
    j["buyCount"] = buyCount;
    // Left out when zero, so a record without earlier boxes has no such member; FromJson accepts
    // its absence.
    if (earlierBoxes != 0) {
        j["earlierBoxes"] = earlierBoxes;
    }
    // A name that is not UTF-8 is stored with replacement characters rather than lost.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJson(std::string_view text, std::string* error) {
    // With exceptions turned off, bad text yields a discarded value, which the next check catches
    // along with valid JSON that is not an object.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) {
            *error = "not a JSON object";
        }
        return std::nullopt;
    }
    UserData data;
    RecordReader r(root);
    // The chain stops at the first member that fails, so the reported reason names that one.
    const bool ok = r.Int("nCoins", data.nCoins) && r.Int("level", data.level) &&
                    r.Int("rwLevel", data.rwLevel) && r.Text("characterSkin", data.characterSkin) &&
                    r.TextList("characterSkins", data.characterSkins) &&
                    r.Int("keyAmount", data.keyAmount) && r.Boxes("boxes", data.boxes) &&
                    r.Int("buyCount", data.buyCount) && r.Int("earlierBoxes", data.earlierBoxes);
    if (!ok) {
        if (error) {
            *error = r.Error();
        }
        return std::nullopt;
    }
    data.firstOpenTime = r.Time("firstOpenTime");
    return data;
}

LocalTime UserData::Now() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 1 stand for February
    // 2024.
    const local_days day{year{local.tm_year + 1900} / month(local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string UserData::FormatTime(LocalTime time) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so for times before 1970 the remainder is still a time
    // of day from 00:00:00 on.
    const local_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss hms{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

std::optional<LocalTime> UserData::ParseTime(std::string_view text) {
    using namespace std::chrono;
    // Only the exact shape "2024-02-29T08:05:09" passes. The length is tested first because the
    // indexing and the ReadNumber calls below rely on it.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) ||
        !ReadNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month(static_cast<unsigned>(mo)),
                             day(static_cast<unsigned>(d))};
    // The calendar check knows month lengths and leap years: 2024-02-29 passes and 2023-02-29 does
    // not. Year 0000 is valid to the calendar type, so it needs its own test, and 24:00:00 is
    // refused.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace Orvo
