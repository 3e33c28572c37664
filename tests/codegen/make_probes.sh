#!/usr/bin/env bash
# make_probes.sh PROJECT OUTPUT
# Writes OUTPUT, a C++ header with one probe per form generated in PROJECT: a class derived
# from the form class whose members() lists every control member the generated constructor
# binds, with the identifier expression and the control class it was bound with, read from
# the generated "*_form_resource.h.hpp" files (the lines "m = wnd_cast<c>( child_by_id(e));").
set -euo pipefail
project=$1 output=$2
{
  echo "// Made by make_probes.sh from the forms generated in $project."
  echo "#pragma once"
  echo "#include \"real_shaped_probe_support.hpp\""
  while IFS= read -r impl; do
    echo "#include \"${impl%.hpp}\""
  done < <(cd "$project" && find . -name '*_form_resource.h.hpp' | sed 's|^\./||' | sort)
  echo "namespace real_shaped {"
  forms=()
  while IFS= read -r impl; do
    class=$(tr -d '\r' < "$project/$impl" | sed -n 's/^inline \([A-Za-z0-9_]*\)::\1() {$/\1/p')
    [ -n "$class" ] || { echo "make_probes: no constructor in $impl" >&2; exit 1; }
    forms+=("$class")
    echo "struct probe_$class : $class {"
    echo "  std::vector<member_probe> members() const {"
    echo "    return {"
    tr -d '\r' < "$project/$impl" |
      sed -n 's/^\([A-Za-z0-9_]*\) = wnd_cast<\([a-z_]*\)>( child_by_id(\(.*\)));$/      {"\1", \1.handle(), \3, "\2"},/p'
    echo "    };"
    echo "  }"
    echo "};"
  done < <(cd "$project" && find . -name '*_form_resource.h.hpp' | sed 's|^\./||' | sort)
  echo "inline std::vector<form_probe> all_forms() {"
  echo "  return {"
  for class in "${forms[@]}"; do echo "    {\"$class\", &probe_form<probe_$class>},"; done
  echo "  };"
  echo "}"
  echo "}  // namespace real_shaped"
} > "$output.tmp"
mv "$output.tmp" "$output"
