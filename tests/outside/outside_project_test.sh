#!/usr/bin/env bash
# outside_project_test.sh MODE GENERATOR WORK REPOSITORY TOOLCHAIN [BUILD_TREE [EMULATOR...]]
#
# Builds the outside project tests/outside/app, copied to a folder whose name has spaces and
# non-ASCII letters, as a user's project on orvo:
#   MODE subdirectory  it takes a copy of the repository's sources vendored inside it
#                      (third_party/formgen, with its test fixtures) with add_subdirectory, and
#                      lets formgen_add_forms find its forms: the vendored copy stays untouched
#   MODE fetchcontent  it takes an archive of the repository's sources with FetchContent
#   MODE package       BUILD_TREE is installed into a prefix, and it uses find_package(formgen)
# The program gets its application manifest from orvo_add_manifest, which comes along in each
# mode: the built greeter.exe must carry the UTF-8 code page, the common controls 6 and the
# per-monitor dpi awareness it asks for. A second program, greeter_twin, has the same sources
# and forms: every build that generates runs the generator once for both (the builds run two
# jobs at once). From the sources, the build makes only what the
# program uses (neither formgen.dll nor formwatch.exe), and a program that brings a manifest
# of its own as well fails to configure, naming it. In package mode the project is configured
# with the toolchain file installed with the package, and the installed liborvo.a has no debug
# sections (the build is not Debug); the Release program's size is printed.
# The project then edits its resource script, one build after each edit (under Ninja,
# `ninja -n -d explain` says beforehand what the build will do):
#   - nothing: "no work to do", also right after the first build;
#   - the about box's dialog in res/about.rc2, which the script includes: its form header is
#     regenerated and about.cpp alone recompiled, in both programs;
#   - a control added: the form header and the program are rebuilt, and nothing is left to do;
#   - (Ninja) a caption changed: no form header changes, so the source is not recompiled;
#   - a control the code uses removed: that build fails with the compiler's error, and so does
#     the next one (no stale program left to pass);
#   - the dialog renamed: the build fails with the generator's message about the form;
#   - the script put back: the build succeeds again.
# In package mode the installed formgen-cli (run with EMULATOR, the build's Wine, in a cross
# build) then checks and regenerates the project without --templates: it must find the
# templates installed beside itself, and a line added to the installed form template must
# reach the form header.
set -uo pipefail
mode=$1 generator=$2 work=$3 repository=$4 toolchain=$5 build_tree=${6:-}
emulator=("${@:7}")

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
fatal() { echo "FATAL: $*"; exit 1; }

rm -rf "$work"
project="$work/outside project é ü/greeter"
build="$project/build"
mkdir -p "$(dirname "$project")"
cp -r "$repository/tests/outside/app" "$project"
script="$project/greeter.rc"
form="$project/greeter_form_resource.h"
cp "$script" "$work/greeter.rc.original"

arguments=(-G "$generator" "-DCMAKE_TOOLCHAIN_FILE=$toolchain" -DCMAKE_BUILD_TYPE=Release)
case $mode in
  subdirectory)
    vendored="$project/third_party/formgen"
    mkdir -p "$vendored"
    tar -C "$repository" --exclude=./build --exclude=./.git -cf - . | tar -C "$vendored" -xf - \
      || fatal "could not copy $repository into the project"
    find "$vendored" -name '*_form_resource.h*' -type f -exec md5sum {} + | sort >"$work/vendored.before"
    arguments+=("-DFORMGEN_SOURCE_DIR=$vendored" -DGREETER_DEFAULT_FORMS=ON) ;;
  fetchcontent)
    archive="$work/formgen sources é.tar.gz"
    tar -C "$repository" --exclude=./build --exclude=./.git -czf "$archive" . \
      || fatal "could not archive $repository"
    arguments+=("-DFORMGEN_ARCHIVE=$archive") ;;
  package)
    prefix="$work/installed é"
    cmake --install "$build_tree" --prefix "$prefix" >"$work/install.log" 2>&1 \
      || { cat "$work/install.log"; fatal "cmake --install $build_tree failed"; }
    # A cross toolchain looks for packages below its own root only (CMAKE_FIND_ROOT_PATH),
    # so the package's folder is named directly, as a cross-building user does.
    arguments+=("-Dformgen_DIR=$prefix/lib/cmake/formgen")
    installed_toolchain="$prefix/lib/cmake/formgen/toolchains/$(basename "$toolchain")"
    [ -f "$installed_toolchain" ] || fatal "the package lacks the toolchain file $(basename "$toolchain")"
    arguments[2]="-DCMAKE_TOOLCHAIN_FILE=$installed_toolchain" ;;
  *) fatal "unknown mode $mode" ;;
