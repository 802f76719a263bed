/*
 * Runs the screen where the abacus shows a drawn number as beads and the child types its digits,
 * one box per place, and then the number in words. A range click enables the computer picture.
 * newNumber then hides all beads, draws the digits, shows that many beads on each rod, announces
 * the bead counts and enables only the boxes the number needs. Each digit box judges its one digit
 * on key release, and the box of the top place also unlocks the words box. The words box is judged
 * at every key against parole's word for n, and only a right answer enables the computer again.
 * The members u, da, h, k and n carry the drawn number from newNumber to the key handlers.
 */
#include "abacus/reading.h"

#include "abacus/module_menu.h"
#include "frame/exercise_frame.h"
#include "ui/accessibility.h"
#include "ui/text.h"

namespace abacus {

namespace {

const ui::ScreenRegistration<Form15> kRegistration{"Form15"};

// Base 5640 and range row at 720, both higher than on the building screen (6120 and 840).
constexpr AbacusLayout kAbacus{5640};
constexpr int kRangeTop = 720;
const std::array<RangeChoice, 11> kRange = abacusRangeRow("Label18");

ui::Props rangeAt(std::size_t i) {
    return rangeLabel(kRange[i], kRangeTop);
}

// Turns a digit square into an input box: green board, frame, pen pointer, its tab stop and the
// place name for screen readers.
ui::Props digitBox(Place place, int tabIndex) {
    ui::Props props = kAbacus.digit(place);
    props.backColor = ui::kBoardGreen;
    props.borderStyle = 1;
    props.pointer = ui::Pointer::Pen;
    props.tabIndex = tabIndex;
    props.accessibleName = placeName(place);
    return props;
}

// Units first, then tens, the words, hundreds and thousands.
enum TabIndex { kUnitsTab, kTensTab, kWordsTab, kHundredsTab, kThousandsTab };

}  // namespace

// Shapes 1 to 9 are tens, 10 to 18 units, 19 to 27 hundreds and 28 the one thousands bead. Each is
// built at its stacking position, so showing the first count of them fills a rod from the bottom.
Form15::Form15()
    : Screen("Form15", {.caption = moduleCaption(), .backColor = 0xe0e0e0, .picture = "blackboard"}),
      Label8(this, "Label8",
             boardLabel(0, 240, 11895, 495, "SCRIVI IN CIFRE E IN LETTERE LE QUANTITÀ PRESENTATE SULL'ABACO",
                        kInstructionFont)),
      Label9(this, "Label9", boardLabel(2400, kRangeTop, 2175, 375, "NUMERI ENTRO:", kRangeFont)),
      Label6(this, kRange[0].name, rangeAt(0)),
      Label7(this, kRange[1].name, rangeAt(1)),
      Label10(this, kRange[2].name, rangeAt(2)),
      Label11(this, kRange[3].name, rangeAt(3)),
      Label12(this, kRange[4].name, rangeAt(4)),
      Label13(this, kRange[5].name, rangeAt(5)),
      Label14(this, kRange[6].name, rangeAt(6)),
      Label15(this, kRange[7].name, rangeAt(7)),
      Label17(this, kRange[8].name, rangeAt(8)),
      Label16(this, kRange[9].name, rangeAt(9)),
      Label18(this, kRange[10].name, rangeAt(10)),
      Line1(this, "Line1", kAbacus.baseLine()),
      Line5(this, "Line5", kAbacus.rod(Place::Thousands)),
      Line4(this, "Line4", kAbacus.rod(Place::Hundreds)),
      Line3(this, "Line3", kAbacus.rod(Place::Tens)),
      Line2(this, "Line2", kAbacus.rod(Place::Units)),
      Shape1(this, "Shape1", kAbacus.bead(Place::Tens, 1)),
      Shape2(this, "Shape2", kAbacus.bead(Place::Tens, 2)),
      Shape3(this, "Shape3", kAbacus.bead(Place::Tens, 3)),
      Shape4(this, "Shape4", kAbacus.bead(Place::Tens, 4)),
      Shape5(this, "Shape5", kAbacus.bead(Place::Tens, 5)),
      Shape6(this, "Shape6", kAbacus.bead(Place::Tens, 6)),
      Shape7(this, "Shape7", kAbacus.bead(Place::Tens, 7)),
      Shape8(this, "Shape8", kAbacus.bead(Place::Tens, 8)),
      Shape9(this, "Shape9", kAbacus.bead(Place::Tens, 9)),
      Shape10(this, "Shape10", kAbacus.bead(Place::Units, 1)),
      Shape11(this, "Shape11", kAbacus.bead(Place::Units, 2)),
      Shape12(this, "Shape12", kAbacus.bead(Place::Units, 3)),
      Shape13(this, "Shape13", kAbacus.bead(Place::Units, 4)),
      Shape14(this, "Shape14", kAbacus.bead(Place::Units, 5)),
      Shape15(this, "Shape15", kAbacus.bead(Place::Units, 6)),
      Shape16(this, "Shape16", kAbacus.bead(Place::Units, 7)),
      Shape17(this, "Shape17", kAbacus.bead(Place::Units, 8)),
      Shape18(this, "Shape18", kAbacus.bead(Place::Units, 9)),
      Shape19(this, "Shape19", kAbacus.bead(Place::Hundreds, 1)),
      Shape20(this, "Shape20", kAbacus.bead(Place::Hundreds, 2)),
      Shape21(this, "Shape21", kAbacus.bead(Place::Hundreds, 3)),
      Shape22(this, "Shape22", kAbacus.bead(Place::Hundreds, 4)),
      Shape23(this, "Shape23", kAbacus.bead(Place::Hundreds, 5)),
      Shape24(this, "Shape24", kAbacus.bead(Place::Hundreds, 6)),
      Shape25(this, "Shape25", kAbacus.bead(Place::Hundreds, 7)),
      Shape26(this, "Shape26", kAbacus.bead(Place::Hundreds, 8)),
      Shape27(this, "Shape27", kAbacus.bead(Place::Hundreds, 9)),
      Shape28(this, "Shape28", kAbacus.bead(Place::Thousands, 1)),
      Label19(this, "Label19", kAbacus.heading(Place::Thousands, "k")),
      Label5(this, "Label5", kAbacus.heading(Place::Hundreds, "h")),
      Label4(this, "Label4", kAbacus.heading(Place::Tens, "da")),
      Label3(this, "Label3", kAbacus.heading(Place::Units, "u")),
      Text4(this, "Text4", digitBox(Place::Thousands, kThousandsTab)),
      Text5(this, "Text5", digitBox(Place::Hundreds, kHundredsTab)),
      Text2(this, "Text2", digitBox(Place::Tens, kTensTab)),
      Text3(this, "Text3", digitBox(Place::Units, kUnitsTab)),
      Text1(this, "Text1",
            {.left = 1080,
             .top = 6960,
             .width = 9615,
             .height = 615,
             .foreColor = ui::kWhite,
             .backColor = ui::kBoardGreen,
             .font = kBigFont,
             .alignment = ui::Align::Centre,
             .borderStyle = 1,
             .pointer = ui::Pointer::Pen,
             .tabIndex = kWordsTab,
             .accessibleName = "numero in lettere",
             .takesWords = true}),
      Image1(this, "Image1", computerPicture(9120, 4680, "SCRIVI LA QUANTITÀ CHE TI DÒ")),
      Image2(this, "Image2", face("face-sad", 9240, 5760)),
      Image3(this, "Image3", face("face-happy", 9240, 5760)),
      Image4(this, "Image4", face("face-neutral", 9240, 5760)),
      Image5(this, "Image5", backPicture()),
      Label21(this, "Label21", frame::layout::creditFooter()) {
    // These arrays fix which shape is which position on each rod; newNumber shows entries from
    // index 0 upward.
    perleda = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7, &Shape8, &Shape9};
    perleu = {&Shape10, &Shape11, &Shape12, &Shape13, &Shape14, &Shape15, &Shape16, &Shape17, &Shape18};
    perleh = {&Shape19, &Shape20, &Shape21, &Shape22, &Shape23, &Shape24, &Shape25, &Shape26, &Shape27};
    perlek = {&Shape28};

