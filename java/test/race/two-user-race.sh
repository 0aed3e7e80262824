#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0
#
# Two real users: a victim whose JVM extracts the jar's native library, again
# and again, into folders that an attacker can reach, while the attacker
# (RaceAttacker.c) swaps folders and files there to have its own library
# loaded instead. Passes if the attacker's library never ran, every try in a
# folder the attacker could change was refused, and every try in a sticky
# folder of root's loaded the jar's own library.
#
#   two-user-race.sh JAVA JAR TEST_JAR SOURCE_DIR [TRIES]
#
# Needs root, to make the two users (removed again however it ends);
# otherwise it exits with 77, which ctest reports as skipped.
set -eu

java=$1 jar=$2 test_jar=$3 sources=$4 tries=${5:-500}
skip=77

if [ "$(id -u)" != 0 ]; then
  echo "skipped: the two-user race needs root, to make its two users"
  exit $skip
fi
for tool in useradd userdel setpriv cc; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "skipped: the two-user race needs $tool"
    exit $skip
  fi
done

# Names of this run's own, so that runs at the same time do not meet.
victim=srgv$$
attacker=srga$$
work=$(mktemp -d /tmp/two-user-race.XXXXXX)
attacker_pid=
cleanup() {
  status=$?
  if [ -n "$attacker_pid" ]; then
    kill "$attacker_pid" 2>/dev/null || true
    wait "$attacker_pid" 2>/dev/null || true
  fi
  for user in "$victim" "$attacker"; do
    if id "$user" >/dev/null 2>&1; then userdel "$user" || status=1; fi
    if getent group "$user" >/dev/null 2>&1; then groupdel "$user" || true; fi
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# useradd waits for no one: another run holding the user database makes it
# fail, so it is tried again.
add_user() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    if useradd --no-create-home --user-group --shell /usr/sbin/nologin "$1" 2>"$work/useradd.log"
    then
      return
    fi
    sleep 1
  done
  cat "$work/useradd.log" >&2
  exit 1
}
add_user "$victim"
add_user "$attacker"

chmod 755 "$work"
mkdir -m 1777 "$work/marker"
marker=$work/marker/ran
cc -O2 -o "$work/attacker" "$sources/RaceAttacker.c"
cc -shared -fPIC -DMARKER="\"$marker\"" -o "$work/planted.so" "$sources/PlantedLibrary.c"
cp "$jar" "$work/srgsegmenter.jar"
cp "$test_jar" "$work/tests.jar"
chmod 644 "$work/srgsegmenter.jar" "$work/tests.jar" "$work/planted.so"

# The folders, each beside what the victim must get there:
#   shared   the attacker's, mode 1777, as a scratch folder made by a user;
#   nested   mode 1777 and root's, but inside a folder of the attacker's;
#   open     root's, mode 777 without the sticky bit;
#   sticky   root's, mode 1777, as /tmp.
mkdir -m 1777 "$work/shared"
chown "$attacker" "$work/shared"
mkdir -m 755 "$work/attackers"
chown "$attacker" "$work/attackers"
mkdir -m 1777 "$work/attackers/nested"
mkdir -m 777 "$work/open"
mkdir -m 1777 "$work/sticky"

# Runs a command as a user, in the process that calls it.
exec_as() {
  user=$1
  shift
  exec setpriv --reuid="$user" --regid="$user" --clear-groups "$@"
}

(exec_as "$attacker" "$work/attacker" "$work/planted.so" libsrgsegmenter.so \
  "$work/shared" "$work/attackers/nested" "$work/open" "$work/sticky") &
attacker_pid=$!
sleep 0.2

failed=0
extract() {
  folder=$1 count=$2 expected=$3
  if ! (exec_as "$victim" "$java" -XX:-UsePerfData -Djava.library.path= \
      -cp "$work/srgsegmenter.jar:$work/tests.jar" \
      tarnex.segment.algorithm.NativeLoadingFaultsTest repeated-extraction \
      "$work/srgsegmenter.jar" "$folder" "$count" "$expected"); then
    failed=1
  fi
}
extract "$work/shared" "$tries" refused
extract "$work/attackers/nested" "$tries" refused
extract "$work/open" $((tries / 3)) refused
extract "$work/sticky" $((tries / 3)) loads

if [ -e "$marker" ]; then
  echo "FAILED: the attacker's library ran in the victim's JVM $(wc -l <"$marker") times"
  failed=1
fi
[ "$failed" = 0 ] && echo "the attacker's library never ran"
exit $failed
