#!/usr/bin/env bash
# The include check on a small tree with one include of each kind: it names exactly the
# includes against the order (a peer's, one reaching up) and the file in no listed folder, and
# fails; the includes down the order, within a folder and outside our tree pass unnamed.
set -euo pipefail
tool=$1
fixture=$(dirname "$0")/include_fixture
status=0
out=$("$tool" "$fixture/src" "$fixture/order.txt") || status=$?
expected='base/b.h:3: includes "top/t.h" (base -> top)
left/l.h:3: includes "right/r.h" (left -> right)
stray/s.h: lies in no folder of the order
3 include(s) against the folder order'
if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "exit $status, output:"; echo "$out"; echo "expected exit 1 and:"; echo "$expected"
  exit 1
fi
