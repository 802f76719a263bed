/*
 * Runs the multiplication "open sentence" screen. Each request on Label6 draws two numbers and
 * their product. It writes the product into Text3 and one of the numbers into its factor box, then
 * locks that box and leaves the other open for the child to fill. Keys on the open box pass
 * through openBoxKeyPress, which counts them per box. The key-up handlers then judge the typed
 * factor through judgeRight and judgeWrong. Those two share the contata flag with Label6_Click, so
 * at most one of esatto or errato grows per sentence. A product of 0 gets its own rules.
 */
#include "multiplication/open_sentences.h"

#include <cmath>

#include "ui/screen_registry.h"
#include "ui/text.h"

namespace multiplication {

namespace {

// Enters Form11 in the screen registry under the same name.
const ui::ScreenRegistration<Form11> kRegistration{"Form11"};

namespace layout = frame::layout;

const ui::Font kTitleFont{"Lucida Sans Unicode", 20.25, true};
const ui::Font kSignFont{"Lucida Sans Unicode", 24, true};
const ui::Font kBoxFont{"Lucida Sans Unicode", 72, true};

// White sign label on the sentence row; only its left edge and caption vary.
ui::Props sign(int left, const char* caption) {
    return layout::whiteLabel(left, 2400, 495, 495, caption, kSignFont);
}

// Framed factor box; the tab index passed in orders the two factor boxes.
ui::Props factorBox(int left, int tabIndex) {
    ui::Props props = layout::answerBox(left, 1920, 1695, 1770, kBoxFont, tabIndex);
    props.borderStyle = 1;
    return props;
}

// The product is only shown: no frame, and the ordinary arrow.
ui::Props productBox() {
    ui::Props props = layout::answerBox(7800, 1920, 1935, 1770, kBoxFont, 3, ui::Pointer::Arrow);
    props.borderStyle = 0;
    return props;
}

}  // namespace

// Only the two factor boxes and the new-sentence hotspot get handlers; Text3 gets none.
Form11::Form11()
    : ExerciseFrame("Form11",
                    {.caption = "tevo - Aritmetica cl. II     FRASI APERTE  ( moltiplicazione )",
                     .backColor = 0xffffc0,
                     .picture = layout::kBlackboard},
                    {Image1, Image2, Image3, Label15, Label19, Label6, Label5, Image5,
                     frame::Restart::Past99WithScore}),
      Label1(this, "Label1",
             layout::whiteLabel(240, 600, 11415, 615, "COMPLETA LE SEGUENTI FRASI APERTE", kTitleFont,
                                ui::Align::Centre)),
      Label2(this, "Label2", sign(4200, "x")),
      Label3(this, "Label3", sign(6960, "=")),
      Image1(this, "Image1", layout::neutralFace(5160, 4200)),
      Image2(this, "Image2", layout::happyFace(5160, 4200)),
      Image3(this, "Image3", layout::sadFace(5160, 4200)),
      Label14(this, "Label14", layout::scoreCaption("ESATTI", 6600, 6360, 1455, 495)),
      Label15(this, "Label15", layout::scoreValue(8280, 6240, 615, 495)),
      Label18(this, "Label18", layout::scoreCaption("SU", 9120, 6360, 615, 615)),
      Label19(this, "Label19", layout::scoreValue(9840, 6240, 735, 615)),
      Label6(this, "Label6", layout::newProblemHotspot(1800, 7320, 975, 735, "SCRIVI UNA FRASE")),
      Label5(this, "Label5", layout::exitHotspot()),
      Image5(this, "Image5", layout::backPicture()),
      Label7(this, "Label7", layout::creditFooter()),
      Text1(this, "Text1", layout::named(factorBox(2280, 1), "primo fattore")),
      Text2(this, "Text2", layout::named(factorBox(4800, 2), "secondo fattore")),
      Text3(this, "Text3", layout::named(productBox(), "prodotto")) {
    Label6.onClick = [this] { Label6_Click(); };
    Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text1.onKeyUp = [this](int keyCode, int shift) { Text1_KeyUp(keyCode, shift); };
    Text2.onKeyPress = [this](int& keyAscii) { Text2_KeyPress(keyAscii); };
    Text2.onKeyUp = [this](int keyCode, int shift) { Text2_KeyUp(keyCode, shift); };
}

// All three boxes start locked, so nothing can be typed before the first sentence is drawn.
void Form11::Form_Load() {
    ExerciseFrame::Form_Load();
    Text1.locked = true;
    Text2.locked = true;
    Text3.locked = true;
}

// Both factor boxes are first opened, unlocked and emptied, and only then is the given one filled
// and locked again; if that shared reset came after the two branches, it would unlock the given
// factor.
void Form11::Label6_Click() {
    Text1.enabled = true;
    Text2.enabled = true;
    Text1.tabStop = true;
    Text2.tabStop = true;
    Label6.enabled = false;
    conteggio1 = 0;
    conteggio2 = 0;
    countProblem();
    setFeedback(frame::Feedback::Neutral);
    Text1.text.clear();
    Text2.text.clear();
    Text3.text.clear();
    Text1.locked = false;
    Text2.locked = false;
    markRight(Text1);
    markRight(Text2);
    random().reseedFromClock();

    // For next() values from 0 up to but not including 1, each number comes out 0 to 8 and the
    // product 0 to 64; for example, a draw of 0.5 gives floor(4.5) = 4.
    pn = std::floor(random().next() * 9);
    sn = std::floor(random().next() * 9);
    p = pn.number() * sn.number();
    // The same draw scaled by 2 and shifted by 1 gives 1 or 2.
    c = std::floor(2 * random().next() + 1);

    if (opens(kSecondFactor)) {
        Text1.text = pn.text();
        Text1.enabled = false;
        Text1.tabStop = false;
        Text1.locked = true;
        Text2.tabStop = true;
        Text2.locked = false;
    }
    if (opens(kFirstFactor)) {
        Text2.text = sn.text();
        Text2.tabStop = false;
        Text2.locked = true;
        Text2.enabled = false;
        Text1.tabStop = true;
        Text1.locked = false;
    }
    Text3.text = p.text();
    // The open factor is spoken as "quanto", and the other numbers go through spokenNumber.
    std::string first = opens(kFirstFactor) ? "quanto" : spokenNumber(static_cast<long long>(pn.number()));
    std::string second = opens(kSecondFactor) ? "quanto" : spokenNumber(static_cast<long long>(sn.number()));
    announceProblem(first + " per " + second + ", uguale " +
                    spokenNumber(static_cast<long long>(p.number())));
    advanceFocus();
    // The press counters and contata are set last, after advanceFocus, so each box starts this
    // sentence at zero presses with no point yet taken.
    conteggio1 = 0;
    conteggio2 = 0;
    contata = false;
}

// Every key, digit or not, adds to the box's press count. In the open box, a digit typed over an
// earlier answer first empties it, so each digit starts a fresh answer. The given factor's box is
// passed with open false and is never emptied here.
void Form11::openBoxKeyPress(ui::TextBox& box, bool open, ui::Counter16& presses, int& keyAscii) {
    digitFilter(keyAscii);
    bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (open && !box.text.empty() && digit) box.text.clear();
    presses += 1;
}

void Form11::Text1_KeyPress(int& keyAscii) {
    openBoxKeyPress(Text1, opens(kFirstFactor), conteggio1, keyAscii);
}

void Form11::Text2_KeyPress(int& keyAscii) {
    openBoxKeyPress(Text2, opens(kSecondFactor), conteggio2, keyAscii);
}

// A point goes to esatto only when the box has seen exactly two presses and contata is still
// clear; later right answers only repaint and give feedback.
void Form11::judgeRight(ui::TextBox& box, ui::Counter16 presses) {
    markRight(box);
    if (presses == 2 && !contata) {
        esatto += 1;
        contata = true;
    }
    showEsatti();
    setFeedback(frame::Feedback::Right);
}

// Mirror of judgeRight for errato, except that the ESATTI value is not redrawn.
void Form11::judgeWrong(ui::TextBox& box, ui::Counter16 presses) {
    markWrong(box);
    if (presses == 2 && !contata) {
        errato += 1;
        contata = true;
    }
    setFeedback(frame::Feedback::Wrong);
}

// With a product of 0 the missing factor is not always determined: when the
// shown factor is 0 any digit completes the sentence.
void Form11::Text1_KeyUp(int /*keyCode*/, int /*shift*/) {
    // Nothing is judged before a sentence is on screen.
    if (!sentenceShown()) return;
    Label6.enabled = true;
    bool open = opens(kFirstFactor);
    const std::string& answer = Text1.text;
    double written = ui::readNumber(answer);
    // fullLength compares against the length of pn's own text, so a one-digit factor is judged
    // after one character.
    bool fullLength = ui::textLength(answer) == pn.length();
    bool productZero = p.number() == 0;

    // With a nonzero product, the answer is right only as the exact text of pn, and wrong once it
    // reaches that length with another value; "05" typed for 5 is neither.
    if (open && !productZero && answer == pn.text()) judgeRight(Text1, conteggio1);
    showSu();
    if (open && !productZero && fullLength && written != pn.number()) judgeWrong(Text1, conteggio1);
    // Example: pn 3, sn 0, product 0. Typing 7 gives one character reading 7, inside 0 to 9, so it
    // is judged right, as 7 times 0 is also 0.
    if (open && productZero && sn.number() == 0 && fullLength && written >= 0 && written <= 9) {
        judgeRight(Text1, conteggio1);
    }
    if (open && productZero && sn.number() != 0) {
        // The shown factor is not 0, so only 0 completes it; an empty box
        // reads as 0 here.
        if (written == 0) {
            judgeRight(Text1, conteggio1);
        } else {
            judgeWrong(Text1, conteggio1);
        }
    }
    showSu();
}

void Form11::Text2_KeyUp(int /*keyCode*/, int /*shift*/) {
    if (!sentenceShown()) return;
    Label6.enabled = true;
    bool open = opens(kSecondFactor);
    const std::string& answer = Text2.text;
    // Despite its name, this is true when the answer is as long as sn's text.
    bool oneCharacter = ui::textLength(answer) == sn.length();
    bool productZero = p.number() == 0;

    // Text2 is judged on its text alone: equal text is right, and any other text of sn's length is
    // wrong.
    if (open && !productZero) {
        if (answer == sn.text()) {
            judgeRight(Text2, conteggio2);
            showSu();
        } else if (oneCharacter) {
            judgeWrong(Text2, conteggio2);
        }
    }
    // With pn 0, any single character reading 0 to 9 completes the sentence; this case never gives
    // a wrong verdict.
    if (open && productZero && pn.number() == 0) {
        double written = ui::readNumber(answer);
        if (ui::textLength(answer) == 1 && written >= 0 && written <= 9) {
            judgeRight(Text2, conteggio2);
            showSu();
        }
    }
    if (open && productZero && pn.number() != 0) {
        // Compared as text: here an empty box is wrong.
        if (answer == "0") {
            judgeRight(Text2, conteggio2);
            showSu();
        } else {
            judgeWrong(Text2, conteggio2);
        }
    }
}

}  // namespace multiplication
