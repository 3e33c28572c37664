// The normalised text is the walk of script_lines.hpp written out: each statement on a line
// of its own after a line feed and one blank.
#include "formgen/rc_script/normaliser.hpp"

#include "formgen/rc_script/script_lines.hpp"
#include "formgen/rc_script/text_views.hpp"

#include <string_view>

namespace formgen {

namespace {

struct text_sink {
    std::string& out;
    void line(std::string_view text, bool) {
        out += "\n ";
        out.append(text.data(), text.size());
    }
};

}  // namespace

void strip_comments(std::string& text) {
    std::string out;
    out.reserve(text.size() + 1);
    std::string joined;
    bool in_block_comment = false;
    views::for_each_line(text, [&](std::string_view raw) {
        bool in_text = true;
        out += detail::strip_line_comments(raw, in_block_comment, joined, in_text);
        out += '\n';
    });
    text.swap(out);
}

void normalise_resource_script(std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    text_sink sink{out};
    detail::script_lines<text_sink> walk(sink);
    walk.walk(text);
    text.swap(out);
}

}  // namespace formgen
