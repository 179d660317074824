# Debian packages the project needs; sourced by the other scripts.
# BUILD_PACKAGES build and run the game; TEST_PACKAGES are added for the
# tests and benchmarks (clang and its runtime for the fuzz harnesses).
BUILD_PACKAGES="build-essential cmake pkg-config \
  freeglut3-dev libglew-dev libx11-dev \
  libfreetype-dev fonts-vlgothic console-setup-linux zlib1g-dev \
  liblodepng-dev libjpeg-dev libstb-dev \
  libopenal-dev libvorbis-dev libspeexdsp-dev"
TEST_PACKAGES="libgtest-dev libbenchmark-dev libpixman-1-dev xvfb libxtst-dev openbox fonts-dejavu-core \
  clang libclang-rt-14-dev"

# Installs those of the given packages that are not installed yet.
install_missing() {
    missing=""
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $p"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}
