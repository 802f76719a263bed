// How texts and boxes are coloured: every text colour the screens use reads
// on the board, with a halo where its colour alone would not; a disabled
// text is grey; an answer box is lighter and outlined while it takes input,
// and its caret keeps to the text's colour where that reads on the fill.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ui/driver.h"
#include "ui/look.h"

namespace {

TEST(Look, ContrastRatioRunsFromOneToTwentyOne) {
    EXPECT_NEAR(ui::contrastRatio(ui::kWhite, ui::kBlack), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(ui::kBlack, ui::kWhite), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(ui::contrastRatio(ui::kBoardGreen, ui::kBoardGreen), 1.0);
    // Green weighs most in brightness, blue least.
    EXPECT_GT(ui::contrastRatio(0x00ff00, ui::kBlack), ui::contrastRatio(0xff0000, ui::kBlack));
    EXPECT_GT(ui::contrastRatio(0xff0000, ui::kBlack), ui::contrastRatio(0x0000ff, ui::kBlack));
}

TEST(Look, EveryTextColourReadsOnTheBoardWithAHaloWhereItNeedsOne) {
    struct Case {
        ui::Color text;
        std::optional<ui::Color> halo;
    };
    const ui::Color dark = 0x101818;
    // The colours the screens give their texts, and the grey of a disabled one.
    const Case cases[] = {
        {0xffffff, std::nullopt}, {0xffff00, std::nullopt}, {0x000000, ui::kWhite},
        {0xc0c0c0, dark},         {0xff0000, dark},         {0x00c000, dark},
        {0x008000, ui::kWhite},   {0x0000ff, ui::kWhite},   {0x0000c0, ui::kWhite},
    };
    for (const Case& c : cases) {
        std::optional<ui::Color> halo = ui::haloFor(c.text, ui::kBehindLabels);
        EXPECT_EQ(halo, c.halo) << std::hex << c.text;
        double contrast = ui::contrastRatio(c.text, halo ? *halo : ui::kBehindLabels);
        EXPECT_GE(contrast, ui::kLeastContrast) << std::hex << c.text;
    }
}

class Desk : public ui::Screen {
  public:
    Desk() : Screen("Desk", {.width = 6000, .height = 3000}) {}
    ui::TextBox framed{this,
                       "framed",
                       {.left = 300,
                        .top = 300,
                        .width = 1200,
                        .height = 600,
                        .foreColor = ui::kWhite,
                        .backColor = ui::kBoardGreen,
                        .borderStyle = 1}};
    ui::TextBox plain{this,
                      "plain",
                      {.left = 3000,
                       .top = 300,
                       .width = 1200,
                       .height = 600,
                       .foreColor = ui::kRed,
                       .backColor = ui::kBoardGreen}};
    ui::Label note{
        this,
        "note",
        {.left = 300, .top = 1500, .width = 3000, .height = 600, .caption = "ciao", .foreColor = 0x0000ff}};
};

TEST(Look, AnOpenFramedBoxIsLighterAndMoreStronglyOutlined) {
    ui::Driver driver;
    Desk& desk = driver.screen<Desk>();
    driver.show<Desk>();
    // Each channel of the board's green, 12 % of the way to white.
    EXPECT_EQ(ui::boxFill(desk.framed), 0x3b8a81u);
    EXPECT_EQ(ui::boxOutline(desk.framed), (ui::Paint{ui::kWhite, 215}));
    desk.framed.locked = true;
    EXPECT_EQ(ui::boxFill(desk.framed), ui::kBoardGreen);
    EXPECT_EQ(ui::boxOutline(desk.framed), (ui::Paint{ui::kWhite, 120}));
    desk.framed.locked = false;
    desk.framed.enabled = false;
    EXPECT_EQ(ui::boxFill(desk.framed), ui::kBoardGreen);
    EXPECT_EQ(ui::boxOutline(desk.framed), (ui::Paint{ui::kWhite, 120}));
    // Without a frame a box is its back colour alone.
    EXPECT_EQ(ui::boxFill(desk.plain), ui::kBoardGreen);
    EXPECT_EQ(ui::boxOutline(desk.plain), std::nullopt);
    desk.framed.backColor = ui::kWhite;
    desk.framed.enabled = true;
    EXPECT_EQ(ui::boxFill(desk.framed), ui::kWhite);
    desk.framed.backColor = ui::kBlack;
    EXPECT_EQ(ui::boxFill(desk.framed), 0x1f1f1fu);
}

TEST(Look, ADisabledTextIsGreyAndTheCaretKeepsToAColourThatReads) {
    ui::Driver driver;
    Desk& desk = driver.screen<Desk>();
    driver.show<Desk>();
    EXPECT_EQ(ui::textColor(desk.note), 0x0000ffu);
    EXPECT_EQ(ui::textColor(desk.framed), ui::kWhite);
    desk.note.enabled = false;
    desk.framed.enabled = false;
    EXPECT_EQ(ui::textColor(desk.note), ui::kDisabledText);
    EXPECT_EQ(ui::textColor(desk.framed), ui::kDisabledText);

    EXPECT_EQ(ui::caretPaint(ui::kWhite, 0x3b8a81), (ui::Paint{ui::kWhite, 220}));
    EXPECT_EQ(ui::caretPaint(ui::kBlack, ui::kWhite), (ui::Paint{ui::kBlack, 220}));
    // Red typed on the board would not read: the caret is chalk white.
    EXPECT_EQ(ui::caretPaint(ui::kRed, ui::kBoardGreen), (ui::Paint{ui::kWhite, 220}));
}

}  // namespace

namespace {

TEST(Look, EveryTextColourReadsAtFourAndAHalfToOneOnTheBoardAndInAnOpenBox) {
    // The board, and the lighter fill of an open answer box on it.
    auto channel = [](int shift) {
        double v = ((ui::kBoardGreen >> shift) & 0xff) / 255.0;
        return static_cast<ui::Color>(std::lround((v * 0.88 + 0.12) * 255)) << shift;
    };
    ui::Color openBox = channel(16) | channel(8) | channel(0);
    // The colours the screens give their texts, and the grey of a disabled one.
    for (ui::Color background : {ui::kBoardGreen, openBox}) {
        for (ui::Color text : {0xff0000u, 0x0000ffu, 0x0000c0u, 0x00c000u, 0x008000u, 0xffff00u, 0xffffffu,
                               0x000000u, 0xc0c0c0u}) {
            std::optional<ui::Color> halo = ui::haloFor(text, background);
            double contrast = ui::contrastRatio(text, halo ? *halo : background);
            EXPECT_GE(contrast, 4.5) << std::hex << text << " on " << background;
        }
    }
    EXPECT_FALSE(ui::haloFor(ui::kWhite, ui::kBoardGreen));  // white chalk needs none
    EXPECT_TRUE(ui::haloFor(ui::kRed, ui::kBoardGreen));
}

}  // namespace
