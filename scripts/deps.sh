# Debian packages the build and the tests need; sourced by the scripts.
QV_PACKAGES=(cmake ninja-build g++ libgtest-dev libbenchmark-dev ccache pkgconf python3 unicode-data iso-codes sgml-data
             openjdk-17-jdk-headless)

qv_install_deps() {
  local missing=()
  local p
  for p in "${QV_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then sudo=sudo; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}
