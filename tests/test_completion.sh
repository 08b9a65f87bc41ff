#!/usr/bin/env bash
# Drives one shell's completion script as a user's Tab does, in a folder of
# test files, and compares what it offers with what it should for a table of
# command lines.
#   test_completion.sh bash|zsh|fish SCRIPT
set -euo pipefail
shell=$1
script=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
mkdir sub
touch cab.wav LOUD.WAV lead.amp gig.brindle notes.txt

# What the shell offers for the command line $1 (the cursor at its end), one
# candidate a line, folders without their trailing slash.
offered() {
  case $shell in
    bash)
      bash --norc --noprofile -c '
        source "$1"
        read -ra COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$2 COMP_POINT=${#2}
        _brindle
        printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$1" ;;
    fish)
      # fish makes its folders in the home it is given.
      HOME=$dir XDG_CONFIG_HOME=$dir/.config XDG_DATA_HOME=$dir/.local/share fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1" | cut -f1 ;;
    zsh)
      # An interactive zsh in a pseudo-terminal, with compadd wrapped to
      # write down every candidate the completion adds, and a line written
      # after the completion function has returned.
      local out="$dir/.zsh-offered" done="$dir/.zsh-done"
      rm -f "$out" "$done"
      touch "$out"
      zsh -f -c '
        zmodload zsh/zpty
        zpty z zsh -f -i
        zpty -w z "PS1=; fpath=(${1:h} \$fpath); autoload -Uz compinit; compinit -u -d $5"
        zpty -w z "compadd() { builtin compadd -O __m \"\$@\"; print -l -- \${^__m[@]} >>$3; builtin compadd \"\$@\"; }"
        zpty -w z "_brindle_driven() { _brindle \"\$@\"; print >>$4; }; compdef _brindle_driven brindle"
        zpty -w -n z "$2"$'"'"'\t'"'"'
        for i in {1..100}; do [[ -e $4 ]] && break; sleep 0.05; done
        zpty -d z' _ "$script" "$1" "$out" "$done" "$dir/.zcompdump"
      [ -e "$done" ] || echo "zsh did not complete “$1”" >&2
      cat "$out" ;;
  esac | sed 's:/$::' | LC_ALL=C sort -u | paste -sd' '
}

# The zsh script must be named as the function it defines.
if [ "$shell" = zsh ] && [ "$(basename "$script")" != _brindle ]; then
  echo "the zsh completion must be a file named _brindle, not $(basename "$script")" >&2
  exit 1
fi
case $shell in
  bash) bash -n "$script" ;;
  zsh) zsh -n "$script" ;;
  fish) fish -n "$script" ;;
esac

failed=0
while IFS='|' read -r line expected; do
  [ -z "$line" ] && continue
  got=$(offered "$line")
  if [ "$got" != "$expected" ]; then
    echo "$shell: “$line” offers “$got”, expected “$expected”" >&2
    failed=1
  fi
done <<'CASES'
brindle |check clear-ir help history library list load-amp load-ir play reload rename render restore-setup save-setup udev-rule undo
brindle library |add favourite list remove scan tag untag
brindle library add |LOUD.WAV cab.wav sub
brindle lo|load-amp load-ir
brindle load-ir |27 28 29 30 31 32 33 34 35 36
brindle load-amp |56 57 58 59 60 61 62 63 64 65
brindle clear-ir 27 3|30 31 32 33 34 35 36
brindle rename 6|60 61 62 63 64 65
brindle undo 3|30 31 32 33 34 35 36
brindle restore-setup --ch|--changed-only
brindle load-ir 27 |LOUD.WAV cab.wav sub
brindle load-ir --fade 27 c|cab.wav
brindle load-amp 56 |lead.amp sub
brindle check |LOUD.WAV cab.wav lead.amp sub
brindle restore-setup |gig.brindle sub
brindle load-ir --|--channel --fade --fit --help --level --name --no-verify --quiet
brindle list --|--help --json --long --quiet
brindle --v|--version
brindle check --level |energy loudness peak
brindle render cab.wav --phrase |clean drive
brindle play cab.wav --input |LOUD.WAV cab.wav sub
brindle render c|cab.wav
brindle load-ir 27 --channel |1 2 mix
brindle help load-|load-amp load-ir
CASES
[ $failed -eq 0 ] && echo "$shell completion: every case offers what it should"
exit $failed
