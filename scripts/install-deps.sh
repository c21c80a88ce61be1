#!/usr/bin/env bash
# Installs the Debian packages that Zelk needs and that are missing: the
# build tools and libraries, clang with its fuzzer runtime (so that
# `make test` runs the fuzz targets on every machine) and clang-format; a
# virtual display, D-Bus and the accessibility bus with its Python binding
# for the smoke test that drives the real editor.
# As root through apt-get, otherwise through sudo; says what to do when
# neither works.
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          nlohmann-json3-dev libcli11-dev libbenchmark-dev libzip-dev unzip
          clang libclang-rt-dev clang-format xvfb dbus at-spi2-core python3-pyatspi "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  runner=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  runner=(sudo -n)
else
  echo "zelk: cannot install ${missing[*]}: run as root, or allow sudo, or install them yourself:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${runner[@]}" apt-get update -qq
"${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
