#!/usr/bin/env bash
# The balance table: random, greedy and expert players over the same 1,000 seeds, side by side
# (mean and p90 sends and score, the highest block's distribution, the share of games reaching
# each tier), as Markdown on standard output. Usage: scripts/balance.sh [GAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-1000}"
cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/rel -j "${UPMERGE_JOBS:-4}" --target upmerge >/dev/null
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for policy in random greedy expert; do
  build/rel/app/upmerge --simulate "$games" --seed 1 --policy "$policy" --out "$out/$policy" >/dev/null
done
python3 - "$out" <<'TABLE'
import csv, math, sys
policies = ["random", "greedy", "expert"]
rows = {p: list(csv.DictReader(open(f"{sys.argv[1]}/{p}/games.csv"))) for p in policies}
def column(p, name): return sorted(float(r[name]) for r in rows[p])
def p90(v): return v[max(0, math.ceil(0.9 * len(v)) - 1)]
def line(label, cells): print(f"| {label} | " + " | ".join(cells) + " |")
line("", policies)
print("|---|" + "---:|" * len(policies))
for name, label in (("sends", "sends"), ("finalScore", "score")):
    line("mean " + label, [f"{sum(column(p, name)) / len(rows[p]):,.0f}" for p in policies])
    line("p90 " + label, [f"{p90(column(p, name)):,.0f}" for p in policies])
highs = sorted({float(r["highestBlock"]) for p in policies for r in rows[p]})
for h in highs:
    share = [sum(float(r["highestBlock"]) == h for r in rows[p]) / len(rows[p]) for p in policies]
    line(f"highest block {h:,.0f}", [f"{100 * s:.1f} %" for s in share])
for t in range(2, 1 + max(int(r["highestTier"]) for p in policies for r in rows[p])):
    share = [sum(int(r["highestTier"]) >= t for r in rows[p]) / len(rows[p]) for p in policies]
    line(f"reaches tier {t}", [f"{100 * s:.1f} %" for s in share])
TABLE
