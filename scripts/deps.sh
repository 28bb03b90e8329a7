# Installs what the build and the tests need from Debian's packages, when it
# is missing. Sourced by scripts/run and scripts/test.

APROX_PACKAGES=(qt6-base-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-dev libmuparser-dev libfast-float-dev libdragonbox-dev emscripten locales xvfb xauth x11-xserver-utils xdotool time file dpkg-dev fonts-dejavu-core
  fonts-dejavu-extra openbox qt6-translations-l10n)

aprox_missing_packages() {
  local missing=() p
  for p in "${APROX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

aprox_install_deps() {
  local missing
  missing=$(aprox_missing_packages)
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
