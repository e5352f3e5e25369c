#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential clang clang-format cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfribidi-dev libpng-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev uuid-dev dbus libdbus-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless openssl ca-certificates xdg-utils
  fonts-dejavu-core fonts-noto-color-emoji
  desktop-file-utils appstream lintian file python3
  libgif-dev xvfb x11-utils
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
