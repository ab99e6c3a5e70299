# Builds Qt for 64-bit Windows (x86_64-w64-mingw32, posix threads) from Debian's source of
# qtbase, with Debian's own Qt of the same version as the host Qt for moc, rcc and uic.
# Sourced by scripts/package-windows. Only what the game uses is built: Core, Gui, Widgets and
# the Windows platform plugin, with accessibility (screen readers need it).
#
#   windows_qt CACHE   prints the prefix of the built Qt, building it first unless CACHE already
#                      holds a build of the same configuration.
#
# The build takes about 2,300 processor-seconds; RUVELLO_QT_JOBS sets how many compilers run at
# once (all processors by default).

# What Debian's qtbase source and the host Qt must be: the same version, or the host tools do
# not fit the libraries.
windows_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

# The configuration: any change in it, the patches or the toolchain makes a new build.
windows_qt_options() {
  local prefix=$1 toolchain=$2
  # The folder of the host Qt's CMake packages (Qt6, Qt6Core, ...).
  local host_cmake
  host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
  local options=(
    -prefix "$prefix" -release -shared -opensource -confirm-license
    -nomake examples -nomake tests
    -xplatform win32-g++
    -qt-host-path /usr
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion
    -no-freetype -no-fontconfig -no-icu -no-feature-zstd
    # Debian's stripped source has no wintab, which tablet events need.
    -no-feature-tabletevent
    # Direct2D off; DirectWrite 3 is only built with it (qwindows.dll does not link otherwise).
    -no-feature-direct2d -no-feature-directwrite3
    -no-opengl -no-feature-vulkan
    # The game draws PNG pictures only.
    -no-feature-jpeg -no-feature-gif -no-feature-ico
    # Modules the game does not use.
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-dbus -no-feature-testlib
    -no-feature-printsupport -no-feature-concurrent
    # Widgets and dialogs the game does not use (it uses the file dialog: the review's "Save...").
    -no-feature-fontdialog -no-feature-colordialog -no-feature-inputdialog
    -no-feature-errormessage -no-feature-wizard -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-mdiarea -no-feature-graphicsview -no-feature-undoview
    -no-feature-columnview -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-dial -no-feature-lcdnumber -no-feature-splashscreen
    # The game draws in Qt's "Windows" style, which is part of the Widgets DLL.
    -no-feature-style-windowsvista -no-feature-style-fusion
    -- -G Ninja
    "-DCMAKE_TOOLCHAIN_FILE=$toolchain"
    "-DQT_HOST_PATH_CMAKE_DIR=$host_cmake"
    # Static C++, gcc and thread runtimes: the Qt DLLs then import only Windows' own DLLs.
    "-DCMAKE_SHARED_LINKER_FLAGS=-static -static-libgcc -static-libstdc++"
    "-DCMAKE_MODULE_LINKER_FLAGS=-static -static-libgcc -static-libstdc++"
  )
  printf '%s\n' "${options[@]}"
}

# Symbols are of no use to players.
windows_qt_strip=(--strip-all)

# Debian's source, fetched with an apt configuration of its own that lists the deb-src
# entries of the Debian archives the machine installs from: the machine's apt setup is left
# as it is. The patches in debian/patches are applied on unpacking.
windows_qt_fetch_source() {
  local work=$1 version=$2
  local source_dir=$work/qtbase-$version
  [ -f "$source_dir/.unpacked" ] && { echo "$source_dir"; return 0; }
  local apt=$work/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download"
  apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT) $(ORIGIN)' \
    'Created-By: Packages' | awk '$4 == "Debian" { print "deb-src " $1 " " $2 " " $3 }' |
    sort -u >"$apt/sources.list"
  [ -s "$apt/sources.list" ] || { echo "no Debian archive in the apt sources" >&2; return 1; }
  local apt_options=(-o "Dir::Etc::SourceList=$apt/sources.list"
    -o Dir::Etc::SourceParts=/nonexistent -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
  apt-get "${apt_options[@]}" -qq update >&2
  (cd "$work/download" &&
    apt-get "${apt_options[@]}" -qq source --download-only "qt6-base=$version" >&2)
  rm -rf "$source_dir"
  dpkg-source -x "$work/download/qt6-base_${version#*:}.dsc" "$source_dir" >"$work/unpack.log" 2>&1 ||
    { cat "$work/unpack.log" >&2; return 1; }
  # dpkg-source leaves a copy of the upstream tarball beside the unpacked source.
  rm -f "$work"/qt6-base_*.orig.tar.*
  touch "$source_dir/.unpacked"
  echo "$source_dir"
}

windows_qt() {
  local cache
  cache=$(readlink -f "$1")
  local version
  version=$(windows_qt_version)
  local toolchain
  toolchain=$(readlink -f cmake/mingw-w64.cmake)
  # The key is made from everything that goes into the build.
  local key
  key=$( {
    echo "$version"
    windows_qt_options PREFIX TOOLCHAIN
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    echo "strip ${windows_qt_strip[*]}"
  } | sha256sum | cut -c1-16)
  local prefix=$cache/qt-$key
  if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    return 0
  fi
  mkdir -p "$cache"
  local source_dir
  source_dir=$(windows_qt_fetch_source "$cache" "$version")
  local build=$cache/build-$key
  rm -rf "$build" "$prefix"
  mkdir -p "$build"
  local options
  mapfile -t options < <(windows_qt_options "$prefix" "$toolchain")
  echo "Building Qt $version for Windows in $build (about 40 minutes of processor time)" >&2
  (cd "$build" && "$source_dir/configure" "${options[@]}" >configure.log 2>&1) ||
    { tail -n 40 "$build/configure.log" >&2; return 1; }
  cmake --build "$build" --parallel "${RUVELLO_QT_JOBS:-$(nproc)}" >"$build/build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 10 'error' "$build/build.log" >&2; return 1; }
  cmake --install "$build" >"$build/install.log" 2>&1 || { tail -n 20 "$build/install.log" >&2; return 1; }
  find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip "${windows_qt_strip[@]}" {} +
  rm -rf "$build"
  touch "$prefix/.built"
  # Builds of other configurations are not used again.
  find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*' ! -path "$prefix" -exec rm -rf {} +
  echo "$prefix"
}
