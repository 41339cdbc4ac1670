#!/usr/bin/env bash
# tests/package/with_tree.sh TREE COMMAND...: runs COMMAND when the Windows build tree TREE
# holds a built qvlib.dll; otherwise says so and exits 77 (a skip for CTest).
tree=$1
shift
if [ ! -f "$tree/qvlib.dll" ] || [ ! -f "$tree/qvoverlay.dll" ]; then
  echo "skipped: $tree holds no built qvlib.dll and qvoverlay.dll (build that preset first)"
  exit 77
fi
exec "$@"
