#pragma once
// Where the code templates are: the folder "orvo_templates" nearest to the library.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace formgen {

// The folder that holds "events.orvo.hpp", "form.orvo.hpp" and "form_impl.orvo.hpp", in
// generic form. Empty until the library's load-time initialisation has run; set once.
extern std::string template_folder;

// Walks up from the folder of `module` to the top of its path and takes the first folder that
// holds an entry "orvo_templates"; failing that, such an entry in the current folder; failing
// that, the current folder itself. Stores the result in template_folder.
void locate_template_folder(HMODULE module);

// True when the listing of `folder` has an entry named exactly "orvo_templates" (file or
// folder); false when it has none or cannot be listed.
bool contains_template_folder(const std::string& folder);

}  // namespace formgen
