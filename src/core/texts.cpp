/*
 * Fills both placeholders in one pass over the pattern, so a %2 inside the first value stays plain
 * text.
 */
#include "texts.h"

namespace tavimo {

std::string Fill(std::string_view pattern, std::string_view first, std::string_view second)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()
            && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            // A % before anything else, or at the end, is copied.
            out += pattern[i];
        }
    }
    return out;
}

} // namespace tavimo
