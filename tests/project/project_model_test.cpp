// The project model on small projects of the layouts real projects have: which scripts the
// forms come from, which forms the project declares, and from which script each one.
#include "formgen/project/project_model.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/project/script_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace formgen {
namespace {

using test_support::scratch_folder;

// The first line must keep the form "NAME DIALOGEX", because form_scripts searches for just that
// text.
std::string dialog(const std::string& name) {
    return name + " DIALOGEX 0, 0, 100, 50\nBEGIN\n    PUSHBUTTON \"B\", IDC_GO, 1, 1, 20, 10\nEND\n";
}

// A declared form file and its companion.
void declare_form(const scratch_folder& folder, const std::string& relative, const std::string& dialog_id) {
    folder.write(relative, "// " + dialog_id + "\n");
    folder.write(relative + ".hpp", "");
}

// Names go in without escaping, so they must hold no &, < or quotes.
std::string vcxproj(const std::vector<std::string>& scripts, const std::vector<std::string>& headers = {}) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Project>\r\n  <ItemGroup>\r\n";
    for (const std::string& script : scripts) text += "    <ResourceCompile Include=\"" + script + "\" />\r\n";
    for (const std::string& header : headers) text += "    <ClInclude Include=\"" + header + "\" />\r\n";
    return text + "  </ItemGroup>\r\n</Project>\r\n";
}

std::vector<std::string> relative_to(const std::string& base, const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    // The slash is part of the comparison, so base /p/a does not shorten /p/ab/x.rc. Paths outside
    // base, and the empty string that form_scripts passes for no script, come back unchanged.
    for (const std::string& path : paths)
        out.push_back(path.compare(0, base.size() + 1, base + "/") == 0 ? path.substr(base.size() + 1) : path);
    return out;
}

// Form file (relative) -> the script (relative) it is generated from, "" when none holds its dialog.
std::vector<std::pair<std::string, std::string>> form_scripts(const std::string& base, const std::string& folder,
                                                              const std::string& project_file,
                                                              const std::vector<std::string>& scripts) {
    std::vector<std::pair<std::string, std::string>> out;
    // Runs parallel to scripts: an index found in one is used in the other. Loading is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::vector<loaded_script> loaded(scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) EXPECT_TRUE(load_script(scripts[i], loaded[i])) << scripts[i];
    for (const form_source& form : find_project_forms(folder, project_file, scripts)) {
        std::vector<std::size_t> defining;
        // The loaded text takes in what the script includes, so a dialog in common.rc is found
        // through res/main.rc, and that script's path is reported.
        for (std::size_t i = 0; i < loaded.size(); ++i)
            if (loaded[i].text.find(form.dialog_id + " DIALOGEX") != std::string::npos) defining.push_back(i);
        // The candidates are indices into scripts, and nearest_script picks one of them. With no
        // candidate there is nothing to pick, so that case is taken first.
        const std::string script = defining.empty() ? std::string() : scripts[nearest_script(form.form_file, scripts, defining)];
        out.emplace_back(relative_to(base, {form.form_file})[0], relative_to(base, {script})[0]);
    }
    // Sorted by form path, so the expected pairs do not depend on the order of the walk.
    std::sort(out.begin(), out.end());
    return out;
}

using pairs = std::vector<std::pair<std::string, std::string>>;
using names = std::vector<std::string>;

TEST(project_model, two_listed_scripts_where_the_first_has_no_dialogs) {
    scratch_folder p("model_two_listed");
    p.write("app.vcxproj", vcxproj({"about.rc", "main.rc"}));
    // Listed first but without a dialog: simply taking the first listed script would match both
    // forms wrongly.
    p.write("about.rc", "1 VERSIONINFO\nBEGIN\nEND\n");
    p.write("main.rc", dialog("IDD_MAIN") + dialog("IDD_OTHER"));
    declare_form(p, "main_form_resource.h", "IDD_MAIN");
    declare_form(p, "other_form_resource.h", "IDD_OTHER");
    const project_scripts found = find_project_scripts(p.path(), p.path() + "/app.vcxproj");
    EXPECT_TRUE(found.listed);
    EXPECT_EQ(relative_to(p.path(), found.scripts), (names{"about.rc", "main.rc"}));
    EXPECT_EQ(form_scripts(p.path(), p.path(), p.path() + "/app.vcxproj", found.scripts),
              (pairs{{"main_form_resource.h", "main.rc"}, {"other_form_resource.h", "main.rc"}}));
}

