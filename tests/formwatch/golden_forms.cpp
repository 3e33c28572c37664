// The golden project's generated form headers, compiled against orvo with -Wall -Wextra
// -Werror (see CMakeLists.txt): every control class, keyword-like identifiers, clashing
// names. Application classes derive from the generated forms and override handlers of several
// control kinds, and the library's form creation is instantiated for them.
#include "every_control_form_resource.h"
#include "names_form_resource.h"

#include <orvo/core/form.hpp>

namespace {

struct every_control_window : every_control {
    void on_clicked(orvo::ctrl::button::ev::clicked&, ok_) override {}
    void on_clicked(orvo::ctrl::check_box::ev::clicked&, auto3state_) override {}
    void on_change(orvo::ctrl::edit::ev::change&, edit__) override {}
    void on_item_changed(orvo::ctrl::list_ctrl::ev::item_changed&, listview_) override {}
    void on_sel_changed(orvo::ctrl::tree_ctrl::ev::sel_changed&, tree_) override {}
    void on_item_click(orvo::ctrl::header_ctrl::ev::item_click&, header_) override {}
    void on_sel_change(orvo::ctrl::date_time::ev::sel_change&, date_) override {}
};

struct names_window : names {
    void on_clicked(orvo::ctrl::button::ev::clicked&, delete__) override {}
    void on_clicked(orvo::ctrl::button::ev::clicked&, ok_2_) override {}
    void on_clicked(orvo::ctrl::button::ev::clicked&, _3state_) override {}
};

}  // namespace

// Not called: the point is that the creation of both forms compiles.
orvo::wnd<orvo::window_top> create_golden_forms() {
    orvo::new_<every_control_window>(orvo::wnd_init());
    return orvo::new_<names_window>(orvo::wnd_init());
}
