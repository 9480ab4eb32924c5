#!/usr/bin/env bash
# Lays every picture of the built resource folder out on one sheet, twice: on a dark background
# and on a light one, so that the white pictures (those the game tints) show as well as the
# coloured ones. Each tile is the sharpest file of the picture, labelled with its name and its
# size in content units. Look at the sheet whenever a picture changes.
#
#   tools/contact_sheet.sh [resource-folder] [sheet.png]
#
# Defaults: the resource folder of $QUORVANE_BUILD_DIR (or build/), and contact-sheet.png beside it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORVANE_BUILD_DIR:-$root/build}"
resources="${1:-$build/resources}"
sheet="${2:-$build/contact-sheet.png}"
font="$resources/assets/fonts/Manrope-Bold.ttf"

for tool in montage convert identify; do
  command -v "$tool" >/dev/null || { echo "contact_sheet: $tool is missing (Debian package imagemagick)" >&2; exit 1; }
done
[ -d "$resources/assets/ui" ] || { echo "contact_sheet: no pictures in $resources; build first" >&2; exit 1; }
[ -f "$font" ] || font=/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One tile per picture: a name the game asks for "...@2x.png" has only that file; any other
# picture shows its @4x file, labelled with the plain file's size.
tiles=()
while IFS= read -r file; do
  rel="${file#"$resources"/assets/ui/}"
  case "$file" in
    *@4x.png) continue ;;
    *@2x.png)
      [ -f "${file%@2x.png}.png" ] && continue
      show="$file"; scale=2 ;;
    *)
      show="${file%.png}@4x.png"; scale=4
      [ -f "$show" ] || { show="$file"; scale=1; } ;;
  esac
  size="$(identify -format '%w %h' "$show")"
  w="${size% *}" h="${size#* }"
  tiles+=(-label "$(basename "$rel")\n$(dirname "$rel")  $((w / scale)) x $((h / scale))" "$show")
done < <(find "$resources/assets/ui" -name '*.png' | sort)

[ ${#tiles[@]} -gt 0 ] || { echo "contact_sheet: no pictures found" >&2; exit 1; }

panel() {  # panel <background> <text colour> <title> <out>
  montage -font "$font" -pointsize 10 -background "$1" -fill "$2" -title "$3" \
    -geometry '190x170>+16+14' -tile 6x "${tiles[@]}" "$4"
}
panel '#23272e' '#e8eaee' "Quorvane pictures on dark" "$work/dark.png"
panel '#f4f1ea' '#2b2f36' "Quorvane pictures on light" "$work/light.png"
convert "$work/dark.png" "$work/light.png" -append +repage -depth 8 "$sheet"
echo "contact sheet: $sheet ($(( ${#tiles[@]} / 3 )) pictures)"
