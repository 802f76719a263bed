/*
 * Sets up the subtraction boards: a minuend of at most 99 less a subtrahend no larger than it,
 * drawn with or without a borrow in the units column. askProblem resets the answer, clears the
 * four digit cells, counts the problem, draws and fills the cells, and says the problem aloud.
 * drawProblem redraws until the borrow matches the screen. The borrow setting also picks which of
 * two protocols runs the answer boxes. Form5 and Form7 build nearly the same board, with Form7
 * asking for the borrow.
 */
#include "columns/subtraction.h"

#include <cmath>

#include "ui/text.h"

namespace columns {

namespace {

using frame::layout::whiteLabel;
using namespace layout;
namespace fl = frame::layout;

const ui::Font kHeaderFont{"MS Sans Serif", 12, true, true};
constexpr const char* kTitle = "ESEGUI LA SEGUENTE SOTTRAZIONE IN COLONNA";
constexpr const char* kLine = "--------------------------------------";

// There is one registration object per screen, built at static initialisation with each screen's
// form name.
const ui::ScreenRegistration<Form5> kForm5{"Form5"};
const ui::ScreenRegistration<Form7> kForm7{"Form7"};

}  // namespace

Subtraction::Subtraction(std::string formName, const ui::ScreenProps& design, const Roles& roles,
                         const Boxes& boxes, const Cells& cells, Carry borrow)
    : ColumnExercise(
          std::move(formName), design, roles, boxes,
          borrow == Carry::With ? kSubtractionWithBorrowProtocol : kSubtractionWithoutBorrowProtocol),
      cells_(cells),
      borrow_(borrow) {}

void Subtraction::askProblem() {
    // startAnswer runs first, so the boxes and attempt counts are reset before the cells change.
    startAnswer();
    for (ui::Label* cell : {&cells_.tensOfMinuend, &cells_.unitsOfMinuend, &cells_.tensOfSubtrahend,
                            &cells_.unitsOfSubtrahend}) {
        cell->caption.clear();
    }
    countProblem();
    random().reseedFromClock();
    drawProblem();
    cells_.tensOfMinuend.caption = dam.text();
    cells_.unitsOfMinuend.caption = um.text();
    // A one-digit subtrahend leaves its tens cell empty, as cleared above, so the das value kept
    // from an earlier draw is never shown.
    if (ls.number() > 1) cells_.tensOfSubtrahend.caption = das.text();
    cells_.unitsOfSubtrahend.caption = us.text();
    // Example: 52 less 17 is said as the words of 52, then "meno", then the words of 17.
    announceProblem(spokenNumber(m.number()) + " meno " + spokenNumber(s.number()));
}

void Subtraction::drawProblem() {
    // Each pass draws both numbers afresh. The continue restarts with a new minuend too, so the
    // pair is redrawn until m ≥ s and the borrow matches borrow_.
    for (;;) {
        do {
            // For next() values from 0 up to just below 1, m lies from 10 to 108 here; values over
            // 99 are drawn again.
            m = std::floor(random().next() * 99 + 10);
        } while (m.number() > 99);
        // For the same range of next(), s spans 1 to 99. A subtrahend larger than the minuend
        // would give a negative difference, so it is rejected.
        s = std::floor(random().next() * 99 + 1);
        if (s.number() > 99 || m.number() < s.number()) continue;
        r = m.number() - s.number();
        lm = m.length();
        ls = s.length();
        lr = r.length();
        um = ui::lastCharacter(m.text());
        dam = ui::characterBeforeLast(m.text());
        us = ui::lastCharacter(s.text());
        // das is set only for a two-digit subtrahend; otherwise it keeps its earlier value, which
        // askProblem does not display.
        if (ls.number() > 1) das = ui::characterBeforeLast(s.text());
        ur = ui::lastCharacter(r.text());
        // A one-digit difference gets 0 as its tens digit. Example: 52 − 47 = 5 gives dar 0 and ur
        // 5.
        dar = lr.number() > 1 ? ui::Variant(ui::characterBeforeLast(r.text())) : ui::Variant(0);
        // A borrow is needed when the subtrahend's units digit exceeds the minuend's. 52 − 17 (7 >
        // 2) borrows and suits Form7; 58 − 23 (3 < 8) does not and suits Form5.
        bool borrows = us.number() > um.number();
        if (borrows == (borrow_ == Carry::With)) return;
    }
}

// "ESEGUI LA SEGUENTE SOTTRAZIONE IN COLONNA", minuend over subtrahend in
// the "da" and " u" columns, the minus sign at the right of the upper row,
// the line, the answer boxes under it and the faces at their right.
Form5::Form5()
    : Subtraction(
          "Form5",
          {.caption = "tevo - Aritmetica cl. II     SOTTRAZIONI IN COLONNA SENZA CAMBIO  ( entro 99 )",
           .backColor = 0x00c0c0,
           .picture = fl::kBlackboard},
          {Image1, Image2, Image3, Label15, Label19, Label8, Label9, Image4, frame::Restart::Past99WithScore},
          {Text6, Text5, Label8}, {Label16, Label10, Label12, Label13}, Carry::Without),
      Label1(this, "Label1", whiteLabel(120, 360, 11655, 495, kTitle, kTitleFont, ui::Align::Centre)),
      Label6(this, "Label6", columnHeader(5880, 840, 495, 495, "da", ui::kRed, kHeaderFont)),
      Label7(this, "Label7", columnHeader(7080, 840, 495, 495, " u", kBlue, kHeaderFont)),
      Label4(this, "Label4", whiteLabel(8040, 1320, 615, 615, " _", kSignFont)),
      Label16(this, "Label16", digitCell(5640, 1320)),
      Label10(this, "Label10", digitCell(6840, 1320)),
      Label12(this, "Label12", digitCell(5640, 2640)),
      Label13(this, "Label13", digitCell(6840, 2640)),
      Label5(this, "Label5", whiteLabel(8040, 2640, 615, 615, " =", kSignFont)),
      Label2(this, "Label2", whiteLabel(4800, 3720, 3975, 255, kLine, kTitleFont)),
      Text5(this, "Text5", digitBox(5640, 4080, 3, ui::Pointer::Arrow)),
      Text6(this, "Text6", digitBox(6840, 4080, 2, ui::Pointer::Arrow)),
      Image1(this, "Image1", fl::neutralFace(9120, 4080)),
      Image2(this, "Image2", fl::happyFace(9120, 4080)),
      Image3(this, "Image3", fl::sadFace(9120, 4080)),
      Label14(this, "Label14", fl::scoreCaption("ESATTI", 6240, 6360, 1455, 495)),
      Label15(this, "Label15", fl::scoreValue(7920, 6240, 615, 495)),
      Label18(this, "Label18", fl::scoreCaption("SU", 8760, 6360, 615, 615)),
      Label19(this, "Label19", fl::scoreValue(9480, 6240, 735, 615)),
      Label8(this, "Label8", fl::newProblemHotspot()),
      Label9(this, "Label9", fl::exitHotspot()),
      Image4(this, "Image4", fl::backPicture()),
      Label3(this, "Label3", fl::creditFooter()) {
    // The handlers are set in the body, once the member controls exist. Text6 stands under the
    // units column with tab index 2, Text5 under the tens with tab index 3, and both show the
    // arrow pointer. Label8 serves as both the new-problem role and the box the protocol unlocks.
    Label8.onClick = [this] { Label8_Click(); };
    Text6.onKeyPress = [this](int& keyAscii) { Text6_KeyPress(keyAscii); };
    Text6.onKeyUp = [this](int keyCode, int shift) { Text6_KeyUp(keyCode, shift); };
    Text5.onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text5.onKeyUp = [this](int keyCode, int shift) { Text5_KeyUp(keyCode, shift); };
}

// Form5's board with the borrow: square digit cells a little lower, renamed,
// centred headers lower too, the writing hand on the boxes, the faces a
// little left.
Form7::Form7()
    : Subtraction(
          "Form7",
          {.caption = "tevo - Aritmetica cl. II     SOTTRAZIONI IN COLONNA CON CAMBIO  ( entro 99 )",
           .backColor = 0x00c0c0,
           .picture = fl::kBlackboard},
          {Image1, Image2, Image3, Label15, Label19, Label8, Label9, Image4, frame::Restart::Past99WithScore},
          {Text6, Text5, Label8}, {Label3, Label11, Label12, Label13}, Carry::With),
      Label1(this, "Label1", whiteLabel(120, 360, 11655, 495, kTitle, kTitleFont, ui::Align::Centre)),
      Label6(this, "Label6",
             columnHeader(5880, 960, 495, 495, "da", ui::kRed, kHeaderFont, ui::Align::Centre)),
      Label7(this, "Label7", columnHeader(7080, 960, 495, 495, " u", kBlue, kHeaderFont, ui::Align::Centre)),
      Label4(this, "Label4", whiteLabel(8040, 1320, 615, 615, " _", kSignFont)),
      Label3(this, "Label3", digitCell(5640, 1440, 1095, 1095)),
      Label11(this, "Label11", digitCell(6840, 1440, 1095, 1095)),
      Label12(this, "Label12", digitCell(5640, 2640, 1095, 1095)),
      Label13(this, "Label13", digitCell(6840, 2640, 1095, 1095)),
      Label5(this, "Label5", whiteLabel(8040, 2640, 615, 615, " =", kSignFont)),
      Label2(this, "Label2", whiteLabel(4800, 3720, 3975, 255, kLine, kTitleFont)),
      Text5(this, "Text5", digitBox(5640, 4080, 3)),
      Text6(this, "Text6", digitBox(6840, 4080, 2)),
      Image1(this, "Image1", fl::neutralFace(9000, 4080)),
      Image2(this, "Image2", fl::happyFace(9000, 4080)),
      Image3(this, "Image3", fl::sadFace(9000, 4080)),
      Label14(this, "Label14", fl::scoreCaption("ESATTI", 6240, 6360, 1455, 495)),
      Label15(this, "Label15", fl::scoreValue(7920, 6240, 615, 495)),
      Label18(this, "Label18", fl::scoreCaption("SU", 8760, 6360, 615, 615)),
      Label19(this, "Label19", fl::scoreValue(9480, 6240, 735, 615)),
      Label8(this, "Label8", fl::newProblemHotspot()),
      Label9(this, "Label9", fl::exitHotspot(3240, 7440, 735, 615)),
      Image4(this, "Image4", fl::backPicture()),
      Label10(this, "Label10", fl::creditFooter()) {
    // This is wired as in Form5. Here the boxes take answerBox's default pointer, and the exit
    // hotspot sits at 3240, 7440, sized 735 by 615, instead of its default spot.
    Label8.onClick = [this] { Label8_Click(); };
    Text6.onKeyPress = [this](int& keyAscii) { Text6_KeyPress(keyAscii); };
    Text6.onKeyUp = [this](int keyCode, int shift) { Text6_KeyUp(keyCode, shift); };
    Text5.onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text5.onKeyUp = [this](int keyCode, int shift) { Text5_KeyUp(keyCode, shift); };
}

}  // namespace columns
