#!/usr/bin/env bash
# Builds the Windows build's libraries from Debian's own source packages and
# installs them into a cache outside the clone, then prints the prefix:
#   qtbase (Core, Gui, Widgets, the windows platform plugin; shared),
#   utf8proc, nettle and hogweed (static), GoogleTest and GoogleMock (static),
#   and nlohmann-json's headers from its Debian package.
# The prefix is ${XDG_CACHE_HOME:-~/.cache}/receiver-updater/windows-deps/KEY,
# KEY a hash of the source packages' versions, the compilers' and the host
# Qt's versions, the build options and the toolchain file's settings:
# a second run finds it and takes seconds. A build goes into a temporary
# folder beside it and is renamed into place whole, under a lock, so that
# runs at the same time neither build twice nor see half a prefix.
#   tools/windows/build-deps.sh [--jobs N]   progress on stderr, the prefix on stdout
#   tools/windows/build-deps.sh --where      the prefix, built or not; exit 0
#                                            when it is complete, 1 when not
# cmake/windows.cmake (the windows preset's toolchain) runs it at configure.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../cmake" && pwd)/x86_64-w64-mingw32.cmake
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
where_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --where) where_only=1; shift ;;
    *) echo "usage: tools/windows/build-deps.sh [--jobs N | --where]" >&2; exit 2 ;;
  esac
done

say() { echo "build-deps: $*" >&2; }
die() { say "$*"; exit 1; }

# The upstream versions the Windows build is made and tested with; the
# Debian revision is whatever the archive has of each.
declare -A upstream=([qt6-base]=6.4.2 [utf8proc]=2.8.0 [nettle]=3.8.1 [googletest]=1.12.1)
sources=(qt6-base utf8proc nettle googletest)

# The build options; they and recipe (raised when a step below changes what
# it installs) are part of the cache's key.
recipe=1
# qtbase, with Debian's own Qt as the host Qt (its moc, rcc and uic). Off:
# what the programs do not use, the bundled wintab (not in Debian's tarball),
# and DirectWrite 3 (with Direct2D off the platform plugin would not link);
# Debian's cross patch turns androiddeployqt on, which a Windows Qt does not need.
qtbase_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_qmake=OFF -DFEATURE_glib=OFF
)
utf8proc_options=(-DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF)
googletest_options=(-DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON)
# nettle and hogweed (signatures), static; hogweed with nettle's mini-gmp, as
# Debian has no gmp for mingw.
nettle_options=(--disable-shared --disable-documentation --disable-openssl --enable-mini-gmp)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# source_version PACKAGE: the newest version of PACKAGE's source the
# archive has for its upstream version, or nothing.
source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' |
    grep -E "^([0-9]+:)?${upstream[$1]//./\\.}[+~-]" | sort -V | tail -n 1 || true
}

# The source packages come from the archive the machine already uses: a
# deb-src entry beside each deb entry, in a file of its own.
ensure_deb_src() {
  [ -n "$(source_version qt6-base)" ] && return 0
  local entry=/etc/apt/sources.list.d/receiver-updater-sources.sources
  say "adding the archive's source packages to apt ($entry)"
  local text=""
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    grep -qiE '^Types:(.*[[:space:]])?deb([[:space:]]|$)' "$file" || continue
    [ "$file" = "$entry" ] && continue
    # Only entries of the distribution's own archive (signed by its keyring).
    grep -q 'debian-archive-keyring' "$file" || continue
    text+=$(sed -E 's/^Types:.*/Types: deb-src/I' "$file")$'\n\n'
  done
  if [ -z "$text" ] && [ -f /etc/apt/sources.list ]; then
    # The one-line format: each "deb URI SUITE COMPONENTS" gives a deb-src line.
    entry=/etc/apt/sources.list.d/receiver-updater-sources.list
    text=$(sed -nE 's/^deb (\[[^]]*\] )?([^ ]+ [^ ]+ .*)$/deb-src \1\2/p' /etc/apt/sources.list)
  fi
  [ -n "$text" ] || die "no entry of Debian's archive in /etc/apt/sources.list.d/ or /etc/apt/sources.list to add source packages beside"
  printf '%s\n' "$text" | as_root tee "$entry" >/dev/null
  as_root apt-get update -qq
  [ -n "$(source_version qt6-base)" ] || die "apt has no source of qt6-base ${upstream[qt6-base]} after adding $entry"
}

package_version() {  # the installed version of a binary package, or "none"
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none
}

for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix ninja m4 make dpkg-source flock; do
  command -v "$tool" >/dev/null ||
    die "$tool is missing (updater_windows_packages in tools/packages.sh lists what the Windows build needs)"
done
ensure_deb_src
declare -A version
manifest=""
for p in "${sources[@]}"; do
  version[$p]=$(source_version "$p")
  [ -n "${version[$p]}" ] || die "apt has no source of $p ${upstream[$p]}"
  manifest+="source $p ${version[$p]}"$'\n'
