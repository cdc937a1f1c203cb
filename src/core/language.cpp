#include "language.h"

#include <algorithm>
#include <cctype>

namespace tavimo {

namespace {

struct LanguageTag {
    std::string language; // lower case: "pt"
    std::string script; // title case: "Hant", or empty
    std::string region; // upper case: "BR", or empty
};

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string Upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return std::toupper(c); });
    return result;
}

LanguageTag Parse(std::string_view name)
{
    // A POSIX name's encoding and modifier ("de_DE.UTF-8@euro") say nothing of the language.
    name = name.substr(0, name.find_first_of(".@"));
    LanguageTag tag;
    bool first = true;
    while (!name.empty()) {
        const std::size_t end = std::min(name.find_first_of("-_"), name.size());
        const std::string_view part = name.substr(0, end);
        name.remove_prefix(std::min(end + 1, name.size()));
        if (first) {
            tag.language = Lower(part);
            first = false;
        } else if (part.size() == 4 && tag.script.empty() && tag.region.empty()) {
            tag.script = Lower(part);
            tag.script[0]
                = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.script[0])));
        } else if ((part.size() == 2 || part.size() == 3) && tag.region.empty()) {
            tag.region = Upper(part);
        }
    }
    return tag;
}

// Chinese written in Traditional characters, by the tag's script or else by its region.
bool IsTraditionalChinese(const LanguageTag &tag)
{
    if (!tag.script.empty())
        return tag.script == "Hant";
    return tag.region == "TW" || tag.region == "HK" || tag.region == "MO";
}

} // namespace

std::string ChooseTranslation(
    std::span<const std::string> preferred, std::span<const std::string> shipped)
{
    auto find = [&](auto matches) {
        const auto found = std::find_if(shipped.begin(), shipped.end(), matches);
        return found == shipped.end() ? std::string() : *found;
    };
    for (const std::string &name : preferred) {
        const LanguageTag tag = Parse(name);
        if (tag.language == "en" || tag.language == "c" || tag.language == "posix")
            return {};
        std::string chosen;
        if (tag.language == "zh") {
            const std::string script = IsTraditionalChinese(tag) ? "zh_TW" : "zh_CN";
            chosen = find([&](const std::string &s) { return s == script; });
        } else {
            const std::string withRegion = tag.language + '_' + tag.region;
            chosen = find([&](const std::string &s) { return s == withRegion; });
            if (chosen.empty())
                chosen = find([&](const std::string &s) { return s == tag.language; });
            if (chosen.empty())
                chosen
                    = find([&](const std::string &s) { return Parse(s).language == tag.language; });
        }
        if (!chosen.empty())
            return chosen;
    }
    return {};
}

} // namespace tavimo
