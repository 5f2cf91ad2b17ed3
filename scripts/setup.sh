#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, then
# fetches the libjpeg-turbo sources (Debian's source package) into .deps/.
# Safe to run again: it installs and fetches only what is missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
          binutils-mingw-w64-x86-64 wine wine64 xvfb xauth googletest)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# libjpeg-turbo for the Windows target: Debian ships no such build, so take
# its source package through the machine's own apt sources, with a private
# source list and state folder (the system's apt configuration is untouched).
dest="$root/.deps/libjpeg-turbo"
if [ ! -f "$dest/CMakeLists.txt" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial" "$work/dl"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*$/Types: deb-src/' "$f" > "$work/parts/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" > "$work/parts/$(basename "$f").list"
  done
  cat > "$work/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$work/parts";
Dir::State::Lists "$work/lists";
Dir::Cache "$work/cache";
CONF
  if [ "$(id -u)" -eq 0 ]; then echo 'APT::Sandbox::User "root";' >> "$work/apt.conf"; fi
  echo "setup: fetching the libjpeg-turbo source package"
  APT_CONFIG="$work/apt.conf" apt-get update -q >/dev/null
  (cd "$work/dl" && APT_CONFIG="$work/apt.conf" apt-get source --download-only -q libjpeg-turbo >/dev/null)
  tarball=$(ls "$work"/dl/libjpeg-turbo_*.orig.tar.* | head -n 1)
  mkdir -p "$work/x"
  tar -xf "$tarball" -C "$work/x"
  rm -rf "$dest"
  mkdir -p "$root/.deps"
  mv "$work"/x/libjpeg-turbo-* "$dest"
fi
echo "setup: ready"
