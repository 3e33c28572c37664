// The events of every event interface of the library (handle_events::<kind>), by name and in
// the order of their lists, each tied to the library's own type: a name here that the
// library lacks does not compile, and the tests check each event's list position, each
// interface's list count, binding and default handler against it.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "orvo/controls/all_controls.hpp"
#include "orvo/core/event_descriptors.hpp"

namespace orvo_test {

struct interface_event {
  std::string name;
  std::type_index event;
  orvo::detail::call_event_handler_fn binding;      // call_event_handler<C, E>: runs E's list in a C
  orvo::detail::add_default_event_handler_fn adder;  // add_default_event_handler<H, E, &H::on_<event>>
  int position;             // E's list in H
};

struct interface_events {
  std::string name;        // handle_events::<name>
  std::type_index kind;    // the window class of the kind (window_top, ctrl::<kind>)
  std::size_t list_count;  // lists an object of the interface holds
  int first_position;      // of its own events: 0 for window_top, 27 for the controls
  std::vector<interface_event> events;
};

template <class C, class H, class E, void (H::*F)(const E&)>
interface_event event_of(const char* name) {
  return interface_event{name, typeid(E), &orvo::detail::call_event_handler<C, E>,
                         &orvo::detail::add_default_event_handler<H, E, F>, E::list_position};
}

template <class C, class H>
interface_events interface_of(const char* name, std::vector<interface_event> events) {
  const H object;
  const int first = std::is_same<H, orvo::handle_events::window_top>::value ? 0 : orvo::handle_events::window_top::list_count;
  return interface_events{name, typeid(C), object.lists.size(), first, std::move(events)};
}

#define ORVO_TEST_EVENT(C, H, event) event_of<C, H, H::ev::event, &H::on_##event>(#event)

inline const std::vector<interface_events>& library_interfaces() {
  using namespace orvo;
  namespace he = orvo::handle_events;
  using W = he::window_top;
#define WE(event) ORVO_TEST_EVENT(window_top, W, event)
#define CE(kind, event) ORVO_TEST_EVENT(ctrl::kind, he::kind, event)
  static const std::vector<interface_events> interfaces = {
      interface_of<window_top, W>(
          "window_top",
          {WE(move), WE(size), WE(activate), WE(enable), WE(set_redraw), WE(close), WE(quit), WE(show),
           WE(set_cursor), WE(help), WE(timer), WE(horiz_scroll), WE(vert_scroll), WE(enter_idle), WE(sizing),
           WE(moving), WE(paint), WE(erase_bg), WE(key_press), WE(char_), WE(set_focus), WE(kill_focus),
           WE(mouse_move), WE(mouse_click), WE(mouse_double_click), WE(menu)}),
      interface_of<ctrl::animate_ctrl, he::animate_ctrl>("animate_ctrl", {CE(animate_ctrl, start), CE(animate_ctrl, stop)}),
      interface_of<ctrl::button, he::button>("button", {CE(button, clicked), CE(button, focus)}),
      interface_of<ctrl::combo_box, he::combo_box>(
          "combo_box", {CE(combo_box, sel_change), CE(combo_box, focus), CE(combo_box, edit_change),
                        CE(combo_box, edit_update), CE(combo_box, drop_down)}),
      interface_of<ctrl::date_time, he::date_time>(
          "date_time", {CE(date_time, sel_change), CE(date_time, drop_down), CE(date_time, focus)}),
      interface_of<ctrl::edit, he::edit>(
          "edit", {CE(edit, focus), CE(edit, change), CE(edit, update), CE(edit, max_text)}),
      interface_of<ctrl::list, he::list>(
          "list", {CE(list, item_changing), CE(list, item_changed), CE(list, column_click), CE(list, drag),
                   CE(list, state_changed), CE(list, hot_track), CE(list, click), CE(list, focus)}),
      interface_of<ctrl::list_box, he::list_box>(
          "list_box", {CE(list_box, sel_change), CE(list_box, sel_cancel), CE(list_box, focus)}),
      interface_of<ctrl::list_header, he::list_header>(
          "list_header", {CE(list_header, drag), CE(list_header, item_changing), CE(list_header, item_changed),
                          CE(list_header, item_click), CE(list_header, divider_dbl_click),
                          CE(list_header, right_click)}),
      interface_of<ctrl::month_cal, he::month_cal>("month_cal", {CE(month_cal, sel_change)}),
      interface_of<ctrl::spin_button, he::spin_button>("spin_button", {CE(spin_button, sel_change)}),
      interface_of<ctrl::status_bar, he::status_bar>("status_bar", {CE(status_bar, click)}),
      interface_of<ctrl::tab, he::tab>(
          "tab", {CE(tab, click), CE(tab, focus_change), CE(tab, sel_change), CE(tab, sel_changing)}),
      interface_of<ctrl::tree, he::tree>(
          "tree", {CE(tree, single_expand), CE(tree, sel_changing), CE(tree, sel_changed), CE(tree, item_expanding),
                   CE(tree, item_expanded), CE(tree, click), CE(tree, focus)}),
      // The interfaces that declare no events.
      interface_of<ctrl::label, he::label>("label", {}),
      interface_of<ctrl::multi_edit, he::multi_edit>("multi_edit", {}),
      interface_of<ctrl::progress_bar, he::progress_bar>("progress_bar", {}),
      interface_of<ctrl::radio_button, he::radio_button>("radio_button", {}),
      interface_of<ctrl::rebar, he::rebar>("rebar", {}),
      interface_of<ctrl::scroll_bar, he::scroll_bar>("scroll_bar", {}),
      interface_of<ctrl::slider, he::slider>("slider", {}),
      interface_of<ctrl::tab_form, he::tab_form>("tab_form", {}),
      interface_of<ctrl::toolbar, he::toolbar>("toolbar", {}),
      interface_of<ctrl::tooltip, he::tooltip>("tooltip", {}),
  };
#undef WE
#undef CE
  return interfaces;
}

inline const interface_events* library_interface(const std::string& name) {
  for (const interface_events& i : library_interfaces())
    if (i.name == name) return &i;
  return nullptr;
}

}  // namespace orvo_test