TEST(project_model, scripts_listed_outside_the_project_folder_and_their_forms) {
    scratch_folder p("model_outside");
    // visual.net/app.vcxproj compiles ../src/*/...: the names' case differs from the files'.
    p.write("visual.net/app.vcxproj",
            vcxproj({"..\\Src\\Main\\App.rc", "..\\src\\tools\\tools.rc", "..\\src\\gone\\gone.rc"},
                    {"..\\include\\Listed_form_resource.h"}));
    p.write("src/main/app.rc", dialog("IDD_MAIN"));
    p.write("src/tools/tools.rc", dialog("IDD_TOOLS") + dialog("IDD_LISTED"));
    declare_form(p, "src/main/main_form_resource.h", "IDD_MAIN");
    declare_form(p, "src/tools/ui/tools_form_resource.h", "IDD_TOOLS");
    declare_form(p, "include/listed_form_resource.h", "IDD_LISTED");
    declare_form(p, "include/unlisted_form_resource.h", "IDD_TOOLS");   // not the project's
    const std::string project = p.path() + "/visual.net/app.vcxproj";
    const project_scripts found = find_project_scripts(p.path() + "/visual.net", project);
    // Paths come back as spelled on disk, src/main/app.rc for ..\Src\Main\App.rc, and a listed
    // script that does not exist goes to missing instead of scripts.
    EXPECT_EQ(relative_to(p.path(), found.scripts), (names{"src/main/app.rc", "src/tools/tools.rc"}));
    EXPECT_EQ(relative_to(p.path(), found.missing), (names{"src/gone/gone.rc"}));
    // The search starts in visual.net, which holds no form. Forms are found below the folders of
    // the listed scripts, as src/tools/ui is below src/tools, or by being listed as headers. The
    // unlisted header has a matching dialog in tools.rc but meets neither condition.
    EXPECT_EQ(form_scripts(p.path(), p.path() + "/visual.net", project, found.scripts),
              (pairs{{"include/listed_form_resource.h", "src/tools/tools.rc"},
                     {"src/main/main_form_resource.h", "src/main/app.rc"},
                     {"src/tools/ui/tools_form_resource.h", "src/tools/tools.rc"}}));
}

TEST(project_model, the_walk_takes_the_scripts_no_other_includes_in_a_stable_order) {
    scratch_folder p("model_walk");
    // No script listed: res/main.rc includes ../common.rc, which sorts first.
    p.write("app.vcproj", "<VisualStudioProject><Files></Files></VisualStudioProject>\n");
    p.write("common.rc", dialog("IDD_COMMON"));
    // The include uses a backslash and differs from the file name in case. It must still be
    // recognised, or common.rc would count as a script of its own.
    p.write("res/main.rc", "#include \"..\\Common.rc\"\n" + dialog("IDD_MAIN"));
    p.write("res/Second.rc", dialog("IDD_SECOND"));
    p.write("Res/../res/x.txt", "");
    declare_form(p, "common_form_resource.h", "IDD_COMMON");
    const project_scripts found = find_project_scripts(p.path(), p.path() + "/app.vcproj");
    EXPECT_FALSE(found.listed);
    // main.rc comes before Second.rc because the order ignores case; by bytes the capital S would
    // come first.
    EXPECT_EQ(relative_to(p.path(), found.scripts), (names{"res/main.rc", "res/Second.rc"}));
    EXPECT_EQ(relative_to(p.path(), found.included), (names{"common.rc"}));
    EXPECT_EQ(form_scripts(p.path(), p.path(), p.path() + "/app.vcproj", found.scripts),
              (pairs{{"common_form_resource.h", "res/main.rc"}}));
    // No project file at all: the same.
    EXPECT_EQ(find_project_scripts(p.path(), "").scripts, found.scripts);
}

