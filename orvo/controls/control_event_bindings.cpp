// The bindings of the control events (which object's list runs an event) and their default
// handlers (the virtual on_<event> of the kind's event interface).
#include "orvo/controls/all_controls.hpp"
#include "orvo/controls/event_tables.hpp"
#include "orvo/core/table_builder.hpp"

namespace orvo {
namespace detail {

// Bindings and default handlers of the control events, in the order of their positions.
void control_bindings(table_builder& b) {
  namespace he = handle_events;
  using namespace ctrl;
  {
    kind_entry& k = b.kind<animate_ctrl>();
    b.bind<animate_ctrl>(k, &he::animate_ctrl::on_start);
    b.bind<animate_ctrl>(k, &he::animate_ctrl::on_stop);
  }
  {
    kind_entry& k = b.kind<button>();
    b.bind<button>(k, &he::button::on_clicked);
    b.bind<button>(k, &he::button::on_focus);
  }
  {
    kind_entry& k = b.kind<combo_box>();
    b.bind<combo_box>(k, &he::combo_box::on_sel_change);
    b.bind<combo_box>(k, &he::combo_box::on_focus);
    b.bind<combo_box>(k, &he::combo_box::on_edit_change);
    b.bind<combo_box>(k, &he::combo_box::on_edit_update);
    b.bind<combo_box>(k, &he::combo_box::on_drop_down);
  }
  {
    kind_entry& k = b.kind<date_time>();
    b.bind<date_time>(k, &he::date_time::on_sel_change);
    b.bind<date_time>(k, &he::date_time::on_drop_down);
    b.bind<date_time>(k, &he::date_time::on_focus);
  }
  {
    kind_entry& k = b.kind<edit>();
    b.bind<edit>(k, &he::edit::on_focus);
    b.bind<edit>(k, &he::edit::on_change);
    b.bind<edit>(k, &he::edit::on_update);
    b.bind<edit>(k, &he::edit::on_max_text);
  }
  {
    kind_entry& k = b.kind<list>();
    b.bind<list>(k, &he::list::on_item_changing);
    b.bind<list>(k, &he::list::on_item_changed);
    b.bind<list>(k, &he::list::on_column_click);
    b.bind<list>(k, &he::list::on_drag);
    b.bind<list>(k, &he::list::on_state_changed);
    b.bind<list>(k, &he::list::on_hot_track);
    b.bind<list>(k, &he::list::on_click);
    b.bind<list>(k, &he::list::on_focus);
  }
  {
    kind_entry& k = b.kind<list_box>();
    b.bind<list_box>(k, &he::list_box::on_sel_change);
    b.bind<list_box>(k, &he::list_box::on_sel_cancel);
    b.bind<list_box>(k, &he::list_box::on_focus);
  }
  {
    kind_entry& k = b.kind<list_header>();
    b.bind<list_header>(k, &he::list_header::on_drag);
    b.bind<list_header>(k, &he::list_header::on_item_changing);
    b.bind<list_header>(k, &he::list_header::on_item_changed);
    b.bind<list_header>(k, &he::list_header::on_item_click);
    b.bind<list_header>(k, &he::list_header::on_divider_dbl_click);
    b.bind<list_header>(k, &he::list_header::on_right_click);
  }
  {
    kind_entry& k = b.kind<month_cal>();
    b.bind<month_cal>(k, &he::month_cal::on_sel_change);
  }
  {
    kind_entry& k = b.kind<spin_button>();
    b.bind<spin_button>(k, &he::spin_button::on_sel_change);
  }
  {
    kind_entry& k = b.kind<status_bar>();
    b.bind<status_bar>(k, &he::status_bar::on_click);
  }
  {
    kind_entry& k = b.kind<tab>();
    b.bind<tab>(k, &he::tab::on_click);
    b.bind<tab>(k, &he::tab::on_focus_change);
    b.bind<tab>(k, &he::tab::on_sel_change);
    b.bind<tab>(k, &he::tab::on_sel_changing);
  }
  {
    kind_entry& k = b.kind<tree>();
    b.bind<tree>(k, &he::tree::on_single_expand);
    b.bind<tree>(k, &he::tree::on_sel_changing);
    b.bind<tree>(k, &he::tree::on_sel_changed);
    b.bind<tree>(k, &he::tree::on_item_expanding);
    b.bind<tree>(k, &he::tree::on_item_expanded);
    b.bind<tree>(k, &he::tree::on_click);
    b.bind<tree>(k, &he::tree::on_focus);
  }
}

}  // namespace detail
}  // namespace orvo
