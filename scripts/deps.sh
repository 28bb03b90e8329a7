# Installs what the build and the tests need from Debian's packages, when it
# is missing. Sourced by scripts/run, scripts/test and scripts/web.

APROX_PACKAGES=(qt6-base-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev libboost-dev
  clang clang-format libclang-rt-dev libmuparser-dev libfast-float-dev libdragonbox-dev locales xvfb xauth x11-xserver-utils xdotool time file dpkg-dev fonts-dejavu-core
  fonts-dejavu-extra openbox qt6-translations-l10n)
# The web page: the WebAssembly toolchain, the browser and its driver for
# the page's tests, and the linter of its scripts.
APROX_WEB_PACKAGES=(emscripten chromium chromium-driver python3-selenium eslint)

# The missing packages of the desktop build, and of the web page with "web".
aprox_missing_packages() {
  local missing=() p wanted=("${APROX_PACKAGES[@]}")
  [ "${1:-}" = web ] && wanted+=("${APROX_WEB_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

# The Czech locale the window tests run under, to show that the numbers the
# program shows do not follow the locale.
APROX_LOCALE=cs_CZ.UTF-8

aprox_has_locale() {
  locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'
}

# Installs what is missing: the desktop build's packages, and the web page's
# too with "web".
aprox_install_deps() {
  local missing
  missing=$(aprox_missing_packages "${1:-}")
  if [ -n "$missing" ] || ! aprox_has_locale; then
    if [ "$(id -u)" != 0 ]; then
      [ -n "$missing" ] && echo "Missing Debian packages: $missing (run as root, or install them: apt-get install $missing)" >&2
      aprox_has_locale || echo "Missing locale $APROX_LOCALE (run as root, or: locale-gen $APROX_LOCALE)" >&2
      return 1
    fi
  fi
  if [ -n "$missing" ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  fi
  if ! aprox_has_locale; then
    echo "Generating the locale $APROX_LOCALE"
    sed -i "s/^# *\($APROX_LOCALE UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$APROX_LOCALE UTF-8" /etc/locale.gen || echo "$APROX_LOCALE UTF-8" >> /etc/locale.gen
    locale-gen
  fi
}

aprox_build() {
  local dir=$1; shift
  cmake -S "$APROX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

# The page's scripts checked by Debian's eslint against web/.eslintrc.json.
# Like emcc, it finds its modules only here when another node comes first on
# PATH; its plain formatter needs none of its optional ones.
aprox_lint_web() {
  (cd "$APROX_ROOT" && NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} eslint --format unix web/*.js)
}

# The page build-web/aproximace.html, built with Debian's emscripten.
aprox_build_web() {
  local dir="$APROX_ROOT/build-web"
  # emcc runs its helpers under node and finds Debian's acorn only here when
  # another node comes first on PATH.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S "$APROX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DAPROX_BUILD_APP=OFF -DAPROX_BUILD_TESTS=OFF >/dev/null
  cmake --build "$dir"
}