TEST(project_model, a_backup_script_beside_the_listed_one_is_not_read) {
    scratch_folder p("model_backup");
    p.write("app.vcxproj", vcxproj({"res\\app.rc"}));
    p.write("res/app.rc", dialog("IDD_MAIN"));
    p.write("backup/app_old.rc", dialog("IDD_MAIN"));
    declare_form(p, "main_form_resource.h", "IDD_MAIN");
    // Both scripts define IDD_MAIN and lie one folder away from the form, so distance could not
    // choose between them. The backup stays out because a project that lists its scripts is not
    // walked for more.
    const project_scripts found = find_project_scripts(p.path(), p.path() + "/app.vcxproj");
    EXPECT_EQ(relative_to(p.path(), found.scripts), (names{"res/app.rc"}));
    EXPECT_EQ(form_scripts(p.path(), p.path(), p.path() + "/app.vcxproj", found.scripts),
              (pairs{{"main_form_resource.h", "res/app.rc"}}));
}

TEST(project_model, language_scripts_give_each_form_the_nearest_dialog) {
    scratch_folder p("model_languages");
    p.write("app.vcxproj", vcxproj({"app.rc", "lang\\de\\app_de.rc", "lang\\fr\\app_fr.rc"}));
    p.write("app.rc", dialog("IDD_MAIN") + dialog("IDD_ONLY_ENGLISH"));
    p.write("lang/de/app_de.rc", dialog("IDD_MAIN"));
    p.write("lang/fr/app_fr.rc", dialog("IDD_MAIN") + dialog("IDD_ONLY_FRENCH"));
    declare_form(p, "main_form_resource.h", "IDD_MAIN");
    declare_form(p, "english_form_resource.h", "IDD_ONLY_ENGLISH");
    declare_form(p, "lang/de/main_de_form_resource.h", "IDD_MAIN");
    declare_form(p, "lang/french_form_resource.h", "IDD_ONLY_FRENCH");
    declare_form(p, "lang/either_form_resource.h", "IDD_MAIN");   // as near to de as to fr: de is listed first
    const project_scripts found = find_project_scripts(p.path(), p.path() + "/app.vcxproj");
    // Only scripts holding the dialog compete, and the fewest folder steps win.
    // lang/de/main_de_form_resource.h is 0 steps from app_de.rc, while lang/either_form_resource.h
    // is 1 step from app.rc, app_de.rc and app_fr.rc alike, and the tie goes to app.rc as first in
    // the list. A dialog defined once is taken from there at whatever distance.
    EXPECT_EQ(form_scripts(p.path(), p.path(), p.path() + "/app.vcxproj", found.scripts),
              (pairs{{"english_form_resource.h", "app.rc"},
                     {"lang/de/main_de_form_resource.h", "lang/de/app_de.rc"},
                     {"lang/either_form_resource.h", "app.rc"},
                     {"lang/french_form_resource.h", "lang/fr/app_fr.rc"},
                     {"main_form_resource.h", "app.rc"}}));
}

