/*
 * Checks the text that form_emission puts into the header and implementation templates, byte for
 * byte. A form_model supplies the names and controls, an event_table supplies the events of each
 * control class, and the two together fill the $...$ placeholders. The pieces are tested both
 * through emit_form_header and emit_form_impl and by direct calls to the functions that build
 * them. The parser that turns text into an event_table is covered at the end.
 */
#include "formgen/codegen/form_emission.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

// The smallest useful form: one button. Other tests start from it and replace the controls; they
// have to replace control_classes as well, because the model keeps the two separately and nothing
// here derives one from the other.
form_model about_model() {
    form_model model;
    model.form_file = "C:/p/about_form_resource.h";
    model.impl_file = "C:/p/about_form_resource.h.hpp";
    model.dialog_id = "IDD_ABOUTBOX";
    model.controls = {{"ok", "button", "1"}};
    model.control_classes = {"button"};
    return model;
}

// Maps a control class to its event names; each name ends up both in a handler, on_clicked, and in
// a type, button::ev::clicked.
const event_table button_clicked = {{"button", {"clicked"}}};

// The about form: DEFPUSHBUTTON "OK", IDOK and the event table line "button clicked".
TEST(form_emission, fills_the_about_form_verbatim) {
    const form_model model = about_model();
    // Placeholders follow each other without a line break because every filled piece brings its
    // own leading newline.
    const std::string header_template =
        "// $form_id$\n$control_includes$\nclass $form$ {$control_classes$$notifications$"
        "$control_declarations$\n};\n";
    // The class name about is what remains of about_form_resource.h once the folder and the
    // _form_resource.h ending are gone.
    EXPECT_EQ(emit_form_header(header_template, model, button_clicked),
              "// IDD_ABOUTBOX\n"
              "\n#include <orvo/controls/button.hpp>\n"
              "class about {"
              "\nstruct ok_ {};"
              "\nvirtual void on_clicked(button::ev::clicked&, ok_) {}"
              "\nwnd<button> ok;"
              "\n};\n");
    // One outer block per control and one inner block per event of its class. The blanks before
    // some newlines belong to the expected text, so trimming them breaks the comparison.
    EXPECT_EQ(emit_form_impl("$form$ $form_id$[$control_mappings$][$event_mappings$]", model, button_clicked),
              "about IDD_ABOUTBOX["
              "\nok = wnd_cast<button>( child_by_id(1));"
              "]["
              "\n{ type_to_event_coll & notif = m_notifications[ ok];"
              "\n  { orvo::form_func<about,button::ev::clicked,ok_>::func f = &about::on_clicked;"
              "\n    orvo::form_func<about,button::ev::clicked,ok_> * func = new "
              "orvo::form_func<about,button::ev::clicked,ok_>(this,f); \n"
              "\n    notif[ typeid(button::ev::clicked) ] = form_func_ptr(func); }"
              "} \n"
              "]");
}

// For "$x$form$" the first dollar opens no known name and is copied as text. The second one, which
// could have closed "$x$", is then free to open $form$, giving "$xabout".
TEST(form_emission, fills_every_occurrence_and_tolerates_missing_placeholders) {
    const form_model model = about_model();
    // a placeholder written twice is filled twice
    EXPECT_EQ(emit_form_header("$form$/$form$ $form_id$ $form_id$", model, button_clicked),
              "about/about IDD_ABOUTBOX IDD_ABOUTBOX");
    EXPECT_EQ(emit_form_impl("$control_mappings$$control_mappings$", model, button_clicked),
              "\nok = wnd_cast<button>( child_by_id(1));\nok = wnd_cast<button>( child_by_id(1));");
    // a template without $notifications$ has no handlers; the rest is still filled
    EXPECT_EQ(emit_form_header("// $form_id$ $form$$control_classes$$control_declarations$", model,
                               button_clicked),
              "// IDD_ABOUTBOX about\nstruct ok_ {};\nwnd<button> ok;");
    // no placeholders at all: the template as it is
    EXPECT_EQ(emit_form_header("plain text $unknown$", model, button_clicked), "plain text $unknown$");
    // a dollar sign that opens no placeholder may close one before the next
    EXPECT_EQ(emit_form_header("$x$form$ $$form_id$ $form", model, button_clicked), "$xabout $IDD_ABOUTBOX $form");
    // what a placeholder puts in is not read again: a file name with a placeholder in it
    form_model dollars = model;
    // The folder C:/p/ is dropped from the output, but the $form_id$ inside the file name has to
    // survive as it stands, while the one in the template becomes IDD_ABOUTBOX.
    dollars.form_file = "C:/p/a$form_id$_form_resource.h";
    dollars.impl_file = dollars.form_file + ".hpp";
    EXPECT_EQ(emit_form_impl("$impl_file$ $form_id$", dollars, button_clicked),
              "a$form_id$_form_resource.h.hpp IDD_ABOUTBOX");
}

