# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the project's scripts; uses sudo when not run as root.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}" >&2
  # A fresh machine may be installing its own updates: wait for the package lock, not fail.
  local lock_wait=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${lock_wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock_wait[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# What building and testing the game needs on Debian 12.
RUVELLO_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # The JSON reader of ruvello-sim's position files, header-only.
  nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # The translations: lupdate and lrelease, and CMake's qt_add_translations; Qt's own texts
  # (a line edit's menu, the file dialog) in the game's languages.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  # The accessibility check from outside: a display, the session bus and AT-SPI.
  xvfb dbus at-spi2-core python3-pyatspi
  # The sanitizer and fuzzing builds and the static analysis (clang 14 crashes on some of the
  # project's code, 16 does not).
  clang-16 clang-tidy-16 libclang-rt-16-dev cppcheck
)

# What scripts/test-windows needs besides: the mingw-w64 cross compiler, GoogleTest's sources,
# the JSON reader's headers (the same for every target) and wine to run the tests.
RUVELLO_WINDOWS_PACKAGES=(
  cmake ninja-build g++-mingw-w64-x86-64-posix googletest nlohmann-json3-dev wine64 wine
)

# What scripts/package needs besides the build packages: dpkg-shlibdeps for the dependencies,
# and the checkers its install test runs (lintian among them).
RUVELLO_PACKAGE_PACKAGES=(
  dpkg-dev desktop-file-utils appstream man-db lintian
)

# What scripts/package-windows needs besides: Debian's Qt (the host tools for the Qt built for
# Windows, which is built from Debian's source of it, lrelease for the translations, Qt's own
# translations, which are the same files on every system), makensis and zip for the packages.
RUVELLO_WINDOWS_PACKAGE_PACKAGES=(
  "${RUVELLO_WINDOWS_PACKAGES[@]}" qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev
  qt6-translations-l10n
  dpkg-dev xz-utils perl
  nsis zip unzip
)

# What scripts/test-windows-gui needs besides: wine, a screen of its own with a pointer and
# keyboard to drive, screenshots, and the compiler for its small window-reading program.
RUVELLO_WINDOWS_GUI_PACKAGES=(
  wine64 wine xvfb x11-utils xdotool imagemagick fonts-liberation unzip
  g++-mingw-w64-x86-64-posix
)
