#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the game need, only those missing.
# Optional groups by name: "fuzz" adds clang and its libFuzzer runtime (make fuzz).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libzip-dev libzstd-dev libfmt-dev libspdlog-dev libasio-dev
  librsvg2-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
)
for group in "$@"; do
  case "$group" in
    fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "install-deps.sh: no package group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
