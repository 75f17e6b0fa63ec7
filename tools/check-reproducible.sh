#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Builds one commit twice, from two clones at paths of different length, and compares what the
# two install byte for byte: `tools/check-reproducible.sh [COMMIT]` (HEAD unless named; changes
# not committed are not part of it). Each build is one a distribution makes: RelWithDebInfo
# with dpkg-buildflags' flags, whose -ffile-prefix-map=<clone>=. keeps the clone's path out of
# the debug information and __FILE__, the build directory inside the clone, prefix /usr, the
# libraries and the gallery, tests and benchmarks off, SOURCE_DATE_EPOCH unset so that the
# icon collection takes the commit's time. A file that differs is named with the ELF sections
# in which it does.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")

bash tools/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

build() {
    local source=$1
    git clone --quiet --shared --no-checkout "$PWD" "$source"
    git -C "$source" checkout --quiet "$commit"
    (
        cd "$source"
        eval "$(dpkg-buildflags --export=sh)"
        # CMake reads no CPPFLAGS; debhelper hands them on with the compiler flags likewise.
        export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"
        cmake -S . -B obj -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
            -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCHMARKS=OFF > "$source.log"
        cmake --build obj >> "$source.log"
        DESTDIR="$source-install" cmake --install obj > /dev/null
        DESTDIR="$source-install" cmake --install obj --component Gallery > /dev/null
    ) || { cat "$source.log" >&2; exit 1; }
}

# Which sections of two ELF files differ.
differing_sections() {
    local section
    for section in $(readelf -SW "$1" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) .*/\1/p'); do
        objcopy -O binary --only-section="$section" "$1" "$work/one.section" 2> /dev/null || continue
        objcopy -O binary --only-section="$section" "$2" "$work/two.section" 2> /dev/null || continue
        cmp -s "$work/one.section" "$work/two.section" || printf ' %s' "$section"
    done
}

one=$work/one/src
two=$work/second-build-with-a-longer-path/src
mkdir -p "$(dirname "$one")" "$(dirname "$two")"
build "$one"
build "$two"

status=0
while IFS= read -r -d '' file; do
    relative=${file#"$one-install"/}
    other=$two-install/$relative
    if [ ! -e "$other" ] && [ ! -L "$other" ]; then
        echo "check-reproducible: only the first build installs $relative" >&2
        status=1
    elif [ -L "$file" ]; then
        [ "$(readlink "$file")" = "$(readlink "$other")" ] || {
            echo "check-reproducible: the link $relative differs" >&2
            status=1
        }
    elif ! cmp -s "$file" "$other"; then
        sections=""
        if [ "$(head -c 4 "$file")" = $'\x7fELF' ]; then
            sections=" in the sections$(differing_sections "$file" "$other")"
        fi
        echo "check-reproducible: $relative differs$sections" >&2
        status=1
    fi
done < <(find "$one-install" \( -type f -o -type l \) -print0)
extra=$(cd "$two-install" && find . \( -type f -o -type l \) | sort \
    | comm -13 <(cd "$one-install" && find . \( -type f -o -type l \) | sort) -)
if [ -n "$extra" ]; then
    echo "check-reproducible: only the second build installs: $extra" >&2
    status=1
fi

[ "$status" -eq 0 ] || exit 1
count=$(find "$one-install" -type f | wc -l)
echo "check-reproducible: two builds of ${commit:0:12} install $count byte-identical files"
