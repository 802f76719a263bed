/*
 * Builds the control properties that the exercise screens share, and runs the behaviour common to
 * them. That covers wiring the exit and back controls at load, filtering digit keys, showing one
 * face and speaking verdicts, problems and the score, and counting problems. A screen hands its
 * faces, score labels, hotspots, back picture and restart rule to the constructor as Roles. The
 * methods act on those controls through the stored references, so none may run before the screen's
 * controls are built. setFeedback and feedback read and write the same three faces.
 */
#include "frame/exercise_frame.h"

#include <cctype>

#include "app/credits.h"
#include "app/main_menu.h"
#include "ui/accessibility.h"
#include "ui/keys.h"
#include "ui/text.h"
#include "words/number_words.h"

namespace frame {

namespace layout {

ui::Props face(const char* asset, int left, int top) {
    // Named for what each face tells the child.
    std::string_view picture = asset;
    // Any asset other than the happy or sad face is named as waiting, which covers face-neutral.
    const char* meaning = picture == "face-happy" ? "risposta giusta"
                          : picture == "face-sad" ? "risposta sbagliata"
                                                  : "in attesa della risposta";
    return {.left = left,
            .top = top,
            .width = 960,
            .height = 960,
            .picture = asset,
            .stretch = true,
            .accessibleName = meaning};
}

ui::Props scoreCaption(const char* caption, int left, int top, int width, int height, ui::Align alignment) {
    return whiteLabel(left, top, width, height, caption, kScoreCaptionFont, alignment);
}

ui::Props scoreValue(int left, int top, int width, int height, ui::Align alignment) {
    return whiteLabel(left, top, width, height, "", kScoreValueFont, alignment);
}

ui::Props hotspot(int left, int top, int width, int height, const char* toolTip) {
    // Only place, hand pointer and tooltip are set, so the area shows itself by its pointer and
    // tip alone.
    return {.left = left,
            .top = top,
            .width = width,
            .height = height,
            .pointer = ui::Pointer::Hand,
            .toolTip = toolTip};
}

ui::Props backPicture(const char* toolTip) {
    return {.left = 240,
            .top = 7560,
            .width = 825,
            .height = 465,
            .pointer = ui::Pointer::Hand,
            .toolTip = toolTip,
            .picture = "pointing-hand",
            .stretch = true};
}

ui::Props creditFooter() {
    return whiteLabel(3960, 7680, 7695, 375, app::kFooterCredit, {"Courier New", 9.75, true},
                      ui::Align::Centre);
}

ui::Props whiteLabel(int left, int top, int width, int height, const char* caption, ui::Font font,
                     ui::Align alignment) {
    return {.left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .foreColor = ui::kWhite,
            .font = font,
            .alignment = alignment};
}

ui::Props answerBox(int left, int top, int width, int height, ui::Font font, int tabIndex,
                    ui::Pointer pointer) {
    return {.left = left,
            .top = top,
            .width = width,
            .height = height,
            .foreColor = ui::kWhite,
            .backColor = ui::kBoardGreen,
            .font = font,
            .alignment = ui::Align::Centre,
            .borderStyle = 1,
            .pointer = pointer,
            .tabIndex = tabIndex};
}

}  // namespace layout

ExerciseFrame::ExerciseFrame(std::string formName, const ui::ScreenProps& design, const Roles& roles)
    : Screen(std::move(formName), design), roles_(roles) {
    // The roles are members of the screen, not yet built: only their
    // addresses are taken here. Their handlers are wired at load, once the
    // controls exist (building them would clear anything set now).
}

void ExerciseFrame::Form_Load() {
    roles_.exit.onClick = [this] { endProgram(); };
    // The credit footer reaches into the eraser: the whole eraser ends the
    // program, whatever lies over its edge.
    bringToFront(roles_.exit);
    roles_.back.onClick = [this] { backToMenu(); };
    // No face shows until startAnswer or a verdict picks one.
    setFeedback(Feedback::None);
}

void ExerciseFrame::digitFilter(int& keyAscii) {
    // A key other than Backspace or a digit is set to 0, which drops it. Example: 'a' becomes 0,
    // while '7' and Backspace pass through.
    if (keyAscii != ui::key::kBackspace && !(keyAscii >= '0' && keyAscii <= '9')) keyAscii = 0;
}

void ExerciseFrame::singleDigitKeyPress(ui::TextBox& box, int& keyAscii) {
    digitFilter(keyAscii);
    // The box is emptied even when the key was dropped, so a letter typed on a filled box clears
    // it.
    if (!box.text.empty()) box.text.clear();
}

void ExerciseFrame::setFeedback(Feedback feedback, std::string_view answer) {
    // Each face is visible only for its own value, so None hides all three.
    roles_.neutralFace.visible = feedback == Feedback::Neutral;
    roles_.happyFace.visible = feedback == Feedback::Right;
    roles_.sadFace.visible = feedback == Feedback::Wrong;
    if (feedback == Feedback::Right || feedback == Feedback::Wrong) {
        std::string said = feedback == Feedback::Right ? "giusto" : "sbagliato";
        // Example: Right with the answer "7" says "giusto 7"; with no answer it says just
        // "giusto".
        if (!answer.empty()) said += " " + std::string(answer);
        ui::announce(*this, ui::Spoken::Verdict, said);
    }
}

void ExerciseFrame::announceProblem(std::string sentence) {
    ui::announce(*this, ui::Spoken::Problem, std::move(sentence));
}

std::string ExerciseFrame::spokenNumber(long long n) {
    // Numbers outside 0 to kLast are given as digits instead of words.
    if (n < 0 || n > words::NumberWords::kLast) return ui::numberText(n);
    std::string word = words::NumberWords::wordOf(static_cast<int>(n));
    // The unsigned char cast keeps tolower defined for every byte of the word.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

void ExerciseFrame::announceScore() {
    std::string esatti = roles_.esattiValue.caption, su = roles_.suValue.caption;
    // Before any score is shown both captions are empty, and nothing is said. A lone empty caption
    // reads as 0. showEsatti and showSu each call this, so showScore speaks twice, the second time
    // with both values new.
    if (esatti.empty() && su.empty()) return;
    ui::announce(*this, ui::Spoken::Score,
                 "esatti " + (esatti.empty() ? std::string("0") : esatti) + " su " + (su.empty() ? "0" : su));
}

Feedback ExerciseFrame::feedback() const {
    // The first visible face in this order wins; with no face visible the result is None.
    if (roles_.neutralFace.visible) return Feedback::Neutral;
    if (roles_.happyFace.visible) return Feedback::Right;
    if (roles_.sadFace.visible) return Feedback::Wrong;
    return Feedback::None;
}

void ExerciseFrame::countProblem() {
    esercizio += 1;
    // Example: with Past99 or Past99WithScore the count goes from 99 to 100 and wraps to 0; with
    // At99 it wraps on reaching 99.
    int wrapAt = roles_.restart == Restart::At99 ? 99 : 100;
    if (esercizio >= wrapAt) {
        esercizio = 0;
        // Only Past99WithScore also clears esatto and errato. The score captions keep their text
        // until they are next shown.
        if (roles_.restart == Restart::Past99WithScore) {
            esatto = 0;
            errato = 0;
        }
    }
}

void ExerciseFrame::backToMenu() {
    esercizio = 0;
    esatto = 0;
    errato = 0;
    // The menu is shown before this screen unloads.
    show<app::Form1>();
    unload();
}

}  // namespace frame
