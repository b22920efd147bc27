#!/usr/bin/env bash
# A blind learner's session with the real screen reader: Orca (Debian's own, in German, with its
# own settings), headless in a display, accessibility bus and speech server of the test's own,
# driven from the keyboard. speech-dispatcher's generic output module writes every utterance to a
# file instead of a voice; each key must bring exactly the words the window shows: the start, a
# Tab walk over every control, and new prompts and their answers in both modes, with the clock set
# so that the cards are known. Prints the transcript (key, then the words spoken).
set -u
bin=$1
source_dir=$2
here=$(dirname "$0")
for part in checks wait x11_session x11_window launch a11y_session; do . "$source_dir/tests/lib/$part.sh"; done
skip() { echo "SKIP: $1"; exit 77; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); finish; }
command -v orca >/dev/null || skip "orca is not installed"
command -v speech-dispatcher >/dev/null || skip "speech-dispatcher is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "speech-dispatcher's generic module is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
[ -f /usr/share/i18n/locales/de_DE ] || skip "the locales package is not installed"
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$faketime_lib" ] || skip "libfaketime is not installed"

private_session
x11_start
a11y_bus_start
spoken=$work/spoken
speech_server_start "$spoken" de

# A German locale of the test's own, for Orca's messages and its voice's language.
mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" || fail "no German locale"

# The program, with the clock stopped at a known moment: the generator's seed is its time of
# day in milliseconds.
preload=$(ldd "$bin" | awk '/libasan/ {print $3 ":"}')$faketime_lib
launch LD_PRELOAD="$preload" FAKETIME="2026-12-15 09:31:52" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
seed=$((((9 * 60 + 31) * 60 + 52) * 1000))
find_trainer_window 20
[ -n "$wid" ] || { cat "$work/app.log"; fail "no window appeared"; }
xdotool windowactivate --sync "$wid"

# Orca with its own settings: none are written to the private home.
server_start env LOCPATH="$work/locale" LANG=de_DE.UTF-8 /usr/bin/python3 "$here/orca_launcher.py" \
    --debug-file="$work/orca.debug" >"$work/orca.log" 2>&1

# What was spoken since line <n> of $spoken, blanks run together (they are not heard).
spoken_since() { tail -n +$(($1 + 1)) "$spoken" | tr -s ' ' | sed 's/^ //; s/ $//'; }
spoken_is() { [ "$(spoken_since "$1")" == "$2" ]; }
transcript=()
heard_all=()
# Presses <key> ("(start)": none) and waits until exactly <lines...> have been spoken.
hear() { # hear <description> <key> <lines...>
    local what=$1 key=$2 lines from
    shift 2
    lines=$(printf '%s\n' "$@")
    from=$(wc -l <"$spoken")
    [ "$key" == "(start)" ] || xdotool key --clearmodifiers "$key"
    until_true 30 spoken_is "$from" "$lines"
    check "$what" "$(spoken_since "$from")" "$lines"
    heard_all+=("$@")
    transcript+=("| $key | $(spoken_since "$from" | paste -sd '|' | sed 's/|/ · /g') |")
}

# The cards the clock gives with the start's groups (Vokale (am Wortanfang), cards 1-16, and
# Konsonaten (Verschlusslaute), cards 17-41), as the card shows them: character, example,
# scientific and simplified transcription.
declare -A cards=(
    [20]="घ|Flughafen|gha|gha"
    [23]="छ|Charlie|cha|chha"
    [39]="ब|Bad|ba|ba"
    [27]="ट|tanken, Punkt unter t|ṭa|ta"
)
# The generator's next card from the 41 cards of the two groups, which follow each other.
next_card() {
    seed=$(((seed * 134775813 + 1) & 0xFFFFFFFF))
    card=$((((seed * 41) >> 32) + 1))
}

