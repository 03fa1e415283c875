#!/usr/bin/env bash
# Finds include cycles between the units of the program: a unit is a header
# and its source file (lists/resultlist.h and lists/resultlist.cpp), and one
# unit depends on another when either of its files includes a file of the
# other with #include "...". Units in a cycle cannot be understood, tested or
# moved one without the other. Each group of units that reach one another is
# printed with the include lines that tie it, and the script fails.
#
#   scripts/include-cycles.sh [--known "unit unit..."]... [source folder]
#
# A group given with --known (its units, exactly) is printed but accepted, so
# that a check can stand while a known cycle waits for its fix; a group that
# grows by one unit is a new cycle. The source folder is src by default.
set -euo pipefail

declare -a known=()
while [[ $# -gt 0 && "$1" == --known ]]; do
    known+=("$(tr ' ' '\n' <<<"$2" | sed '/^$/d' | sort | tr '\n' ' ')")
    shift 2
done
root="${1:-$(dirname "$0")/../src}"
root="$(cd "$root" && pwd)"

declare -A depends  # unit -> the units it includes, blank-separated
declare -A because  # "unit>other" -> its include lines, one a line
declare -a units=()

unit_of() {
    local file="${1#"$root"/}"
    printf '%s' "${file%.*}"
}

# The file an #include "name" in `from` means, as the compiler looks for it:
# beside the including file, then from the source folder. Nothing for a file
# the build makes (settings.h) or one from outside.
resolve() {
    local from="$1" name="$2"
    if [[ -f "$(dirname "$from")/$name" ]]; then
        realpath -m "$(dirname "$from")/$name"
    elif [[ -f "$root/$name" ]]; then
        realpath -m "$root/$name"
    fi
}

read_includes() {
    local file unit number name target other
    while IFS= read -r -d '' file; do
        unit="$(unit_of "$file")"
        [[ -v "depends[$unit]" ]] || { depends[$unit]=""; units+=("$unit"); }
        while IFS=: read -r number name; do
            target="$(resolve "$file" "$name")"
            [[ -n "$target" && "$target" == "$root"/* ]] || continue
            other="$(unit_of "$target")"
            [[ "$other" != "$unit" ]] || continue
            [[ " ${depends[$unit]} " == *" $other "* ]] || depends[$unit]+=" $other"
            because["$unit>$other"]+="    ${file#"$root"/}:$number includes $name"$'\n'
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
                     | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
    done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    # Units only ever included (a header alone) have their entry by now too.
    for unit in "${!depends[@]}"; do
        for other in ${depends[$unit]}; do
            [[ -v "depends[$other]" ]] || { depends[$other]=""; units+=("$other"); }
        done
    done
}

# Tarjan's strongly connected components: every group of two or more units
# that reach one another holds at least one cycle.
declare -A order lowest onstack
declare -a stack=() groups=()
visited=0

connect() {
    local unit="$1" other member group=""
    order[$unit]=$visited
    lowest[$unit]=$visited
    visited=$((visited + 1))
    stack+=("$unit")
    onstack[$unit]=1
    for other in ${depends[$unit]}; do
        if [[ ! -v "order[$other]" ]]; then
            connect "$other"
            [[ "${lowest[$other]}" -ge "${lowest[$unit]}" ]] || lowest[$unit]=${lowest[$other]}
        elif [[ -n "${onstack[$other]:-}" ]]; then
            [[ "${order[$other]}" -ge "${lowest[$unit]}" ]] || lowest[$unit]=${order[$other]}
        fi
    done
    if [[ "${lowest[$unit]}" -eq "${order[$unit]}" ]]; then
        while :; do
            member="${stack[-1]}"
            unset 'stack[-1]'
            onstack[$member]=""
            group+="$member"$'\n'
            [[ "$member" != "$unit" ]] || break
        done
        if [[ "$(wc -l <<<"${group%$'\n'}")" -gt 1 ]]; then
            groups+=("$(sort <<<"${group%$'\n'}" | tr '\n' ' ')")
        fi
    fi
    return 0
}

print_group() {
    local members="$1" unit other
    for unit in $members; do
        for other in $members; do
            printf '%s' "${because["$unit>$other"]:-}"
        done
    done
}

read_includes
for unit in "${units[@]}"; do
    [[ -v "order[$unit]" ]] || connect "$unit"
done

failures=0
for group in "${groups[@]}"; do
    accepted=""
    for known_group in "${known[@]}"; do
        [[ "$known_group" == "$group" ]] && accepted=1
    done
    if [[ -n "$accepted" ]]; then
        echo "known include cycle: ${group% }"
    else
        echo "include cycle: ${group% }"
        failures=$((failures + 1))
    fi
    print_group "$group"
done

summary="among the ${#units[@]} units of $root"
if ((failures > 0)); then
    echo "$failures include cycle(s) $summary"
    exit 1
fi
echo "no new include cycle $summary"
