"""Does what a blind child does, with the keyboard alone, and listens to the
real screen reader: opens the information box and closes it, enters the
menu, picks the column addition, asks for two problems, hears each problem,
works its answer out from what it heard, answers digit by digit (once wrong
on purpose), and hears each verdict and the score. Orca's own command key
KP_Up ("read the current line") in an empty answer box must change nothing
(ORCA_TOUR_KP_UP=0 leaves that step out).

  orca_tour.py ORCA_DEBUG_LOG HEARD_FILE

What Orca says is read from its debug log ("SPEECH OUTPUT" lines) and
written, one utterance a line, to HEARD_FILE.
"""
import os
import re
import subprocess
import sys
import time

LOG, HEARD = sys.argv[1], sys.argv[2]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?:ACSS|\{|\[\{|$)")

heard = []  # everything said, in order
unread = 0  # the first utterance not yet looked at
offset = 0  # how far the log was read


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("last heard: %r" % heard[-12:], file=sys.stderr)
    sys.exit(1)


def read_log():
    global offset
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(offset)
        text = log.read()
    # Only whole lines: the rest waits for the next read.
    end = text.rfind("\n") + 1
    offset += len(text[:end].encode("utf-8", errors="replace"))
    for line in text[:end].splitlines():
        m = SPEECH.search(line)
        if m and m.group(1).strip():
            heard.append(m.group(1).strip())
            with open(HEARD, "a", encoding="utf-8") as out:
                out.write(m.group(1).strip() + "\n")


def announcement(said):
    """What a notification says, without the word "notifica" before it and
    the full stop Orca puts after it."""
    return re.sub(r"^notifica ", "", said).rstrip(".")


def hear(pattern, timeout=15, required=True):
    """Waits until Orca says something that matches; returns the match."""
    global unread
    regex = re.compile(pattern, re.IGNORECASE)
    end = time.monotonic() + timeout
    while True:
        read_log()
        while unread < len(heard):
            said = announcement(heard[unread])
            unread += 1
            m = regex.search(said)
            if m:
                return m
        if time.monotonic() > end:
            if not required:
                return None
            fail("Orca did not say /%s/" % pattern)
        time.sleep(0.1)


def quiet(seconds=1.5):
    """Lets Orca finish; returns what it said meanwhile."""
    global unread
    time.sleep(seconds)
    read_log()
    said = heard[unread:]
    unread = len(heard)
    return said


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.35)


def tab_until(pattern, limit=20):
    """Moves the highlight with Tab until Orca names the control wanted."""
    regex = re.compile(pattern, re.IGNORECASE)
    for _ in range(limit):
        quiet(0.2)
        key("Tab")
        for said in quiet(0.8):
            if regex.search(said):
                return
    fail("Tab never reached /%s/" % pattern)


UNITS = ["zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci",
         "undici", "dodici", "tredici", "quattordici", "quindici", "sedici", "diciassette",
         "diciotto", "diciannove"]
TENS = ["", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta",
        "novanta"]


def word_of(n):
    if n < 20:
        return UNITS[n]
    tens, units = TENS[n // 10], n % 10
    if units == 0:
        return tens
    if units in (1, 8):
        tens = tens[:-1]  # ventuno, ventotto
    return tens + UNITS[units]


NUMBERS = {word_of(n): n for n in range(100)}


def problem():
    """Hears a new problem and returns its two numbers."""
    m = hear(r"^(\w+) più (\w+)$")
    a, b = m.group(1).lower(), m.group(2).lower()
    if a not in NUMBERS or b not in NUMBERS:
        fail("not two numbers: %r" % m.group(0))
    return NUMBERS[a], NUMBERS[b]


def digit(d):
    # The digit row: the keypad's digits need NumLock, whose own release a
    # box would judge, and with NumLock off KP_8 is Orca's KP_Up.
    key(str(d))


# The title: the screen reader names the window when it sees it activated
# (a program started at the same moment as the screen reader may be seen
# only at its first focus); Tab highlights at once on a screen without
# boxes.
hear(r"tevo - Aritmetica cl\. II", timeout=8, required=False)
quiet()
tab_until(r"^INFO")
key("Return")
hear(r"Informazioni.*Aritmetica - classe seconda.*chi ha installato il programma")
hear(r"^OK")
quiet()
key("Return")
hear(r"tevo - Aritmetica cl\. II")
quiet()
tab_until(r"PROGRAMMA DI ARITMETICA")
key("Return")
hear(r"MENU")
quiet()
tab_until(r"ADDIZIONI IN COLONNA SENZA CAMBIO")
key("Return")
hear(r"ADDIZIONI IN COLONNA SENZA CAMBIO")
quiet()

# The first problem, all right: the units, then KP_Up in the empty tens
# box, then the tens.
tab_until(r"DAMMI I NUMERI")
key("Return")
a, b = problem()
quiet()
key("F6")
hear(r"unità")
quiet()
total = a + b
digit(total % 10)
hear(r"^giusto %d$" % (total % 10))
hear(r"decine")
quiet()
if os.environ.get("ORCA_TOUR_KP_UP", "1") != "0":
    key("KP_Up")
    after = quiet(2)
    for said in map(announcement, after):
        if re.search(r"sbagliato|esatti", said, re.IGNORECASE):
            fail("KP_Up judged the empty tens box: %r" % after)
digit(total // 10)
hear(r"^giusto %d$" % (total // 10))
hear(r"^esatti 1 su 1$")
quiet()

# The second problem: a wrong units digit first.
key("F6")
tab_until(r"DAMMI I NUMERI")
key("Return")
a, b = problem()
quiet()
key("F6")
quiet()
total = a + b
wrong = (total + 1) % 10
digit(wrong)
hear(r"^sbagliato %d$" % wrong)
quiet()
digit(total % 10)
hear(r"^giusto %d$" % (total % 10))
quiet()
digit(total // 10)
hear(r"^giusto %d$" % (total // 10))
hear(r"^esatti 1 su 2$")
quiet()
print("heard %d utterances" % len(heard))
