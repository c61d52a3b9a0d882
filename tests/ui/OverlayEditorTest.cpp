/*
 * Opens an overlay editor on a white picture, drives it by script or by direct paint calls, and
 * checks the text it hands back and the pixels it shows. The fixture collects the overlay signal
 * and the answer in one list, so the table also checks that the overlay comes first. The ink test
 * reads colours from a grab of the window instead.
 */
#include "ui/photo/OverlayEditor.h"
#include "support/PageStand.h"
#include "support/Testing.h"

namespace {

struct Editor : testing::Test {
    OverlayEditor& open(OverlayEditor::Variant variant, const QString& overlay)
    {
        QImage white(40, 30, QImage::Format_RGB32);
        white.fill(Qt::white);
        auto& editor = stand.root().dialogs().open<OverlayEditor>(variant);
        editor.SetResBild(white, overlay);
        // Cleared for each case, and connected only after the picture is set, so the list holds
        // just what the script causes.
        heard.clear();
        const auto note = [this](const QString& text) { heard += text; };
        QObject::connect(&editor, &OverlayEditor::GetOverlay, note);
        editor.onAnswer(&stand.root(), note);
        stand.settle();
        return editor;
    }

    QString colourAt(int x, int y)
    {
        stand.settle();
        return stand.app().window().grabWindow().pixelColor(x, y).name();
    }

    PageStand stand;
    QStringList heard;
};

} // namespace

TEST_F(Editor, HandsBackTheOverlayAndThenAnswers)
{
    using enum OverlayEditor::Variant;
    const QString save = "\ntap AlertSystem.ButSave";
    // The surplus field tells passing through from rewriting: saved untouched, the text returns
    // whole, but after a new stroke its first entry comes back as S;1;2;1.
    const QString line = "S;1;2;1;more,M;3;4;1";
    // An emptied overlay ends differently by variant: after BNew and a save, Photo answers SAVE
    // and Resource answers DEL.
    const struct {
        OverlayEditor::Variant variant;
        QString given;
        QString script;
        QStringList heard;
    } cases[] = {
        {Photo,
         "",
         "drag 100,200 104,203 20,203 109,207\ntap AlertSystem.BCol2\ndrag 300,400" + save,
         {"S;100;200;1,M;104;203;1,M;109;207;1,S;300;400;2", "SAVE"}},
        {Photo, line, save, {line, "SAVE"}},
        {Photo, line, "drag 300,400" + save, {"S;1;2;1,M;3;4;1,S;300;400;1", "SAVE"}},
        {Photo, "S;1;2;3", save, {"S;1;2;3", "SAVE"}},
        {Photo, "S;1;2;3", "drag 300,400" + save, {"S;300;400;1", "SAVE"}},
        {Photo, line, "tap AlertSystem.BNew" + save, {"", "SAVE"}},
        {Photo, line, "tap AlertSystem.ButDel", {"", "DEL"}},
        {Resource, line, save, {line, "SAVE"}},
        {Resource, line, "tap AlertSystem.BNew" + save, {"", "DEL"}},
        {Resource, line, "key Back\ntap AlertSystem.ButNein", {}},
        {Photo,
         "",
         "resize 600 616\ndrag 100,200 400,600" + save,
         {"S;100;200;1,M;400;600;1", "SAVE"}},
    };
    for (const auto& [variant, given, script, expected] : cases) {
        open(variant, given);
        stand.run(script + "\nexpect dialog Aus");
        EXPECT_EQ(heard, expected) << script;
    }
}

TEST_F(Editor, InkLiesUnderTheFingerWithMagentaOnTop)
{
    // None of these broken entries may keep the valid stroke behind them from being drawn.
    const QString malformed = ",,x,M;1,S;9999999999;1;1,M;a;b;c,M;5;5;7,";
    DrawingArea& area =
        *open(OverlayEditor::Variant::Photo, malformed + "S;300;400;3,M;300;600;3").SignBG;
    EXPECT_EQ(colourAt(300, 450), "#ff4dff");

    // The finger is still down, and has gone over the same place twice.
    area.StartPaint({200, 500});
    area.DoPaint({400, 500});
    EXPECT_EQ(colourAt(250, 500), "#ff4d4d");
    area.DoPaint({100, 500});
    // x 150 was passed once and x 250 twice, yet both must match: going over a place again within
    // a stroke must not darken it.
    EXPECT_EQ(colourAt(150, 500), "#ff4d4d");
    EXPECT_EQ(colourAt(250, 500), "#ff4d4d");
    EXPECT_EQ(colourAt(250, 504), "#ffffff");
    // Where the strokes cross, red ink alone would give a blue of 77 (4d), so more than 180 means
    // magenta shows on top, although red was drawn later.
    EXPECT_GT(QColor(colourAt(300, 500)).blue(), 180);

    stand.run("tap AlertSystem.BNew\ndrag 100,700 200,700");
    EXPECT_EQ(colourAt(250, 500), "#ffffff");
    EXPECT_EQ(colourAt(300, 450), "#ffffff");
    EXPECT_EQ(colourAt(150, 700), "#ff4d4d");
}