esac
cmake -S "$project" -B "$build" "${arguments[@]}" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fatal "configure failed"; }

# build LABEL: one build; its output in $work/LABEL.log, its exit status in $status.
build_once() {
  cmake --build "$build" -j 2 >"$work/$1.log" 2>&1
  status=$?
  echo "build '$1': exit $status"
}
program="$build/greeter.exe"
object=$(printf '%s' "$build/CMakeFiles/greeter.dir/greeter.cpp.obj")
about_object="$build/CMakeFiles/greeter.dir/about.cpp.obj"
twin="$build/greeter_twin.exe"
twin_object="$build/CMakeFiles/greeter_twin.dir/greeter.cpp.obj"
twin_about_object="$build/CMakeFiles/greeter_twin.dir/about.cpp.obj"
about_form="$project/about_form_resource.h"
rc2="$project/res/about.rc2"

# explain LABEL: (Ninja) what the next build would do, in $work/LABEL.explain.
explain() {
  ninja -C "$build" -n -d explain >"$work/$1.explain" 2>&1
}

# generations LABEL: how many times the build of LABEL ran the form step (its comment line).
generations() {
  grep -c 'Generating the form headers of' "$work/$1.log"
}

build_once first
[ $status -eq 0 ] || { cat "$work/first.log"; fatal "the first build failed"; }
[ -f "$program" ] || fatal "no greeter.exe after the first build"
# greeter_twin has the same forms: one generation for both, though the two build in parallel.
[ -f "$twin" ] || fail "no greeter_twin.exe after the first build"
[ "$(generations first)" = 1 ] \
  || { grep 'Generating the form headers\|formgen: ' "$work/first.log"; fail "the first build did not generate the forms exactly once"; }
grep -q 'class greeter' "$form" || fail "the form header was not generated: $(head -c 300 "$form")"
grep -q 'greet_button' "$form" || fail "the form header has no member for the Greet button"
cmake "-DCASES=$program=utf8+cc6" -P "$repository/tests/formwatch/check_manifests.cmake" >"$work/manifest.log" 2>&1 \
  || { cat "$work/manifest.log"; fail "greeter.exe lacks the manifest orvo_add_manifest gives"; }
grep -q 'PerMonitorV2' "$program" || fail "greeter.exe lacks the dpi awareness it asked for"
objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$build/CMakeCache.txt")
echo "greeter.exe (Release): $(stat -c %s "$program") bytes"
case $mode in
  subdirectory|fetchcontent)
    unasked=$(find "$build" -name formwatch.exe -o -name formgen.dll)
    [ -z "$unasked" ] || fail "the build made what the program does not use: $unasked" ;;
  package)
    library="$prefix/lib/liborvo.a"
    if [ ! -f "$library" ] || [ -z "$objdump" ]; then
      fail "no installed liborvo.a ($library) or no objdump ($objdump)"
    elif "$objdump" -h "$library" | grep -q '\.debug_'; then
      fail "the installed liborvo.a carries debug sections"
    fi
    echo "installed liborvo.a: $(stat -c %s "$library") bytes" ;;
esac

