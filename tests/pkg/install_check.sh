#!/usr/bin/env bash
# The installed copy, as a user gets it: `cmake --install` of this build into a temporary
# prefix (the build itself is left as it is), its desktop entry and metainfo through their
# validators, and the installed executable started on a fresh HOME under the offscreen platform
# to the home screen and out, reading the data set and loading the media module installed
# beside it. A moved install still finds both; QURANVELUN_DATA, when set, is read instead; the
# build's own executable reads the build folder's data set and loads the build's module.
# Usage: install_check.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CMAKE BUILD_DIR APP_ID" >&2; exit 2; }
cmake=$1 build=$2 id=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
for f in bin/quranvelun share/quranvelun/dta/qrnChp.xml share/quranvelun/dta/pge/hme/txt.xml \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/16x16/apps/$id.png" \
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/256x256/apps/$id.png"; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
# No links (into the build or elsewhere): the install stands on its own.
links=$(find "$prefix" -type l)
[ -z "$links" ] || fail "links installed: $links"
# Every data file of the build, and nothing else, under share/quranvelun/dta.
diff <(cd -P "$build/dta" && find . -type f ! -name .keep | sort) <(cd "$prefix/share/quranvelun/dta" && find . -type f | sort) ||
  fail "the installed data set differs from the build's"

# The validators: no error and no warning.
out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=quranvelun" "$prefix/share/applications/$id.desktop" || fail "the entry does not start quranvelun"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's icon is not $id"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"

# A start on a fresh HOME: the executable, the data folder it must report, and settings for it.
run=0
start() {
  local exe=$1 want=$2 media=$3
  shift 3
  run=$((run + 1))
  local home=$tmp/home$run
  mkdir -p "$home"
  local rc=0
  (cd "$home" && env -u QURANVELUN_DATA -u QURANVELUN_STORAGE -u QURANVELUN_DOCUMENTS -u XDG_DATA_HOME \
      -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY \
      HOME="$home" QT_QPA_PLATFORM=offscreen "$@" "$exe" --check-start >"$tmp/out$run" 2>"$tmp/err$run") || rc=$?
  local said="$exe (start $run): rc $rc
$(cat "$tmp/out$run")
$(cat "$tmp/err$run")"
  [ $rc -eq 0 ] || fail "$said"
  grep -qx "home shown" "$tmp/out$run" || fail "no home screen: $said"
  grep -qxF "data: $want" "$tmp/out$run" || fail "not the data folder $want: $said"
  grep -qxF "media: $media" "$tmp/out$run" || fail "not the media module $media: $said"
  ! grep -q "ERR!" "$tmp/err$run" || fail "errors: $said"
  # The app keeps its storage in the fresh HOME's standard place.
  [ -d "$home/.local/share/quranvelun" ] || fail "no storage under the fresh HOME: $said"
}

# The media module: one file under lib/, beside the build's own.
modules=$(cd "$prefix" && find . -name libquranvelun-media.so -type f | sed 's|^\./||')
[ "$(echo "$modules" | wc -w)" -eq 1 ] && [[ $modules == lib/* ]] || fail "the media module installed as: '$modules'"
start "$prefix/bin/quranvelun" "$prefix/share/quranvelun" "$prefix/$modules"
mv "$prefix" "$tmp/moved"
start "$tmp/moved/bin/quranvelun" "$tmp/moved/share/quranvelun" "$tmp/moved/$modules"
start "$tmp/moved/bin/quranvelun" "$build" "$tmp/moved/$modules" QURANVELUN_DATA="$build"
start "$build/src/quranvelun" "$build" "$build/src/libquranvelun-media.so"
echo "installed and started: $(cat "$tmp/out1" | tr '\n' ' ')"
