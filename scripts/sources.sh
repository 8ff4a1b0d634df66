#!/usr/bin/env bash
# Fetches the sources of the data set into <build-dir>/sources: Debian's texlive-lang-arabic
# package, unpacked (not installed) into <build-dir>/sources/texlive. Does nothing when that is
# already done. Usage: scripts/sources.sh <build-dir>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
mkdir -p "$1"
dir="$(cd "$1" && pwd)/sources"
tree="$dir/texlive"
quran="$tree/usr/share/texlive/texmf-dist/tex/latex/quran"
stamp="$dir/texlive.stamp"

if [ -f "$stamp" ] && [ -f "$quran/quran.sty" ] && [ -f "$quran/qurantext-simple.def" ]; then
  exit 0
fi
for tool in apt-get dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "sources.sh: $tool is missing (install apt and dpkg-dev)" >&2; exit 1; }
done

mkdir -p "$dir"
cd "$dir"
fetch() { apt-get download -q texlive-lang-arabic 2>&1 | grep -v "^W: Download is performed unsandboxed" || true; }
deb() { ls -t texlive-lang-arabic_*.deb 2>/dev/null | head -n 1; }
[ -n "$(deb)" ] || fetch
if [ -z "$(deb)" ]; then
  # A machine whose package lists were never read: read them, then try again.
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
  fi
  fetch
fi
pkg="$(deb)"
[ -n "$pkg" ] || { echo "sources.sh: could not download texlive-lang-arabic (apt-get download texlive-lang-arabic)" >&2; exit 1; }

rm -rf "$tree.new"
dpkg-deb -x "$pkg" "$tree.new"
[ -f "$tree.new/usr/share/texlive/texmf-dist/tex/latex/quran/quran.sty" ] ||
  { echo "sources.sh: $pkg holds no quran package" >&2; rm -rf "$tree.new"; exit 1; }
rm -rf "$tree"
mv "$tree.new" "$tree"
echo "$pkg" > "$stamp"
echo "sources.sh: unpacked $pkg into $tree"