done
for p in g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 \
  qt6-base-dev qt6-base-dev-tools nlohmann-json3-dev cmake; do
  manifest+="package $p $(package_version "$p")"$'\n'
done
manifest+="recipe $recipe"$'\n'
manifest+="options ${qtbase_options[*]} ${utf8proc_options[*]} ${googletest_options[*]} ${nettle_options[*]}"$'\n'
# The toolchain file's settings, its comments aside.
manifest+="toolchain $(grep -v '^ *#' "$toolchain" | sha256sum | cut -c1-16)"$'\n'
key="qt${upstream[qt6-base]}-$(printf '%s' "$manifest" | sha256sum | cut -c1-16)"

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/receiver-updater/windows-deps
prefix=$cache_root/$key
# A complete prefix has its manifest; the rename below is the only way in.
if [ "$where_only" = 1 ]; then
  echo "$prefix"
  [ -f "$prefix/receiver-updater-deps.txt" ]
  exit
fi
mkdir -p "$cache_root"
if [ -f "$prefix/receiver-updater-deps.txt" ]; then
  echo "$prefix"
  exit 0
fi

exec 9>"$cache_root/$key.lock"
if ! flock -n 9; then
  # Bounded: a build on 2 cores takes about 10 minutes.
  lock_wait=${UPDATER_DEPS_LOCK_WAIT:-3600}
  say "another run is building $key; waiting for it (at most $lock_wait s)"
  flock -w "$lock_wait" 9 || die "the other build of $key did not end within $lock_wait s ($cache_root/$key.lock)"
fi
if [ -f "$prefix/receiver-updater-deps.txt" ]; then
  echo "$prefix"
  exit 0
fi

# What a build that was killed left behind; none runs now, as the lock says.
rm -rf "$cache_root/.building-$key".*
work=$(mktemp -d "$cache_root/.building-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/stage  # DESTDIR: the files land in $stage$prefix
started=$SECONDS
say "building into $prefix ($jobs jobs; qtbase takes about 15 minutes on 2 cores)"

cd "$work"
for p in "${sources[@]}"; do
  # (As root apt warns that it cannot hand the download to its own user.)
  apt-get source --download-only -qq "$p=${version[$p]}" 2>&1 | grep -v 'unsandboxed as root' >&2 || true
done
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" >>"$work/unpack.log" 2>&1 || { tail -n 20 "$work/unpack.log" >&2; die "unpacking $dsc failed"; }
done
source_dir() {  # the unpacked source folder of a source package
  local dir
  dir=$(find "$work" -maxdepth 1 -type d -name "$1-${upstream[$1]}*" | head -n 1)
  [ -n "$dir" ] || die "no unpacked source of $1 in $work"
  echo "$dir"
}

cmake_build() {  # cmake_build NAME SOURCE ARGS...: configures, builds, stages
  local name=$1 source=$2
  shift 2
  local t=$SECONDS
  cmake -S "$source" -B "$work/build-$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" \
    >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; die "configuring $name failed"; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; die "building $name failed"; }
  DESTDIR=$stage cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; die "installing $name failed"; }
  say "$name took $((SECONDS - t)) s"
}

cmake_build qtbase "$(source_dir qt6-base)" "${qtbase_options[@]}"

cmake_build utf8proc "$(source_dir utf8proc)" "${utf8proc_options[@]}"
# A static utf8proc must be compiled against with UTF8PROC_STATIC (otherwise
# its declarations say dllimport); its pkg-config file does not say so.
sed -i 's/^Cflags: \(.*\)$/Cflags: \1 -DUTF8PROC_STATIC/' "$stage$prefix/lib/pkgconfig/libutf8proc.pc"

cmake_build googletest "$(source_dir googletest)" "${googletest_options[@]}"

# Debian's patches to nettle rewrite configure: the stamps keep make from
# running autoconf again.
t=$SECONDS
nettle_source=$(source_dir nettle)
(
  cd "$nettle_source"
  touch stamp-h.in config.h.in
  ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --libdir="$prefix/lib" \
    "${nettle_options[@]}" \
    CC=x86_64-w64-mingw32-gcc-posix
  make -j "$jobs"
  make install DESTDIR="$stage"
) >"$work/nettle.log" 2>&1 || { tail -n 40 "$work/nettle.log" >&2; die "building nettle failed"; }
say "nettle took $((SECONDS - t)) s"

# nlohmann-json is headers only: its Debian package's, with its CMake files.
mkdir -p "$stage$prefix/include" "$stage$prefix/share/cmake" "$stage$prefix/share/pkgconfig"
cp -r /usr/include/nlohmann "$stage$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$stage$prefix/share/cmake/"
cp /usr/share/pkgconfig/nlohmann_json.pc "$stage$prefix/share/pkgconfig/" 2>/dev/null || true

printf '%s' "$manifest" >"$stage$prefix/receiver-updater-deps.txt"
mv "$stage$prefix" "$prefix"
say "done in $((SECONDS - started)) s: $prefix"
echo "$prefix"