    for (std::size_t i = 0; i < kRange.size(); ++i) {
        ui::Label* label = rangeLabels()[i];
        int value = kRange[i].limite;
        label->onClick = [this, label, value] { rangeClick(*label, value); };
    }
    Image1.onClick = [this] { newNumber(); };
    Image5.onClick = [this] { Image5_Click(); };
    // All four digit boxes share one key filter. Their key-up handlers differ only in which digit
    // they check and whether they unlock the words.
    for (ui::TextBox* box : {&Text3, &Text2, &Text5, &Text4}) {
        box->onKeyPress = [this, box](int& keyAscii) { digitKeyPress(*box, keyAscii); };
    }
    Text3.onKeyUp = [this](int keyCode, int shift) { Text3_KeyUp(keyCode, shift); };
    Text2.onKeyUp = [this](int keyCode, int shift) { Text2_KeyUp(keyCode, shift); };
    Text5.onKeyUp = [this](int keyCode, int shift) { Text5_KeyUp(keyCode, shift); };
    Text4.onKeyUp = [this](int keyCode, int shift) { Text4_KeyUp(keyCode, shift); };
    Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text1.onKeyUp = [this](int keyCode, int shift) { Text1_KeyUp(keyCode, shift); };
    // Clicking any box resets the face, so an old verdict does not stay while a new answer is
    // typed.
    for (ui::TextBox* box : {&Text3, &Text2, &Text5, &Text4, &Text1}) {
        box->onClick = [this] { showFace(Face::Neutral); };
    }
}

