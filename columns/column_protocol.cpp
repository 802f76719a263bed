/*
 * Builds the digit cells, column headers and digit boxes of the two-column boards, and runs one
 * answer to a column problem. startAnswer empties both boxes and resets the per-problem counts and
 * flags. The units box is typed and judged first, then the tens box, whose first judged attempt
 * scores the problem. A Protocol given by each screen decides when the tens box opens, whether the
 * new-problem hotspot waits for the tens, which key event counts an attempt, how an answer is
 * compared and when the score is shown. Attempt counts are kept either as ui::Variant or as
 * ui::Counter16, with one instantiation for each.
 */
#include "columns/column_protocol.h"

#include "ui/text.h"

namespace columns {

namespace layout {

ui::Props digitCell(int left, int top, int width, int height) {
    // The caption starts empty; askProblem writes the drawn digit into it.
    return frame::layout::whiteLabel(left, top, width, height, "", kDigitFont, ui::Align::Centre);
}

ui::Props columnHeader(int left, int top, int width, int height, const char* caption, ui::Color color,
                       ui::Font font, ui::Align alignment) {
    return {.left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .foreColor = color,
            .font = font,
            .alignment = alignment};
}

ui::Props digitBox(int left, int top, int tabIndex, ui::Pointer pointer) {
    // Every digit box is a 1095 by 1095 square in the digit font; only its place, tab order and
    // pointer vary.
    return frame::layout::answerBox(left, top, 1095, 1095, kDigitFont, tabIndex, pointer);
}

}  // namespace layout

namespace {

// These overloads let the template count attempts with either count type; the Variant is rebuilt
// from its number plus 1.
void countAttempt(ui::Variant& count) {
    count = ui::Variant(count.number() + 1);
}
void countAttempt(ui::Counter16& count) {
    count += 1;
}
int attempts(const ui::Variant& count) {
    return static_cast<int>(count.number());
}
int attempts(ui::Counter16 count) {
    return count;
}

}  // namespace

template <class Count>
ColumnExercise<Count>::ColumnExercise(std::string formName, const ui::ScreenProps& design, const Roles& roles,
                                      const Boxes& boxes, const Protocol& protocol)
    : ExerciseFrame(std::move(formName), design, roles), boxes_(boxes), protocol_(protocol) {}

template <class Count>
void ColumnExercise<Count>::Form_Load() {
    // The shared wiring runs first. Then both boxes stay locked until startAnswer opens the units
    // box, so nothing can be typed before a problem is asked.
    ExerciseFrame::Form_Load();
    boxes_.tens.enabled = false;
    boxes_.units.enabled = false;
    // A screen reader names the boxes after the columns they stand under.
    boxes_.units.accessibleName = "unità";
    boxes_.tens.accessibleName = "decine";
}

template <class Count>
void ColumnExercise<Count>::startAnswer() {
    boxes_.units.text.clear();
    boxes_.tens.text.clear();
    // With this protocol the new-problem hotspot stays disabled until a key is released in the
    // tens box, so the tens must be answered before the next problem.
    if (protocol_.newProblemWaitsForTens) boxes_.newProblem.enabled = false;
    if (protocol_.newProblemClosesTens) boxes_.tens.enabled = false;
    boxes_.units.enabled = true;
    // Both attempt counts restart at 0, so the first key event counted in a box makes it 1 and
    // marks the first attempt.
    conteggiou = Count(0);
    conteggioda = Count(0);
    esattou = 0;
    esattoda = 0;
    erratou = 0;
    erratoda = 0;
    setFeedback(frame::Feedback::Neutral);
}

template <class Count>
typename ColumnExercise<Count>::Verdict ColumnExercise<Count>::judge(const ui::TextBox& box,
                                                                     const ui::Variant& expected,
                                                                     bool emptyIsWrong) const {
    // Numeric comparison reads the box as a number, so any text that reads as the expected value
    // is right. Text comparison needs the exact string. A mismatch is Wrong only when emptyIsWrong
    // is set or the box holds exactly one character; otherwise it is None. Example: with expected
    // "5", a box holding "4" is Wrong, and an empty box is Wrong for units but None for tens.
    if (protocol_.comparison == Protocol::Comparison::Numeric) {
        return expected.number() == ui::readNumber(box.text) ? Verdict::Right : Verdict::Wrong;
    }
    if (box.text == expected.text()) return Verdict::Right;
    if (emptyIsWrong || ui::textLength(box.text) == 1) return Verdict::Wrong;
    return Verdict::None;
}

template <class Count>
void ColumnExercise<Count>::unitsKeyPress(int& keyAscii) {
    if (protocol_.tensOpenedBy == Protocol::TensOpenedBy::UnitsKeyPress) boxes_.tens.enabled = true;
    if (protocol_.attempt == Protocol::Attempt::KeyPress) countAttempt(conteggiou);
    singleDigitKeyPress(boxes_.units, keyAscii);
}

template <class Count>
void ColumnExercise<Count>::unitsKeyUp() {
    if (protocol_.tensOpenedBy == Protocol::TensOpenedBy::UnitsKeyRelease) boxes_.tens.enabled = true;
    if (protocol_.attempt == Protocol::Attempt::KeyRelease) countAttempt(conteggiou);
    // Only a judgement made while the count is exactly 1 raises the first-attempt flags. Later
    // tries still change the face and colour, but not the score.
    bool first = attempts(conteggiou) == 1;
    if (judge(boxes_.units, expectedUnits(), true) == Verdict::Right) {
        if (first) esattou += 1;
        markRight(boxes_.units);
        setFeedback(frame::Feedback::Right, boxes_.units.text);
        advanceFocus();
    } else {
        if (first) erratou += 1;
        markWrong(boxes_.units);
        setFeedback(frame::Feedback::Wrong, boxes_.units.text);
    }
}

template <class Count>
void ColumnExercise<Count>::tensKeyPress(int& keyAscii) {
    if (protocol_.attempt == Protocol::Attempt::KeyPress) countAttempt(conteggioda);
    singleDigitKeyPress(boxes_.tens, keyAscii);
}

template <class Count>
void ColumnExercise<Count>::tensKeyUp() {
    // Releasing any key in the tens box reopens the new-problem hotspot, whatever the verdict.
    if (protocol_.newProblemWaitsForTens) boxes_.newProblem.enabled = true;
    if (protocol_.attempt == Protocol::Attempt::KeyRelease) countAttempt(conteggioda);
    bool first = attempts(conteggioda) == 1;
    switch (judge(boxes_.tens, expectedTens(), false)) {
        case Verdict::Right:
            if (first) esattoda += 1;
            markRight(boxes_.tens);
            setFeedback(frame::Feedback::Right, boxes_.tens.text);
            if (protocol_.rightTensReturnsFocus) advanceFocus();
            break;
        case Verdict::Wrong:
            if (first) erratoda += 1;
            markWrong(boxes_.tens);
            setFeedback(frame::Feedback::Wrong, boxes_.tens.text);
            break;
        // A None verdict, such as an empty tens box, leaves the face and colour as they were.
        case Verdict::None:
            break;
    }
    // The problem is scored once, at the first judged tens attempt. A units box not yet judged by
    // then leaves both of its flags at 0.
    if (first) score();
}

template <class Count>
void ColumnExercise<Count>::score() {
    // The flags are compared with 1 exactly: a box judged again with its
    // count still at 1 raises its flag past 1, and the problem is not
    // counted a second time.
    bool right = esattou == 1 && esattoda == 1;
    bool wrong = erratou == 1 || erratoda == 1;
    if (right) {
        esatto += 1;
    } else if (wrong) {
        errato += 1;
    }
    // With Refresh::EveryProblem the score is shown after each scored problem; otherwise only a
    // right problem refreshes ESATTI and SU.
    if (protocol_.refresh == Protocol::Refresh::EveryProblem || right) showScore();
}

// These are explicit instantiations. The member definitions live in this file, so these two count
// types are the ones the template links with.
template class ColumnExercise<ui::Variant>;
template class ColumnExercise<ui::Counter16>;

}  // namespace columns