TEST(form_emission, a_class_without_an_event_line_gets_no_handlers_and_an_empty_block) {
    form_model model = about_model();
    model.controls = {{"name", "label", "IDC_NAME"}};
    model.control_classes = {"label"};
    EXPECT_EQ(notifications(model, button_clicked), "");
    // The block is opened for the control all the same and closed at once, so the mapping has one
    // block per control whether or not there are events.
    EXPECT_EQ(event_mappings(model, button_clicked), "\n{ type_to_event_coll & notif = m_notifications[ name];} \n");
    // a class line with no events behaves alike
    EXPECT_EQ(event_mappings(model, {{"label", {}}}), "\n{ type_to_event_coll & notif = m_notifications[ name];} \n");
}

TEST(form_emission, pieces_follow_control_order_and_includes_byte_order) {
    form_model model = about_model();
    // Two labels around a button: the per-control pieces keep this order, while the includes name
    // label once and put button first.
    model.controls = {{"title", "label", "IDC_TITLE"}, {"ok", "button", "1"}, {"hint", "label", "IDC_HINT"}};
    model.control_classes = {"button", "label"};
    const event_table events = {{"button", {"clicked", "focus"}}, {"label", {}}};
    EXPECT_EQ(control_includes(model),
              "\n#include <orvo/controls/button.hpp>\n#include <orvo/controls/label.hpp>");
    EXPECT_EQ(control_classes(model), "\nstruct title_ {};\nstruct ok_ {};\nstruct hint_ {};");
    // Handlers of one control come in the order of its event list; the labels have an empty list
    // and add nothing.
    EXPECT_EQ(notifications(model, events),
              "\nvirtual void on_clicked(button::ev::clicked&, ok_) {}"
              "\nvirtual void on_focus(button::ev::focus&, ok_) {}");
    EXPECT_EQ(control_declarations(model), "\nwnd<label> title;\nwnd<button> ok;\nwnd<label> hint;");
    EXPECT_EQ(control_mappings(model),
              "\ntitle = wnd_cast<label>( child_by_id(IDC_TITLE));"
              "\nok = wnd_cast<button>( child_by_id(1));"
              "\nhint = wnd_cast<label>( child_by_id(IDC_HINT));");
}

TEST(event_table, reads_one_class_per_line_and_keeps_file_order) {
    // The lines mix leading and trailing blanks, a tab, a CRLF ending and blank lines, none of
    // which may end up in a name.
    const event_table table = parse_event_table(
        "  button clicked focus  \r\n"
        "\n"
        "label\n"
        "edit focus\tchange\n"
        "button clicked\n"
        "   \n"
        "// not a comment\n");
    // A second line for the same class adds to the first instead of replacing it, and a repeated
    // event is kept, hence clicked at both ends.
    EXPECT_EQ(table.at("button"), (std::vector<std::string>{"clicked", "focus", "clicked"}));
    EXPECT_TRUE(table.at("label").empty());
    EXPECT_EQ(table.at("edit"), (std::vector<std::string>{"focus", "change"}));
    EXPECT_EQ(table.at("//"), (std::vector<std::string>{"not", "a", "comment"}));
    // The four keys are button, label, edit and "//"; blank lines make no entry.
    EXPECT_EQ(table.size(), 4u);
    EXPECT_TRUE(parse_event_table("").empty());
}

}  // namespace
}  // namespace formgen