std::array<ui::Label*, 11> Form15::rangeLabels() {
    return {&Label6,  &Label7,  &Label10, &Label11, &Label12, &Label13,
            &Label14, &Label15, &Label17, &Label16, &Label18};
}

// Units, tens and hundreds are copied in turn, each copy returning the next free entry, and the
// thousands bead fills the last: 9 + 9 + 9 + 1 = 28.
std::array<ui::Shape*, 28> Form15::allBeads() {
    std::array<ui::Shape*, 28> beads{};
    auto out = beads.begin();
    for (const auto* rod : {&perleu, &perleda, &perleh}) out = std::copy(rod->begin(), rod->end(), out);
    *out = perlek[0];
    return beads;
}

// Hides the beads and disables the computer and all five boxes until a range and a number are
// chosen.
void Form15::Form_Load() {
    for (ui::Shape* bead : allBeads()) bead->visible = false;
    showFace(Face::Neutral);
    Image1.enabled = false;
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->enabled = false;
}

// Unlike the building screen, there is no check button to disable here.
void Form15::rangeClick(ui::Label& label, int value) {
    limite = static_cast<float>(value);
    Image1.enabled = true;
    frameChosenRange(rangeLabels(), label);
}

// Clears and disables every box and hides every bead before the draw, so nothing from the previous
// number stays.
void Form15::newNumber() {
    Image1.enabled = false;
    Text1.text.clear();
    Text1.enabled = false;
    for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5}) {
        box->text.clear();
        box->enabled = false;
    }
    showFace(Face::Neutral);
    u = da = h = k = 0;
    for (ui::Shape* bead : allBeads()) bead->visible = false;

    Digits d = drawDigits(random(), static_cast<int>(limite));
    u = static_cast<float>(d.u);
    da = static_cast<float>(d.da);
    h = static_cast<float>(d.h);
    k = static_cast<float>(d.k);
    if (limite == 1000) migliaia = static_cast<float>(d.migliaia);

    // Entry i of a rod array stands at position i + 1, so for d.u = 3 the three lowest units beads
    // show.
    for (int i = 0; i < d.u; ++i) perleu[static_cast<std::size_t>(i)]->visible = true;
    for (int i = 0; i < d.da; ++i) perleda[static_cast<std::size_t>(i)]->visible = true;
    for (int i = 0; i < d.h; ++i) perleh[static_cast<std::size_t>(i)]->visible = true;
    if (d.k == 1) perlek[0]->visible = true;
    n = static_cast<float>(d.number());
    // The beads rod by rod, from the highest place the number has.
    std::string beads;
    const std::pair<const char*, int> places[] = {
        {"migliaia", d.k}, {"centinaia", d.h}, {"decine", d.da}, {"unità", d.u}};
    for (const auto& [place, count] : places) {
        // Leading zero places are skipped but the units always appear. For 305 the text names
        // centinaia, decine and unità with 3, 0 and 5; for 7 it names unità alone.
        if (beads.empty() && count == 0 && std::string(place) != "unità") continue;
        beads += (beads.empty() ? "" : ", ") + std::string(place) + " " +
                 ui::numberText(static_cast<long long>(count));
    }
    ui::announce(*this, ui::Spoken::Problem, beads);

    // One box per place of the number: 7 opens the units only, 1000 all four.
    Text3.enabled = true;
    // n is a float compared with whole-number bounds; 1000 opens all four boxes.
    Text2.enabled = n >= 10;
    Text5.enabled = n >= 100;
    Text4.enabled = n >= 1000;
}

