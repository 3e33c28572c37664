// Generated form code compiles against the orvo library. Three translation units, since each
// project brings its own "resource.h" (GENERATED_FORM selects one): the golden outputs "kinds"
// (every control class and every event of "events.orvo.hpp") and "naming" (escaped and
// de-duplicated member names), and the example project's forms. A class or event name the
// templates use and the library lacks breaks this build.
#include <type_traits>

#if GENERATED_FORM == 1
#include "golden/kinds/expected/kinds_form_resource.h"
static_assert(std::is_base_of<orvo::form, kinds>::value, "generated forms are orvo forms");
static_assert(kinds::dialog_id == IDD_KINDS, "the form names its dialog");
#elif GENERATED_FORM == 2
#include "golden/naming/expected/naming_form_resource.h"
static_assert(std::is_base_of<orvo::form, naming>::value, "generated forms are orvo forms");
#else
#include "about_form_resource.h"
#include "address_book_form_resource.h"
static_assert(std::is_base_of<orvo::form, address_book>::value, "generated forms are orvo forms");

// A derived form overrides a generated handler.
struct my_about : about {
    void on_clicked(orvo::ctrl::button::ev::clicked&, ok_) override {}
};
#endif
