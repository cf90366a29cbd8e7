# The Debian packages that building, testing and packaging need; sourced by
# test.sh, run.sh and tools/guest/run-in-guest.sh. Installs only what is
# missing (as root, or through sudo).

# Building the product (cmake -DBUILD_TESTING=OFF): the package's
# Build-Depends. The pictures are rendered at build time, in their fonts.
updater_build_packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev libgl-dev qt6-l10n-tools
  libhidapi-dev libudev-dev
  nlohmann-json3-dev libutf8proc-dev nettle-dev
  librsvg2-bin fonts-dejavu-core fonts-noto-cjk
)
# What the tests and the benchmarks add: the second compiler and the fuzzer,
# GoogleTest and Google Benchmark, the words' checks, the window's X session
# and its screen reader, signify for the signed fixtures, fwupd's Intel HEX
# reader to compare the loader with, and clang-format for the code's layout.
updater_test_packages=(
  ccache clang libclang-rt-dev clang-format-14 signify-openbsd fwupd
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n python3-gi gir1.2-rsvg-2.0
  xvfb xauth xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus-daemon
)
# Making the Debian package and checking it (packaging/tests).
updater_packaging_packages=(
  dpkg-dev fakeroot file desktop-file-utils appstream lintian
)
# The Windows build (the windows preset): the cross compilers, wine to run its
# tests and tools, and what tools/windows/build-deps.sh needs to build Qt and
# the libraries from Debian's sources (dpkg-source, nettle's m4); the
# installer and the zip, signed, and their check (packaging/windows).
updater_windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 dpkg-dev m4 util-linux
  nsis osslsigncode openssl unzip qt6-translations-l10n
)
updater_packages=("${updater_build_packages[@]}" "${updater_test_packages[@]}" "${updater_packaging_packages[@]}"
  "${updater_windows_packages[@]}")

# install_missing_packages: installs what of updater_packages is missing.
install_missing_packages() {
  local missing=()
  local p
  for p in "${updater_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