void Form15::digitKeyPress(ui::TextBox& box, int& keyAscii) {
    // The frame's filter sees the key first and may change keyAscii before the box is tested.
    frame::ExerciseFrame::digitFilter(keyAscii);
    // Whatever the key, a box that holds a digit is emptied, so a new digit
    // replaces it.
    if (!box.text.empty()) {
        box.text.clear();
        showFace(Face::Neutral);
    }
}

// The words box opens at the release of a key in the box of the number's
// highest place, whether the digit was right or not.
void Form15::digitKeyUp(ui::TextBox& box, float digit, bool opensWords) {
    // The words box is enabled here and is disabled again only in newNumber or Form_Load.
    if (opensWords) Text1.enabled = true;
    // readNumber's result is compared exactly with the float digit. For 305 the tens box is right
    // only when its text reads as 0.
    showFace(ui::readNumber(box.text) == digit ? Face::Right : Face::Wrong);
}

void Form15::Text3_KeyUp(int, int) {
    // The units box unlocks the words only for one-digit numbers.
    digitKeyUp(Text3, u, n < 10);
}

void Form15::Text2_KeyUp(int, int) {
    // The tens box unlocks them for 10 to 99.
    digitKeyUp(Text2, da, n >= 10 && n <= 99);
}

void Form15::Text5_KeyUp(int, int) {
    // The hundreds box unlocks them from 100 up, 1000 included, so for 1000 either this box or the
    // thousands box opens the words.
    digitKeyUp(Text5, h, n >= 100);
}

void Form15::Text4_KeyUp(int, int) {
    digitKeyUp(Text4, k, n == 1000);
}

void Form15::Text1_KeyPress(int& keyAscii) {
    // Turns ASCII lowercase letters into capitals, so 'b' (98) becomes 'B' (66); any other key
    // code passes unchanged.
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
}

// Judged at every key: too short is not yet wrong, too long already is.
void Form15::Text1_KeyUp(int, int) {
    // Both lengths come from ui::textLength, so typed and expected are counted the same way. With
    // 7 expected, 5 typed keeps the face neutral, 8 shows the sad face, and 7 shows the happy one
    // only if the text matches exactly.
    const std::string& w = parole.word(static_cast<int>(n));
    const std::string& s = Text1.text;
    int typed = ui::textLength(s);
    int expected = ui::textLength(w);
    if (typed < expected) {
        showFace(Face::Neutral);
    } else if (typed > expected) {
        showFace(Face::Wrong);
    } else if (s == w) {
        showFace(Face::Right);
        // Only a fully right word unlocks the next number.
        Image1.enabled = true;
    } else {
        showFace(Face::Wrong);
    }
}

// Opens the module menu, then unloads this screen.
void Form15::Image5_Click() {
    show<Form20>();
    unload();
}

}  // namespace abacus
