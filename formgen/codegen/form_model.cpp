#include "formgen/codegen/form_model.hpp"

#include "formgen/rc_script/text_helpers.hpp"

#include <set>

namespace formgen {

std::string form_name_of(const std::string& form_file) {
    std::string name = form_file.substr(form_file.find_last_of('/') + 1);
    replace_all(name, "_form_resource.h", "");
    return name;
}

bool has_dialog(const resource_index& index, const std::string& dialog_id) {
    return index.count(resource_key{dialog_id, "dialog"}) != 0;
}

form_model build_form_model(const form_source& source, const resource_index& index) {
    form_model model;
    model.form_file = source.form_file;
    model.impl_file = source.impl_file;
    model.dialog_id = source.dialog_id;
    const auto dialog = index.find(resource_key{source.dialog_id, "dialog"});
    if (dialog == index.end()) return model;

    std::set<std::string> classes;
    for (control_entry& entry : name_dialog_controls(dialog->second, form_name_of(source.form_file))) {
        if (entry.member.empty()) continue;
        classes.insert(entry.control_class);
        model.controls.push_back(std::move(entry));
    }
    model.control_classes.assign(classes.begin(), classes.end());
    return model;
}

}  // namespace formgen
