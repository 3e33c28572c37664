#!/usr/bin/env bash
# generate_copy.sh SOURCE TARGET TEMPLATES COMMAND...
# Copies the project folder SOURCE to TARGET (replacing an older copy) and runs
# "COMMAND... generate" on the copy with the templates of the folder TEMPLATES; then touches
# TARGET/generated.stamp. COMMAND is the build's Wine command (loader and prefix of the 32-bit
# or of the 64-bit build) followed by formgen-cli.exe; the folders are passed as drive Z: paths.
# Fails when the generation fails or writes no form file.
set -euo pipefail
source_folder=$1 target=$2 templates=$3
shift 3
[ $# -gt 0 ] || { echo "generate_copy: no formgen-cli command" >&2; exit 2; }
rm -rf "$target"
mkdir -p "$(dirname "$target")"
cp -r "$source_folder" "$target"
output=$("$@" generate "Z:$target" --templates "Z:$templates" | tr -d '\r')
echo "$output"
if ! grep -q '^written' <<<"$output"; then
  echo "generate_copy: formgen-cli generate wrote no form file in $target" >&2
  exit 1
fi
touch "$target/generated.stamp"
