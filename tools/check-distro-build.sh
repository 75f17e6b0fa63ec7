#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds, tests and installs a `git archive` of HEAD as a Debian package build does, as far as
# that fits into CI: `tools/check-distro-build.sh`. The flags are dpkg-buildflags' defaults
# (hardening, -ffile-prefix-map=<source>=., CPPFLAGS joined to the compiler flags as debhelper
# does), SOURCE_DATE_EPOCH the commit's time as dpkg takes it from the changelog, the
# configuration that of `dh --buildsystem=cmake` at compat 13 (Unix Makefiles, build type None,
# prefix /usr, the multiarch libdir, obj-<triplet> in the source tree). Google Benchmark is
# hidden, as on a build machine without it. Run as root, everything runs as an unprivileged
# user and, where the kernel allows, without network. The installed tree is then checked for
# what packagers look at: SONAMEs, no RPATH, the pkg-config files.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
fail() { echo "check-distro-build: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
source=$work/tarniconresources
mkdir "$source"
git archive --format=tar HEAD | tar -x -C "$source"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

as_builder=()
if [ "$(id -u)" -eq 0 ]; then
    builder=tarn-builder
    id -u "$builder" > /dev/null 2>&1 \
        || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$builder"
    chown -R "$builder:" "$source"
    as_builder=(runuser -u "$builder" --)
    if unshare --net true 2> /dev/null; then
        as_builder=(unshare --net "${as_builder[@]}")
    fi
fi

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
build=obj-$multiarch
# As many jobs as `cmake --build` would run.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Runs as the builder in the source tree, with the flags the builder's build would have.
# shellcheck disable=SC2016 # expanded by the builder's shell
"${as_builder[@]}" env -C "$source" HOME="$source/$build/home" bash -euo pipefail -c '
    eval "$(dpkg-buildflags --export=sh)"
    export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"
    mkdir -p "$0/home"
    cmake -S . -B "$0" -G "Unix Makefiles" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_INSTALL_SYSCONFDIR=/etc -DCMAKE_INSTALL_LOCALSTATEDIR=/var \
        -DCMAKE_INSTALL_RUNSTATEDIR=/run -DCMAKE_INSTALL_LIBDIR="lib/$1" \
        -DCMAKE_EXPORT_NO_PACKAGE_REGISTRY=ON -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
        -DFETCHCONTENT_FULLY_DISCONNECTED=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        -DCMAKE_VERBOSE_MAKEFILE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON > configure.log
    make -C "$0" -j"$2" > build.log
    # Before any test has run, no test program may have run either.
    if find "$0" -name "*_tests.cmake" | grep -q .; then
        echo "check-distro-build: building ran test programs" >&2
        exit 1
    fi
    ctest --test-dir "$0" --output-on-failure --no-tests=error -j"$2"
    make -C "$0" install DESTDIR="$PWD/debian/tmp" > install.log
    DESTDIR="$PWD/debian/tmp" cmake --install "$0" --component Gallery >> install.log
' "$build" "$multiarch" "$jobs" || {
    tail -n 30 "$source"/*.log >&2
    fail "the distribution build failed"
}

grep -q "Google Benchmark not found: the benchmarks are skipped" "$source/configure.log" \
    || fail "configuring without Google Benchmark did not say that the benchmarks are skipped"

root=$source/debian/tmp
libdir=$root/usr/lib/$multiarch
major=$(sed -n 's/^ *VERSION \([0-9]*\)\.[0-9.]*$/\1/p' "$source/CMakeLists.txt" | head -n 1)
# Each library with its pkg-config module.
for pair in TarnAssert:tarn-assert TarnId:tarn-id TarnImage:tarn-image \
    TarnIconResources:tarn-iconresources TarnIconResourcesQuick:tarn-iconresources-quick; do
    library=${pair%%:*}
    module=${pair#*:}
    file=$libdir/lib$library.so
    [ -f "$file.$major" ] || [ -L "$file.$major" ] || fail "no lib$library.so.$major in $libdir"
    soname=$(readelf -dW "$file.$major" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = "lib$library.so.$major" ] || fail "lib$library has the SONAME '$soname'"
    [ -f "$libdir/pkgconfig/$module.pc" ] || fail "no pkg-config file $module.pc"
done
for file in "$libdir"/libTarn*.so."$major" "$root/usr/bin/tarn-icon-gallery"; do
    if readelf -dW "$file" | grep -qE '\((RPATH|RUNPATH)\)'; then
        fail "$(basename "$file") carries an RPATH: $(readelf -dW "$file" | grep -E 'R(UN)?PATH')"
    fi
done
echo "check-distro-build: the distribution build passes its tests and installs as packagers expect"
