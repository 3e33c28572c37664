// The shipped event table orvo_templates/events.orvo.hpp names, for every control class the
// generator knows, exactly the events of that class's event interface in the library, in the
// order of its lists. The generated form code declares one handler per listed event, so an
// event missing from the file is an event no generated form can handle, and one the library
// lacks breaks the generated code.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "event_lists.hpp"

namespace {

namespace he = orvo::handle_events;

// The generator's control class names and the library interface whose events each raises.
// Three names differ from the library's classes; check boxes, radio buttons and group boxes
// are buttons, a multi-line edit is an edit.
const std::map<std::string, std::string>& generator_classes() {
  static const std::map<std::string, std::string> classes = {
      {"animate_ctrl", "animate_ctrl"}, {"button", "button"},           {"check_box", "button"},
      {"combo_box", "combo_box"},       {"date_time", "date_time"},     {"edit", "edit"},
      {"group_box", "button"},          {"header_ctrl", "list_header"}, {"label", "label"},
      {"list_box", "list_box"},         {"list_ctrl", "list"},          {"month_cal", "month_cal"},
      {"multi_edit", "edit"},           {"progress_bar", "progress_bar"}, {"radio_button", "button"},
      {"rebar", "rebar"},               {"scroll_bar", "scroll_bar"},   {"slider", "slider"},
      {"spin_button", "spin_button"},   {"status_bar", "status_bar"},   {"tab", "tab"},
      {"toolbar", "toolbar"},           {"tree_ctrl", "tree"},
  };
  return classes;
}

// The same relations in the library's own types.
static_assert(std::is_base_of<he::button, orvo::ctrl::check_box>::value, "a check box raises button events");
static_assert(std::is_base_of<he::button, orvo::ctrl::radio_button>::value, "a radio button raises button events");
static_assert(std::is_base_of<he::button, orvo::ctrl::group_box>::value, "a group box raises button events");
static_assert(std::is_base_of<he::edit, orvo::ctrl::multi_edit>::value, "a multi-line edit raises edit events");
static_assert(std::is_same<orvo::ctrl::list_ctrl, orvo::ctrl::list>::value, "list_ctrl is the list view");
static_assert(std::is_same<orvo::ctrl::tree_ctrl, orvo::ctrl::tree>::value, "tree_ctrl is the tree view");
static_assert(std::is_same<orvo::ctrl::header_ctrl, orvo::ctrl::list_header>::value, "header_ctrl is the header");

// Lines of the file as class name and event names, in file order.
std::vector<std::vector<std::string>> template_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> parts;
    std::string w;
    while (words >> w) parts.push_back(w);
    if (!parts.empty()) lines.push_back(parts);
  }
  return lines;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

}  // namespace

TEST(orvo_events_template, lists_every_generator_class_once_with_its_library_events_in_order) {
  const std::string path = std::string(PROJECT_SOURCE_DIR_TEXT) + "/orvo_templates/events.orvo.hpp";
  const auto lines = template_lines(path);
  ASSERT_FALSE(lines.empty()) << "cannot read " << path;

  std::map<std::string, int> seen;
  for (const auto& line : lines) {
    const std::string& name = line.front();
    ++seen[name];
    auto kind = generator_classes().find(name);
    if (kind == generator_classes().end()) {
      ADD_FAILURE() << "the template names a class the generator does not know: " << name;
      continue;
    }
    const orvo_test::interface_events* events = orvo_test::library_interface(kind->second);
    ASSERT_NE(events, nullptr) << kind->second;
    std::vector<std::string> library;
    for (const auto& e : events->events) library.push_back(e.name);
    const std::vector<std::string> listed(line.begin() + 1, line.end());
    EXPECT_EQ(joined(listed), joined(library)) << "events of " << name << " (handle_events::" << kind->second << ")";
  }
  for (const auto& c : generator_classes()) EXPECT_EQ(seen[c.first], 1) << "lines of " << c.first;
}
