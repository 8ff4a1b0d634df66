#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, when any is missing
# (desktop-file-utils and appstream validate the installed desktop entry and metainfo; xvfb
# gives the life-cycle test a real window that another program's window can take the focus from).
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libzip-dev libfontconfig-dev
      fonts-farsiweb fonts-hosny-amiri fonts-noto-core fonts-liberation2
      dpkg-dev ca-certificates
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good dbus xvfb
      desktop-file-utils appstream)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
