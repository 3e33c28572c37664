/*
 * Turns a failed fs::read_text into empty text, indistinguishable from an empty file.
 */
#include "formgen/codegen/text_file.hpp"

#include "formgen/file_system/file_system.hpp"

namespace formgen {

std::string read_text_file(const std::string& path) {
    std::string text;
    // Drops whatever a failed read may have left in text.
    if (!fs::read_text(path, text)) text.clear();
    return text;
}

}  // namespace formgen
