#!/usr/bin/env bash
# Installs the Debian packages that Zelk needs and that are missing: the
# build tools and libraries, clang with its fuzzer runtime (so that
# `make test` runs the fuzz targets on every machine) and clang-format; a
# virtual display, D-Bus and the accessibility bus with its Python binding
# for the smoke test that drives the real editor.
# Then, where it can, the game's own dedicated server (openarena-server), in
# which the real-game tests try the bots; where it cannot be installed those
# tests are skipped with a message saying so, and nothing else fails.
# As root through apt-get, otherwise through sudo; says what to do when
# neither works.
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          nlohmann-json3-dev libcli11-dev libbenchmark-dev libzip-dev unzip
          clang libclang-rt-dev clang-format xvfb dbus at-spi2-core python3-pyatspi "$@")
optional=(openarena-server)

missing_of() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      echo "$package"
    fi
  done
}

mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_optional < <(missing_of "${optional[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  runner=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  runner=(sudo -n)
elif [ ${#missing[@]} -eq 0 ]; then
  echo "zelk: ${missing_optional[*]} is not installed and cannot be installed here (neither root nor sudo);" \
       "the real-game tests will be skipped. To run them: apt-get install ${missing_optional[*]}" >&2
  exit 0
else
  echo "zelk: cannot install ${missing[*]}: run as root, or allow sudo, or install them yourself:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${runner[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Installing the game's server for the real-game tests: ${missing_optional[*]}"
  if ! "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing_optional[@]}"; then
    echo "zelk: ${missing_optional[*]} could not be installed; the real-game tests will be skipped" >&2
  fi
fi
