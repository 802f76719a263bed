/*
 * Gives the layout tests their shared ground: the names Form1 to Form21, a way to open each screen
 * on a driver, run a check on it and unload it, the table of texts the screens' handlers can put
 * into controls, and the reader of a background picture's size and board. The checks call
 * withScreen for each name from allScreens, and may look up shownTexts and readPicture inside the
 * check while the screen is shown.
 */
#include "tests/layout/screens.h"

#include <QFile>
#include <QXmlStreamReader>

#include "abacus/words_and_digits.h"
#include "app/information.h"
#include "app/main_menu.h"
#include "app/title.h"
#include "multiplication/tables_dialog.h"
#include "words/number_words.h"

namespace layout_test {

std::vector<std::string> allScreens() {
    std::vector<std::string> names;
    for (int i = 1; i <= 21; ++i) names.push_back("Form" + std::to_string(i));
    return names;
}

namespace {
// Four screens are created by their type through the driver, every other name through the
// registry; a name the registry does not know throws invalid_argument.
ui::Screen& instance(ui::Driver& driver, const std::string& formName) {
    if (formName == "Form1") return driver.screen<app::Form1>();
    if (formName == "Form12") return driver.screen<app::Form12>();
    if (formName == "Form18") return driver.screen<app::Form18>();
    if (formName == "Form21") return driver.screen<multiplication::Form21>();
    ui::Screen* screen = driver.registry().instance(formName);
    if (!screen) throw std::invalid_argument("no screen " + formName);
    return *screen;
}
}  // namespace

// Shows the screen, runs the check, then unloads the screen once the check returns, so the next
// call on the same driver opens its screen afresh.
void withScreen(ui::Driver& driver, const std::string& formName,
                const std::function<void(ui::Screen&)>& check) {
    ui::Screen& screen = instance(driver, formName);
    driver.registry().show(screen);
    check(screen);
    driver.registry().unload(screen);
}

namespace {

using Texts = std::vector<std::string>;

Texts numbers(int from, int to) {
    Texts texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

Texts numberWords(int from, int to) {
    Texts texts;
    for (int n = from; n <= to; ++n) texts.push_back(words::NumberWords::wordOf(n));
    return texts;
}

}  // namespace

// Built once on first call; the returned reference stays valid for the whole run. An entry names a
// form, its controls, the texts they can show and, optionally, font sizes; with no sizes the
// checks use each control's design size. Label1 and Label2 of Form16 appear twice, so both their
// results and their messages are checked at the sizes the screen sets for each.
const std::vector<Shown>& shownTexts() {
    // kScores and kTo99 both hold "0" to "99", kept apart by what the controls show.
    static const Texts kScores = numbers(0, 99);
    static const Texts kDigits = numbers(0, 9);
    static const Texts kTo99 = numbers(0, 99);
    static const Texts kTo1000 = numbers(0, 1000);
    static const Texts kWordsTo99 = numberWords(0, 99);
    static const Texts kWordsTo1000 = numberWords(0, 1000);
    static const Texts kMessages{"SCRIVI UN NUMERO!", "TESTO ERRATO! CORREGGI!"};
    static const std::vector<Shown> shown{
        {"Form2", {"Label15", "Label19", "Label11", "Label12", "Label13"}, kTo99},
        {"Form2",
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"},
         kTo99},
        {"Form2", {"Text15", "Text16"}, kTo99},
        {"Form3", {"Label15", "Label19"}, kScores},
        {"Form3", {"Label3", "Label4", "Text1"}, kTo99},
        {"Form4", {"Label15", "Label19"}, kScores},
        {"Form4", {"Label3", "Label11", "Label12", "Label13", "Text5", "Text6"}, kDigits},
        {"Form5", {"Label15", "Label19"}, kScores},
        {"Form5", {"Label16", "Label10", "Label12", "Label13", "Text5", "Text6"}, kDigits},
        {"Form6", {"Label15", "Label19"}, kScores},
        {"Form6", {"Label10", "Label11", "Label12", "Label13", "Text5", "Text6"}, kDigits},
        {"Form7", {"Label15", "Label19"}, kScores},
        {"Form7", {"Label3", "Label11", "Label12", "Label13", "Text5", "Text6"}, kDigits},
        {"Form8", {"Label15", "Label19"}, kScores},
        {"Form8", {"Label4", "Label8"}, numbers(0, 10)},
        {"Form8", {"Text3"}, numbers(0, 81)},
        {"Form8", {"Text5"}, kDigits},
        {"Form9", {"Label15", "Label19"}, kScores},
        {"Form9", {"Label8", "Label9", "Label10", "Text4", "Text5"}, kDigits},
        {"Form10", {"Label15", "Label19"}, kScores},
        {"Form10", {"Label8", "Label9", "Label10", "Text4", "Text5"}, kDigits},
        {"Form11", {"Label15", "Label19"}, kScores},
        {"Form11", {"Text1", "Text2"}, kDigits},
        {"Form11", {"Text3"}, numbers(0, 81)},
        {"Form13", {"Label6", "Label10"}, kScores},
        {"Form13", {"Label4"}, kWordsTo99},
        {"Form13", {"Text1", "Text2"}, kTo99},
        {"Form14", {"Label6", "Label10"}, kScores},
        {"Form14", {"Label4", "Text2"}, kTo99},
        {"Form14", {"Text1"}, kWordsTo99},
        {"Form15", {"Text1"}, kWordsTo1000},
        {"Form15", {"Text2", "Text3", "Text4", "Text5"}, kDigits},
        {"Form16", {"Label1"}, kWordsTo1000, {abacus::Form16::kWordsResultSize}},
        {"Form16", {"Label2"}, kTo1000, {abacus::Form16::kDigitsResultSize}},
        {"Form16", {"Label1", "Label2"}, kMessages, {abacus::Form16::kMessageSize}},
        {"Form16", {"Text1"}, numbers(0, 9999)},
        {"Form16", {"Text2", "Text3", "Label4"}, kWordsTo1000},
        {"Form16", {"Label3", "Text4"}, kTo1000},
        {"Form17", {"Label52"}, kWordsTo1000},
        {"Form17", {"Label47", "Label48", "Label49", "Label50"}, kDigits},
    };
    return shown;
}

// Opens the picture from the resources; if it cannot be opened, the result has a zero size and no
// board. Otherwise the svg element gives the size and each rect with class "board" adds one
// rectangle, in the order they appear; an attribute missing from an element reads as 0.
Picture readPicture(const std::string& assetId) {
    QFile file(QString(":/assets/%1.svg").arg(QString::fromStdString(assetId)));
    Picture picture;
    if (!file.open(QIODevice::ReadOnly)) return picture;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        auto number = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
        if (xml.name() == u"svg") picture.size = QSizeF(number("width"), number("height"));
        if (xml.name() == u"rect" && xml.attributes().value("class") == u"board") {
            picture.board.emplace_back(number("x"), number("y"), number("width"), number("height"));
        }
    }
    return picture;
}

}  // namespace layout_test
