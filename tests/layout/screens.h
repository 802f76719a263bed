// Every screen of the program, loaded one after the other in a driver, and
// the texts its handlers put in its labels and boxes.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>
#include <string>
#include <vector>

#include "ui/driver.h"

namespace layout_test {

// The names of all the screens, Form1 to Form21.
std::vector<std::string> allScreens();
// Loads a screen on its own, hands it to the check and unloads it.
void withScreen(ui::Driver& driver, const std::string& formName,
                const std::function<void(ui::Screen&)>& check);

// Texts the screens' handlers put in some of their labels and boxes, and the
// font sizes they set.
struct Shown {
    std::string form;
    std::vector<std::string> controls;
    std::vector<std::string> texts;
    std::vector<double> sizes{};  // none: the design size
};
const std::vector<Shown>& shownTexts();

// A background picture's size and where its board is: the rectangles it
// marks "board", apart from each other.
struct Picture {
    QSizeF size;
    std::vector<QRectF> board;
};
Picture readPicture(const std::string& assetId);

}  // namespace layout_test
