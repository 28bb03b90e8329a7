# Installs what the build and the tests need from Debian's packages, when it
# is missing. Sourced by scripts/run, scripts/test and scripts/web.

APROX_PACKAGES=(qt6-base-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-dev libmuparser-dev libfast-float-dev libdragonbox-dev locales xvfb xauth x11-xserver-utils xdotool time file dpkg-dev fonts-dejavu-core
  fonts-dejavu-extra qt6-translations-l10n)
# The web page: the WebAssembly toolchain, and the browser and its driver for
# the page's tests.
APROX_WEB_PACKAGES=(emscripten chromium chromium-driver python3-selenium)

# The missing packages of the desktop build, and of the web page with "web".
aprox_missing_packages() {
  local missing=() p wanted=("${APROX_PACKAGES[@]}")
  [ "${1:-}" = web ] && wanted+=("${APROX_WEB_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

# Installs what is missing: the desktop build's packages, and the web page's
# too with "web".
aprox_install_deps() {
  local missing
  missing=$(aprox_missing_packages "${1:-}")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Missing Debian packages: $missing (run as root, or install them: apt-get install $missing)" >&2
    return 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
}

aprox_build() {
  local dir=$1; shift
  cmake -S "$APROX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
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
