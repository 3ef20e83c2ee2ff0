/*
 * Parses text with one integer per line into option counts, one per question, or reports the first
 * problem as a message. lines splits the text and drops trailing blank lines, and trimmed strips
 * spaces, tabs and carriage returns. parseOptionCounts requires exactly one row per question, and
 * each row must hold nothing but a number from 1 to kMaxOptions. On any failure, counts comes back
 * empty and error is set.
 */
#include "option_counts.h"

#include <charconv>

namespace content {
namespace {

std::string_view trimmed(std::string_view line)
{
    constexpr std::string_view blanks = " \t\r";
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // Once first is found, find_last_not_of must also succeed, so the length cannot go negative; "
    // 7 \r" yields "7".
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        result.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    // Trailing blank lines, such as the one after a final newline, are not counted as rows. Blank
    // lines in the middle are kept, and they then fail as empty fields.
    while (!result.empty() && trimmed(result.back()).empty())
        result.pop_back();
    return result;
}

}  // namespace

OptionCounts parseOptionCounts(std::string_view text, int questions)
{
    OptionCounts result;
    const std::vector<std::string_view> rows = lines(text);
    if (static_cast<int>(rows.size()) != questions) {
        result.error = "expected " + std::to_string(questions) + " lines, found " + std::to_string(rows.size());
        return result;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view field = trimmed(rows[i]);
        int count = 0;
        const auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), count);
        // from_chars must consume the whole field, so "3x" fails here, as do empty fields and
        // values outside 1 to kMaxOptions.
        if (failure != std::errc{} || end != field.data() + field.size() || count < 1 || count > kMaxOptions) {
            // Clearing keeps the rule that a result carries either counts or an error, never a
            // partial list.
            result.counts.clear();
            result.error = "line " + std::to_string(i + 1) + ": \"" + std::string(field) +
                           "\" is not an option count from 1 to " + std::to_string(kMaxOptions);
            return result;
        }
        result.counts.push_back(count);
    }
    return result;
}

}  // namespace content
