#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs all three at once,
# each for FUZZ_SECONDS (default 600) in one process. Prints each run's figures and exits non-zero
# if any target crashed or broke a property. Grown corpora stay in $FUZZ_DIR/corpus/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-600}
dir=${FUZZ_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}
targets=(csv_reader prefs_loader input_script)
# The regex oracle recurses per character, so the text-table target stays short.
declare -A max_len=([csv_reader]=128 [prefs_loader]=1024 [input_script]=1024)

bash tools/install_deps.sh
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGFALL_FUZZ=ON -DRINGFALL_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t" "$dir/artifacts/$t"
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$t/" "$dir/corpus/$t" "fuzz/corpus/$t" >"$dir/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/$t.log" | grep -o '[0-9]*$' || echo "?")
  last=$(grep -E '^#[0-9]+' "$dir/$t.log" | tail -n 1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
  corpus=$(find "$dir/corpus/$t" -type f | wc -l)
  findings=$(find "$dir/artifacts/$t" -type f | wc -l)
  echo "$t: $runs runs in ${seconds}s, coverage $cov edges, $ft features, corpus $corpus files, $findings findings, exit $status"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    echo "  see $dir/$t.log and $dir/artifacts/$t/"
  fi
done
exit "$failed"
