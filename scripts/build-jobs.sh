#!/usr/bin/env bash
# Prints how many compilers a build may run at once: one per core, but no more than the free
# memory holds (about 1.5 GiB for the largest sanitizer compiles). UPMERGE_JOBS overrides it.
set -euo pipefail
if [ -n "${UPMERGE_JOBS:-}" ]; then echo "$UPMERGE_JOBS"; exit 0; fi
cores=$(nproc)
free_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
jobs=$cores
if [ -n "$free_kib" ]; then
  by_memory=$((free_kib / (1536 * 1024)))
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
fi
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
