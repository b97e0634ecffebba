#!/usr/bin/env bash
# The balance figures as Markdown on standard output, from the Release program:
#  - random, greedy and expert players over the same seeds (1 to GAMES, 1,000 unless given), side
#    by side: mean and p90 sends and score, the highest block's distribution and the share of
#    games reaching each tier, with the expert thinking up to 10 ms a move (expert:10) over the
#    first twentieth of those seeds, as each of its moves takes about 25 times the default's;
#  - what each start value of the start-from chooser is worth in final score, for each player
#    over the same seeds, against the free start from 2.
# It also draws the three players side by side in one chart, CHART (docs/simulator-policies.png
# unless given). Usage: scripts/balance.sh [GAMES] [CHART]
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-1000}"
chart="${2:-docs/simulator-policies.png}"
long=$((games >= 20 ? games / 20 : 1))
cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/rel -j "${UPMERGE_JOBS:-4}" --target upmerge >/dev/null
program=build/rel/app/upmerge
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The start values the chooser offers, as the program's help names them.
starts="$("$program" --help | sed -n 's/^ *--start-value \([0-9|]*\).*/\1/p' | tr '|' ' ')"
run() {
  local dir="$1"
  shift
  echo "balance: $dir" >&2
  "$program" --seed 1 --out "$out/$dir" "$@" >/dev/null
}
for policy in random greedy expert; do
  run "$policy" --simulate "$games" --policy "$policy"
  for value in $starts; do
    run "$policy-from-$value" --simulate "$games" --policy "$policy" --start-value "$value"
  done
done
run expert:10 --simulate "$long" --policy expert:10
"$program" --compare "$out/random" "$out/greedy" "$out/expert" --out "$out"
mkdir -p "$(dirname "$chart")"
cp "$out/compare.png" "$chart"
python3 - "$out" "$long" $starts <<'TABLE'
import csv, json, math, sys
out, long, starts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
players = ["random", "greedy", "expert"]
def games(run): return list(csv.DictReader(open(f"{out}/{run}/games.csv")))
def mean(rows, name): return sum(float(r[name]) for r in rows) / len(rows)
def p90(rows, name):
    v = sorted(float(r[name]) for r in rows)
    return v[max(0, math.ceil(0.9 * len(v)) - 1)]
def line(label, cells): print(f"| {label} | " + " | ".join(cells) + " |")
def head(label, names):
    line(label, names)
    print("|---|" + "---:|" * len(names))

columns = players + ["expert:10"]
rows = {p: games(p) for p in columns}
head("", players + [f"expert:10 (seeds 1 to {long})"])
for name, label in (("sends", "sends"), ("finalScore", "score")):
    line("mean " + label, [f"{mean(rows[p], name):,.0f}" for p in columns])
    line("p90 " + label, [f"{p90(rows[p], name):,.0f}" for p in columns])
highs = sorted({float(r["highestBlock"]) for p in columns for r in rows[p]})
for h in highs:
    share = [sum(float(r["highestBlock"]) == h for r in rows[p]) / len(rows[p]) for p in columns]
    line(f"highest block {h:,.0f}", [f"{100 * s:.1f} %" for s in share])
for t in range(2, 1 + max(int(r["highestTier"]) for p in columns for r in rows[p])):
    share = [sum(int(r["highestTier"]) >= t for r in rows[p]) / len(rows[p]) for p in columns]
    line(f"reaches tier {t}", [f"{100 * s:.1f} %" for s in share])

# Each start value's mean final score over the free start from 2's, game by game over the same
# seeds: the gain with its standard error, and the gain per diamond of the price.
print()
head("start from (price)", players)
base = {p: games(f"{p}-from-{starts[0]}") for p in players}
line(f"{starts[0]} (free): mean score", [f"{mean(base[p], 'finalScore'):,.0f}" for p in players])
for value in starts[1:]:
    price = json.load(open(f"{out}/random-from-{value}/summary.json"))["startPrice"]
    cells = []
    for p in players:
        gains = [float(a["finalScore"]) - float(b["finalScore"])
                 for a, b in zip(games(f"{p}-from-{value}"), base[p])]
        gain = sum(gains) / len(gains)
        spread = math.sqrt(sum((g - gain) ** 2 for g in gains) / max(1, len(gains) - 1))
        cells.append(f"{gain:+,.0f} ± {spread / math.sqrt(len(gains)):,.0f} "
                     f"({gain / price:+,.1f} a diamond)")
    line(f"{int(value):,} ({price} diamonds): gain", cells)
TABLE