TEST(project_model, a_vendored_project_and_build_folders_are_not_walked) {
    scratch_folder p("model_vendored");
    p.write("CMakeLists.txt", "project(app)\n");
    p.write("app.rc", dialog("IDD_ABOUTBOX"));
    declare_form(p, "about_form_resource.h", "IDD_ABOUTBOX");
    // A vendored copy of a library with its own tests and fixtures, and a CMake build tree.
    p.write("third_party/formgen/CMakeLists.txt", "project(formgen)\n");
    p.write("third_party/formgen/tests/fixture.rc", dialog("IDD_ABOUTBOX"));
    declare_form(p, "third_party/formgen/tests/IDD_ABOUTBOX_form_resource.h", "IDD_ABOUTBOX");
    // CMake leaves CMakeCache.txt at the top of a build tree; here an empty one will do. Like the
    // vendored copy, the tree holds both a script and a form for IDD_ABOUTBOX, so entering either
    // folder would add entries to the lists below.
    p.write("build/CMakeCache.txt", "");
    p.write("build/_deps/copy/copy.rc", dialog("IDD_ABOUTBOX"));
    declare_form(p, "build/_deps/copy/about_form_resource.h", "IDD_ABOUTBOX");
    const project_scripts found = find_project_scripts(p.path(), "");
    EXPECT_EQ(relative_to(p.path(), found.scripts), (names{"app.rc"}));
    EXPECT_EQ(relative_to(p.path(), found.subprojects), (names{"third_party/formgen"}));
    EXPECT_EQ(form_scripts(p.path(), p.path(), "", found.scripts), (pairs{{"about_form_resource.h", "app.rc"}}));
}

TEST(project_model, the_project_file_of_a_folder) {
    scratch_folder p("model_project_file");
    EXPECT_EQ(project_file_in(p.path()), "");
    p.write("b.vcxproj", "");
    p.write("A.VCPROJ", "");
    p.write("c.sln", "");
    std::vector<std::string> all;
    // With several project files the first by name is returned, and the list receives both.
    // Extensions match in any case, A.VCPROJ precedes b.vcxproj although it was written later, and
    // the .sln is not counted.
    EXPECT_EQ(project_file_in(p.path(), &all), p.path() + "/A.VCPROJ");
    EXPECT_EQ(relative_to(p.path(), all), (names{"A.VCPROJ", "b.vcxproj"}));
}

TEST(project_model, path_order_and_distance) {
    EXPECT_TRUE(path_order("/p/App.rc", "/p/b.rc"));
    EXPECT_TRUE(path_order("/p/a.rc", "/p/a-b/x.rc") == path_order("/p/a.rc", "/p/a-b/x.rc"));
    // Paths are compared part by part: z.rc meets the folder name a, which is smaller, so the file
    // inside a comes first and path_order gives false.
    EXPECT_TRUE(path_order("/p/z.rc", "/p/a/z.rc") == (std::string("z.rc") < std::string("a")));
    EXPECT_TRUE(path_order("/p/B.rc", "/p/b.rc"));   // equal but for case: byte order
    EXPECT_EQ(folder_distance("/p/a/b", "/p/a/b"), 0u);
    EXPECT_EQ(folder_distance("/p/a/b", "/P/A"), 1u);
    // Steps up and down are added: two up from /p/a/b to /p, then one down to c.
    EXPECT_EQ(folder_distance("/p/a/b", "/p/c"), 3u);
    EXPECT_TRUE(is_inside("/p/a/b.rc", "/P/a"));
    // A shared prefix is not enough: the folder's name must end where a slash follows in the path.
    EXPECT_FALSE(is_inside("/p/ab/b.rc", "/p/a"));
    EXPECT_TRUE(is_inside("/x", "/"));
}

TEST(find_ignoring_case, finds_names_as_windows_does) {
    scratch_folder p("find_ignoring_case");
    p.write("Res/App.rc2", "x");
    EXPECT_EQ(find_ignoring_case(p.path() + "/res/app.RC2"), p.path() + "/Res/App.rc2");
    // The sub folder does not exist, so the .. has to be folded in the text before the disk is
    // searched.
    EXPECT_EQ(locate_file(p.path() + "/sub", "..\\RES\\app.rc2"), p.path() + "/Res/App.rc2");
    EXPECT_EQ(find_ignoring_case(p.path() + "/res/none.rc2"), "");
    EXPECT_EQ(find_ignoring_case(p.path()), p.path());
}

}  // namespace
}  // namespace formgen
