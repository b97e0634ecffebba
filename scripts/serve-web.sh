#!/usr/bin/env bash
# Builds the release page for the browser and serves it at http://127.0.0.1:8080/ (another port
# as the first argument) until stopped, as a static host would.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
scripts/build-web.sh
exec node tests/web/server.js build/web-release "$port"
