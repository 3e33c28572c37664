// The scripts and headers a project file lists, as text in and lists out.
#include "formgen/project/project_file.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

// Drops the written names, so that the table can compare resolved paths alone.
std::vector<std::string> paths_of(const std::vector<listed_file>& files) {
    std::vector<std::string> paths;
    for (const listed_file& file : files) paths.push_back(file.path);
    return paths;
}

// Relative names are resolved against the folder given as second argument: ..\src\Lang\de.rc seen
// from /p/vc becomes /p/src/Lang/de.rc, with slashes turned, the .. folded and the case kept. In a
// .vcproj one File element serves scripts and headers alike, so the extension decides, whatever
// its case.
TEST(parse_project_listing, reads_the_items_of_both_project_file_kinds) {
    const struct {
        const char* what;
        const char* text;
        // In the third case A.rc repeats a.rc but for case and is dropped, $(ProjectDir) becomes
        // the project's folder, and names with $(IntDir) or a wildcard are left out. The empty
        // parts of ;; and the Remove item add nothing.
        std::vector<std::string> scripts;
        std::vector<std::string> headers;
    } cases[] = {
        {"a .vcxproj",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project>\n  <ItemGroup>\n"
         "    <ResourceCompile Include=\"res\\app.rc\" />\n"
         "    <ResourceCompile Include='..\\src\\Lang\\de.rc'>\n      <ExcludedFromBuild>false</ExcludedFromBuild>\n"
         "    </ResourceCompile>\n"
         "    <ClInclude Include=\"main_form_resource.h\" />\n    <ClInclude Include=\"resource.h\"/>\n"
         "  </ItemGroup>\n  <ItemDefinitionGroup><ResourceCompile><Culture>0x0409</Culture></ResourceCompile>"
         "</ItemDefinitionGroup>\n</Project>\n",
         {"/p/vc/res/app.rc", "/p/src/Lang/de.rc"},
         {"/p/vc/main_form_resource.h", "/p/vc/resource.h"}},
        {"a .vcproj with filters",
         "<VisualStudioProject ProjectType=\"Visual C++\" Version=\"9.00\">\n<Files>\n"
         "  <Filter Name=\"Resource Files\" Filter=\"rc;ico\">\n    <File RelativePath=\".\\app.RC\">\n"
         "      <FileConfiguration Name=\"Debug|Win32\"><Tool Name=\"VCResourceCompilerTool\"/></FileConfiguration>\n"
         "    </File>\n  </Filter>\n  <Filter Name=\"Header Files\">\n"
         "    <File RelativePath=\"forms\\about_form_resource.h\"></File>\n  </Filter>\n</Files>\n"
         "</VisualStudioProject>\n",
         {"/p/vc/app.RC"},
         {"/p/vc/forms/about_form_resource.h"}},
        {"several names in one item, entities, properties, wildcards, comments, doubles",
         "<Project><ItemGroup>\n"
         "<!-- <ResourceCompile Include=\"commented.rc\" /> -->\n"
         "<ResourceCompile Include=\"a.rc; b&amp;c.rc;;\" />\n"
         "<ResourceCompile Include=\"$(ProjectDir)res\\d.rc\" />\n"
         "<ResourceCompile Include=\"$(IntDir)gen.rc\" />\n"
         "<ResourceCompile Include=\"lang\\*.rc\" />\n"
         "<ResourceCompile Include=\"A.rc\" />\n"
         "<ResourceCompile Remove=\"x.rc\" />\n"
         "</ItemGroup></Project>\n",
         {"/p/vc/a.rc", "/p/vc/b&c.rc", "/p/vc/res/d.rc"},
         {}},
        {"not a project file", "just some text < with > brackets", {}, {}},
    };
    for (const auto& c : cases) {
        // No file kind is passed: the same call serves both formats, and text that is neither
        // gives two empty lists.
        const project_listing listing = parse_project_listing(c.text, "/p/vc");
        EXPECT_EQ(paths_of(listing.scripts), c.scripts) << c.what;
        EXPECT_EQ(paths_of(listing.headers), c.headers) << c.what;
    }
}

TEST(parse_project_listing, keeps_the_name_as_written) {
    const project_listing listing =
        parse_project_listing("<ResourceCompile Include=\"..\\Src\\App.rc\" />", "C:/work/visual.net");
    // Stops the test before scripts[0] is read from an empty list.
    ASSERT_EQ(listing.scripts.size(), 1u);
    // The written name keeps its backslashes and .. as they stand in the file, while path is the
    // resolved form.
    EXPECT_EQ(listing.scripts[0].written, "..\\Src\\App.rc");
    EXPECT_EQ(listing.scripts[0].path, "C:/work/Src/App.rc");
}

}  // namespace
}  // namespace formgen
