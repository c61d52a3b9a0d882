/*
 * Opens dialogs on an idle application, drives them by scripts of taps, keys and waits, and checks
 * which answers arrive. await() collects each answer with the label the host has at that moment:
 * "JA in Aus" means that the dialog had already closed, as the host's label is "Aus" while none is
 * open.
 */
#include "drive/Tablet.h"
#include "support/Testing.h"
#include "ui/dialogs/AlertToast.h"
#include "ui/dialogs/PasswordPrompt.h"

namespace {

struct Dialogs : testing::Test {
    Dialogs() { tablet.launchIdle(); }

    DialogHost& host() { return *tablet.root().AlertSystem; }

    void await(Dialog& dialog)
    {
        dialog.onAnswer(&listener, [this](const QString& answer) {
            answers += answer + " in " + host().label();
        });
    }

    void run(const QString& script)
    {
        // Lets a dialog just opened in code settle before the script touches it.
        tablet.settle();
        tablet.run(script);
    }

    Tablet tablet;
    QObject listener;
    QStringList answers;
};

} // namespace

TEST_F(Dialogs, AnswerOnceAndOnlyToTheirOwnListener)
{
    await(host().open("AdresseDelete"));
    PlainDialog& replacing = host().open("InWorkDelete");
    await(replacing);
    // The first dialog was replaced unanswered, so its listener hears nothing. Of these three taps
    // only the first counts, as it closes the dialog.
    for (const char* name : {"ButJa", "ButNein", "ButJa"}) {
        replacing.find<Button>(name)->press();
        replacing.find<Button>(name)->release();
    }
    EXPECT_EQ(answers, QStringList{"JA in Aus"});
}

TEST_F(Dialogs, AnAwaitedOneComesBackAfterBackAsItWas)
{
    await(host().open<PasswordPrompt>("geheim"));
    // Escape lays the question Close over the prompt. What is typed there is lost, while the
    // prompt keeps its count of wrong tries and its "geh", which "eim" completes to "geheim".
    run(R"(
        type falsch
        key Enter
        type geh
        key Escape
        expect dialog Close
        type verloren
        tap AlertSystem.ButNein
        expect AlertSystem.InputCount 1
        tap AlertSystem.Kennwort
        type eim
        tap AlertSystem.ButWeiter
        expect dialog Aus
    )");
    EXPECT_EQ(answers, QStringList{"OKAY in Passwort"});

    // Nobody awaits this one, so declining Close leaves no dialog instead of bringing it back.
    host().open("ServerFehler");
    run("key Back\ntap AlertSystem.ButNein\nexpect dialog Aus\nkey Back\ntap AlertSystem.ButJa");
    EXPECT_TRUE(tablet.hasEnded());
}

TEST_F(Dialogs, ANoticeFromTheBackgroundCostsNoQuestionItsAnswer)
{
    await(host().open("PageSave"));
    host().reportProblem("Foto");
    // Back covers the notice with Close. ButNein returns to the notice, ButOkay to the question
    // below it, and ButJa then answers that question.
    run(R"(
        key Back
        tap AlertSystem.ButNein
        tap AlertSystem.ButOkay
        tap AlertSystem.ButJa
    )");
    EXPECT_EQ(answers, QStringList{"JA in Aus"});
}

TEST_F(Dialogs, TheFourthWrongPasswordEndsTheApplication)
{
    await(host().open<PasswordPrompt>(""));
    // Three tries leave the prompt open; the next Enter is the fourth.
    run("key Enter\ntype a\nkey Enter\nexpect AlertSystem.Kennwort\nkey Enter");
    EXPECT_FALSE(tablet.hasEnded());
    run("key Enter");
    EXPECT_TRUE(tablet.hasEnded());
    EXPECT_EQ(answers, QStringList());
}

TEST_F(Dialogs, ANestedQuestionCoversItsDialogAndGoesWithIt)
{
    host().open("PageSave");
    await(host().AlertSystem2->open("Close"));
    // The outer dialog's buttons cannot be tapped while the nested question covers them.
    EXPECT_THROW(run("tap AlertSystem.ButJa"), Failure);
    run("tap AlertSystem.AlertSystem2.ButJa");
    EXPECT_EQ(answers, QStringList{"JA in PageSave"});

    await(host().AlertSystem2->open("Neustart"));
    run("key Back\nexpect AlertSystem.AlertSystem2.label Aus");
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(Dialogs, TheToastVibratesAndClosesItself)
{
    host().open<AlertToast>();
    run("wait 999\nexpect dialog AlertToast\nwait 1\nexpect dialog Aus");
    EXPECT_EQ(tablet.vibrator.vibrations, QList{30});

    // The replaced toast's timer must not close the dialog that took its place.
    host().open<AlertToast>();
    host().open("PageSave");
    run("wait 1000\nexpect dialog PageSave");
}

TEST_F(Dialogs, CoverTheMenuBarWhichReportsItsWordsInAnyWindowSize)
{
    MenuBarView& bar = *tablet.root().MenuBar;
    QObject::connect(&bar, &MenuBarView::MenuClicked,
                     [this](const QString& word) { answers += word; });
    bar.SetMenu("BACK", "", "UNBEKANNT", "NEXT", "SKIPBACK", "SKIPFOR");
    run("menu SKIPFOR\nresize 900 500\ntap MenuBar.But3\ntap MenuBar.But3\ntap MenuBar.But3");
    bar.SetMenu("", "RELOAD", "MENU", "SAVE");
    // The first drag slides off the button and reports nothing; the second has a single point, so
    // it is a tap and reports SAVE. Each of the five reported words vibrates once.
    run("expect MenuBar.But2B.visible false\ndrag 720,1180 720,900\ndrag 720,1180");
    EXPECT_EQ(answers, (QStringList{"SKIPFOR", "UNBEKANNT", "UNBEKANNT", "UNBEKANNT", "SAVE"}));
    EXPECT_EQ(tablet.vibrator.vibrations.size(), 5);

    host().open("Message");
    run("drag 720,1180");
    EXPECT_EQ(answers.size(), 5);
}

TEST_F(Dialogs, TheWindowsCloseButtonAsksLikeTheBackKey)
{
    // The window refuses to close, and the question appears instead.
    EXPECT_FALSE(tablet.app().window().close());
    run("expect dialog Close\ntap AlertSystem.ButNein");
    EXPECT_FALSE(tablet.hasEnded());
}
