# The Debian packages that building, testing and running need; sourced by
# test.sh and run.sh. Installs only what is missing (as root, or through sudo).

updater_packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libhidapi-dev libudev-dev
  nlohmann-json3-dev libutf8proc-dev nettle-dev
  librsvg2-bin fonts-dejavu-core fonts-noto-cjk
  qt6-l10n-tools qt6-translations-l10n python3-gi gir1.2-rsvg-2.0
  xvfb xauth xdotool x11-utils imagemagick
  dpkg-dev fakeroot file desktop-file-utils appstream lintian
  at-spi2-core python3-pyatspi dbus-daemon
)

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
