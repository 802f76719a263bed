/*
 * Sets up the multiplication boards: a two-digit multiplicand times a one-digit multiplier, with
 * the product kept within 99 and drawn with or without a carry out of the units column. askProblem
 * resets the answer through the shared column protocol, counts the problem, clears and refills the
 * three digit cells and says the problem aloud. drawProblem picks numbers until they fit the
 * screen. Form9 and Form10 build the same board at slightly different places. They differ in
 * background, restart rule, hotspot size and whether the drawn problem carries.
 */
#include "columns/multiplication.h"

#include <cmath>

#include "ui/text.h"

namespace columns {

namespace {

using frame::layout::whiteLabel;
using namespace layout;
namespace fl = frame::layout;

const ui::Font kHeaderFont{"MS Sans Serif", 13.5, true, true};
const ui::Font kLineFont{"MS Sans Serif", 24, false};
constexpr const char* kTitle = "ESEGUI IN COLONNA LA SEGUENTE MOLTIPLICAZIONE";
constexpr const char* kLine = "_____________";

// There is one registration object per screen, built at static initialisation with the form name
// that the screen also passes to its constructor.
const ui::ScreenRegistration<Form9> kForm9{"Form9"};
const ui::ScreenRegistration<Form10> kForm10{"Form10"};

}  // namespace

Multiplication::Multiplication(std::string formName, const ui::ScreenProps& design, const Roles& roles,
                               const Boxes& boxes, const Cells& cells, Carry carry)
    : ColumnExercise(std::move(formName), design, roles, boxes, kMultiplicationProtocol),
      cells_(cells),
      carry_(carry) {}

void Multiplication::askProblem() {
    // startAnswer clears the boxes and attempt counts before countProblem moves esercizio on, so
    // each new problem starts with no attempts.
    startAnswer();
    countProblem();
    for (ui::Label* cell : {&cells_.tensOfMultiplicand, &cells_.unitsOfMultiplicand, &cells_.multiplier}) {
        cell->caption.clear();
    }
    // The generator is reseeded from the clock before every draw.
    random().reseedFromClock();
    drawProblem();
    cells_.tensOfMultiplicand.caption = damd.text();
    cells_.unitsOfMultiplicand.caption = umd.text();
    cells_.multiplier.caption = mt.text();
    // Example: 27 times 3 is said as the words of 27, then "per", then the words of 3.
    announceProblem(spokenNumber(md.number()) + " per " + spokenNumber(mt.number()));
}

void Multiplication::drawProblem() {
    // This loop draws until the product is at most 99 and the carry matches carry_. Example: 23 ×
    // 3 = 69 has units 3 × 3 = 9, no carry, and is kept for Form9. 27 × 3 = 81 has 7 × 3 = 21 > 9,
    // a carry, and is kept for Form10.
    for (;;) {
        // For next() values from 0 up to just below 1, md runs from 10 to 58 and mt from 2 to 9.
        md = std::floor(random().next() * 49 + 10);
        mt = std::floor(random().next() * 8 + 2);
        pt = md.number() * mt.number();
        // Products over 99 are redrawn before any digit is split off, so the product split below
        // has at most two digits.
        if (pt.number() > 99) continue;
        lmd = md.length();
        lpt = pt.length();
        damd = ui::characterBeforeLast(md.text());
        umd = ui::lastCharacter(md.text());
        dapt = ui::characterBeforeLast(pt.text());
        upt = ui::lastCharacter(pt.text());
        // Only the units product decides the carry: 7 × 3 = 21 sends 2 into the tens, while 3 × 3
        // = 9 sends nothing.
        bool carries = umd.number() * mt.number() > 9;
        if (carries == (carry_ == Carry::With)) return;
    }
}

// "ESEGUI IN COLONNA LA SEGUENTE MOLTIPLICAZIONE", the multiplicand in the
// "da" and "u" columns, the multiplier under its units with the times sign
// at its right, the line, the answer boxes and the faces at their right.
Form9::Form9()
    : Multiplication(
          "Form9",
          {.caption = "tevo - Aritmetica cl. II     MOLTIPLICAZIONE IN COLONNA SENZA CAMBIO  ( entro 99 )",
           .backColor = 0x39b573,
           .picture = fl::kBlackboard},
          {Image1, Image2, Image3, Label15, Label19, Label11, Label12, Image4, frame::Restart::Past99},
          {Text4, Text5, Label11}, {Label8, Label9, Label10}, Carry::Without),
      Label1(this, "Label1", whiteLabel(0, 480, 11895, 495, kTitle, kTitleFont, ui::Align::Centre)),
      Label2(this, "Label2", columnHeader(5040, 1560, 495, 495, "da", ui::kRed, kHeaderFont)),
      Label3(this, "Label3", columnHeader(6360, 1560, 495, 495, "u", kDarkBlue, kHeaderFont)),
      Label8(this, "Label8", digitCell(4800, 2040, 1095, 1095)),
      Label9(this, "Label9", digitCell(6000, 2040, 1095, 1095)),
      Label4(this, "Label4", whiteLabel(7320, 2520, 495, 495, " x", kSignFont)),
      Label10(this, "Label10", digitCell(6000, 3240, 1095, 1095)),
      Label5(this, "Label5", whiteLabel(7320, 3720, 495, 495, " =", kSignFont)),
      Label6(this, "Label6", whiteLabel(4320, 4080, 3615, 735, kLine, kLineFont)),
      Text5(this, "Text5", digitBox(4800, 4680, 2)),
      Text4(this, "Text4", digitBox(6000, 4680, 1)),
      Image1(this, "Image1", fl::neutralFace(8160, 4680)),
      Image2(this, "Image2", fl::happyFace(8160, 4680)),
      Image3(this, "Image3", fl::sadFace(8160, 4680)),
      Label14(this, "Label14", fl::scoreCaption("ESATTI", 6240, 6480, 1455, 495)),
      Label15(this, "Label15", fl::scoreValue(7920, 6360, 615, 495)),
      Label18(this, "Label18", fl::scoreCaption("SU", 8760, 6480, 615, 615)),
      Label19(this, "Label19", fl::scoreValue(9480, 6360, 735, 615)),
      Label11(this, "Label11", fl::newProblemHotspot()),
      Label12(this, "Label12", fl::exitHotspot()),
      Image4(this, "Image4", fl::backPicture()),
      Label16(this, "Label16", fl::creditFooter()) {
    // The handlers are set in the body, after every member control has been built, so building a
    // control cannot clear them. The roles, boxes and cells passed to the base were bound to these
    // same members before they existed. Restart::Past99 lets ESATTI keep counting across the wrap
    // of the problem count.
    Label11.onClick = [this] { Label11_Click(); };
    Text4.onKeyPress = [this](int& keyAscii) { Text4_KeyPress(keyAscii); };
    Text4.onKeyUp = [this](int keyCode, int shift) { Text4_KeyUp(keyCode, shift); };
    Text5.onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text5.onKeyUp = [this](int keyCode, int shift) { Text5_KeyUp(keyCode, shift); };
    // Form10 sets no click handler on its footer.
    Label16.onClick = [this] { Label16_Click(); };
}

// Form9's board with the carry, on pink: everything from the headers to
// the boxes a little higher, the faces a little right, a larger hotspot.
Form10::Form10()
    : Multiplication(
          "Form10",
          {.caption =
               "tevo - Aritmetica cl. II     MOLTIPLICAZIONE IN COLONNA CON CAMBIO  (prodotto entro 99 )",
           .backColor = 0xffc0ff,
           .picture = fl::kBlackboard},
          {Image1, Image2, Image3, Label15, Label19, Label11, Label12, Image5,
           frame::Restart::Past99WithScore},
          {Text4, Text5, Label11}, {Label8, Label9, Label10}, Carry::With),
      Label1(this, "Label1", whiteLabel(0, 480, 11895, 495, kTitle, kTitleFont, ui::Align::Centre)),
      Label2(this, "Label2", columnHeader(5040, 1440, 495, 495, "da", ui::kRed, kHeaderFont)),
      Label3(this, "Label3", columnHeader(6360, 1440, 495, 495, "u", kDarkBlue, kHeaderFont)),
      Label8(this, "Label8", digitCell(4800, 1920, 1095, 1095)),
      Label9(this, "Label9", digitCell(6000, 1920, 1095, 1095)),
      Label4(this, "Label4", whiteLabel(7320, 2400, 495, 495, " x", kSignFont)),
      Label10(this, "Label10", digitCell(6000, 3120, 1095, 1095)),
      Label5(this, "Label5", whiteLabel(7320, 3600, 495, 495, " =", kSignFont)),
      Label6(this, "Label6", whiteLabel(4320, 3960, 3615, 735, kLine, kLineFont)),
      Text5(this, "Text5", digitBox(4800, 4560, 2)),
      Text4(this, "Text4", digitBox(6000, 4560, 1)),
      Image1(this, "Image1", fl::neutralFace(8280, 4560)),
      Image2(this, "Image2", fl::happyFace(8280, 4560)),
      Image3(this, "Image3", fl::sadFace(8280, 4560)),
      Label14(this, "Label14", fl::scoreCaption("ESATTI", 6240, 6480, 1455, 495)),
      Label15(this, "Label15", fl::scoreValue(7920, 6360, 615, 495)),
      Label18(this, "Label18", fl::scoreCaption("SU", 8760, 6480, 615, 615)),
      Label19(this, "Label19", fl::scoreValue(9480, 6360, 735, 615)),
      Label11(this, "Label11", fl::newProblemHotspot(1800, 7200, 975, 855)),
      Label12(this, "Label12", fl::exitHotspot()),
      Image5(this, "Image5", fl::backPicture()),
      Label7(this, "Label7", fl::creditFooter()) {
    // This is wired as in Form9, in the body, once the controls exist. Restart::Past99WithScore
    // clears ESATTI and the wrong count when the problem count wraps.
    Label11.onClick = [this] { Label11_Click(); };
    Text4.onKeyPress = [this](int& keyAscii) { Text4_KeyPress(keyAscii); };
    Text4.onKeyUp = [this](int keyCode, int shift) { Text4_KeyUp(keyCode, shift); };
    Text5.onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text5.onKeyUp = [this](int keyCode, int shift) { Text5_KeyUp(keyCode, shift); };
}

}  // namespace columns
