#!/usr/bin/env bash
# The backend test: PostgreSQL and the game's backend server on free loopback ports, seeded
# with the sample records, then the game's sync against them (the backend_tests program),
# then both stopped. Nothing is left running, whether the test passes or fails.
#   run-backend-test.sh <source folder> <backend_tests program> [gtest arguments]
set -euo pipefail
ROOT="$1"
PROGRAM="$2"
shift 2
# shellcheck source=../../server/backend.sh
source "$ROOT/server/backend.sh"

backend_check_packages || { echo "backend test: FAILED, the backend server cannot be started" >&2; exit 1; }

STATE="$(mktemp -d "${TMPDIR:-/tmp}/quorvane-backend-test.XXXXXX")"
finish() {
  backend_stop "$STATE"
  rm -rf "$STATE"
}
trap finish EXIT

random_key() {
  node -e 'const a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
           console.log([...require("crypto").randomBytes(40)].map((b) => a[b % a.length]).join(""));'
}
# Keys of this run only, given to the server and to the game alike.
QUORVANE_APPLICATION_ID="$(random_key)"
QUORVANE_REST_KEY="$(random_key)"
export QUORVANE_APPLICATION_ID QUORVANE_REST_KEY
# A database that lives for one test: no need to wait for the disk.
export BACKEND_PG_OPTIONS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"

started=$(date +%s%N)
backend_start "$STATE" "$(backend_free_port)" "$(backend_free_port)"
echo "backend test: backend up at $BACKEND_URL in $(( ($(date +%s%N) - started) / 1000000 )) ms"

# The three classes are read-only for the game's key: a write is refused.
QUORVANE_BACKEND_URL="$BACKEND_URL" node -e '
  const url = process.env.QUORVANE_BACKEND_URL + "classes/Credits";
  fetch(url, { method: "POST", body: JSON.stringify({ Values: 1 }), headers: {
    "X-Parse-Application-Id": process.env.QUORVANE_APPLICATION_ID,
    "X-Parse-REST-API-Key": process.env.QUORVANE_REST_KEY, "Content-Type": "application/json" } })
  .then(async (r) => { const b = await r.json();
    if (r.status !== 400 || b.code !== 119) { console.error("backend test: a write with the REST key was not refused: " + r.status); process.exit(1); } })
  .catch((e) => { console.error("backend test: " + e.message); process.exit(1); });'

QUORVANE_BACKEND_URL="$BACKEND_URL" timeout 120 "$PROGRAM" "$@"

# Stop both now and check that nothing is left.
pids="$(cat "$STATE/server.pid" "$STATE/postgres.pid")"
backend_stop "$STATE"
# shellcheck disable=SC2086
if kill -0 $pids 2>/dev/null || [ -f "$STATE/pgdata/postmaster.pid" ]; then
  echo "backend test: FAILED, a backend process is still running after the stop" >&2
  exit 1
fi
echo "backend test: passed in $(( ($(date +%s%N) - started) / 1000000 )) ms, backend stopped"
