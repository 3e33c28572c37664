#pragma once
// What a Visual C++ project file lists: the resource scripts it compiles and the headers it
// holds.
//
//   .vcxproj (Visual Studio 2010 on, MSBuild):
//       <ResourceCompile Include="res\app.rc" />      a script the project compiles
//       <ClInclude Include="main_form_resource.h" />  a header of the project
//   .vcproj (Visual Studio 2002-2008), inside <Files>, at any depth of <Filter>:
//       <File RelativePath=".\res\app.rc">            a script when it ends in .rc, else a file
//
// Names are taken from the project file's folder ("..\" allowed); an Include may list several
// names separated by ";". $(ProjectDir) and $(MSBuildProjectDirectory) stand for that folder;
// a name with any other property or with a wildcard is left out (it names no one file).
#include <string>
#include <vector>

namespace formgen {

struct listed_file {
    std::string written;   // as the project file writes it, entities decoded
    std::string path;      // generic absolute, spelled as written ("." and ".." resolved)
};

struct project_listing {
    std::vector<listed_file> scripts;   // in the project file's order, each once
    std::vector<listed_file> headers;   // the other files it lists (headers, for the forms), each once
};

// The listing of a project file's text; `folder` is the project file's folder.
project_listing parse_project_listing(const std::string& text, const std::string& folder);

// Reads and parses the project file; false when it cannot be read.
bool read_project_listing(const std::string& project_file, project_listing& listing);

}  // namespace formgen
