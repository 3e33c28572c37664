#!/usr/bin/env bash
# End-to-end tests of formwatch.exe and of the example application, under Wine on Xvfb.
#
#   formwatch_e2e.sh prepare      creates the end-to-end Wine prefix (a CTest fixture)
#   formwatch_e2e.sh TEST         runs one test (the functions test_* below)
#
# Every test drives the programs with real X input (xdotool) and keeps a screenshot in
# E2E_SHOTS. Projects are copies, in the test's work folder, of the example project and of the
# golden project tests/formwatch/golden; their form files are reset to bare declarations first,
# so that each generation shows.
source "$(dirname "$0")/harness.sh"

MONITOR=".rc Monitor"
# Controls of the monitor form.
CLOSE=1
PATH_EDIT=1000
MONITORED=1001
ADD=1002

EXAMPLE_SOURCE="$E2E_ROOT/examples"
GOLDEN_SOURCE="$E2E_ROOT/tests/formwatch/golden"

start_formwatch() {
  start_program "$1" "$E2E_BIN/formwatch.exe"
  wait_for_window "$MONITOR"
}

rows() { probe rows "$MONITOR" "$MONITORED"; }

# The project file of a folder as formwatch finds it (the .vcproj directly in it).
project_file_in() { find "$1" -maxdepth 1 -name '*.vcproj' | head -n1; }