build_once again
[ $status -eq 0 ] || fail "a build with nothing changed failed"
[ "$program" -nt "$object" ] || fail "greeter.exe older than its object after a build"
before=$(stat -c %Y.%y "$program")
if [ "$generator" = Ninja ]; then
  explain nothing
  grep -q 'no work to do' "$work/nothing.explain" \
    || { cat "$work/nothing.explain"; fail "ninja -n has work to do with nothing changed"; }
fi
build_once nothing
[ "$before" = "$(stat -c %Y.%y "$program")" ] || fail "a build with nothing changed relinked greeter.exe"
grep -q 'about_ok' "$about_form" || fail "the about form lacks the control of res/about.rc2"

# The dialog in the included res/about.rc2 edited: the about form regenerated, about.cpp
# recompiled, greeter.cpp not.
sed -i 's/^END$/    PUSHBUTTON      "More",IDC_ABOUT_MORE,7,20,50,14\nEND/' "$rc2"
object_before=$(stat -c %Y.%y "$object")
about_before=$(stat -c %Y.%y "$about_object")
twin_object_before=$(stat -c %Y.%y "$twin_object")
twin_about_before=$(stat -c %Y.%y "$twin_about_object")
if [ "$generator" = Ninja ]; then
  explain rc2_edited
  grep -q 'about\.rc2' "$work/rc2_edited.explain" \
    || { cat "$work/rc2_edited.explain"; fail "ninja -n -d explain does not name the edited res/about.rc2"; }
fi
build_once rc2_edited
[ $status -eq 0 ] || { cat "$work/rc2_edited.log"; fail "the build after editing res/about.rc2 failed"; }
grep -q 'about_more' "$about_form" || fail "the edit of res/about.rc2 did not reach the about form"
[ "$about_before" != "$(stat -c %Y.%y "$about_object")" ] || fail "about.cpp was not recompiled after its form changed"
[ "$object_before" = "$(stat -c %Y.%y "$object")" ] || fail "greeter.cpp was recompiled though its form did not change"
[ "$(generations rc2_edited)" = 1 ] || fail "the build after editing res/about.rc2 did not generate exactly once"
[ "$twin_about_before" != "$(stat -c %Y.%y "$twin_about_object")" ] || fail "greeter_twin's about.cpp was not recompiled"
[ "$twin_object_before" = "$(stat -c %Y.%y "$twin_object")" ] || fail "greeter_twin's greeter.cpp was recompiled"
[ "$twin" -nt "$twin_about_object" ] || fail "greeter_twin.exe was not relinked after the edit"
if [ "$generator" = Ninja ]; then
  explain after_rc2_edited
  grep -q 'no work to do' "$work/after_rc2_edited.explain" \
    || { cat "$work/after_rc2_edited.explain"; fail "ninja -n has work to do after the build of the edit"; }
fi

# A control added: header, object and program rebuilt in one build.
sed -i 's/^END$/    PUSHBUTTON      "Extra",IDC_EXTRA_BUTTON,133,30,60,14\nEND/' "$script"
build_once control_added
[ $status -eq 0 ] || { cat "$work/control_added.log"; fail "the build after adding a control failed"; }
grep -q 'extra_button' "$form" || fail "the added control is not in the form header"
[ "$object" -nt "$form" ] || fail "greeter.cpp was not recompiled after its form header changed"
[ "$program" -nt "$object" ] || fail "greeter.exe was not relinked"
before=$(stat -c %Y.%y "$program")
build_once after_control_added
[ "$before" = "$(stat -c %Y.%y "$program")" ] || fail "a second build after the edit still had work to do"

if [ "$generator" = Ninja ]; then
  # No header changes: the script is compiled again, the C++ source is not.
  sed -i 's/CAPTION "Greeter"/CAPTION "Greeter, renamed"/' "$script"
  object_before=$(stat -c %y "$object")
  build_once caption_changed
  [ $status -eq 0 ] || fail "the build after changing the caption failed"
  [ "$object_before" = "$(stat -c %y "$object")" ] || fail "greeter.cpp recompiled though no form header changed"
fi