described="Zieht eine neue, halb verdeckte Karte aus den gewählten Gruppen. Der nächste Druck deckt sie ganz auf."
group="Diese Zeichengruppe in neue Vorgaben aufnehmen."
# What speech-dispatcher passes on of <text> at Orca's default punctuation level ("most"), blanks
# run together: its German symbols name a bracket before it (and keep it) and a lone dash in its
# place; full stops, commas and a dash within a word it keeps as pauses, unnamed.
at_most() { sed 's/(/ Runde Klammer auf(/g; s/)/ Runde Klammer zu)/g; s/ - / Strich /g' <<<"$1" | tr -s ' '; }
hear "at start: Orca, the window, the focused button" "(start)" "Bildschirmleser an." \
    "$(at_most "$caption") Rahmen." "Neue Vorgabe Druckknopf." "$described"

# Each control as Orca says it when the focus reaches it: its name, role and state, then its
# description. The tick boxes are named by the bold labels beside them.
box() { echo "$(at_most "$1") Kontrollkästchen $([ "${2:-}" == ticked ] && echo ausgewählt || echo nicht ausgewählt)."; echo "$group"; }
controls=("$(box "Vokale (am Wortanfang)" ticked)" "$(box "Vokale (nach Konsonaten)")"
    "$(box "Konsonaten (Verschlusslaute)" ticked)" "$(box "Konsonanten (Zisch- und Hauchlaute)")"
    "$(box "Zahlen")"
    "$(printf '%s\n' "Art der Vorgabe Panel." "$(at_most "Vorgabe eines Sanskrit - Zeichens")." "ausgewählt Radioknopf" \
        "Die Vorgabe zeigt das Zeichen, seine Erklärung bleibt verdeckt.")"
    "$(box "Ligaturen")" "$(printf '%s\n' "Neue Vorgabe Druckknopf." "$described")")
tab_to() { # tab_to <index in controls>
    local lines
    mapfile -t lines <<<"${controls[$1]}"
    hear "Tab: $(head -n 1 <<<"${controls[$1]}")" Tab Tab "${lines[@]}"
}
for i in "${!controls[@]}"; do tab_to "$i"; done

# Whether none of <words...> was in the last utterance.
absent() {
    local word
    for word in "$@"; do [[ "${heard_all[-1]}" != *"$word"* ]] || return 1; done
}
# A new prompt says the button's new caption and the card's visible half, the answer the button's
# caption and the whole card: each once, at once, the focus staying on the button.
prompt_and_answer() { # prompt_and_answer character|explanation
    local character example scientific simplified asked whole
    next_card
    [ -n "${cards[$card]:-}" ] || fail "card $card is not among the known cards"
    IFS='|' read -r character example scientific simplified <<<"${cards[$card]}"
    whole="Zeichen, $character. Beispiel für Aussprache, $example. wissenschaftliche Transkription, $scientific. vereinfachte Transkription, $simplified"
    if [ "$1" == character ]; then asked="Zeichen, $character"; else asked=${whole#*. }; fi
    hear "$1 mode, card $card: the prompt" space Leerzeichen "Benachrichtigung Vorgabe erläutern. $asked."
    if [ "$1" == character ]; then
        check_true "card $card: no word of the covered half" absent "$example" "$scientific"
    else
        check_true "card $card: the character stays unspoken" absent "$character" Zeichen
    fi
    hear "$1 mode, card $card: the answer" space Leerzeichen "Benachrichtigung Neue Vorgabe. $whole."
}
prompt_and_answer character
prompt_and_answer character

# To the radio buttons, the second chosen with an arrow key, and on round to the button.
for i in 0 1 2 3 4 5; do tab_to "$i"; done
hear "Down: the second radio button" Down "Vorgabe der Erklärung eines Zeichens." "ausgewählt Radioknopf" \
    "Die Vorgabe zeigt die Erklärung, das Zeichen bleibt verdeckt."
tab_to 6
tab_to 7
prompt_and_answer explanation
prompt_and_answer explanation
# Anything said late would come before or among the words of this last key.
tab_to 0

check "nothing else was spoken" "$(spoken_since 0)" "$(printf '%s\n' "${heard_all[@]}")"
echo "what Orca said (key, then the words spoken, one utterance after another):"
printf '%s\n' "| Key | Spoken |" "|---|---|" "${transcript[@]}"
[ "$failures" -eq 0 ] || { echo "Orca's log:"; grep 'SPEECH OUTPUT' "$work/orca.debug"; }

wmctrl -ic "$wid"
expect_exit "closing the window"
finish