# The log lines formgen writes for a project handed over by its folder text FOLDER_TEXT (as
# typed or, at start, the absolute current folder) in the Linux folder DIR: the two of the
# call, and the script the project file lists. formwatch passes the project file with
# forward slashes only.
expected_log_lines() {
  local folder_text=${1//\\//} dir=$2
  local name script
  name=$(basename "$(project_file_in "$dir")")
  script=$(grep -o 'RelativePath="[^"]*\.rc"' "$(project_file_in "$dir")" | head -n1 | sed 's/^RelativePath="\.\\//; s/"$//')
  local absolute
  absolute=$(windows_path "$dir")
  printf 'add monitor %s/%s\nadd monitor %s / %s/%s\nproject %s/%s uses %s/%s' "$folder_text" "$name" \
    "$absolute" "$absolute" "$name" "$absolute" "$name" "$absolute" "$script"
}

# wait_for_generation DIR WHAT: until every form file of DIR is generated and current; prints
# how long that took after the call.
wait_for_generation() {
  local started
  started=$(now_ms)
  if wait_until 20 forms_generated "$1" && wait_until 20 headers_current "$1"; then
    echo "ok: $2 (form files current after $(( $(now_ms) - started )) ms)"
  else
    fail "$2: form files not regenerated"
    local form
    for form in $(form_files "$1"); do
      echo "  $form: $(wc -l <"$form") line(s), companion $(stat -c %s "$form.hpp" 2>/dev/null || echo missing) byte(s)" >&2
    done
    echo "  formgen's log ends with:" >&2
    log_lines | tail -n 5 | sed 's/^/    /' >&2
  fi
}

# add_control_to_dialog RC DIALOG LINE: inserts LINE after the BEGIN of dialog DIALOG, with
# the script's own line ends (Visual Studio writes CR LF).
add_control_to_dialog() {
  awk -v dialog="$2" -v line="$3" '
    { print; text = $0; cr = sub(/\r$/, "", text); split(text, word) }
    word[1] == dialog && toupper(word[2]) ~ /^DIALOG(EX)?$/ { in_dialog = 1 }
    in_dialog && toupper(word[1]) == "BEGIN" { print line (cr ? "\r" : ""); in_dialog = 0 }
  ' "$1" >"$1.tmp"
  mv "$1.tmp" "$1"
}

# The dialog a form file declares: the second word of its first line.
dialog_of() { head -n1 "$1" | awk '{ print $2 }' | tr -d '\r'; }

# --- tests ----------------------------------------------------------------------------------

# Started in a copy of the example project: one row, the absolute current folder; the two log
# lines; the form files regenerated; an edit of a dialog (a control added) rewrites them.
test_started_in_example_project() {
  e2e_begin started_in_example_project
  local project="$E2E_DIR/example"
  copy_project "$EXAMPLE_SOURCE" "$project"
  [ -n "$(form_files "$project")" ] || fatal "the example project declares no forms"
  local folder_text
  folder_text=$(windows_path "$project")

  start_formwatch "$project"
  expect_eq "list column" "$(printf '200\tleft\tPaths to vcproj')" "$(probe columns "$MONITOR" "$MONITORED")"
  expect_soon "one row: the current folder" "$folder_text" rows
  expect_soon "log lines" "$(expected_log_lines "$folder_text" "$project")" log_lines
  wait_for_generation "$project" "headers generated at start"

  # A control added to the dialog of the first form.
  local form rc dialog
  form=$(form_files "$project" | head -n1)
  dialog=$(dialog_of "$form")
  rc=$(find "$project" -name '*.rc' | sort | head -n1)
  # A later modification time than the first generation saw.
  wait_until 5 later_than "$rc" "$form" || fatal "the clock does not pass the times of $rc and $form"
  add_control_to_dialog "$rc" "$dialog" '    PUSHBUTTON      "Added by e2e",IDC_E2E_ADDED,2,2,40,12'
  local started
  started=$(now_ms)
  if wait_until 20 grep -q 'e2e_added' "$form"; then
    echo "ok: control added to $dialog appears in $(basename "$form") after $(( $(now_ms) - started )) ms"
  else
    fail "control added to $dialog not generated into $form"
  fi
  wait_until 20 headers_current "$project" || fail "headers not current after the edit"
  screenshot started_in_example_project
  e2e_end
}

# Started in a folder without a project file: the list stays empty, nothing is logged.
test_started_without_project() {
  e2e_begin started_without_project
  mkdir -p "$E2E_DIR/empty"
  start_formwatch "$E2E_DIR/empty"
  expect_eq "no rows" "" "$(rows)"
  settle 0.5
  expect_eq "no log lines" "" "$(log_lines)"
  screenshot started_without_project
  e2e_end
}

# A second project typed into the edit box and "Add" clicked: a second row at the top, two more
# log lines, that project's headers generated. Then a folder with no .vcproj: nothing happens.
test_add_typed_project() {
  e2e_begin add_typed_project
  local example="$E2E_DIR/example" golden="$E2E_DIR/golden" plain="$E2E_DIR/no_project"
  copy_project "$EXAMPLE_SOURCE" "$example"
  copy_project "$GOLDEN_SOURCE" "$golden"
  mkdir -p "$plain"
  echo "not a project" >"$plain/readme.txt"
  local example_text golden_text
  example_text=$(windows_path "$example")
  # Typed as a user of Windows types it: backslashes.
  golden_text=$(windows_path "$golden" | tr '/' '\\')

  start_formwatch "$example"
  expect_soon "first row" "$example_text" rows
  expect_soon "log lines at start" 3 log_line_count

  type_into "$MONITOR" "$PATH_EDIT" "$golden_text"
  expect_soon "typed text" "$golden_text" probe text "$MONITOR" "$PATH_EDIT"
  click_control "$MONITOR" "$ADD"
  expect_soon "second row at the top" "$(printf '%s\n%s' "$golden_text" "$example_text")" rows
  expect_soon "log lines of both projects" \
    "$(printf '%s\n%s' "$(expected_log_lines "$example_text" "$example")" \
                       "$(expected_log_lines "$golden_text" "$golden")")" \
    log_lines
  wait_for_generation "$golden" "typed project's headers generated"

  # A folder without a project file: no row, no log line, the edit box keeps its text.
  local plain_text
  plain_text=$(windows_path "$plain")
  type_into "$MONITOR" "$PATH_EDIT" "$plain_text"
  expect_soon "typed text" "$plain_text" probe text "$MONITOR" "$PATH_EDIT"
  click_control "$MONITOR" "$ADD"
  settle 1
  expect_eq "rows unchanged" "$(printf '%s\n%s' "$golden_text" "$example_text")" "$(rows)"
  expect_eq "log unchanged" 6 "$(log_line_count)"
  expect_eq "edit box keeps its text" "$plain_text" "$(probe text "$MONITOR" "$PATH_EDIT")"
  screenshot add_typed_project
  e2e_end
}

# A relative folder is shown as typed and handed over relative to formwatch's current folder;
# the same folder added twice gives two rows; the path of a .vcproj file itself adds nothing.
test_add_relative_twice_and_file() {
  e2e_begin add_relative_twice_and_file
  copy_project "$GOLDEN_SOURCE" "$E2E_DIR/rel"
  start_formwatch "$E2E_DIR"
  expect_eq "no rows at start" "" "$(rows)"

  type_into "$MONITOR" "$PATH_EDIT" "rel"
  click_control "$MONITOR" "$ADD"
  expect_soon "row as typed" "rel" rows
  expect_soon "log lines" "$(expected_log_lines rel "$E2E_DIR/rel")" log_lines
  wait_for_generation "$E2E_DIR/rel" "relative project's headers generated"

  click_control "$MONITOR" "$ADD"
  expect_soon "the same folder twice: two rows" "$(printf 'rel\nrel')" rows
  # The second call names no scripts: the project is monitored already.
  expect_soon "log lines of both calls" \
    "$(printf '%s\n%s' "$(expected_log_lines rel "$E2E_DIR/rel")" "$(expected_log_lines rel "$E2E_DIR/rel" | head -n 2)")" \
    log_lines

  type_into "$MONITOR" "$PATH_EDIT" "rel\\golden.vcproj"
  expect_soon "typed text" "rel\\golden.vcproj" probe text "$MONITOR" "$PATH_EDIT"
  click_control "$MONITOR" "$ADD"
  settle 1
  expect_eq "a project file typed: no new row" "$(printf 'rel\nrel')" "$(rows)"
  expect_eq "a project file typed: no new log line" 5 "$(log_line_count)"
  screenshot add_relative_twice_and_file
  e2e_end
}

# Eleven projects typed one after another: the first ten get their rows and are monitored (the
# tenth's headers generated); the eleventh gets a message box that says it was not added, no
# row, and is not handed to formgen. A project monitored already may still be added again.
test_eleventh_project_not_added() {
  e2e_begin eleventh_project_not_added
  local refused="Project not added" n
  for n in $(seq 1 11); do copy_project "$GOLDEN_SOURCE" "$E2E_DIR/p$n"; done
  start_formwatch "$E2E_DIR"
  expect_eq "no rows at start" "" "$(rows)"

  local expected_rows="" newline=$'\n'
  for n in $(seq 1 10); do
    type_into "$MONITOR" "$PATH_EDIT" "p$n"
    click_control "$MONITOR" "$ADD"
    expected_rows="p$n${expected_rows:+$newline$expected_rows}"
    wait_until 10 eval '[ "$(rows)" == "$expected_rows" ]' || fatal "no row for p$n; rows: $(rows | tr '\n' ' ')"
  done
  expect_soon "ten projects taken by formgen" 10 eval 'log_lines | grep -c "^project .*/p[0-9]*/golden.vcproj uses "'
  wait_for_generation "$E2E_DIR/p10" "the tenth project's headers generated"

  type_into "$MONITOR" "$PATH_EDIT" "p11"
  local lines_before
  lines_before=$(log_line_count)
  click_control "$MONITOR" "$ADD"
  wait_for_window "$refused"
  expect_eq "the message" \
    "The project in \"p11\" was not added: 10 projects are monitored already, the most there can be." \
    "$(probe text "$refused" 65535)"
  screenshot eleventh_project_not_added
  click_control "$refused" 1   # OK
  wait_until 10 window_gone "$refused" || fail "the message box stays after a click on OK"
  expect_eq "no row for the eleventh" "$expected_rows" "$(rows)"
  expect_eq "the eleventh not handed to formgen" "$lines_before" "$(log_line_count)"
  expect_eq "edit box keeps its text" "p11" "$(probe text "$MONITOR" "$PATH_EDIT")"

  # One of the ten again: formgen holds it already, so it is no eleventh.
  type_into "$MONITOR" "$PATH_EDIT" "p3"
  click_control "$MONITOR" "$ADD"
  expect_soon "a monitored project added again" "$(printf 'p3\n%s' "$expected_rows")" rows
  expect_eq "no message box then" 1 "$(probe exists "$refused"; echo $?)"
  e2e_end
}

# "Close" closes the form, as the close box does: the window is destroyed and the program
# ends with 0.
test_close_button_closes() {
  e2e_begin close_button_closes
  mkdir -p "$E2E_DIR/empty"
  start_formwatch "$E2E_DIR/empty"
  screenshot close_button_closes
  click_control "$MONITOR" "$CLOSE"
  wait_until 10 program_ended || fatal "formwatch still runs after a click on Close"
  expect_eq "exit status" 0 "$E2E_EXIT"
  expect_eq "window gone" "" "$(x_window_of "$MONITOR")"
  e2e_end
}

# Alt+F4, the system close command, closes the form as well.
test_system_close_closes() {
  e2e_begin system_close_closes
  mkdir -p "$E2E_DIR/empty"
  start_formwatch "$E2E_DIR/empty"
  click_into "$MONITOR" "$PATH_EDIT"
  screenshot system_close_closes
  xdotool key --clearmodifiers alt+F4
  wait_until 10 program_ended || fatal "formwatch still runs after Alt+F4"
  expect_eq "exit status" 0 "$E2E_EXIT"
  e2e_end
}

# The example application (examples/address_book.cpp), driven as a user would, with real keys
# and clicks: "Add" appends rows through the handler the program overrides in its form class;
# File > New contact (by its keys) opens the modal editor, whose OK refuses a bad phone number
# and then adds the contact; Ctrl+N (the accelerator table) opens it again and Esc cancels it;
# F5 starts the worker thread, whose posted progress fills the progress bar and ends in the
# status bar; the list follows the window when its frame is dragged larger; Help > About opens
# the second modal form; File > Exit ends the program with exit status 0.
example_window_active() { probe active "Address Book"; }

# list_follows_window WINDOW_BEFORE LIST_BEFORE: true once the window (x y width height) has
# grown and the contact list grew by as much in both directions.
list_follows_window() {
  local -a window_before=($1) list_before=($2) window list
  window=($(probe rect "Address Book" 0))
  list=($(probe rect "Address Book" 1005))
  [ "${#window[@]}" -eq 4 ] && [ "${#list[@]}" -eq 4 ] || return 1
  local grown_x=$(( window[2] - window_before[2] )) grown_y=$(( window[3] - window_before[3] ))
  [ "$grown_x" -gt 0 ] && [ "$grown_y" -gt 0 ] &&
    [ $(( list[2] - list_before[2] )) -eq "$grown_x" ] && [ $(( list[3] - list_before[3] )) -eq "$grown_y" ]
}

test_example_application_click() {
  e2e_begin example_application_click
  local title="Address Book" name_edit=1000 add=1003 contacts=1005 status=1006 status_bar=1007 progress=1008
  [ -n "${E2E_EXAMPLE_APP:-}" ] || fatal "the example application was not built"
  start_program "$E2E_DIR" "$E2E_EXAMPLE_APP"
  wait_for_window "$title"
  expect_eq "status before" "No contact selected" "$(probe text "$title" "$status")"
  expect_soon "status bar at start" "Ready" probe text "$title" "$status_bar"

  type_into "$title" "$name_edit" "Ada Lovelace"
  click_control "$title" "$add"
  expect_soon "handler added the contact" "Ada Lovelace" probe rows "$title" "$contacts"
  expect_soon "handler set the status" "Added Ada Lovelace" probe text "$title" "$status"
  expect_soon "handler emptied the edit box" "" probe text "$title" "$name_edit"

  type_into "$title" "$name_edit" "Charles Babbage"
  click_control "$title" "$add"
  expect_soon "rows in the order added" "$(printf 'Ada Lovelace\nCharles Babbage')" probe rows "$title" "$contacts"
  screenshot example_application_click

  # File > New contact by its keys (Alt+F, N): the modal editor. OK (Return on the default
  # button) with letters in the phone number is refused: the editor stays, says why and puts
  # the focus on the number; with a good number it closes and the contact is the last row.
  local editor="Contact" editor_name=1009 editor_phone=1013 editor_error=1012
  xdotool key --clearmodifiers alt+f
  wait_until 10 in_menu "$title" || fatal "Alt+F opened no menu in \"$title\""
  xdotool key --clearmodifiers n
  wait_for_window "$editor"
  type_into "$editor" "$editor_name" "Grace Hopper"
  type_into "$editor" "$editor_phone" "555 01ab"
  xdotool key --clearmodifiers Return
  expect_soon "the editor refuses the phone number" "A phone number holds digits, spaces, + - ( ) only." \
    probe text "$editor" "$editor_error"
  wait_until 10 focused "$editor" "$editor_phone" || fail "the refused field did not get the focus"
  expect_eq "the editor still open" 0 "$(probe exists "$editor"; echo $?)"
  expect_eq "no row added by the refused OK" "$(printf 'Ada Lovelace\nCharles Babbage')" "$(probe rows "$title" "$contacts")"
  screenshot example_application_editor_refused
  type_into "$editor" "$editor_phone" "+44 20 7946 0000"
  xdotool key --clearmodifiers Return
  wait_until 10 window_gone "$editor" || fatal "the editor stays after OK with a good phone number"
  expect_soon "the edited contact added last" "$(printf 'Ada Lovelace\nCharles Babbage\nGrace Hopper')" \
    probe rows "$title" "$contacts"
  expect_eq "its phone number, out of the editor" "$(printf '\n\n+44 20 7946 0000')" "$(probe rows "$title" "$contacts" 2)"

  # Ctrl+N, from the accelerator table: the editor again; Esc cancels it and adds nothing.
  wait_until 10 example_window_active || fatal "\"$title\" not active again after the editor"
  xdotool key --clearmodifiers ctrl+n
  wait_for_window "$editor"
  xdotool key --clearmodifiers Escape
  wait_until 10 window_gone "$editor" || fatal "Esc did not close the editor"
  expect_eq "no row added by the cancelled editor" 3 "$(probe rows "$title" "$contacts" | wc -l)"

  # F5 (Tools > Check contacts): the worker thread posts its progress to the window.
  wait_until 10 example_window_active || fatal "\"$title\" not active again after the editor"
  xdotool key --clearmodifiers F5
  expect_soon "the progress bar at its end" "3" probe position "$title" "$progress"
  expect_soon "the status bar says the check ended" "Checked 3 contacts" probe text "$title" "$status_bar"
  screenshot example_application_checked

  # A real drag of the frame's bottom right corner: the list grows with the window.
  local window_before list_before
  window_before=$(probe rect "$title" 0)
  list_before=$(probe rect "$title" "$contacts")
  local -a w=($window_before)
  local corner_x=$(( w[0] + w[2] - 3 )) corner_y=$(( w[1] + w[3] - 3 ))
  xdotool mousemove "$corner_x" "$corner_y" mousedown 1
  xdotool mousemove "$(( corner_x + 60 ))" "$(( corner_y + 40 ))"
  xdotool mousemove "$(( corner_x + 120 ))" "$(( corner_y + 80 ))" mouseup 1
  if wait_until 10 list_follows_window "$window_before" "$list_before"; then
    echo "ok: the list follows the window ($window_before to $(probe rect "$title" 0); list $list_before to $(probe rect "$title" "$contacts"))"
  else
    fail "the list did not follow the window: window $window_before to $(probe rect "$title" 0), list $list_before to $(probe rect "$title" "$contacts")"
  fi
  screenshot example_application_resized

  # Help > About (keyboard: Alt+H, A) opens the second form, modal; its OK closes it.
  local about="About Address Book"
  xdotool key --clearmodifiers alt+h
  wait_until 10 in_menu "$title" || fatal "Alt+H opened no menu in \"$title\""
  xdotool key --clearmodifiers a
  wait_for_window "$about"
  screenshot example_application_about
  click_control "$about" 1
  wait_until 10 window_gone "$about" || fail "the About box stays after a click on its OK"
  expect_eq "main window still there" 0 "$(probe exists "$title"; echo $?)"

  # File > Exit by its keys (Alt+F, X).
  wait_until 10 example_window_active || fatal "\"$title\" not active again after the About box"
  xdotool key --clearmodifiers alt+f
  wait_until 10 in_menu "$title" || fatal "Alt+F opened no menu in \"$title\""
  xdotool key --clearmodifiers x
  wait_until 10 program_ended || fatal "the example application still runs after File > Exit"
  expect_eq "exit status" 0 "$E2E_EXIT"
  e2e_end
}

# utf16_script SOURCE TARGET: the UTF-8 script SOURCE saved as the resource editor saves it:
# UTF-16 little endian with a byte-order mark and CR LF line ends.
utf16_script() {
  { printf '\xff\xfe'; sed 's/\r*$/\r/' "$1" | iconv -f UTF-8 -t UTF-16LE; } >"$2"
}
# utf8_script FILE: the UTF-16 script FILE as UTF-8 text with LF line ends, on stdout.
utf8_script() { tail -c +3 "$1" | iconv -f UTF-16LE -t UTF-8 | tr -d '\r'; }

# A project below C:/Пользователи/王/проект of the prefix whose script is UTF-16 with Cyrillic
# and CJK captions, and whose second form file has a CJK name: formwatch started there lists
# the folder and hands it to formgen, the headers are generated and generated again after an
# edit. Then the greeting
# program, built from the same dialog, shows its Cyrillic caption and label and reads them back
# through `text` exactly.
test_cyrillic_and_cjk_project() {
  e2e_begin cyrillic_and_cjk_project
  local source="$E2E_ROOT/tests/formwatch/e2e/greeting"
  local parent="$WINEPREFIX/drive_c/Пользователи"
  local project="$parent/王/проект"
  local folder_text="C:/Пользователи/王/проект"
  rm -rf "$parent"
  mkdir -p "$(dirname "$project")"
  copy_project "$source" "$project"
  rm "$project/greeting.rc"
  utf16_script "$source/greeting.rc" "$project/greeting.rc"
  [ "$(head -c 2 "$project/greeting.rc" | od -An -tx1 | tr -d ' ')" == fffe ] || fatal "the script is not UTF-16"

  start_formwatch "$project"
  expect_soon "one row: the current folder" "$folder_text" rows
  expect_soon "log lines" "$(printf 'add monitor %s/greeting.vcproj\nadd monitor %s / %s/greeting.vcproj\nproject %s/greeting.vcproj uses %s/greeting.rc' \
    "$folder_text" "$folder_text" "$folder_text" "$folder_text" "$folder_text")" log_lines
  wait_for_generation "$project" "headers generated below the Cyrillic and CJK folders"
  expect_eq "the CJK form file generated" 1 "$(grep -c 'wnd<button> window_button;' "$project/窗口_form_resource.h")"

  # A control added to the greeting dialog, the script saved as UTF-16 again, with a later
  # modification time than the first generation saw.
  wait_until 5 later_than "$project/greeting.rc" "$project/greeting_form_resource.h" ||
    fatal "the clock does not pass the times of the script and the form file"
  utf8_script "$project/greeting.rc" >"$E2E_DIR/edited.rc"
  add_control_to_dialog "$E2E_DIR/edited.rc" IDD_GREETING '    PUSHBUTTON      "Ещё 王",IDC_E2E_ADDED,2,2,40,12'
  utf16_script "$E2E_DIR/edited.rc" "$project/greeting.rc"
  if wait_until 20 grep -q 'e2e_added' "$project/greeting_form_resource.h"; then
    echo "ok: control added to IDD_GREETING generated"
  else
    fail "control added to IDD_GREETING not generated"
  fi
  wait_until 20 headers_current "$project" || fail "headers not current after the edit"
  screenshot cyrillic_and_cjk_project

  # The greeting program: caption and label on screen and read back through `text`.
  local title="Привет, мир" label="Здравствуйте, Пётр! Zoë Ωmega"
  [ -n "${E2E_GREETING_APP:-}" ] || fatal "the greeting program was not built"
  mkdir -p "$E2E_DIR/greeting"
  start_program "$E2E_DIR/greeting" "$E2E_GREETING_APP"
  wait_for_window "$title"
  expect_eq "label on screen" "$label" "$(probe text "$title" 1001)"
  expect_soon "the label's text shown again by the program" "$label" probe text "$title" 1000
  expect_eq "caption and label read back through text" "$(printf '%s\n%s' "$title" "$label")" \
    "$(cat "$E2E_DIR/greeting/texts_read.txt" 2>/dev/null)"
  screenshot cyrillic_and_cjk_greeting
  click_control "$title" 1  # "Закрыть"
  wait_until 10 program_ended || fatal "the greeting program still runs after a click on its button"
  expect_eq "exit status" 0 "$E2E_EXIT"
  e2e_end
}

# cp1252 TEXT: TEXT (UTF-8) in code page 1252, as a legacy Western host holds it.
cp1252() { printf '%s' "$1" | iconv -f UTF-8 -t CP1252; }

# The same for a legacy host: formwatch without the UTF-8 code page (1252 here) started in a
# project below C:/Benutzer/Zoë/Café_Müller, whose UTF-16 script has accented Latin captions
# (and one character 1252 lacks, in a caption): the folder is listed and handed to formgen,
# which logs it in code page 1252, the headers are generated and generated again after an edit.
# Then the greeting program of that project, a legacy host too, shows its caption and label and
# reads them back through `text` as 1252 text.
test_accented_latin_project_in_a_legacy_host() {
  e2e_begin accented_latin_project_in_a_legacy_host
  local source="$E2E_ROOT/tests/formwatch/e2e/greeting_latin"
  local parent="$WINEPREFIX/drive_c/Benutzer"
  local project="$parent/Zoë/Café_Müller"
  local folder_text="C:/Benutzer/Zoë/Café_Müller"
  [ -n "${E2E_LEGACY_MONITOR:-}" ] || fatal "the legacy formwatch was not built"
  rm -rf "$parent"
  mkdir -p "$(dirname "$project")"
  copy_project "$source" "$project"
  rm "$project/greeting.rc"
  utf16_script "$source/greeting.rc" "$project/greeting.rc"

  start_program "$project" "$E2E_LEGACY_MONITOR"
  wait_for_window "$MONITOR"
  expect_soon "one row: the current folder" "$folder_text" rows
  # formgen.dll writes the paths as its host holds them: in code page 1252.
  expect_soon "log lines, in code page 1252" \
    "$(cp1252 "$(printf 'add monitor %s/greeting.vcproj\nadd monitor %s / %s/greeting.vcproj\nproject %s/greeting.vcproj uses %s/greeting.rc' \
      "$folder_text" "$folder_text" "$folder_text" "$folder_text" "$folder_text")")" log_lines
  wait_for_generation "$project" "headers generated below the accented folders"
  expect_eq "the second form generated" 1 "$(grep -c 'wnd<button> window_button;' "$project/window_form_resource.h")"

  # A later modification time than the first generation saw.
  wait_until 5 later_than "$project/greeting.rc" "$project/greeting_form_resource.h" ||
    fatal "the clock does not pass the times of the script and the form file"
  utf8_script "$project/greeting.rc" >"$E2E_DIR/edited.rc"
  add_control_to_dialog "$E2E_DIR/edited.rc" IDD_GREETING '    PUSHBUTTON      "Noch eins, Zoë",IDC_E2E_ADDED,2,2,40,12'
  utf16_script "$E2E_DIR/edited.rc" "$project/greeting.rc"
  if wait_until 20 grep -q 'e2e_added' "$project/greeting_form_resource.h"; then
    echo "ok: control added to IDD_GREETING generated"
  else
    fail "control added to IDD_GREETING not generated"
  fi
  wait_until 20 headers_current "$project" || fail "headers not current after the edit"
  screenshot accented_latin_project_in_a_legacy_host

  local title="Grüße aus Köln" label="Straße: Zoë Müller – Café"
  [ -n "${E2E_LATIN_GREETING_APP:-}" ] || fatal "the legacy greeting program was not built"
  mkdir -p "$E2E_DIR/greeting"
  start_program "$E2E_DIR/greeting" "$E2E_LATIN_GREETING_APP"
  wait_for_window "$title"
  expect_eq "label on screen" "$label" "$(probe text "$title" 1001)"
  expect_soon "the label's text shown again by the program" "$label" probe text "$title" 1000
  expect_eq "caption and label read back through text, in code page 1252" \
    "$(cp1252 "$(printf '%s\n%s' "$title" "$label")")" "$(cat "$E2E_DIR/greeting/texts_read.txt" 2>/dev/null)"
  screenshot accented_latin_legacy_greeting
  click_control "$title" 1  # "Schließen"
  wait_until 10 program_ended || fatal "the greeting program still runs after a click on its button"
  expect_eq "exit status" 0 "$E2E_EXIT"
  e2e_end
}

case "${1:-}" in
  prepare) e2e_prepare_prefix ;;
  "") echo "usage: $0 prepare|TEST" >&2; exit 2 ;;
  *)
    if ! declare -F "test_$1" >/dev/null; then
      echo "no test $1" >&2
      exit 2
    fi
    "test_$1"
    ;;
esac
