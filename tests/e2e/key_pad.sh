#!/usr/bin/env bash
# Exercises done with the key pad alone, in the real window, by the mouse
# (as on a whiteboard whose driver acts as a mouse): the pad's button beside
# the screen brings the pad and the window grows to hold it; its keys type
# into the box with the focus, which judges as for the keyboard; the words
# box gets the letters. A key of the real keyboard sends the pad away.
# Column addition, a counting series and a number in words are answered
# wrong and right.
source "$(dirname "$0")/lib/common.sh"

TITLE="tevo - Aritmetica cl\. II"
MENU="tevo - Aritmetica cl\. II     MENU"
ADDITION="tevo - Aritmetica cl\. II     ADDIZIONI IN COLONNA SENZA CAMBIO  \( entro 99 \)"
COUNTING="tevo - Aritmetica cl\. II     NUMERAZIONI \( entro 99 \)"
WORDS="tevo - Aritmetica cl II        Numeri in lettere entro 99"

WHITE="#ffffff"
RED="#ff0000"
KEY_FACE="#f2f2ea"
HAPPY="#8c2a1c"  # the happy face's mouth
TEAR="#7fcfff"   # the sad face's tear

# At 100 % the screen is 792x566 at the left of its window. Beside it the
# pad's button (48 pixels square, 8 from the screen), and below the button
# the keys: 48 pixels, 6 apart, three across.
BUTTON="824 37"
PAD_RECT="800 73 156 480"
key_at() { echo $((824 + 54 * $1)) $((97 + 54 * $2)); }
# Digits as on a telephone: 1 to 9 in three rows, 0 below 8, Backspace
# beside it.
digit_key() {
  if [ "$1" = 0 ]; then key_at 1 3; else key_at $((($1 - 1) % 3)) $((($1 - 1) / 3)); fi
}
# A to Z, three a row, Backspace after Z.
letter_key() {
  local i=$(($(printf '%d' "'$1") - 65))
  key_at $((i % 3)) $((i / 3))
}
pad_digits() {
  local win="$1" text="$2" i
  for ((i = 0; i < ${#text}; i++)); do click "$win" $(digit_key "${text:i:1}"); done
}
pad_letters() {
  local win="$1" text="$2" i
  for ((i = 0; i < ${#text}; i++)); do click "$win" $(letter_key "${text:i:1}"); done
}

start_app
title=$(wait_window "$TITLE")
click "$title" 396 216
menu=$(wait_window "$MENU")
expect_eq "$(window_size "$menu")" "792x566" "a screen with no box has no pad"

# Column addition: the button stands beside the screen; the pad comes with
# the window grown to hold it, and shows no key until a box has the focus.
click "$menu" 380 280
board=$(wait_window "$ADDITION")
expect_eq "$(window_size "$board")" "856x566" "the window with the pad's button"
expect_colour "$board" 800 13 48 48 "#4a4a4a" 500
click "$board" $BUTTON
wait_size "$board" "964x566"
expect_no_colour "$board" $PAD_RECT "$KEY_FACE"

UNITS_BOX="474 274 69 69"
click "$board" 148 512  # "DAMMI I NUMERI"
click "$board" 508 308  # the units box
expect_colour "$board" $PAD_RECT "$KEY_FACE" 5000
# The units digit is found the way a child may: digit after digit, each
# judged at its release, red when wrong, until one is white.
wrong=0
right=""
for d in 1 2 3 4 5 6 7 8 9 0; do
  click "$board" $(digit_key $d)
  if [ "$(count_colour "$board" $UNITS_BOX "$RED")" -gt 0 ]; then
    wrong=$((wrong + 1))
  elif [ "$(count_colour "$board" $UNITS_BOX "$WHITE")" -gt 0 ]; then
    right=$d
    break
  fi
done
[ -n "$right" ] || fail "no digit on the pad was right for the units"
if [ "$wrong" -eq 0 ]; then
  # Right at the first key: one wrong key, then the right one again.
  click "$board" 508 308
  click "$board" $(digit_key $(((right + 1) % 10)))
  expect_colour "$board" $UNITS_BOX "$RED"
  click "$board" $(digit_key "$right")
fi
expect_colour "$board" $UNITS_BOX "$WHITE"
expect_no_colour "$board" $UNITS_BOX "$RED"
# The focus moved on to the tens box, as the screen asks: the pad still
# offers digits, and its Backspace empties the box.
expect_colour "$board" $PAD_RECT "$KEY_FACE" 5000
click "$board" 508 308
click "$board" $(key_at 2 3)
expect_no_colour "$board" $UNITS_BOX "$WHITE"
expect_no_colour "$board" $UNITS_BOX "$RED"
# A key of the real keyboard: the pad goes, the window shrinks back.
press_keys "$board" shift
wait_size "$board" "856x566"
click "$board" 43 519  # "TORNA A MENU"

# A counting series of one problem: 0, then 9. Everything with the pad.
menu=$(wait_window "$MENU")
click "$menu" 644 92
counting=$(wait_window "$COUNTING")
click "$counting" $BUTTON
wait_size "$counting" "964x566"
BOX2_RECT="124 244 34 65"
click "$counting" 308 92  # "A SCELTA"
click "$counting" 504 90  # the limit
pad_digits "$counting" 9
click "$counting" 616 90  # the step
pad_digits "$counting" 9
click "$counting" 148 512  # "DAMMI I NUMERI"
click "$counting" 152 276  # the second box
pad_digits "$counting" 8
expect_colour "$counting" $BOX2_RECT "$RED"
pad_digits "$counting" 9
expect_colour "$counting" $BOX2_RECT "$WHITE"
expect_no_colour "$counting" $BOX2_RECT "$RED"
click "$counting" 43 519

# A number in words: with the limit 1 the number is always 0, "ZERO". The
# words box takes letters from the pad.
menu=$(wait_window "$MENU")
click "$menu" 160 188
words=$(wait_window "$WORDS")
click "$words" $BUTTON
wait_size "$words" "964x566"
FACE="584 296 64 64"
click "$words" 428 104  # the limit
pad_digits "$words" 1
click "$words" 148 512  # "DAMMI IL NUMERO IN LETTERE"
click "$words" 464 207  # the words box
pad_letters "$words" ZERA
click "$words" 464 260  # "CONFERMA NUMERO IN LETTERE"
expect_colour "$words" $FACE "$TEAR"
click "$words" 148 512
click "$words" 464 207
pad_letters "$words" ZERX  # X is in no number's word: dropped, as from the keyboard
click "$words" $(key_at 2 8)  # Backspace
pad_letters "$words" RO
click "$words" 464 260
expect_colour "$words" $FACE "$HAPPY"
expect_no_colour "$words" $FACE "$TEAR"
expect_running
pass
