#!/usr/bin/env bash
# Intent: build the libraries the game links (SDL2, SDL2_ttf, SDL2_mixer, SDL2_image, and under them
# freetype, libpng and zlib) for the browser, from Debian's own source packages, once per set of
# versions; then print the prefix they were installed into.
#
# Usage: cmake/web-deps.sh FOLDER   (FOLDER holds apt's lists, the sources, the builds and the prefix)
#
# Rules kept:
# - Nothing but Debian's archive is used: emscripten's ports would download their own copies of these
#   libraries, which cannot work offline, so each is built here instead.
# - apt gets a deb-src entry of its own (a private sources folder, lists and cache inside FOLDER),
#   copied from the system's entries with only the type changed, so the system's sources are never
#   rewritten and its own `apt-get update` does no extra work.
# - The prefix is stamped with what it was built from (this script, the compiler, the versions);
#   a run that finds the same stamp does nothing, and needs no network.
# - Everything a build prints goes to a log file beside it; only the prefix reaches stdout.
set -euo pipefail

root=${1:?usage: web-deps.sh FOLDER}
mkdir -p "$root"
root=$(cd "$root" && pwd)
prefix=$root/prefix
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=${GIN_JOBS:-2}

# Source package, and the system's development package of the same library: the stamp follows the
# latter, so an upgrade of the native libraries brings the browser's up to date as well.
libraries=(zlib:zlib1g-dev libpng1.6:libpng-dev freetype:libfreetype-dev libsdl2:libsdl2-dev
           libsdl2-ttf:libsdl2-ttf-dev libsdl2-mixer:libsdl2-mixer-dev
           libsdl2-image:libsdl2-image-dev)

say() { echo "web-deps: $*" >&2; }
die() { say "$*"; exit 1; }

# emscripten's linker runs JavaScript tools that need Debian's `acorn`, found only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

wanted_stamp() {
  echo "recipe $(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
  echo "emcc $(emcc --version | head -n 1)"
  local entry
  for entry in "${libraries[@]}"; do
    echo "system ${entry#*:} $(dpkg-query -W -f='${Version}' "${entry#*:}" 2>/dev/null || echo none)"
  done
}

if [ -f "$prefix/stamp" ] && [ "$(grep -v '^built ' "$prefix/stamp")" = "$(wanted_stamp)" ]; then
  echo "$prefix"
  exit 0
fi

apt_dir=$root/apt
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=root" -qq)

refresh_source_lists() {
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >>"$apt_dir/sources/gin-web.sources"
    echo >>"$apt_dir/sources/gin-web.sources"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources/gin-web.list"
  fi
  say "reading Debian's source package lists"
  apt-get "${apt_options[@]}" update >&2 || die "apt-get update of the source lists failed: check the network"
}

# Unpacks the newest version of source package $1 that the archive still serves (a mirror can list
# a version it no longer holds) into $2; prints the version.
fetch_source() {
  local package=$1 into=$2 version
  rm -rf "$into" && mkdir -p "$into"
  for version in $(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' |
                   sort -u | sort -r -V); do
    if (cd "$into" && apt-get "${apt_options[@]}" source "$package=$version" >"$into.log" 2>&1); then
      echo "$version"
      return 0
    fi
  done
  die "no source of $package could be fetched (see $into.log)"
}

source_dir() { find "$1" -mindepth 1 -maxdepth 1 -type d | head -n 1; }

cmake_build() {  # name, source folder, options...
  local name=$1 source=$2
  shift 2
  local build=$root/build/$name
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" \
    >"$build.log" 2>&1 || die "configuring $name failed (see $build.log)"
  nice -n 10 cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || die "building $name failed (see $build.log)"
  cmake --install "$build" >>"$build.log" 2>&1 || die "installing $name failed (see $build.log)"
}

refresh_source_lists
rm -rf "$prefix" "$root/src" "$root/build"
mkdir -p "$prefix" "$root/src" "$root/build"
built=()
declare -A src
for entry in "${libraries[@]}"; do
  package=${entry%%:*}
  say "fetching $package"
  version=$(fetch_source "$package" "$root/src/$package")
  built+=("built $package $version")
  src[$package]=$(source_dir "$root/src/$package")
done

say "building zlib"
# Debian repacks zlib without the files its CMake script expects; its own configure script works.
(cd "${src[zlib]}" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" &&
   nice -n 10 emmake make -j "$jobs" libz.a && emmake make install) >"$root/build/zlib.log" 2>&1 \
  || die "building zlib failed (see $root/build/zlib.log)"

say "building libpng"
cmake_build libpng "${src[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

say "building freetype"
# Fonts are plain TrueType files: no optional decoder is needed. Its zlib must be ours all the same:
# without one it compiles in a copy of its own, whose names clash with ours at the game's link.
cmake_build freetype "${src[freetype]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

say "building SDL2 (the longest step)"
# No threads: the game needs none, and a threaded build needs shared memory that pages must opt in to.
cmake_build sdl2 "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
  -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

# SDL2_DIR must name our SDL2: a library that finds none quietly asks for the SDL2 port instead,
# which tries to download it.
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

say "building SDL2_ttf"
cmake_build sdl2_ttf "${src[libsdl2-ttf]}" "${sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF

say "building SDL2_mixer"
# The game's sounds are WAV files; its music goes to the browser as Ogg Vorbis, a tenth of the
# download, decoded by the copy of stb_vorbis that comes with SDL2_mixer.
cmake_build sdl2_mixer "${src[libsdl2-mixer]}" "${sdl[@]}" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

say "building SDL2_image"
# PNG only, through libpng, which also writes the screenshots.
cmake_build sdl2_image "${src[libsdl2-image]}" "${sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF

# SDL2's companions describe themselves to pkg-config only when built as shared libraries; the game
# finds them through pkg-config, so the static ones get descriptions of our own.
describe() {  # name, version, the library under it
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1, built for the browser
Version: ${2%%[+~-]*}
Requires: sdl2
Requires.private: $3
Libs: -L\${prefix}/lib -l$1
Cflags: -I\${prefix}/include/SDL2
EOF
}
describe SDL2_ttf "${built[4]##* }" freetype2
describe SDL2_mixer "${built[5]##* }" ""
describe SDL2_image "${built[6]##* }" libpng

# The game's header-only libraries come from the system's packages, but the compiler must not see
# /usr/include (its C library is not the browser's): give them a place of their own in the prefix.
for header in nlohmann CLI; do cp -r "/usr/include/$header" "$prefix/include/"; done
mkdir -p "$prefix/share/cmake"
for config in nlohmann_json CLI11; do cp -r "/usr/share/cmake/$config" "$prefix/share/cmake/"; done

{ wanted_stamp; printf '%s\n' "${built[@]}"; } >"$prefix/stamp"
rm -rf "$root/src" "$root/build"
say "done: $prefix"
echo "$prefix"