# A control that the code uses removed: the first build fails, and so does the second.
grep -v 'IDC_GREET_BUTTON' "$script" >"$script.new" && mv "$script.new" "$script"
build_once control_removed
if [ $status -eq 0 ]; then
  fail "the build after removing the Greet button passed (stale program)"
else
  grep -q 'greet_button' "$work/control_removed.log" || fail "the failing build does not name greet_button"
fi
build_once control_removed_again
[ $status -ne 0 ] || fail "the second build after removing the Greet button passed"

# The dialog renamed: the form cannot be generated, and the build step says why.
cp "$work/greeter.rc.original" "$script"
sed -i 's/^IDD_GREETER DIALOGEX/IDD_RENAMED DIALOGEX/' "$script"
build_once dialog_renamed
if [ $status -eq 0 ]; then
  fail "the build passed though the form's dialog is gone"
else
  grep -q 'skipped .*greeter_form_resource.h' "$work/dialog_renamed.log" \
    || { cat "$work/dialog_renamed.log"; fail "the failing build does not show the generator's message"; }
fi

cp "$work/greeter.rc.original" "$script"
build_once restored
[ $status -eq 0 ] || { cat "$work/restored.log"; fail "the build after restoring the script failed"; }
grep -q 'greet_button' "$form" || fail "the restored form header lacks the Greet button"

if [ "$mode" = subdirectory ]; then
  find "$vendored" -name '*_form_resource.h*' -type f -exec md5sum {} + | sort >"$work/vendored.after"
  cmp -s "$work/vendored.before" "$work/vendored.after" \
    || { diff "$work/vendored.before" "$work/vendored.after"; fail "the build changed form files of the vendored copy"; }
fi

if [ "$mode" = package ]; then
  cli="$prefix/bin/formgen-cli.exe"
  [ -f "$cli" ] || cli="$prefix/bin/formgen-cli"
  template="$prefix/bin/orvo_templates/form.orvo.hpp"
  folder=$project
  [ ${#emulator[@]} -eq 0 ] || folder="Z:$project"
  if [ ! -f "$cli" ] || [ ! -f "$template" ]; then
    fail "the package lacks formgen-cli or its templates: $(ls "$prefix/bin")"
  else
    "${emulator[@]}" "$cli" check "$folder" >"$work/installed_check.log" 2>&1 \
      || { cat "$work/installed_check.log"; fail "the installed formgen-cli check failed"; }
    # The templates found must be the installed ones, not others further up the tree.
    cp "$template" "$work/form.orvo.hpp.original"
    echo '// from the installed template' >>"$template"
    "${emulator[@]}" "$cli" generate "$folder" >"$work/installed_generate.log" 2>&1 \
      || { cat "$work/installed_generate.log"; fail "the installed formgen-cli generate failed"; }
    grep -q '// from the installed template' "$form" \
      || fail "the installed formgen-cli did not generate from the installed templates"
    cp "$work/form.orvo.hpp.original" "$template"
  fi
fi

if [ "$mode" = subdirectory ]; then
  # The program's resource script brings a manifest of its own: orvo_add_manifest refuses.
  conflict="$work/conflict"
  cp -r "$repository/tests/outside/app" "$conflict"
  cp "$repository/cmake/manifests/common_controls.manifest" "$conflict/own.manifest"
  printf '\n1 24 "own.manifest"\n' >>"$conflict/greeter.rc"
  if cmake -S "$conflict" -B "$conflict/build" "${arguments[@]}" >"$work/conflict.log" 2>&1; then
    fail "a program with a manifest of its own configured with orvo_add_manifest as well"
  else
    # CMake wraps the message's lines.
    tr -s ' \n' '  ' <"$work/conflict.log" | grep -q 'greeter.rc gives the program a manifest of its own' \
      || { cat "$work/conflict.log"; fail "the configure error does not name the program's own manifest"; }
  fi
fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed; logs in $work"
  exit 1
fi
echo "outside project ($mode, $generator): all checks passed"
