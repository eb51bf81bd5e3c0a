# lib.sh - what the benchmark scripts share: the build, and reading callgrind profiles.
#
# Sourced by run.sh, callgrind.sh and shapes.sh after they set root (the source tree) and
# build (the build directory). Needs bash.
# shellcheck shell=bash disable=SC2154

# The flags of a Release build with debug information: -g changes no generated code, and
# lets callgrind charge inlined code to the source file it comes from.
bench_release_flags="-O3 -DNDEBUG -g"

# bench_build TARGET...: configures the build directory when it is new or was configured
# without debug information, then builds the targets.
bench_build() {
  local cache=$build/CMakeCache.txt
  if [[ ! -f $cache ]] ||
    ! grep -qx "CMAKE_CXX_FLAGS_RELEASE:STRING=$bench_release_flags" "$cache"; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAV_BUILD_BENCH=ON \
      -DTAV_BUILD_TESTS=OFF "-DCMAKE_CXX_FLAGS_RELEASE=$bench_release_flags" >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target "$@" >/dev/null
}

# bench_total PROFILE: the instructions the profile counted.
bench_total() { awk '/^totals:/ { print $2 }' "$1"; }

# bench_entries PROFILE [OPTION...]: "cost<TAB>file<TAB>function" per entry of
# callgrind_annotate, costliest first: self cost, or inclusive with --inclusive=yes. Files
# are relative to the source tree; inlined code is listed under the file it comes from.
bench_entries() {
  callgrind_annotate --threshold=100 --auto=no "${@:2}" "$1" |
    awk -v root="$root/" '
      /file:function/ { getline; listing = 1; next }
      !listing || !NF { next }
      /^-----/ { exit }
      { cost = $1; gsub(/,/, "", cost)
        rest = $0; sub(/^ *[0-9,]+ \([ 0-9.]+%\)  /, "", rest)
        sub(/ \[[^]]*\]$/, "", rest)
        i = index(rest, ":"); file = substr(rest, 1, i - 1); fn = substr(rest, i + 1)
        if (index(file, root) == 1) file = substr(file, length(root) + 1)
        printf "%s\t%s\t%s\n", cost, file, fn }'
}

# bench_group FILE FUNCTION (as awk code, in bench_shares and bench_files): the part of the
# program an entry belongs to. Code inlined from system headers, and the C++ runtime's own
# functions, go with the function they were inlined into or called from.
bench_group_awk='
function group(file, fn) {
  if (file ~ /(^|\/)reader\/(scanner\.cpp|buffer\.(cpp|h)|decimal\.(cpp|h))$/) return "scanner"
  if (file ~ /(^|\/)reader\/tavro_input\.(cpp|h)$/) return "input"
  if (file ~ /(^|\/)reader\/parser_t\.(cpp|y)$/) return "driver"
  if (file ~ /(^|\/)compat\/natavro\.cpp$/) return "layer"
  if (file ~ /^reader\//) return "operations"
  if (file ~ /^(tools|formats|bench|score)\//) return "output"
  if (file ~ /malloc\/|^\.\/malloc/) return "heap"
  if (file ~ /^\.\/(string|wcsmbs)\//) return "string"
  if (file ~ /^\.\/(libio|stdio-common|io|misc)\// || fn ~ /^_IO_|printf|^write$|^read$/)
    return "stdio"
  if (fn ~ /^(jsonl|dump|trace)::|^na_|kCounting|^std::.*to_chars/) return "output"
  if (fn ~ /^tav::(\(anonymous namespace\)::)?(tv_nextToken|tv_refill|lexGeneral|stringToken|tv_decimal)/)
    return "scanner"
  if (fn ~ /^tav::/) return "operations"
  return "other"
}'

# bench_shares PROFILE TOTAL BYTES: where the instructions go, by part of the program, from the
# self cost of every function and of the code inlined into it.
bench_shares() {
  bench_entries "$1" | awk -F '\t' -v total="$2" -v bytes="${3:-1}" "$bench_group_awk"'
    { share[group($2, $3)] += $1 }
    END {
      n = split("scanner driver operations layer input output heap string stdio other", order, " ")
      name["scanner"] = "scanner: tv_nextToken, lexGeneral, the rules (scanner.cpp, buffer, decimal)"
      name["driver"] = "driver: yyparse itself (the generated parser_t.cpp, actions in parser_t.y)"
      name["operations"] = "reader operations: tv_* inlined (tavro_*.cpp, tavro_frac.h, reader.h, tokstr)"
      name["layer"] = "existing-interface layer (natavro.cpp): callbacks by name, getters"
      name["input"] = "input: text-mode reading (tavro_input.cpp)"
      name["output"] = "handlers and output (tools/, bench/, and what they inline)"
      name["heap"] = "heap: malloc, free, realloc and their helpers"
      name["string"] = "libc string functions: memchr, memcpy, strlen, ..."
      name["stdio"] = "libc stdio and system calls: fread, fwrite, printf, read, write"
      name["other"] = "start-up and the rest"
      for (i = 1; i <= n; ++i)
        if (share[order[i]] > 0)
          printf "  %5.1f%% %7.1f/B  %s\n", 100 * share[order[i]] / total,
                 share[order[i]] / bytes, name[order[i]]
    }'
}

# bench_files PROFILE TOTAL BYTES COUNT: the COUNT source files with the highest self cost.
bench_files() {
  bench_entries "$1" | awk -F '\t' -v total="$2" -v bytes="$3" '
    { cost[$2] += $1 }
    END { for (f in cost) printf "%s\t%s\n", cost[f], f }' |
    sort -t "$(printf '\t')" -k1,1nr | head -n "$4" |
    awk -F '\t' -v total="$2" -v bytes="$3" '
      { printf "  %5.1f%% %7.1f/B  %s\n", 100 * $1 / total, $1 / bytes, $2 }'
}

# bench_functions PROFILE TOTAL BYTES COUNT [--inclusive=yes]: the COUNT costliest functions
# (self cost, or inclusive) without the start-up frames around everything. The code inlined
# into a function is listed under each source file it comes from: its self cost is the sum
# of those entries, its inclusive cost the largest of them (the entry of the function's own
# file, which covers the others).
bench_functions() {
  bench_entries "$1" "${@:5}" | awk -F '\t' -v inclusive="${5:+1}" '
    $3 !~ /^(0x[0-9a-f]+|\(below main\)|__libc_start_main.*|_start|main)$/ {
      key = $3
      if (!inclusive) cost[key] += $1
      else if ($1 > cost[key]) cost[key] = $1 }
    END { for (k in cost) printf "%s\t%s\n", cost[k], k }' |
    sort -t "$(printf '\t')" -k1,1nr | head -n "$4" |
    awk -F '\t' -v total="$2" -v bytes="$3" '
      { printf "  %5.1f%% %7.1f/B  %s\n", 100 * $1 / total, $1 / bytes, $2 }'
}

# bench_profile OUT COMMAND...: runs the command under callgrind, its output discarded.
bench_profile() {
  local out=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log"
}
