#pragma once
#include <cstddef>
#include <string>

// A resource script as Visual Studio writes it, of at least `size` bytes: dialogs with STYLE,
// CAPTION and FONT lines and CONTROL statements whose style lists run over several lines,
// comments, string tables, menus with popups, DESIGNINFO and TEXTINCLUDE blocks, CR LF removed
// (as text mode reads it). The same size gives the same text.
std::string generate_resource_script(std::size_t size);
