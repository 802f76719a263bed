#!/usr/bin/env bash
# The gallery renders every shot as its name says (the gallery itself fails
# on a right answer without the happy face), the fonts of the machine change
# none of its pixels (a run that sees no font of the machine at all paints
# the same pictures), and the pictures in the README are the gallery's own.
#   gallery.sh GALLERY DOCS_DIR
set -euo pipefail
gallery=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

run() {
  local out=$1
  if ! "$gallery" "$out" >"$work/log" 2>&1; then
    grep -v 'does not support raise()' "$work/log" >&2
    echo "the gallery failed" >&2
    exit 1
  fi
}

run "$work/machine"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' \
  >"$work/no-fonts.conf"
FONTCONFIG_FILE="$work/no-fonts.conf" run "$work/no-fonts"

# Pixels that differ between two pictures, or "size" when their sizes do.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

faults=0
count=0
for picture in "$work"/machine/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  d=$(differing "$picture" "$work/no-fonts/$name")
  if [ "$d" != "0" ]; then
    echo "$name: $d pixels change when the machine has no fonts" >&2
    faults=$((faults + 1))
  fi
done
[ "$count" -gt 0 ] || { echo "the gallery wrote no picture" >&2; exit 1; }

for picture in "$docs"/*.png; do
  name=$(basename "$picture")
  if [ ! -f "$work/machine/$name" ]; then
    echo "docs: $name is not a picture of the gallery" >&2
    faults=$((faults + 1))
    continue
  fi
  d=$(differing "$picture" "$work/machine/$name")
  if [ "$d" != "0" ]; then
    echo "docs: $name differs from the gallery's in $d pixels;" \
      "make it again with: gallery docs/gallery --selected" >&2
    faults=$((faults + 1))
  fi
done

[ "$faults" -eq 0 ] || exit 1
echo "$count pictures, the same with and without the machine's fonts; the README's pictures are current"
