#!/usr/bin/env bash
# generate_copy.sh SOURCE TARGET FORMGEN_CLI TEMPLATES
# Copies the project folder SOURCE to TARGET (replacing an older copy) and runs
# "formgen-cli generate" on the copy under Wine with the templates of the folder TEMPLATES;
# then touches TARGET/generated.stamp.
# Fails when the generation fails or writes no form file.
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
source_folder=$1 target=$2 cli=$3 templates=$4
rm -rf "$target"
mkdir -p "$(dirname "$target")"
cp -r "$source_folder" "$target"
output=$(wine "$cli" generate "Z:$target" --templates "Z:$templates" | tr -d '\r')
echo "$output"
if ! grep -q '^written' <<<"$output"; then
  echo "generate_copy: formgen-cli generate wrote no form file in $target" >&2
  exit 1
fi
touch "$target/generated.stamp"
